#pragma once

#include <filesystem>

namespace platform {

// The few places of the user's system that the program needs to know. Each
// answer is an empty path when the place cannot be had; nothing is created.
class IFolders {
public:
    virtual ~IFolders() = default;

    // The per-user folder for application data.
    virtual std::filesystem::path GetLocalAppDataFolder() const = 0;
    // The user's music folder.
    virtual std::filesystem::path GetMusicFolder() const = 0;
    // The full path of the running program file.
    virtual std::filesystem::path GetProgramFile() const = 0;
};

} // namespace platform
