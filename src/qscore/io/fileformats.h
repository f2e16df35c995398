#pragma once

#include <filesystem>
#include <vector>

#include "qscore/io/fileformat.h"

namespace qs::io {

// The one table of the file formats, by extension: which reader reads a file
// and which writer writes it. The file commands ask it and name no format of
// their own.
class FileFormats {
public:
    // The program's formats: song files (".qsw", and the older ".qs" and
    // ".qso", which are only read), Standard MIDI Files (".mid") and the JSON
    // export (".qsjson", only written). A name of no listed extension is read
    // as an older song file.
    static const FileFormats& Standard();

    // `other` serves a name of no listed extension.
    explicit FileFormats(FileFormat other);

    // Lists a format under its extension.
    void Add(FileFormat format);
    // The format of a file by the extension of its name alone, letter case ignored.
    [[nodiscard]] const FileFormat& Find(const std::filesystem::path& path) const;
    // The song format, in which a name of a kind nothing writes is saved.
    [[nodiscard]] const FileFormat& SongFormat() const;

private:
    FileFormat m_other;
    std::vector<FileFormat> m_formats;
};

} // namespace qs::io
