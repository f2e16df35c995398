#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/filerequest.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs::dlg {

// Ids of the program's strings that hold the file choosers' type lists and extensions.
inline constexpr int kSaveMusicFilterId = 1;
inline constexpr int kOpenMusicFilterId = 2;
inline constexpr int kMusicExtensionId = 3;
inline constexpr int kSysExFilterId = 483;
inline constexpr int kSysExExtensionId = 484;

// A type list written as "description|pattern|...|", whose last character
// separates the parts; a text without pairs gives none.
[[nodiscard]] std::vector<platform::FileFilter> ParseFileFilters(const std::string& text);

// The system's Open and Save choosers for music (or system-exclusive) files,
// starting in the folder with the first type of the list chosen. The chosen
// path, or an empty one when the user cancels or a string is missing. The
// save chooser adds the default extension to a name typed without one and
// asks before a file is overwritten; the open chooser takes existing files only.
[[nodiscard]] std::filesystem::path OpenMusicFileDialog(platform::IUserInteraction& ui, int filterId, int extensionId,
                                                        const std::filesystem::path& proposedName,
                                                        const std::filesystem::path& folder);
[[nodiscard]] std::filesystem::path SaveMusicFileDialog(platform::IUserInteraction& ui, int filterId, int extensionId,
                                                        const std::filesystem::path& proposedName,
                                                        const std::filesystem::path& folder);

} // namespace qs::dlg
