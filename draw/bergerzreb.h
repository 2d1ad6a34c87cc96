#pragma once

#include <QWidget>

class Messages;
class PairingAccess;
class QGroupBox;
class QFrame;
class QListView;
class RoundLineList;

// The draw window: the current schedule's round lines beside the stored systems, with the
// commands that make, store, browse, delete and export them.
class BergerZreb final : public QWidget
{
    Q_OBJECT

public:
    BergerZreb(const QString &programFolder, Messages &messages, PairingAccess &pairing,
               QWidget *parent = nullptr);
    ~BergerZreb() override;

    // The load: opens the store and shows every stored row.
    void Form_Load();

    RoundLineList &combinations() const { return *ListKombinacije; }

signals:
    // The user closed the window or pressed "Exit": the program ends.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();

    QString m_programFolder;
    Messages &m_messages;
    PairingAccess &m_pairing;

    QFrame *Frame5;
    RoundLineList *ListKombinacije;
    QListView *m_combinationsView;
};
