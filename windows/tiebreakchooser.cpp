#include "windows/tiebreakchooser.h"

#include "windows/standingsmodel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int tieBreakRole = Qt::UserRole;

} // namespace

TieBreakChooser::TieBreakChooser(QWidget *parent)
    : QWidget(parent), m_list(new QListWidget(this)), m_up(new QPushButton(tr("Up"), this)),
      m_down(new QPushButton(tr("Down"), this))
{
    m_list->setObjectName(QStringLiteral("tieBreakList"));
    m_list->setAccessibleName(tr("Tie-breaks in the order applied"));
    m_up->setObjectName(QStringLiteral("tieBreakUp"));
    m_up->setAccessibleName(tr("Move the tie-break up"));
    m_down->setObjectName(QStringLiteral("tieBreakDown"));
    m_down->setAccessibleName(tr("Move the tie-break down"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_up);
    buttons->addWidget(m_down);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_list, &QListWidget::itemChanged, this, [this] {
        if (!m_filling)
            emit changed();
    });
    setChosen({});
}

void TieBreakChooser::setChosen(const TieBreaks &chosen)
{
    TieBreaks order;
    for (const TieBreak tieBreak : chosen)
        if (!order.contains(tieBreak))
            order << tieBreak;
    const int ticked = int(order.size());
    for (const TieBreak tieBreak :
         {TieBreak::sonnebornBerger, TieBreak::wins, TieBreak::directEncounter, TieBreak::koya})
        if (!order.contains(tieBreak))
            order << tieBreak;
    m_filling = true;
    m_list->clear();
    for (int k = 0; k < order.size(); ++k) {
        auto *item = new QListWidgetItem(StandingsModel::spokenName(order.at(k)), m_list);
        item->setData(tieBreakRole, int(order.at(k)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(k < ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setCurrentRow(0);
    // Every tie-break in sight, and no more room than they need.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * m_list->count() + 2 * m_list->frameWidth() +
                           2);
    m_filling = false;
}

TieBreaks TieBreakChooser::chosen() const
{
    TieBreaks chosen;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem *item = m_list->item(row);
        if (item->checkState() == Qt::Checked)
            chosen << TieBreak(item->data(tieBreakRole).toInt());
    }
    return chosen;
}

void TieBreakChooser::move(int step)
{
    const int row = m_list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    m_filling = true;
    QListWidgetItem *item = m_list->takeItem(row);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
    m_filling = false;
    emit changed();
}
