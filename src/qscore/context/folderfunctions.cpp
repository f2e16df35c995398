/*
 * Small file helpers that keep no state between calls; ListFolder lets file system errors through,
 * while IsReadableFile turns them into false.
 */
#include "qscore/context/folderfunctions.h"

#include <random>

#include <unistd.h>

namespace qs::io {

std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) entries.push_back(entry.path());
    return entries;
}

std::filesystem::path MakeTempFileName()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> digit(0, 15);
    std::string name;
    // Only a name is made, with no look at the disk, so the caller must add a folder and handle a
    // name already taken.
    for (int group = 0; group < 4; ++group) {
        if (group > 0) name += '-';
        for (int i = 0; i < 4; ++i) name += kDigits[digit(random)];
    }
    return name + ".qs";
}

platform::FileRequest MakeFileRequest(const std::string& title, const std::filesystem::path& defaultPath)
{
    std::string extension = defaultPath.extension().string();
    // The extension comes with its dot: "song.qs" gives ".qs", then "qs", and the filter pair
    // "qs(*.qs)" and "*.qs".
    if (!extension.empty()) extension.erase(0, 1);
    platform::FileRequest request;
    request.title = title;
    request.defaultPath = defaultPath;
    request.defaultExtension = extension;
    request.filters.push_back({extension + "(*." + extension + ")", "*." + extension});
    request.filters.push_back({"All Files (*.*)", "*"});
    return request;
}

bool IsReadableFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // The regular-file test comes first because access() would also accept a readable folder.
    return !file.empty() && std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), R_OK) == 0;
}

} // namespace qs::io
