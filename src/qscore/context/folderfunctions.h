#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/filerequest.h"

namespace qs::io {

// The entries of a folder, files and subfolders alike, in the order the
// system lists them. Throws std::filesystem::filesystem_error when the folder
// cannot be listed.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

// A fresh file name "xxxx-xxxx-xxxx-xxxx.qs" of random lower-case hexadecimal digits.
std::filesystem::path MakeTempFileName();

// The file chooser's request for a title and a default path: its own
// extension's type first, then all files; a name typed without extension gets
// the default path's extension.
platform::FileRequest MakeFileRequest(const std::string& title, const std::filesystem::path& defaultPath);

// True when the path names a regular file (a link followed) that this process may read.
bool IsReadableFile(const std::filesystem::path& file);

} // namespace qs::io
