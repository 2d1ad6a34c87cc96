#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <optional>

// How a left-to-right sentence of the program's, as a message box shows it, is laid out on
// the screen: whether text of the user's inside it turned any of the program's own words
// around. Needs a QGuiApplication.
namespace ReadingOrder {

// The first position from `from` on whose character is not laid out to the right of the one
// before it, in a line of text laid out left to right as the message box lays out its text;
// nothing when every character there reads in order.
inline std::optional<qsizetype> firstOutOfOrder(const QString &text, qsizetype from)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    for (qsizetype position = from + 1; position < text.size(); ++position)
        if (line.cursorToX(int(position)) <= line.cursorToX(int(position - 1)))
            return position;
    return std::nullopt;
}

} // namespace ReadingOrder
