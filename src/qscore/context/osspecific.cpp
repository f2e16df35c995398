#include "qscore/context/osspecific.h"

#include "common/logger.h"
#include "platform/ifolders.h"
#include "platform/iuserinteraction.h"
#include "qscore/base/names/pathutils.h"
#include "qscore/context/folderfunctions.h"

namespace qs::io {

OSSpecific::OSSpecific(const platform::IFolders& folders, platform::IUserInteraction& userInteraction)
    : m_folders(folders),
      m_userInteraction(userInteraction)
{}

std::filesystem::path OSSpecific::GetKnownFolder() const { return m_folders.GetLocalAppDataFolder(); }

std::filesystem::path OSSpecific::GetKnownFolder2() const { return m_folders.GetMusicFolder(); }

std::filesystem::path OSSpecific::GetModulePath() const { return m_folders.GetProgramFile(); }

std::filesystem::path OSSpecific::ChooseSaveFile(const std::string& title, const std::filesystem::path& defaultPath)
{
    auto chosen = m_userInteraction.ChooseSaveFile(MakeFileRequest(title, defaultPath));
    if (chosen.empty()) return chosen;
    // The chosen file exists from now on, as callers expect of a save choice.
    // One that cannot be made is still the user's choice: its writer reports
    // the failure when it writes.
    try {
        CreateFileIfMissing(chosen);
    } catch (const std::filesystem::filesystem_error& error) {
        QS_LOG(warning) << "cannot create the chosen file " << chosen.string() << ": " << error.what();
    }
    return chosen;
}

std::filesystem::path OSSpecific::ChooseOpenFile(const std::string& title, const std::filesystem::path& defaultPath)
{
    return m_userInteraction.ChooseOpenFile(MakeFileRequest(title, defaultPath));
}

} // namespace qs::io
