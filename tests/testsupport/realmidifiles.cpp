/*
 * Walks the folder tree named by an environment variable, collecting files by their extension, and
 * words the reason for skipping when there are none.
 */
#include "testsupport/realmidifiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace qs::test {

namespace {

bool IsMidiFileName(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // Lower case lets ".MID" match too; the unsigned char keeps negative chars out of
    // std::tolower, where they are undefined.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".mid" || extension == ".midi";
}

} // namespace

std::vector<std::filesystem::path> RealMidiFiles()
{
    std::vector<std::filesystem::path> files;
    const char* folder = std::getenv("QS_REAL_MIDI_DIR");
    if (folder == nullptr || *folder == '\0') {
        return files;
    }
    std::error_code error;
    // With an error code nothing is thrown here: a folder that cannot be opened or stepped through
    // ends the walk with the files found so far.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && IsMidiFileName(it->path())) {
            files.push_back(it->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

const char* NoRealMidiFilesReason()
{
    return "no real MIDI files: QS_REAL_MIDI_DIR is not set or holds none "
           "(bash scripts/fetchrealmidi.sh fetches them)";
}

} // namespace qs::test
