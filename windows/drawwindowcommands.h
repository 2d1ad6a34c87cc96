#pragma once

#include "windows/longwork.h"

#include <QString>
#include <functional>
#include <memory>

class CombinationsList;
class ControlBuilder;
class DataControlRows;
class DrawCommandRunner;
class DrawGridSelection;
class DrawStoreSession;
class Messages;
class PairingAccess;
class RoundLineList;
class SystemClipboard;

// The draw window's commands, each bound to its button and run by one runner, with the store
// they share and the views of the window's controls they talk to.
class DrawWindowCommands
{
public:
    // Binds each command to its button, found with the controls it reads and changes by its
    // name in the window's table; rounds is the list the window's round list shows.
    // ownFolder is read at each "Save text" (see SaveTextFileCommand).
    DrawWindowCommands(const ControlBuilder &controls, RoundLineList &rounds,
                       const QString &programFolder, const QString &ownFolder, Messages &messages,
                       PairingAccess &pairing);
    ~DrawWindowCommands();
    DrawWindowCommands(const DrawWindowCommands &) = delete;
    DrawWindowCommands &operator=(const DrawWindowCommands &) = delete;

    DrawStoreSession &store() { return *m_store; }

    // Copies the grid's selected cells to the clipboard.
    void copyGridSelection() { m_copyGridSelection(); }

    // The clock long work reads, in place of the steady one.
    void setWorkClock(LongWork::Clock clock);
    // The most text a copy of the grid's selection makes, in bytes.
    void setCopyLimit(qint64 bytes);

private:
    void bindPreview(const ControlBuilder &controls);
    void bindCreateAndDelete(const ControlBuilder &controls, const QString &programFolder,
                             const QString &ownFolder, PairingAccess &pairing);

    std::unique_ptr<DrawCommandRunner> m_runner;
    std::unique_ptr<DrawStoreSession> m_store;
    std::unique_ptr<DataControlRows> m_rows;
    std::unique_ptr<CombinationsList> m_rounds;
    std::unique_ptr<DrawGridSelection> m_gridSelection;
    std::unique_ptr<SystemClipboard> m_clipboard;
    std::function<void()> m_copyGridSelection;
};
