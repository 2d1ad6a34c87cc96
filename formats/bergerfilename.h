#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

// The files the rounds are written to are named after the system: "Berger", the system number
// in decimal, then the extension ("Berger10.txt", "Berger10.pdf").
namespace BergerFileName {

QString forSystem(qint16 system, QLatin1String extension);

} // namespace BergerFileName
