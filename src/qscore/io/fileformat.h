#pragma once

#include <functional>
#include <memory>
#include <string>

#include "qscore/io/ifilereader.h"
#include "qscore/io/ifilewriter.h"

namespace qs {
class IQSContext;
} // namespace qs

namespace qs::io {

// One kind of file the program reads or writes, known by the extension of
// its name: what makes its reader and its writer. Each is made for one load
// or one save, with the context it works in and the name its reports give the
// program.
struct FileFormat {
    using MakeReader = std::function<std::unique_ptr<IFileReader>(IQSContext* context, const std::string& displayName)>;
    using MakeWriter = std::function<std::unique_ptr<IFileWriter>(IQSContext* context, const std::string& displayName)>;

    // Lower case, with its dot: ".qsw".
    std::string extension;
    // Empty when files of this kind are only written.
    MakeReader makeReader;
    // Empty when files of this kind are only read.
    MakeWriter makeWriter;
    // The program's own song format: a song is saved in place only in it, and
    // a name of a kind nothing writes is saved in it.
    bool isSongFormat{false};
    // An export is written beside the song, which keeps its own file name and
    // its unsaved changes.
    bool isExport{false};
    // Read only to be opened as the song: never a new song's template, the
    // start-up song or merged into a song.
    bool onlyOpened{false};
};

} // namespace qs::io
