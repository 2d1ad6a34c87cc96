#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class Messages;

// The draw window's number boxes as its commands read and step them: a box that holds no
// whole number in range, or a step past the range, is told to the user, and nothing comes
// back.
class BoxReading
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    explicit BoxReading(Messages &messages) : m_messages(messages) {}

    // The number in the box's text; what names the box in the message.
    std::optional<qint16> read(const QString &text, const QString &what) const;

    std::optional<qint16> stepped(qint16 value, int step, const QString &what) const;

private:
    Messages &m_messages;
};
