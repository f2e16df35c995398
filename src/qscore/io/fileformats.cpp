/*
 * Maps the extension of a file name to the factories for its reader and writer. Standard builds
 * its table once and hands it out as const; Find searches the entries and falls back to the format
 * given to the constructor, while SongFormat picks the entry flagged as the song's. Both return
 * references into the object, so calls to Add belong before the first lookup.
 */
#include "qscore/io/fileformats.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/textcase.h"
#include "qscore/io/jsonwriter.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"

namespace qs::io {
namespace {

template <class Reader>
FileFormat::MakeReader ReaderOf()
{
    return [](IQSContext* context, const std::string& displayName) {
        return std::make_unique<Reader>(context, displayName);
    };
}

template <class Writer>
FileFormat::MakeWriter WriterOf()
{
    return [](IQSContext* context, const std::string& displayName) {
        return std::make_unique<Writer>(context, displayName);
    };
}

} // namespace

const FileFormats& FileFormats::Standard()
{
    static const FileFormats formats = [] {
        // The ".qs" format is the fallback and the first entry at once, so "tune.xyz" gets a
        // QS2FileReader and an empty makeWriter.
        FileFormats table({.extension = ".qs", .makeReader = ReaderOf<QS2FileReader>()});
        table.Add({.extension = ".qsw",
                   .makeReader = ReaderOf<QS2FileReader>(),
                   .makeWriter = WriterOf<QS2FileWriter>(),
                   .isSongFormat = true});
        table.Add({.extension = ".qso", .makeReader = ReaderOf<QS2FileReader>(), .onlyOpened = true});
        table.Add(
            {.extension = ".mid", .makeReader = ReaderOf<MidiFileReader>(), .makeWriter = WriterOf<MidiFileWriter>()});
        table.Add({.extension = ".qsjson", .makeWriter = WriterOf<JsonWriter>(), .isExport = true});
        return table;
    }();
    return formats;
}

// The fallback is listed too, so its own extension is found like the others.
FileFormats::FileFormats(FileFormat other) : m_other(std::move(other)) { Add(m_other); }

void FileFormats::Add(FileFormat format) { m_formats.push_back(std::move(format)); }

const FileFormat& FileFormats::Find(const std::filesystem::path& path) const
{
    // The standard path rules: only the file name counts, and a leading dot starts no extension.
    const std::string extension = ToLowerAscii(path.extension().string());
    // The name's extension is lowered first, so an entry listed with a capital letter would never
    // match. Of two entries with one extension the earlier is found.
    const auto found = std::ranges::find(m_formats, extension, &FileFormat::extension);
    return found != m_formats.end() ? *found : m_other;
}

const FileFormat& FileFormats::SongFormat() const
{
    const auto found = std::ranges::find_if(m_formats, &FileFormat::isSongFormat);
    if (found == m_formats.end()) throw std::logic_error("no song format is listed");
    return *found;
}

} // namespace qs::io
