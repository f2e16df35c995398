#include "platform/xdgfolders.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "common/regularfile.h"

namespace platform {
namespace {

// An environment value that is set and an absolute path; relative values
// are invalid in the XDG base-directory rules and are ignored.
std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

// A user-dirs.dirs holds a few hundred bytes.
constexpr std::uintmax_t kLargestUserDirsBytes = 64 * 1024;

// Read only as a regular file of a sensible size: a pipe there would hold
// start-up for ever, and a link to an endless device would fill the memory.
std::string ReadUserDirs(const std::filesystem::path& file)
{
    const auto bytes = qs::ReadRegularFile(file, kLargestUserDirsBytes);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{};
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The shell-quoted value of a user-dirs.dirs line: "..." with \" and \\ escapes.
std::string Unquote(const std::string& value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
    std::string result;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        result += value[i];
    }
    return result;
}

} // namespace

std::filesystem::path XdgFolders::GetHomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

std::filesystem::path XdgFolders::GetLocalAppDataFolder() const
{
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data;
    const auto home = GetHomeFolder();
    return home.empty() ? home : home / ".local" / "share";
}

std::filesystem::path XdgFolders::ParseMusicDir(const std::string& userDirsText, const std::filesystem::path& home)
{
    static const std::string key = "XDG_MUSIC_DIR=";
    std::istringstream lines(userDirsText);
    std::filesystem::path result;
    for (std::string line; std::getline(lines, line);) {
        line = Trim(line);
        if (!line.starts_with(key)) continue;
        const std::string value = Unquote(line.substr(key.size()));
        if (value == "$HOME" || value.starts_with("$HOME/")) {
            if (home.empty()) continue;
            const std::string rest = value.substr(5);
            result = rest.size() > 1 ? home / rest.substr(1) : home;
        } else if (!value.empty() && value.front() == '/') {
            result = value;
        }
    }
    return result;
}

std::filesystem::path XdgFolders::GetMusicFolder() const
{
    const auto home = GetHomeFolder();
    auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home / ".config";
    if (!config.empty()) {
        if (auto music = ParseMusicDir(ReadUserDirs(config / "user-dirs.dirs"), home); !music.empty()) return music;
    }
    return home.empty() ? home : home / "Music";
}

std::filesystem::path XdgFolders::GetProgramFile() const
{
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : path;
}

} // namespace platform
