#pragma once

#include <filesystem>
#include <string>

namespace qs::io {

// The operating system's known folders, the program file and the file dialogs.
// Every path is empty when the system cannot give it.
class IOSSpecific {
public:
    virtual ~IOSSpecific() = default;

    // The user's local application-data folder.
    virtual std::filesystem::path GetKnownFolder() const = 0;
    // The user's Music folder.
    virtual std::filesystem::path GetKnownFolder2() const = 0;
    virtual std::filesystem::path GetModulePath() const = 0;
    virtual std::filesystem::path ChooseSaveFile(const std::string& title,
                                                 const std::filesystem::path& defaultPath) = 0;
    virtual std::filesystem::path ChooseOpenFile(const std::string& title,
                                                 const std::filesystem::path& defaultPath) = 0;
};

} // namespace qs::io
