// Insert and Delete Region at the start of a song as its file sees them: the
// saved song opens with each stave's own first clef, and Undo gives back the
// song byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/keysigtype.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/istaveview.h"
#include "qscore/markings/clef.h"
#include "qscore/song/song.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

using Image = std::vector<std::uint8_t>;

class RegionsSaved : public ::testing::Test, public test::SongKit {
protected:
    // A waltz in G on a treble and a bass stave, at 100 crotchets a minute.
    RegionsSaved()
    {
        const auto services = Services();
        song->AddToList(test::MakeTimeSigAt(services, 0, 3, 4));
        song->AddToList(test::MakeTempoAt(services, 0, 100));
        const auto track = AddTrack("Piano");
        for (const auto& [name, clef] : {std::pair{"Upper", ClefType::Treble}, std::pair{"Lower", ClefType::Bass}}) {
            const auto stave = AddStave(name, static_cast<int>(song->GetStaves().size()) + 1, clef);
            song->AddToList(test::MakeKeySigAt(services, stave, 0, KeySigType::GMajor));
            for (const Tick tick : {0, 240, 720, 1200})
                AddNote({.tick = tick, .pitch = 30, .stave = stave, .track = track});
        }
    }

    Image Saved()
    {
        auto image = io::QS2FileWriter(&context, "test").SaveImage(song.get(), 0, 77, true, nullptr);
        EXPECT_TRUE(image);
        return image.value_or(Image{});
    }

    BarBeatTick OneBar() const { return {1, 0, 0, false, 1}; }
};

TEST_F(RegionsSaved, ABarInsertedAtTheStartOpensWithEachStavesOwnClef)
{
    ASSERT_TRUE(song->InsertRegion(0, OneBar(), nullptr));
    const Image image = Saved();
    io::QS2FileReader reader(&context, "test");
    const auto reread = reader.LoadImage(
        image, [this] { return MakeSong(); }, 0, 0, false, nullptr);
    ASSERT_TRUE(reread.ok) << reader.GetDamage();
    const auto& staves = reread.song->GetStaves();
    ASSERT_EQ(staves.size(), 2U);
    const ClefType expected[] = {ClefType::Treble, ClefType::Bass};
    for (std::size_t i = 0; i < staves.size(); ++i) {
        std::vector<std::pair<Tick, ClefType>> clefs;
        for (const auto& [key, entry] : reread.song->GetKeySigList()) {
            const auto* clef = dynamic_cast<const Clef*>(entry.get());
            if (clef != nullptr && clef->GetStave() == staves[i])
                clefs.emplace_back(clef->GetTick(), clef->GetClefType());
        }
        EXPECT_EQ(clefs, (std::vector{std::pair{Tick{0}, expected[i]}})) << ViewOf(*staves[i]).GetName();
    }
}

TEST_F(RegionsSaved, UndoGivesBackTheSongByteForByte)
{
    const Image before = Saved();
    const std::function<void()> edits[] = {
        [this] { ASSERT_TRUE(song->InsertRegion(0, OneBar(), nullptr)); },
        [this] { song->DeleteRegion(0, OneBar(), nullptr); },
        [this] {
            song->DeleteRegion(240, BarBeatTick{0, 2, 0, false, 1}, song->GetStaves().back());
        },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        edits[i]();
        EXPECT_NE(Saved(), before) << "edit " << i;
        song->Undo();
        EXPECT_EQ(Saved(), before) << "edit " << i;
    }
}

// Deleting the first bar brings each change of clef, key, metre and tempo
// at the start of bar 2 to the song's start, where it takes the place of the
// sign of its kind there: one of each stands at tick 0, the one in force
// where the region ended, and Undo and Redo give back each song byte for byte.
// Deleted on the upper stave alone, the metre and tempo stay as they were.
TEST_F(RegionsSaved, ChangesAtTheSecondBarTakeThePlaceOfTheSignsAtTheStartWhenTheFirstBarGoes)
{
    const auto services = Services();
    const auto upper = song->GetStaves().front();
    song->AddToList(test::MakeClefAt(services, upper, 720, ClefType::Bass));
    song->AddToList(test::MakeKeySigAt(services, upper, 720, KeySigType::DMajor));
    song->AddToList(test::MakeTimeSigAt(services, 720, 2, 4));
    song->AddToList(test::MakeTempoAt(services, 720, 120));
    song->ClearUndo();
    const Image before = Saved();
    const auto bass = std::to_string(static_cast<int>(ClefType::Bass));
    const std::vector<std::string> expected{
        "Clef Lower " + bass, "Clef Upper " + bass, "KeySig Lower", "KeySig Upper", "Tempo", "TimeSig"};

    for (const auto& staves : {std::shared_ptr<Stave>{}, upper}) {
        SCOPED_TRACE(staves ? "upper stave" : "all staves");
        song->DeleteRegion(0, OneBar(), staves);
        // What stands at tick 0, kind by kind and stave by stave.
        std::vector<std::string> atStart;
        for (const ObjectList* list : {&song->GetKeySigList(), &song->GetGlobalList()}) {
            for (const auto& [key, entry] : *list) {
                const auto& object = dynamic_cast<const IMusicObjectView&>(*entry);
                if (object.GetTick() != 0) continue;
                std::string sign = entry->GetTypeName();
                if (const auto stave = object.GetStave()) sign += " " + ViewOf(*stave).GetName();
                if (const auto* clef = dynamic_cast<const Clef*>(entry.get()))
                    sign += " " + std::to_string(static_cast<int>(clef->GetClefType()));
                atStart.push_back(sign);
            }
        }
        std::ranges::sort(atStart);
        EXPECT_EQ(atStart, expected);
        const Image edited = Saved();
        song->Undo();
        EXPECT_EQ(Saved(), before);
        song->Redo();
        EXPECT_EQ(Saved(), edited);
        song->Undo();
    }
}

} // namespace
} // namespace qs
