// The JSON export: the document's shape and order, its compact text form,
// and user texts that come out byte for byte.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "qscore/io/compactjson.h"
#include "qscore/io/jsonwriter.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs {
namespace {

// The tests share one song, stave and track. MakeTheSong has to run before AddNote, because each
// note is placed on the stave and track that it stores here.
class JsonWriterTest : public ::testing::Test, public test::SongKit {
protected:
    // A song with one stave (and its clef) and one track named as given.
    void MakeTheSong(const std::string& trackName)
    {
        stave = AddStave("Melody", 0, ClefType::Treble);
        track = AddTrack({.name = trackName, .velocity = 100});
    }

    void AddNote(Tick tick, NotePitch pitch)
    {
        SongKit::AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
    }

    // Goes through a real file so that the written bytes are what gets parsed. The ordered JSON
    // type keeps members in the order of the file, where the library's default type would sort
    // them by key and hide a wrong order.
    nlohmann::ordered_json Exported()
    {
        JsonWriter writer(&context, "Quillstave Vododava");
        EXPECT_TRUE(writer.SaveFile(song.get(), folder / "song.qsjson", 0, 77, true, nullptr));
        return nlohmann::ordered_json::parse(test::ReadFileBytes(folder / "song.qsjson"));
    }

    test::TempFolder folder;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Track> track;
};

TEST_F(JsonWriterTest, TheDocumentHoldsTheContextAndTheSongsObjectsInListOrder)
{
    MakeTheSong("Piano");
    // Both notes start at tick 0 and the higher one is added first, yet 35 is expected before 37:
    // the export follows the song's list and not the order of adding.
    AddNote(0, 37);
    AddNote(0, 35);
    const auto document = Exported();
    std::vector<std::string> top;
    for (const auto& [key, value] : document.items()) {
        top.push_back(key);
    }
    EXPECT_EQ(top, (std::vector<std::string>{"context", "data"}));
    EXPECT_FALSE(document["context"].empty());
    ASSERT_EQ(document["data"].size(), 1U);
    const auto& music = document["data"]["Song"]["music"];
    std::vector<std::string> names;
    for (const auto& entry : music) {
        // Each entry is an object with a single member whose key names the kind, so the size is
        // checked before the first key is taken.
        ASSERT_EQ(entry.size(), 1U);
        names.push_back(entry.begin().key());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Note", "Note", "Clef", "Stave", "Track"}));
    EXPECT_EQ(music[0]["Note"]["pitch"], "35");
    EXPECT_EQ(music[1]["Note"]["pitch"], "37");
    EXPECT_EQ(document["data"]["Song"]["properties"]["crotchetDuration"], "240");
}

TEST_F(JsonWriterTest, TextIsWrittenInTheCompactFormWithItsEscapes)
{
    std::string out;
    CompactJson::AppendObject(out, {{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(out, R"({"a": "1", "b": "2"})");
    // The explicit length of 3 keeps the zero byte in the text. Bytes from 0x7f up pass through
    // unchanged, except that the line separators U+2028 and U+2029 are escaped. The last case ends
    // after two bytes of such a three-byte sequence: it must be copied as it is, without looking
    // beyond the end.
    const std::pair<std::string, std::string> cases[] = {
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
        {"\x7f/\xc3\xa9", "\"\x7f/\xc3\xa9\""},
        {"a\xe2\x80\xa8z\xe2\x80\xa9", R"("a\u2028z\u2029")"},
        {"\xe2\x80", "\"\xe2\x80\""},
    };
    for (const auto& [text, json] : cases) {
        std::string written;
        CompactJson::AppendString(written, text);
        EXPECT_EQ(written, json);
    }
}

TEST_F(JsonWriterTest, EveryByteOfAUserTextComesBack)
{
    using namespace std::string_literals;
    // The literal is split after \xa4 because the following c would be read as another hex digit.
    // The s suffix keeps the text behind the embedded zero byte.
    const std::string name = "Tr\xc3\xa4"s + "ck \"1\"\\\t\x01\0end \xe2\x80\xa8 \xf0\x9f\x8e\xb5"s;
    MakeTheSong(name);
    const auto document = Exported();
    // The track comes last in the list, as the order test shows.
    EXPECT_EQ(document["data"]["Song"]["music"].back()["Track"]["name"], name);
}

// The folder in the path does not exist, so the save has to report false. Without a song the
// document is an empty text.
TEST_F(JsonWriterTest, AFailedWriteIsAFailure)
{
    MakeTheSong("Piano");
    JsonWriter writer(&context, "Quillstave Vododava");
    EXPECT_FALSE(writer.SaveFile(song.get(), folder / "missing" / "song.qsjson", 0, 77, true, nullptr));
    EXPECT_EQ(JsonWriter::BuildDocument(context, nullptr), "");
}

} // namespace
} // namespace qs
