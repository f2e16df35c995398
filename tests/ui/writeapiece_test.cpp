// A user writes a short piece with the palettes and the mouse, or with the
// note-entry keys at the marker: it is saved, read back as written, and
// every step of the writing undoes.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "qscleancore/symbolindex.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/settings/gotoeditor.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/markings/iornamentview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/panes/keysigpalette.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "testsupport/notesin.h"
#include "ui/commandids.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

using test::kCrotchet;
using test::kCrotchetRest;
using test::kDeleteTrack;
using test::kMinim;
using test::kUndo;
constexpr int kDMajor = 2208;

class WriteAPieceTest : public test::PaletteFixture {
protected:
    // What the song holds, as (tick, pitch or sign, duration) of its notes and rests.
    std::vector<std::tuple<Tick, int, Tick>> Music()
    {
        std::vector<std::tuple<Tick, int, Tick>> music;
        for (const auto& [key, entry] : SongOf(context)->GetNoteList()) {
            const auto* object = dynamic_cast<const IMusicObjectView*>(entry.get());
            if (object == nullptr) continue;
            if (const auto* note = AsNote(*object))
                music.emplace_back(note->GetTick(), note->GetPitch(), note->GetDuration());
            else if (const auto* rest = AsOrnament(*object))
                music.emplace_back(object->GetTick(), rest->GetCharacterCode(), 0);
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
    // A key pressed on the main window, as the user presses it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i) QTest::keyClick(frame.get(), key, modifiers);
        Settle();
    }

    // The music before the writing with the second voice added: three
    // crotchets rising, a minim and a crotchet rest.
    static std::vector<std::tuple<Tick, int, Tick>> WithSecondVoice(std::vector<std::tuple<Tick, int, Tick>> music)
    {
        for (const auto& placed :
             std::vector<std::tuple<Tick, int, Tick>>{{0, 40, 240},
                                                      {240, 42, 240},
                                                      {480, 44, 240},
                                                      {720, 41, 480},
                                                      {1200, static_cast<int>(SymbolIndex::CROTCHETREST), 0}})
            music.push_back(placed);
        return Sorted(std::move(music));
    }

    // Saves the written song, undoes the placements one step each back to the
    // music before, and opens the saved file again: it holds what was written.
    void SaveUndoAndReadBack(const std::vector<std::tuple<Tick, int, Tick>>& before,
                             const std::vector<std::tuple<Tick, int, Tick>>& written)
    {
        const auto file = folder / "piece.qsw";
        interaction.QueuePath(file);
        ASSERT_TRUE(frame->SaveAs(77));

        for (std::size_t placed = written.size() - before.size(); placed > 0; --placed) {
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
    const auto written = WithSecondVoice(before);
    EXPECT_EQ(Sorted(Music()), written);
    SaveUndoAndReadBack(before, written);
}

TEST_F(WriteAPieceTest, APieceWrittenWithTheNoteEntryKeysIsSavedReadBackAndUndoesStepByStep)
{
    const auto before = Music();
    song->SetCurrentTrack(track);
    // The note palette chosen and the note's image shown over the stave once:
    // from here on the keys write.
    Click(Shown("Notes"), kCrotchet);
    Move(PixelOfNote(0, 40));
    // Go To, accepted as it opens ("b1"), puts the marker at the start of
    // bar 1 on the middle line.
    interaction.SetDialogHandler([](int id, std::any& record) {
        if (auto* args = dlg::RecordOf<dlg::GotoArgs>(record); args && id == dlg::kGotoDialogId)
            *args = dlg::ParseGotoEntry("b1");
        return platform::Answer::Ok;
    });
    Key(Qt::Key_G, Qt::ControlModifier);
    // One staff step down from the middle line of the treble stave.
    Key(Qt::Key_Down);
    Key(Qt::Key_Space);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Up, {}, 2);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Up, {}, 2);
    Key(Qt::Key_Space);
    Key(Qt::Key_2);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down, {}, 3);
    Key(Qt::Key_Space);
    // Rests have no key: the rest palette gives one, the keys place it.
    Click(Shown("Rests"), kCrotchetRest);
    Key(Qt::Key_Tab, {}, 2);
    Key(Qt::Key_Space);
    SaveShown("write_a_piece_by_keys");

    const auto written = WithSecondVoice(before);
    EXPECT_EQ(Sorted(Music()), written);
    SaveUndoAndReadBack(before, written);
}

TEST_F(WriteAPieceTest, WithoutACurrentTrackAPlacedNoteGoesOnTheFirstTrackAndIsSaved)
{
    song->SetCurrentTrack({});
    Click(Shown("Notes"), kCrotchet);
    ClickOnPage(240, 40);
    std::shared_ptr<const IMusicObjectView> placed;
    for (const auto& note : test::NotesIn(song->GetNoteList())) {
        if (note->GetPitch() == 40) placed = note;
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

// Select All and Clear leave a song of no music; its first line is still
// there to write on, as in a new song.
TEST_F(WriteAPieceTest, AnEmptiedSongKeepsItsFirstLineToWriteOn)
{
    song->SetCurrentTrack(track);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    ASSERT_TRUE(Music().empty());
    Click(Shown("Notes"), kCrotchet);
    ClickOnPage(0, 40);
    ClickOnPage(240, 42);
    EXPECT_EQ(Sorted(Music()), (std::vector<std::tuple<Tick, int, Tick>>{{0, 40, 240}, {240, 42, 240}}));
    SaveShown("emptied_song_written_again");
}

// With its last track deleted the song has nothing to keep a note on: the
// click is refused as at a place with no line, while a key signature, which
// needs no track, still goes in.
TEST_F(WriteAPieceTest, InASongWithoutTracksANoteIsNotPlacedButASignIs)
{
    song->SetCurrentTrack(track);
    Run(kDeleteTrack);
    ASSERT_TRUE(song->GetTracks().empty());
    const auto keySigs = ObjectsIn<const IKeySigView>(song->GetKeySigList()).size();
    Click(Shown<KeySigPalette>(), kDMajor);
    ClickOnPage(480, 35);
    EXPECT_EQ(ObjectsIn<const IKeySigView>(song->GetKeySigList()).size(), keySigs + 1);
    const auto caption = UndoCaption();

    Click(Shown("Notes"), kCrotchet);
    ClickOnPage(240, 40);
    EXPECT_TRUE(Music().empty());
    EXPECT_EQ(UndoCaption(), caption) << "no undo step";
}

} // namespace
} // namespace qs
