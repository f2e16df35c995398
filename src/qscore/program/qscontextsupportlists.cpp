// The support lists, guitar tabs, user symbols and the symbol font map, read at start-up.
#include <sstream>

#include "common/supportfile.h"
#include "qscleancore/fontsymbolmap.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/folderfunctions.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iuserinteraction.h"
#include "qscore/context/supportlistreader.h"
#include "qscore/io/tabfilereader.h"
#include "qscore/layout/symboldefinitionreader.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/tablines.h"

namespace qs {

// With no user interaction attached the message is dropped. The callers carry on with their
// fallback either way, so a bad file does not stop the loading.
void QSContext::ShowSupportListError(const std::filesystem::path& path, const std::string& message) const
{
    if (m_userInteraction != nullptr) m_userInteraction->ShowError("error: " + path.string() + " " + message);
}

// The file name is stored for this key alone, but the folder goes into one setting shared by every
// key. A file found in a new folder therefore moves the place where the next lookups start.
void QSContext::OnSupportFileFound(const std::string& key, const std::filesystem::path& path)
{
    m_config->SetString("Patches." + key, path.filename().string());
    m_config->SetString("Directories.SupportFiles", path.parent_path().string());
    m_folderManager->SetSupportFolder(path.parent_path());
}

// Gives the path of a readable file, or an empty path on which the caller falls back. The name
// comes from the settings, or is defaultName when none is stored, and is looked for in the current
// support folder before the folder manager is asked to find it.
std::filesystem::path QSContext::FindShippedSupportFile(const std::string& key, const char* defaultName, bool record)
{
    const std::string setting = "Patches." + key;
    const std::string name = m_config->GetString(setting, defaultName);
    const auto expected = m_folderManager->GetSupportFolder() / name;
    const bool found = io::IsReadableFile(expected);
    // A name that finds no file is kept as it stands: the file may be back
    // (a disk mounted again) at the next start, which asks for it again.
    const auto path = found ? expected : m_folderManager->FindSupportFile(expected);
    // An empty path means that nothing was found or chosen and is passed on without a message.
    // Returning here also skips the recording below, so the stored name and folder stay as they
    // were.
    if (!io::IsReadableFile(path)) {
        // The user's answer is not dropped without a word: the list keeps its numbers, and they learn why.
        if (!path.empty()) ShowSupportListError(path, "cannot be read as a support file");
        return {};
    }
    if (record) OnSupportFileFound(key, path);
    return path;
}

// Builds one list in two layers: the shipped file, or plain numbers in its place, and then the
// user's own file merged over it. The user's file is tried even when no shipped one was found.
std::vector<std::string> QSContext::LoadSupportList(const std::string& key, const char* defaultName, int count,
                                                    const char* title)
{
    const auto read = [&](const std::filesystem::path& path) {
        const auto text = ReadSupportFile(path);
        if (!text) {
            ShowSupportListError(path, text.error().text);
            return io::NumberedSupportList(count);
        }
        std::istringstream in(*text);
        return io::SupportListReader(in, count, title,
                                     [&](const std::string& message) { ShowSupportListError(path, message); })
            .Read();
    };
    const auto shipped = FindShippedSupportFile(key, defaultName, true);
    auto list = shipped.empty() ? io::NumberedSupportList(count) : read(shipped);
    const auto user = m_folderManager->GetUserSupportFolder() / m_config->GetString("User.Patches." + key, defaultName);
    if (io::IsReadableFile(user)) list = io::MergeSupportLists(list, read(user));
    return list;
}

void QSContext::LoadSupportLists()
{
    // The patch list has to be filled before the loop below, which looks the record names up in
    // it.
    m_patchList = LoadSupportList("PatchFile", PatchListFileName, 128, PatchListTitle);
    m_drumList = LoadSupportList("DrumFile", DrumListFileName, 128, DrumListTitle);
    const auto recordNames = LoadSupportList("RecordPatchFile", RecordPatchListFileName, 129, RecordPatchListTitle);
    m_controlList = LoadSupportList("ControlChangeFile", ControlChangeListFileName, 128, ControlChangeListTitle);

    // Turns each record name into the index of the patch with the same name. If recordNames[5]
    // equals m_patchList[40], entry 5 becomes 40; if no patch matches, it stays 5. Where patches
    // share a name the first one wins, and entries beyond the shorter list keep their value.
    for (std::size_t i = 0; i < m_recordPatchList.size() && i < recordNames.size(); ++i) {
        const auto match = std::ranges::find(m_patchList, recordNames[i]);
        m_recordPatchList[i] =
            match != m_patchList.end() ? static_cast<int>(match - m_patchList.begin()) : static_cast<int>(i);
    }
}

void QSContext::LoadGuitarTabs()
{
    const auto shipped = FindShippedSupportFile("TabFile", TabListFileName, true);
    if (shipped.empty()) return;
    const auto read = [](const std::filesystem::path& path) {
        return ParseTabDefinitions(CleanTabLines(io::TabFileReader(path).LoadFile()));
    };
    // The tabs are replaced only after the whole file has parsed. On an error the earlier tabs
    // stay, and the user's file is still merged into them.
    if (auto tabs = read(shipped)) {
        m_guitarTabs = std::move(*tabs);
    } else {
        ShowSupportListError(shipped, tabs.error().text);
    }
    const auto user =
        m_folderManager->GetUserSupportFolder() / m_config->GetString("User.Patches.TabFile", TabListFileName);
    if (!io::IsReadableFile(user)) return;
    auto userTabs = read(user);
    if (!userTabs) {
        ShowSupportListError(user, userTabs.error().text);
        return;
    }
    // A user tab replaces the kept tab of the same name in its place, so the positions of the
    // others do not shift; a new name goes to the end. Tabs already appended are searched too, so
    // of two user tabs with one name the later wins.
    for (const auto& tab : *userTabs) {
        auto same = std::ranges::find_if(m_guitarTabs, [&](const auto& kept) { return kept->name == tab->name; });
        if (same != m_guitarTabs.end()) {
            *same = tab;
        } else {
            m_guitarTabs.push_back(tab);
        }
    }
}

void QSContext::LoadUserSymbols()
{
    // A file that cannot be read is reported and yields no definitions.
    const auto read = [this](const std::filesystem::path& path) -> SymbolDefinitions {
        const auto text = ReadSupportFile(path);
        if (!text) {
            ShowSupportListError(path, text.error().text);
            return {};
        }
        std::istringstream in(*text);
        return SymbolDefinitionReader(in, [&](const std::string& message) { ShowSupportListError(path, message); })
            .GetSymbols();
    };
    const auto shipped = FindShippedSupportFile("SymbolFile", SymbolFileName, true);
    // The shipped definitions replace the whole set, so they must be read before the user's are
    // merged in.
    if (!shipped.empty()) m_symbols = read(shipped);
    const auto user =
        m_folderManager->GetUserSupportFolder() / m_config->GetString("User.Patches.SymbolFile", SymbolFileName);
    if (io::IsReadableFile(user)) MergeSymbolDefinitions(m_symbols, read(user));
}

void QSContext::LoadSymbolFontMap()
{
    // Passing false keeps the search from recording anything: a map found elsewhere does not move
    // the support folder that the lists share.
    const auto path = FindShippedSupportFile("FontSymbolMapFile", FontSymbolMapFileName, false);
    if (path.empty()) return;
    // A damaged map leaves the built-in one in force.
    if (auto loaded = FontSymbolMap::LoadFile(path); !loaded) ShowSupportListError(path, loaded.error().text);
}

} // namespace qs
