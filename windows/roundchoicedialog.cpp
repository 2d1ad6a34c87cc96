/*
 * Fills a small form from a given choice of rounds and, on OK, turns what was typed back into a
 * choice. The constructor sets the box and the tick from the old choice; ok() reads both together
 * against the round count passed in, and hands the result to the keep callback before closing. The
 * dialog itself stores no choice, so Cancel has nothing to undo.
 */
#include "windows/roundchoicedialog.h"

#include "core/messages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RoundChoiceDialog::RoundChoiceDialog(const RoundChoice &choice, int rounds,
                                     std::function<void(const RoundChoice &)> keep,
                                     Messages &messages, QWidget *parent)
    : QDialog(parent), m_rounds(rounds), m_keep(std::move(keep)), m_messages(messages),
      m_roundsBox(new QLineEdit(this)), m_onePerPage(new QCheckBox(this)),
      m_ok(new QPushButton(tr("OK"), this)), m_cancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("RoundsOnPaper"));
    setWindowTitle(tr("Rounds on paper"));
    setAccessibleName(tr("Rounds on paper"));

    m_roundsBox->setObjectName(QStringLiteral("txtRounds"));
    m_roundsBox->setAccessibleName(tr("Rounds"));
    m_roundsBox->setText(choice.text());
    m_roundsBox->selectAll();
    const QString hint =
        tr("A round (3), two rounds joined by a dash (3-5) or all, of rounds 1 to %1. The "
           "crosstable comes with all rounds.")
            .arg(rounds);
    m_roundsBox->setAccessibleDescription(hint);
    auto *roundsLabel = new QLabel(tr("&Rounds"), this);
    roundsLabel->setBuddy(m_roundsBox);
    auto *hintLabel = new QLabel(hint, this);
    hintLabel->setObjectName(QStringLiteral("lblRoundsHint"));
    hintLabel->setWordWrap(true);

    m_onePerPage->setObjectName(QStringLiteral("chkOnePerPage"));
    m_onePerPage->setText(tr("&One round a page, in large type, for a noticeboard"));
    m_onePerPage->setAccessibleName(tr("One round a page, in large type, for a noticeboard"));
    m_onePerPage->setChecked(choice.onePerPage());

    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setAccessibleName(button->text());
        // A push button in a QDialog is otherwise an auto-default one, and Enter would press
        // Cancel while it has the focus. With this off, Enter goes to OK.
        button->setAutoDefault(false);
    }
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_ok->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(roundsLabel);
    layout->addWidget(m_roundsBox);
    layout->addWidget(hintLabel);
    layout->addWidget(m_onePerPage);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &RoundChoiceDialog::ok);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_roundsBox->setFocus();
}

void RoundChoiceDialog::ok()
{
    QString problem;
    // The result is empty when the text does not read as rounds within 1 to m_rounds, and problem
    // then holds the words to show the user.
    const auto choice =
        RoundChoice::read(m_roundsBox->text(), m_rounds, m_onePerPage->isChecked(), &problem);
    if (!choice) {
        m_messages.inform(problem);
        // Back to the box, ready to be typed over.
        m_roundsBox->setFocus();
        m_roundsBox->selectAll();
        return;
    }
    // The choice is handed over before accept() so that its owner already has it when the dialog
    // reports that it has closed.
    m_keep(*choice);
    accept();
}
