#pragma once

#include <QByteArray>

#include <algorithm>

// Text made a piece at a time straight into one array, which grows by doubling: a piece is
// written through a pointer into room asked for, so a short piece costs no call of its own,
// and the text takes about its own size once taken.
class GrowingText
{
public:
    // Room for wanted bytes at the end of the text, valid until the next call.
    char *room(qsizetype wanted)
    {
        if (m_bytes.size() - m_used < wanted)
            m_bytes.resize(std::max(2 * m_bytes.size(), m_used + wanted));
        return m_bytes.data() + m_used;
    }
    // The text now ends at end, inside the room given last.
    void endAt(const char *end) { m_used = end - m_bytes.constData(); }

    // The text as an array, for a piece that is appended to it the ordinary way; appended()
    // then takes the piece in.
    QByteArray &array()
    {
        m_bytes.resize(m_used);
        return m_bytes;
    }
    void appended() { m_used = m_bytes.size(); }

    qsizetype size() const { return m_used; }

    // The text, its array no larger than it; the text here is empty after.
    QByteArray take()
    {
        m_bytes.resize(m_used);
        m_bytes.squeeze();
        m_used = 0;
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_used = 0;
};
