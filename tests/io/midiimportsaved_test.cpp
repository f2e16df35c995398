// A MIDI file with time and key changes in the middle of its tracks, read and
// saved as a song: the saved bytes, the ids and the order of objects at one
// tick are those the reader has always given, since song files, undo and the
// selection go by them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "io/smfbytes.h"
#include "qscore/base/ipersistable.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/objectid.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

using test::Bytes;
using test::ChannelMessage;
using test::Delta;
using test::EndOfTrack;
using test::SmfHeader;
using test::SmfTrack;

// Signatures at the start, two at one tick where the later one holds, and
// changes in the middle; tempo, title and copyright.
std::string Conductor()
{
    return Bytes("\x00\xFF\x03\x0DNight Song;Us"
                 "\x00\xFF\x02\x04(c)U"
                 "\x00\xFF\x51\x03\x07\xA1\x20"
                 "\x00\xFF\x58\x04\x04\x02\x18\x08"     // 4/4
                 "\x00\xFF\x59\x02\x01\x00"             // G major
                 "\x83\x00\xFF\x58\x04\x03\x02\x18\x08" // 3/4 at 384
                 "\x00\xFF\x58\x04\x06\x03\x18\x08"     // 6/8 at the same tick
                 "\x82\x20\xFF\x59\x02\xFE\x00"         // B flat major at 672
                 "\x00\xFF\x59\x02\xFD\x00"             // E flat major at the same tick
                 "\x00\xFF\x51\x03\x06\x1A\x80") +
           EndOfTrack();
}

// Notes around bar lines and key changes, a chord, controllers, a lyric, and
// a key and a time signature of the track's own in its middle.
std::string Piano(const char* name)
{
    std::string events = Delta(0) + Bytes("\xFF\x03") + static_cast<char>(std::string(name).size()) + name;
    events += Bytes("\x00\xB0\x07\x64"
                    "\x00\xC0\x05");
    events += ChannelMessage(0, 0x90, 61, 64) + ChannelMessage(96, 0x80, 61, 0) + ChannelMessage(0, 0x90, 63, 64) +
              ChannelMessage(104, 0x80, 63, 0);
    events += ChannelMessage(0, 0x90, 61, 64) + Bytes("\x64\xB0\x0A\x40") + ChannelMessage(50, 0x80, 61, 0);
    events += Bytes("\x32\xE0\x00\x50");
    events += ChannelMessage(34, 0x90, 61, 64) + ChannelMessage(96, 0x80, 61, 0);
    events += Bytes("\x00\xFF\x59\x02\x02\x00"
                    "\x00\xFF\x05\x02la"
                    "\x14\xFF\x58\x04\x02\x02\x18\x08");
    events += ChannelMessage(80, 0x90, 66, 64) + ChannelMessage(96, 0x80, 66, 0) + ChannelMessage(4, 0x90, 66, 64) +
              ChannelMessage(60, 0x80, 66, 0);
    events += ChannelMessage(0, 0x90, 60, 70) + ChannelMessage(0, 0x90, 64, 70) + ChannelMessage(0, 0x90, 67, 70);
    events += ChannelMessage(96, 0x80, 67, 0) + ChannelMessage(0, 0x80, 64, 0) + ChannelMessage(0, 0x80, 60, 0);
    events += ChannelMessage(0, 0x90, 70, 64) + ChannelMessage(0, 0x90, 70, 64) + ChannelMessage(48, 0x80, 70, 0) +
              ChannelMessage(48, 0x80, 70, 0);
    return events + EndOfTrack();
}

// A second part of the same name, which a text event renames, with a system
// exclusive message.
std::string Strings()
{
    std::string events = Bytes("\x00\xFF\x01\x07Strings"
                               "\x00\xF0\x03\x7E\x01\xF7");
    for (int i = 0; i < 6; ++i)
        events += ChannelMessage(i == 0 ? 0 : 40, 0x91, 70 - i, 64) + ChannelMessage(100, 0x81, 70 - i, 0);
    return Bytes("\x00\xFF\x03\x05Piano") + events + EndOfTrack();
}

// A nearly empty part, two controllers and no note, which the import drops,
// of the name the next part takes too.
std::string Nearly()
{
    return Bytes("\x00\xFF\x03\x05Piano") + ChannelMessage(0, 0xB2, 7, 100) + ChannelMessage(96, 0xB2, 10, 64) +
           EndOfTrack();
}

// Two channels of one format-0 track, with an instrument text and signature changes between their notes.
std::string FormatZero()
{
    std::string events = Bytes("\x00\xFF\x03\x05"
                               "Duets"
                               "\x00\xFF\x01\x0C"
                               "C2-P33 Basso"
                               "\x00\xFF\x59\x02\x03\x00");
    for (int i = 0; i < 8; ++i) {
        events += ChannelMessage(i == 0 ? 0 : 20, 0x90, 61 + i, 64) + ChannelMessage(0, 0x91, 42 + i, 64);
        events += ChannelMessage(100, 0x80, 61 + i, 0) + ChannelMessage(0, 0x81, 42 + i, 0);
        if (i == 3) events += Bytes("\x00\xFF\x59\x02\xFC\x00\x00\xFF\x58\x04\x05\x03\x18\x08");
    }
    return events + EndOfTrack();
}

std::uint64_t Fnv(const std::vector<std::uint8_t>& bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ULL;
    return hash;
}

class MidiImportSavedTest : public ::testing::Test, public test::SongKit {
protected:
    struct Saved {
        std::vector<std::uint8_t> bytes;
        // Every track, stave and object in the song's order, with its id
        // counted from the first id the load gave.
        std::string ids;
    };

    Saved ImportAndSave(const std::string& file)
    {
        test::WriteFileBytes(folder / "in.mid", file);
        const int first = g_nextObjectId.load();
        MidiFileReader reader(&context, "test");
        const auto read = reader.LoadFile(
            folder / "in.mid", [this] { return MakeSong(context.EditSettings().GetCrotchetDuration()); }, 0, 0, false,
            nullptr);
        EXPECT_TRUE(read.ok) << reader.GetFailure();
        if (!read.ok) return {};
        Saved saved;
        const auto image = io::QS2FileWriter(&context, "test").SaveImage(read.song.get(), 0, 77, true, nullptr);
        if (image) saved.bytes = *image;
        const auto id = [first](int given) { return given == 0 ? -1 : given - first; };
        for (const auto& track : read.song->GetTracks())
            saved.ids += fmt::format("track {} {}\n", track->GetName(), id(track->GetId()));
        for (const auto& stave : read.song->GetStaves()) {
            const IStaveView& view = ViewOf(*stave);
            saved.ids += fmt::format("stave {} {} {}\n", view.GetName(), view.GetNumber(), id(view.GetId()));
        }
        for (const ObjectList* list : {&read.song->GetKeySigList(), &read.song->GetGlobalList(),
                                       &read.song->GetNoteList(), &read.song->GetExtrasList()}) {
            for (const auto& [key, object] : *list)
                saved.ids += fmt::format("{} {} {}\n", object->GetTypeName(), key, id(object->GetId()));
        }
        for (const auto& text : read.song->GetTextList()) {
            saved.ids += fmt::format("{} {} {}\n", test::Persistable(text)->GetTypeName(),
                                     test::ObjectView(text)->GetTick(), id(test::ObjectView(text)->GetId()));
        }
        return saved;
    }

    test::TempFolder folder;
};

// The figures are those of the saved song and the ids as the reader gave them
// before it filed its objects at the end of each chunk. The saved bytes are
// those since each note keeps its channel and program and a track without a
// volume of its own starts at 100, and since a key struck twice at one tick
// (the piano's B flat) is one note, as it sounds.
TEST_F(MidiImportSavedTest, ASongImportedAndSavedKeepsItsBytesIdsAndOrder)
{
    struct Case {
        const char* name;
        std::string file;
        std::size_t size;
        std::uint64_t bytes;
        std::uint64_t ids;
    };
    const Case cases[] = {
        {"format 1",
         SmfHeader(1, 4, 96) + SmfTrack(Conductor()) + SmfTrack(Nearly()) + SmfTrack(Piano("Piano")) +
             SmfTrack(Strings()),
         3934, 0xb9d4ce231a430523, 0x12b4c12621403d26},
        {"format 0", SmfHeader(0, 1, 96) + SmfTrack(FormatZero()), 3531, 0x783758fbb99b7efc, 0x2c6d36473cb3fd9c},
    };
    for (const auto& c : cases) {
        const Saved saved = ImportAndSave(c.file);
        const std::vector<std::uint8_t> ids(saved.ids.begin(), saved.ids.end());
        EXPECT_EQ(saved.bytes.size(), c.size) << c.name;
        EXPECT_EQ(Fnv(saved.bytes), c.bytes) << c.name;
        EXPECT_EQ(Fnv(ids), c.ids) << c.name << "\n" << saved.ids;
    }
}

} // namespace
} // namespace qs
