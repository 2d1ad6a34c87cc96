#pragma once

#include "conversion/legacyrows.h"

#include <memory>

// The old store's rows read by the library that knows the Access format, inside this process.
// A damaged file can make that library crash or loop, so the program only ever reads one in a
// process of its own (see LegacyReaderProcess).
class LegacyAccessFile final : public LegacyRows
{
public:
    LegacyAccessFile();
    ~LegacyAccessFile() override;

    bool open(const QString &path, QString *error) override;
    Read readRow(Row *row, QString *error) override;
    void close() override;

    // 0 when no table is open.
    quint32 rowCount() const override;

private:
    struct Opened;
    std::unique_ptr<Opened> m_opened;
};
