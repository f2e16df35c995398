#include "qscore/song/filekind.h"

#include <array>
#include <string_view>
#include <utility>

#include "common/textcase.h"

namespace qs {

int FileKindFromExtension(const std::filesystem::path& path)
{
    static constexpr std::array<std::pair<std::string_view, int>, 5> kKinds{{
        {".mid", MidiFileKind},
        {".qs", QsFileKind},
        {".qsw", QswFileKind},
        {".qso", QsoFileKind},
        {".qsjson", JsonExportFileKind},
    }};
    // The standard path rules: only the file name counts, and a leading dot starts no extension.
    const std::string extension = ToLowerAscii(path.extension().string());
    for (const auto& [text, kind] : kKinds) {
        if (text == extension) return kind;
    }
    return QsFileKind;
}

} // namespace qs
