#pragma once

#include "core/progress.h"

#include <QString>
#include <QtGlobal>

class LineList;

// The text file of a schedule: every round line as the list holds it, each ended by CR LF,
// then three empty lines.
namespace TextExport {

// "Berger" + the system number in decimal + ".txt".
QString fileName(qint16 system);

// Writes the file at path, replacing any old one only once the new one is complete, so a
// failed write leaves the old file as it was. Memory stays bounded however long the list.
// On failure returns false and sets *error to a sentence that names the file.
bool write(const QString &path, const LineList &lines, const Progress &progress, QString *error);

} // namespace TextExport
