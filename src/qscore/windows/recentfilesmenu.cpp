/*
 * Builds the recent-song items of a menu from numbered settings keys and turns a chosen item into
 * a command id for the dispatcher. Reading and writing both go through the settings, so the list
 * itself is never held here; the only lasting state is the set of menu actions that were added.
 * Each rebuild deletes those actions before adding new ones, and an update merges the new path,
 * rewrites the keys, then redraws.
 */
#include "qscore/windows/recentfilesmenu.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "qscleancore/inotifier.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/song/recentfiles.h"

namespace qs {
namespace {

// Keys count from 1 while indexes count from 0: index 0 is "Files.Recent.File_1".
std::string KeyOf(int index) { return fmt::format("Files.Recent.File_{}", index + 1); }

} // namespace

RecentFilesMenu::RecentFilesMenu(IQSContext& context, Dispatch dispatch)
    : m_context(context),
      m_dispatch(std::move(dispatch))
{}

int RecentFilesMenu::PlaceOfCommand(int commandId)
{
    // The ids run in two separate blocks, so the place is searched for, not calculated: 127 gives
    // 8 and 32809 gives 9.
    const auto found = std::ranges::find(kCommandIds, commandId);
    return found == kCommandIds.end() ? 0 : static_cast<int>(found - kCommandIds.begin()) + 1;
}

int RecentFilesMenu::Count() const
{
    // The limit keeps each index usable in the id table: a stored 20 becomes 15, and a negative
    // number becomes 0.
    return std::clamp(m_context.DialogMemory().GetNumFilesToDisplay(), 0, static_cast<int>(kCommandIds.size()));
}

std::string RecentFilesMenu::ReadRecentFileEntry(int index) const
{
    const auto config = m_context.Services().GetConfig();
    return config ? config->GetString(KeyOf(index), "") : std::string{};
}

void RecentFilesMenu::WriteRecentFileEntry(int index, const std::string& path)
{
    if (const auto config = m_context.Services().GetConfig()) config->SetString(KeyOf(index), path);
}

void RecentFilesMenu::ClearRecentFileEntry(int index) { WriteRecentFileEntry(index, ""); }

std::vector<std::string> RecentFilesMenu::ReadList() const
{
    return CollectEntries(Count(), [this](int index) { return ReadRecentFileEntry(index); });
}

std::string RecentFilesMenu::EntryAt(int place) const
{
    // The entry shown at that place: a list with gaps in its keys shows the
    // filled ones closed up, and each item opens the file it shows.
    const auto list = ReadList();
    // Place 0, which PlaceOfCommand returns for a foreign id, ends here as an empty path.
    if (place < 1 || place > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(place - 1)];
}

void RecentFilesMenu::AddFilesToMenu(QMenu* fileMenu) { ShowList(fileMenu, ReadList()); }

void RecentFilesMenu::UpdateFileListAndAddToMenu(QMenu* fileMenu, const std::string& path)
{
    const int count = Count();
    const auto list = MergeRecentFile(count, ReadList(), path);
    // The old list has already been read into the merge, so its keys can be emptied. Without this,
    // a shorter new list would leave old paths behind it.
    for (int i = 0; i < count; ++i) ClearRecentFileEntry(i);
    ForEachRecentFile(
        count, [this](int index, const std::string& entry) { WriteRecentFileEntry(index, entry); }, list);
    ShowList(fileMenu, list);
    if (auto* notifier = m_context.Services().GetNotifier()) notifier->Notify("Config.ImportantChange", "");
}

void RecentFilesMenu::RemoveRecentFilesFromMenu(QMenu* fileMenu)
{
    // removeAction only detaches an action, so it is deleted separately. The menu is the parent of
    // these actions, so this must run while that menu still exists.
    for (QAction* action : m_added) {
        if (fileMenu) fileMenu->removeAction(action);
        delete action;
    }
    m_added.clear();
}

void RecentFilesMenu::UpdateEnablers(const std::function<bool(int commandId)>& isEnabled) const
{
    for (QAction* action : m_added) {
        // The separator carries no command id; its data would read as 0.
        if (!action->isSeparator()) action->setEnabled(isEnabled(action->data().toInt()));
    }
}

void RecentFilesMenu::ShowList(QMenu* fileMenu, const std::vector<std::string>& list)
{
    RemoveRecentFilesFromMenu(fileMenu);
    if (!fileMenu) return;
    // The separator after Exit stands also when the list is empty.
    m_added.push_back(fileMenu->addSeparator());
    ForEachRecentFile(
        Count(),
        [this, fileMenu](int index, const std::string& entry) { AppendRecentFileItem(fileMenu, index, entry); }, list);
}

void RecentFilesMenu::AppendRecentFileItem(QMenu* fileMenu, int index, const std::string& path)
{
    // The full path is the item's text; an ampersand in it is no mnemonic.
    QString text = QString::fromStdString(path);
    // Qt shows a doubled ampersand as one: "R&D" is passed as "R&&D".
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* action = fileMenu->addAction(text);
    const int id = kCommandIds[static_cast<std::size_t>(index)];
    action->setData(id);
    // With the action as context, the connection ends when the action is deleted. The captured
    // pointer means this object must outlive its items.
    QObject::connect(action, &QAction::triggered, action, [this, id] { m_dispatch(id); });
    m_added.push_back(action);
}

} // namespace qs
