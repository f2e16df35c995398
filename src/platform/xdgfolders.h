#pragma once

#include "platform/ifolders.h"

namespace platform {

// The folders of a freedesktop system, read from the environment on every
// call: XDG_DATA_HOME (else ~/.local/share), the music folder named in
// user-dirs.dirs (else ~/Music), and /proc/self/exe.
class XdgFolders : public IFolders {
public:
    std::filesystem::path GetLocalAppDataFolder() const override;
    std::filesystem::path GetMusicFolder() const override;
    std::filesystem::path GetProgramFile() const override;

    // The home folder: HOME, else the password database; empty when neither knows.
    static std::filesystem::path GetHomeFolder();
    // The value of XDG_MUSIC_DIR in a user-dirs.dirs text, with $HOME
    // expanded; empty when the text does not set it.
    static std::filesystem::path ParseMusicDir(const std::string& userDirsText, const std::filesystem::path& home);
};

} // namespace platform
