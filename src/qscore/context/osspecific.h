#pragma once

#include "qscore/context/iosspecific.h"

namespace platform {
class IFolders;
class IUserInteraction;
} // namespace platform

namespace qs::io {

// The operating-system services over the platform's folders and its user
// interaction (whose file choosers have the active window as their owner).
class OSSpecific : public IOSSpecific {
public:
    OSSpecific(const platform::IFolders& folders, platform::IUserInteraction& userInteraction);

    std::filesystem::path GetKnownFolder() const override;
    std::filesystem::path GetKnownFolder2() const override;
    std::filesystem::path GetModulePath() const override;
    std::filesystem::path ChooseSaveFile(const std::string& title, const std::filesystem::path& defaultPath) override;
    std::filesystem::path ChooseOpenFile(const std::string& title, const std::filesystem::path& defaultPath) override;

private:
    const platform::IFolders& m_folders;
    platform::IUserInteraction& m_userInteraction;
};

} // namespace qs::io
