#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qs {

class IQSContext;

// The recently used song files: kept in the settings under
// "Files.Recent.File_1" and on (as many as the user's list length), and shown
// at the end of the File menu, each under the command id of its place.
class RecentFilesMenu {
public:
    // Runs the command of an entry's menu item.
    using Dispatch = std::function<void(int commandId)>;

    // The ids of places 1 to 15, in order.
    static constexpr std::array<int, 15> kCommandIds{120,   121,   122,   123,   124,   125,   126,  127,
                                                     32809, 32810, 32811, 32812, 32813, 32814, 32815};

    RecentFilesMenu(IQSContext& context, Dispatch dispatch);

    // The place (from 1) a command id stands for; 0 for another id.
    [[nodiscard]] static int PlaceOfCommand(int commandId);

    // The list as the settings hold it: the filled entries in key order.
    [[nodiscard]] std::vector<std::string> ReadList() const;
    // The file shown at place k (from 1); empty when there is none.
    [[nodiscard]] std::string EntryAt(int place) const;

    // Puts the entries after a separator at the end of the menu (none without a menu).
    void AddFilesToMenu(QMenu* fileMenu);
    // The path goes to the head of the list (once, whatever its letter case
    // elsewhere), the list is written back and the menu rebuilt; the settings
    // are then saved.
    void UpdateFileListAndAddToMenu(QMenu* fileMenu, const std::string& path);
    void RemoveRecentFilesFromMenu(QMenu* fileMenu);
    // Greys each item whose command may not run now, as the command table's
    // own items are.
    void UpdateEnablers(const std::function<bool(int commandId)>& isEnabled) const;

private:
    [[nodiscard]] int Count() const;
    [[nodiscard]] std::string ReadRecentFileEntry(int index) const;
    void WriteRecentFileEntry(int index, const std::string& path);
    void ClearRecentFileEntry(int index);
    void ShowList(QMenu* fileMenu, const std::vector<std::string>& list);
    void AppendRecentFileItem(QMenu* fileMenu, int index, const std::string& path);

    IQSContext& m_context;
    Dispatch m_dispatch;
    // What this list added to the menu, so exactly that is taken away again.
    std::vector<QAction*> m_added;
};

} // namespace qs
