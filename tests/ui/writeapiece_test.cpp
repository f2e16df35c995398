// A user writes a short piece with the palettes and the mouse alone: it is
// saved, read back as written, and every step of the writing undoes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "qscleancore/symbolindex.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

constexpr int kUndo = 24321;
constexpr int kCrotchet = 2107, kMinim = 2106, kCrotchetRest = 2802;

class WriteAPieceTest : public test::PaletteFixture {
protected:
    // What the song holds, as (tick, pitch or sign, duration) of its notes and rests.
    std::vector<std::tuple<Tick, int, Tick>> Music()
    {
        std::vector<std::tuple<Tick, int, Tick>> music;
        for (const auto& [key, object] : context.GetSong()->GetNoteList()) {
            if (const auto note = std::dynamic_pointer_cast<Note>(object))
                music.emplace_back(note->GetTick(), note->GetPitch(), note->GetDuration());
            else if (const auto rest = std::dynamic_pointer_cast<Ornament>(object))
                music.emplace_back(rest->GetTick(), rest->GetCharacterCode(), 0);
        }
        return music;
    }
    static std::vector<std::tuple<Tick, int, Tick>> Sorted(std::vector<std::tuple<Tick, int, Tick>> music)
    {
        std::ranges::sort(music);
        return music;
    }
    void Run(int command)
    {
        ASSERT_TRUE(frame->DispatchCommand(command)) << command;
        Settle();
    }
};

TEST_F(WriteAPieceTest, APieceWrittenWithThePalettesIsSavedReadBackAndUndoesStepByStep)
{
    const auto before = Music();
    // As in the program, where an opened song has a current track.
    song->SetCurrentTrack(track);
    // A second voice over the fixture's tune, written as a user writes it.
    Click(Shown("Notes"), kCrotchet);
    for (const auto& [tick, pitch] : {std::pair{0, 40}, std::pair{240, 42}, std::pair{480, 44}})
        ClickOnPage(tick, pitch);
    Click(Shown("Notes"), kMinim);
    ClickOnPage(720, 41);
    Click(Shown("Rests"), kCrotchetRest);
    ClickOnPage(1200, 43);
    auto written = before;
    for (const auto& placed :
         std::vector<std::tuple<Tick, int, Tick>>{{0, 40, 240},
                                                  {240, 42, 240},
                                                  {480, 44, 240},
                                                  {720, 41, 480},
                                                  {1200, static_cast<int>(SymbolIndex::CROTCHETREST), 0}})
        written.push_back(placed);
    std::ranges::sort(written);
    EXPECT_EQ(Sorted(Music()), written);

    const auto file = folder / "piece.qsw";
    interaction.QueuePath(file);
    ASSERT_TRUE(frame->SaveAs(77));

    // Each placement is one step, undone in turn.
    for (std::size_t placed = 5; placed > 0; --placed) {
        EXPECT_EQ(Music().size(), before.size() + placed);
        Run(kUndo);
    }
    EXPECT_EQ(Sorted(Music()), Sorted(before));

    // The song changed since it was saved: it is not saved again.
    interaction.QueueAnswer(platform::Answer::No);
    interaction.QueuePath(file);
    frame->CMFileOpen();
    Settle();
    EXPECT_EQ(Sorted(Music()), written) << "read back as written";
}

TEST_F(WriteAPieceTest, WithoutACurrentTrackAPlacedNoteGoesOnTheFirstTrackAndIsSaved)
{
    song->SetCurrentTrack({});
    Click(Shown("Notes"), kCrotchet);
    ClickOnPage(240, 40);
    std::shared_ptr<Note> placed;
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto note = std::dynamic_pointer_cast<Note>(object);
        if (note && note->GetPitch() == 40) placed = note;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTrack(), track);

    const auto file = folder / "voice.qsw";
    interaction.QueuePath(file);
    ASSERT_TRUE(frame->SaveAs(77));
    const auto written = Sorted(Music());
    interaction.QueuePath(file);
    frame->CMFileOpen();
    Settle();
    EXPECT_EQ(Sorted(Music()), written);
}

} // namespace
} // namespace qs
