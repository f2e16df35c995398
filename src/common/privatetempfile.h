#pragma once

#include <expected>
#include <filesystem>
#include <string_view>

#include "common/error.h"

namespace qs {

// Makes a new, empty file in the system's temporary folder, named STEM-XXXXXX
// SUFFIX with six characters nobody can tell beforehand, which only this user
// may read and write, and answers its path. The temporary folder is shared by
// every user: a fixed name there may already be a link, a pipe or a file that
// someone else made and reads.
std::expected<std::filesystem::path, Error> MakePrivateTempFile(std::string_view stem, std::string_view suffix);

// Removes the files MakePrivateTempFile made in this run that are still
// empty, so that a run with nothing to log leaves nothing in the shared
// folder. Called at the end of the run, once what was logged is written out.
void RemoveEmptyPrivateTempFiles();

// Makes the file new and empty, readable and writable by this user only; an
// error when anything (a file, a link) already stands at that place, which is
// then left as it is.
std::expected<void, Error> MakePrivateFile(const std::filesystem::path& path);

} // namespace qs
