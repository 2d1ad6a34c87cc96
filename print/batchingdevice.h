#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>

// Writes that arrive in many small pieces (a PDF writer's objects and numbers) gathered into
// large ones for the device below, which may be unbuffered. Remembers the first failure below,
// which the writer above never hears of, so the caller can refuse to keep a short file.
class BatchingDevice final : public QIODevice
{
    Q_OBJECT

public:
    explicit BatchingDevice(QFileDevice &target, QObject *parent = nullptr);
    ~BatchingDevice() override;

    bool isSequential() const override { return true; }

    // Hands everything gathered to the device below; false once any write there failed.
    bool flushAll();

    // Why a write below failed; empty while none has.
    QString problem() const { return m_problem; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool pass();

    QFileDevice &m_target;
    QByteArray m_gathered;
    QString m_problem;
};
