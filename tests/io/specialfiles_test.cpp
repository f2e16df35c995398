// Both file readers open only regular files: a named pipe, a link to an endless
// device or a folder is refused at once with its reason, and never waited on
// or read without end; a file far larger than any song is refused with its
// size before it is read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "qscore/io/midifilereader.h"
#include "qscore/io/musicfileimage.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/song/song.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs::io {
namespace {

namespace fs = std::filesystem;

class SpecialFilesTest : public ::testing::Test, public test::SongKit {
protected:
    // A file of each kind under the name, with the reason its refusal gives.
    struct Special {
        const char* what;
        fs::path path;
        std::string reason;
    };
    std::vector<Special> Specials(const std::string& extension) const
    {
        const auto pipe = folder / ("pipe" + extension);
        const auto zero = folder / ("zero" + extension);
        const auto inner = folder / ("folder" + extension);
        const auto huge = folder / ("huge" + extension);
        if (::mkfifo(pipe.c_str(), 0600) != 0) ADD_FAILURE() << "no pipe could be made";
        fs::create_symlink("/dev/zero", zero);
        fs::create_directory(inner);
        std::ofstream{huge}.close();
        fs::resize_file(huge, kLargestMusicFileBytes + 1); // sparse: takes no room
        return {{"a named pipe", pipe, "not a regular file"},
                {"a link to an endless device", zero, "not a regular file"},
                {"a folder", inner, "a folder"},
                {"a file far too large", huge, std::to_string(kLargestMusicFileBytes + 1) + " bytes long"}};
    }

    test::TempFolder folder;
};

TEST_F(SpecialFilesTest, TheSongReaderRefusesAnythingButARegularFile)
{
    for (const auto& special : Specials(".qsw")) {
        SCOPED_TRACE(special.what);
        QS2FileReader reader(&context, "test");
        const auto result = reader.LoadFile(
            special.path, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.song);
        EXPECT_NE(result.failure.find(special.reason), std::string::npos) << result.failure;
    }
}

TEST_F(SpecialFilesTest, TheMidiReaderRefusesAnythingButARegularFile)
{
    for (const auto& special : Specials(".mid")) {
        SCOPED_TRACE(special.what);
        MidiFileReader reader(&context, "test");
        const auto [song, counts, ok] = reader.LoadFile(
            special.path, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, nullptr);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(song);
        EXPECT_NE(reader.GetFailure().find(special.reason), std::string::npos) << reader.GetFailure();
    }
}

} // namespace
} // namespace qs::io
