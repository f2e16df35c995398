#pragma once

#include "qscore/context/iuserinteraction.h"

namespace platform {
class IUserInteraction;
}

namespace qs {

namespace io {
class IOSSpecific;
}

// Reports go to the log at warning (the user sees the dialog that follows
// them); error boxes and file choosers go to the platform.
class UserInteraction : public IUserInteraction {
public:
    UserInteraction(io::IOSSpecific& osSpecific, platform::IUserInteraction& platformInteraction);

    void ReportError(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    std::filesystem::path ChooseSaveFile(const std::string& title, const std::filesystem::path& defaultPath) override;
    std::filesystem::path ChooseOpenFile(const std::string& title, const std::filesystem::path& defaultPath) override;

private:
    io::IOSSpecific& m_osSpecific;
    platform::IUserInteraction& m_platform;
};

} // namespace qs
