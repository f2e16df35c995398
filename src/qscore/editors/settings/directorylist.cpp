/*
 * Collects the program's folders and files into one list for display, in the order in which they
 * are added. Plain locations go in through AddTextEntry and the support lists through
 * AddFileEntry. One table drives two passes, first over the support folder and then over the
 * user's own. Without a folder manager the folder entries are empty but still listed.
 */
#include "qscore/editors/settings/directorylist.h"

#include <string>

#include "qscore/context/foldermanager.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"

namespace qs::dlg {
namespace {

// The key is completed by a section: "PatchFile" is read as "Patches.PatchFile" for the program's
// list and as "User.Patches.PatchFile" for the user's. Both fall back to the same default name.
struct SupportList {
    const char* label;
    const char* key;
    const char* defaultName;
};

constexpr SupportList kSupportLists[] = {
    {"Patch", "PatchFile", "patch.lst"},
    {"Drum", "DrumFile", "drum.lst"},
    {"RecordPatch", "RecordPatchFile", "record.lst"},
    {"ControlChange", "ControlChangeFile", "controls.lst"},
    {"GuitarTab", "TabFile", "qs_tabs.lst"},
    {"Symbol", "SymbolFile", "symbols.json"},
};

std::filesystem::path ListName(const IConfig& config, const std::string& section, const SupportList& list)
{
    return config.GetString(section + "." + list.key, list.defaultName);
}

} // namespace

ListBoxArgs ListDirectories(const IQSContext& context, const FindSupportFile& findSupportFile)
{
    ListBoxArgs list;
    const io::FolderManager* folders = context.Services().GetFolderManager();
    // The configuration must exist, as it is dereferenced here without a test; only the folder
    // manager may be null.
    const IConfig& config = *context.Services().GetConfig();
    const auto folder = [&](auto getter) {
        return folders != nullptr ? std::invoke(getter, *folders).string() : std::string();
    };
    AddTextEntry(list, "Music Folder", folder(&io::FolderManager::GetMusicFolder));
    AddTextEntry(list, "Configuration File", context.Services().GetConfigFileName().string());
    AddTextEntry(list, "Current Composition", context.SongTexts().GetSongFileName().string());
    AddTextEntry(list, "Template Folder", folder(&io::FolderManager::GetTemplateFolder));
    AddTextEntry(list, "Default Template File", folder(&io::FolderManager::GetDefaultTemplateFile));
    AddTextEntry(list, "Data Root Folder", folder(&io::FolderManager::GetDataRootFolder));
    AddTextEntry(list, "Help Folder", folder(&io::FolderManager::GetHelpFolder));
    AddTextEntry(list, "Examples Folder", folder(&io::FolderManager::GetExamplesFolder));
    AddTextEntry(list, "Application", folder(&io::FolderManager::GetApplicationFileName));
    const std::filesystem::path support = folders != nullptr ? folders->GetSupportFolder() : "";
    AddTextEntry(list, "Support Folder", support.string());
    for (const SupportList& file : kSupportLists) {
        // If the setting holds an absolute path, the / operator drops the support folder and uses
        // that path alone. With an empty support folder the bare name remains.
        const std::filesystem::path expected = support / ListName(config, "Patches", file);
        // The callback is asked about each list, and its answer is what gets listed. An empty
        // callback leaves the expected path.
        AddFileEntry(list, std::string(file.label) + " File", findSupportFile ? findSupportFile(expected) : expected);
    }
    const std::filesystem::path userSupport = folders != nullptr ? folders->GetUserSupportFolder() : "";
    AddTextEntry(list, "User Support Folder", userSupport.string());
    for (const SupportList& file : kSupportLists) {
        // The user's copies are listed where they are expected, without asking findSupportFile.
        AddFileEntry(list, "User " + std::string(file.label) + " File",
                     userSupport / ListName(config, "User.Patches", file));
    }
    return list;
}

} // namespace qs::dlg
