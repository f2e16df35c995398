#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Puts the program's fonts where the user's other programs find them, as an
// installer would: into the user's fonts folder ($XDG_DATA_HOME/fonts). A page
// pasted as a metafile names the music fonts, and another program draws its
// signs only when it has them.
class UserFontInstaller {
public:
    struct Outcome {
        std::vector<std::filesystem::path> installed;
        // Files of the same name that are not an older copy of the program's
        // font: the user's own font of another family, or a newer copy.
        std::vector<std::filesystem::path> leftAlone;
        // What could not be read or written, a text each.
        std::vector<std::string> failures;
    };

    // Copies each font of the program's folder that the user's folder lacks,
    // or holds as an older copy of the same family, through the safe writer,
    // and gives the copy the time of the program's file. Never throws.
    static Outcome Install(const std::filesystem::path& programFonts, const std::filesystem::path& userFonts);
};

} // namespace platform
