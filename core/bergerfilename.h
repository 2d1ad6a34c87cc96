#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

// The files the rounds are written to are named after the system: "Berger", the system number
// in decimal, then the extension ("Berger10.txt", "Berger10.pdf", "Berger10.csv").
namespace BergerFileName {

// The extensions of the text file, the PDF, the CSV file and the calendar.
inline constexpr QLatin1String textExtension("txt");
inline constexpr QLatin1String pdfExtension("pdf");
inline constexpr QLatin1String csvExtension("csv");
inline constexpr QLatin1String calendarExtension("ics");

QString forSystem(qint16 system, QLatin1String extension);

} // namespace BergerFileName
