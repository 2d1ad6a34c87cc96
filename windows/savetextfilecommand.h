#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>
#include <QString>

class QLineEdit;
class ShownRounds;

// "Save text": the current schedule's rounds as the text file of the system in the system
// box, in the data folder. An empty list writes nothing and says nothing.
class SaveTextFileCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    // ownFolder is the folder the program itself lies in, read at each press: while it is not
    // the data folder, the message says under its sentence where the file went.
    SaveTextFileCommand(ShownRounds &rounds, const QLineEdit *systemBox, const QString &dataFolder,
                        const QString &ownFolder)
        : m_rounds(rounds), m_systemBox(systemBox), m_dataFolder(dataFolder), m_ownFolder(ownFolder)
    {
    }

    void run(CommandContext &context) override;

private:
    ShownRounds &m_rounds;
    const QLineEdit *m_systemBox;
    QString m_dataFolder;
    const QString &m_ownFolder;
};
