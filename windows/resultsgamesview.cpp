#include "windows/resultsgamesview.h"

#include "core/gameresultkey.h"

#include <QHeaderView>
#include <QKeyEvent>

ResultsGamesView::ResultsGamesView(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A round of 6550 has 3275 rows: a header section of each would cost memory and time.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void ResultsGamesView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        if (event->modifiers() == Qt::NoModifier) {
            emit roundStepped(event->key() == Qt::Key_PageUp ? -1 : 1);
            event->accept();
            return;
        }
    }
    // Ctrl+Z and the like are the window's commands, never a result.
    const Qt::KeyboardModifiers commandKeys =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!(event->modifiers() & commandKeys)) {
        if (const auto result = GameResultKey::resultOf(event->key(), event->text())) {
            emit resultTyped(currentIndex().isValid() ? currentIndex().row() : -1, *result);
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}
