#pragma once

#include <QByteArray>
#include <QList>
#include <QRawFont>

namespace TrueTypeSubset {

// A TrueType font program (an sfnt with TrueType outlines) holding the outlines of the given
// glyphs only, with glyph 0 and every component a composite glyph uses; all other glyphs are
// kept as empty outlines, so every glyph keeps its index and a PDF can draw by glyph index
// (Identity mapping). Glyphs the font does not have are left out. Only the tables a renderer
// needs are kept: no character map, names or layout tables.
// Empty when the font has no TrueType outlines (no 'glyf' or 'loca' table, e.g. a CFF font)
// or its tables are inconsistent: a damaged font is refused, never read past a table's end.
QByteArray of(const QRawFont &font, const QList<quint32> &glyphs);

} // namespace TrueTypeSubset
