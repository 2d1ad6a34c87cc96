#include "windows/textadvances.h"

#include <QFontMetricsF>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

TextAdvances::TextAdvances(const QFont &font) : m_font(font)
{
    m_singles.fill(unmeasured);
    m_pairs.fill(unmeasured);
}

bool TextAdvances::covers(QStringView text)
{
    static_assert(first == 0x20 && first + count - 1 == 0x7e);
    const char16_t *characters = text.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time, compared as signed 16-bit lanes, in which everything from
    // 0x8000 on lies below 0x20 as well: a round line of 6550 competitors is checked in a
    // microsecond or two.
    const __m128i below = _mm_set1_epi16(first);
    const __m128i above = _mm_set1_epi16(first + count - 1);
    for (; i + 8 <= text.size(); i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters + i));
        const __m128i outside =
            _mm_or_si128(_mm_cmplt_epi16(eight, below), _mm_cmpgt_epi16(eight, above));
        if (_mm_movemask_epi8(outside) != 0)
            return false;
    }
#endif
    for (; i < text.size(); ++i)
        if (!covers(QChar(characters[i])))
            return false;
    return true;
}

bool TextAdvances::covers(QLatin1String text)
{
    static_assert(first == 0x20 && first + count - 1 == 0x7e);
    const char *bytes = text.data();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, compared as signed bytes, in which everything from 0x80 on lies
    // below 0x20 as well.
    const __m128i below = _mm_set1_epi8(first);
    const __m128i above = _mm_set1_epi8(first + count - 1);
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        const __m128i outside =
            _mm_or_si128(_mm_cmplt_epi8(sixteen, below), _mm_cmpgt_epi8(sixteen, above));
        if (_mm_movemask_epi8(outside) != 0)
            return false;
    }
#endif
    for (; i < text.size(); ++i)
        if (!covers(QLatin1Char(bytes[i])))
            return false;
    return true;
}

TextAdvances::Units TextAdvances::measured(const QString &text) const
{
    return Units(std::lround(QFontMetricsF(m_font).horizontalAdvance(text) * unitsPerPixel));
}

TextAdvances::Units TextAdvances::measuredStep(QChar character, QChar next) const
{
    const QChar pair[] = {character, next};
    return measured(QString(pair, 2)) - single(next);
}
