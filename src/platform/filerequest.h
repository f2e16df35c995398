#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// One entry of a file chooser's type list: "Song files" with "*.qsw".
struct FileFilter {
    std::string description;
    std::string pattern;

    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// What a file chooser shows. The default path gives the starting folder and
// file name; a name typed without extension gets the default extension.
struct FileRequest {
    std::string title;
    std::filesystem::path defaultPath;
    std::vector<FileFilter> filters;
    std::string defaultExtension; // without the dot
};

} // namespace platform
