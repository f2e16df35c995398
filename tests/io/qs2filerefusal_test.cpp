// The song writer never writes what its own reader would refuse, and a paste
// reads only the signs its image holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qscore/base/ipersistable.h"
#include "qscore/base/listkey.h"
#include "qscore/context/filter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"
#include "testsupport/tempfolder.h"

namespace qs::io {
namespace {

using test::SongKit;

constexpr KeySigType kGMajor = KeySigType::GMajor;

SongFactory FactoryOf(SongKit& kit)
{
    return [&kit] { return std::static_pointer_cast<ISong>(kit.MakeSong()); };
}

// A stave as the Add Stave command makes it, with its clef and key signature.
std::shared_ptr<Stave> AddStave(SongKit& kit, const std::string& name)
{
    return test::AddStaveWithItsSigns(kit.Services(), name);
}

struct Written {
    bool saved;
    std::string failure;
};

// Saves over a good file that is already there.
Written SaveOver(SongKit& kit, const std::filesystem::path& path)
{
    test::WriteFileBytes(path, "a good song file");
    QS2FileWriter writer(&kit.context, "test");
    const bool saved = writer.SaveFile(kit.song.get(), path, 0, songformat::kNewestRevision, true, nullptr);
    return {saved, writer.GetFailure()};
}

LoadResult Open(const std::filesystem::path& path)
{
    SongKit opened;
    return QS2FileReader(&opened.context, "test").LoadFile(path, FactoryOf(opened), 0, 0, false, nullptr);
}

// Songs of a few notes and signs at ticks from anywhere, many of them about
// the last tick a song can hold: whatever the writer writes, its reader
// opens whole; whatever it refuses leaves the file that was there.
TEST(QS2FileRefusal, WhatTheWriterWritesItsReaderOpens)
{
    test::TempFolder folder;
    const auto path = folder / "song.qsw";
    std::mt19937 random(20261214);
    std::uniform_int_distribution<Tick> anywhere(0, std::numeric_limits<Tick>::max());
    std::uniform_int_distribution<Tick> nearTheEnd(kLastKeyedTick - 2000, kLastKeyedTick + 2000);
    std::uniform_int_distribution<Tick> early(0, 100000);
    std::uniform_int_distribution<int> pick(0, 5);
    const auto someTick = [&] {
        const int kind = pick(random);
        return kind == 0 ? anywhere(random) : kind < 3 ? nearTheEnd(random) : early(random);
    };
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        SongKit kit;
        const auto stave = AddStave(kit, "Upper");
        const auto track = kit.AddTrack("Melody");
        Tick last = 0;
        for (int i = 0; i < 3; ++i) {
            const Tick tick = someTick();
            kit.AddNote({.tick = tick, .pitch = 30 + i, .duration = 120, .stave = stave, .track = track});
            last = std::max(last, tick);
        }
        if (pick(random) < 2) {
            const Tick tick = someTick();
            kit.song->AddToList(test::MakeKeySigAt(kit.Services(), stave, tick, kGMajor));
            last = std::max(last, tick);
        }
        const auto [saved, failure] = SaveOver(kit, path);
        EXPECT_EQ(saved, last <= kLastKeyedTick) << last;
        if (saved) {
            const LoadResult read = Open(path);
            EXPECT_TRUE(read.ok) << read.failure;
            EXPECT_EQ(read.song->GetNoteList().size(), 3U);
        } else {
            ++refused;
            EXPECT_EQ(test::ReadFileBytes(path), "a good song file");
            EXPECT_NE(failure.find("past the last tick a song can hold"), std::string::npos) << failure;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 60);
}

TEST(QS2FileRefusal, MoreStavesThanAFileCanNumberAreNotWritten)
{
    test::TempFolder folder;
    SongKit kit;
    for (std::size_t i = 0; i < songformat::kStaveTableSize; ++i) AddStave(kit, "Stave " + std::to_string(i));
    const auto path = folder / "staves.qsw";
    EXPECT_TRUE(SaveOver(kit, path).saved);
    EXPECT_TRUE(Open(path).ok);

    AddStave(kit, "One too many");
    const auto [saved, failure] = SaveOver(kit, path);
    EXPECT_FALSE(saved);
    EXPECT_EQ(failure, "the song has more staves than the 256 a song file can hold");
    EXPECT_EQ(test::ReadFileBytes(path), "a good song file");
}

// A copy of notes from a stave in G major: the staves of its image are only
// where its music goes.
class PastedImage : public ::testing::Test {
protected:
    PastedImage()
    {
        const auto stave = AddStave(copied, "Upper");
        const auto track = copied.AddTrack("Melody");
        copied.song->AddToList(test::MakeKeySigAt(copied.Services(), stave, 0, kGMajor));
        keyChange = test::MakeKeySigAt(copied.Services(), stave, 960, KeySigType::DMajor);
        copied.song->AddToList(keyChange);
        for (int i = 0; i < 4; ++i) {
            notes.push_back(copied.AddNote(
                {.tick = 960 + i * 240, .pitch = 30 + i, .duration = 240, .stave = stave, .track = track}));
        }
    }

    std::vector<std::uint8_t> Image(bool withKeyChange)
    {
        auto& selection = copied.song->GetSelectList();
        selection.Clear();
        for (const auto& note : notes) selection.AddObject(test::Selectable(note));
        if (withKeyChange) selection.AddObject(std::dynamic_pointer_cast<ISelectable>(keyChange));
        return QS2FileWriter(&copied.context, "clip").SaveImage(copied.song.get(), 960, 77, false, nullptr).value();
    }

    // The types of the signs a paste of the image would bring.
    std::vector<ObjectType> SignsRead(const std::vector<std::uint8_t>& image, bool keepNewStaveSigns,
                                      const Filter* filter = nullptr)
    {
        QS2FileReader reader(&pasted.context, "paste");
        reader.SetKeepsNewStaveSigns(keepNewStaveSigns);
        const LoadResult read = reader.LoadImage(image, FactoryOf(pasted), 0, 0, false, filter);
        EXPECT_TRUE(read.ok) << read.failure;
        EXPECT_EQ(read.song->GetNoteList().size(), 4U);
        std::vector<ObjectType> signs;
        for (const auto& [key, object] : read.song->GetKeySigList()) signs.push_back(object->GetObjectType());
        std::ranges::sort(signs);
        return signs;
    }

    SongKit copied;
    SongKit pasted;
    std::shared_ptr<IPersistable> keyChange;
    std::vector<std::shared_ptr<Note>> notes;
};

TEST_F(PastedImage, BringsOnlyTheSignsThatWereCopied)
{
    // A file's new stave has its own clef and key signature, as a song needs.
    auto stavesOwn = std::vector{ObjectType::Clef, ObjectType::KeySig};
    std::ranges::sort(stavesOwn);
    EXPECT_EQ(SignsRead(Image(false), true), stavesOwn);
    EXPECT_TRUE(SignsRead(Image(false), false).empty());
    EXPECT_EQ(SignsRead(Image(true), false), (std::vector{ObjectType::KeySig}));
    Filter noKeys;
    noKeys.Set(Filter::KeySignatures, false);
    EXPECT_TRUE(SignsRead(Image(true), false, &noKeys).empty());
}

} // namespace
} // namespace qs::io
