#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QtGlobal>

// What the icalendar package, a reader that shares nothing with libical, takes from the
// calendar file at path (tests/formats/readcalendar.py): the calendar's version and name and
// each event's identifier, start, end, summary, location and description. Empty when it could
// not read the file.
inline QJsonObject readCalendar(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral(RR_SYSTEM_PYTHON),
                 {QStringLiteral("-B"), QStringLiteral(CALENDAR_READER), path});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        qWarning("the reader failed: %s", reader.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}
