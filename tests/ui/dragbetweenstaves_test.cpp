// A note dragged with the pointer onto another stave goes to that stave, up
// or down, across one stave or two, a chord's member or a tied note alike;
// the page after the drag is the one View > Refresh builds, and Undo gives
// the song back byte for byte.
#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>

#include "common/cursorlocation.h"
#include "common/messagetype.h"
#include "qscore/base/middleline.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/note.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/song/clefinforce.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

// What is dragged, in the bar each stave has of its own: a crotchet alone,
// a crotchet chord of three and a note tied to the next.
enum class Member { Single, ChordTop, ChordMiddle, ChordLowest, TieStart, TieEnd };

constexpr Member kMembers[] = {Member::Single,      Member::ChordTop, Member::ChordMiddle,
                               Member::ChordLowest, Member::TieStart, Member::TieEnd};

const char* NameOf(Member member)
{
    switch (member) {
    case Member::Single:
        return "single";
    case Member::ChordTop:
        return "chord_top";
    case Member::ChordMiddle:
        return "chord_middle";
    case Member::ChordLowest:
        return "chord_lowest";
    case Member::TieStart:
        return "tie_start";
    case Member::TieEnd:
        return "tie_end";
    }
    return "";
}

class DragBetweenStavesTest : public test::PaletteFixture {
protected:
    using Bytes = std::optional<std::vector<std::uint8_t>>;
    static constexpr Tick kBar = 960;

    DragBetweenStavesTest()
    {
        for (const auto& note : SongNotes()) song->DetachFromList(note, ShouldDelete::Yes);
        song->SetCurrentTrack(track);
        staves = {stave, AddStave("Bass", 1, ClefType::Bass), AddStave("Lower", 2, ClefType::Treble)};
        for (std::size_t s = 0; s < staves.size(); ++s) {
            const auto on = staves[s];
            const Tick bar = kBar * static_cast<Tick>(s);
            // Staff positions on the lines of every stave, whatever its clef.
            const auto at = [&](Tick tick, DisplayPitch position) {
                return AddNote(
                    {.tick = bar + tick, .pitch = PitchOn(on, bar + tick, position), .stave = on, .track = track});
            };
            Bar notes;
            notes.single = at(0, 35);
            notes.chord = {at(240, 32), at(240, 34), at(240, 37)};
            notes.tieStart = at(480, 36);
            notes.tieEnd = at(720, 36);
            AddTie(notes.tieStart, notes.tieEnd);
            bars.push_back(notes);
        }
        interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
        // Zoomed in, as a user aiming at a line would: a staff space is a
        // dozen pixels, and the three bars fill the window.
        context.ViewSettings().SetZoomScale(2.0, 1);
        frame->resize(1280, 900);
        Refresh();
        song->ClearUndo();
        undoManager.ResetOperation();
        frame->activateWindow();
    }

    struct Bar {
        std::shared_ptr<Note> single;
        std::vector<std::shared_ptr<Note>> chord; // lowest first
        std::shared_ptr<Note> tieStart;
        std::shared_ptr<Note> tieEnd;
    };

    std::vector<std::shared_ptr<Note>> SongNotes() const
    {
        std::vector<std::shared_ptr<Note>> found;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object)))
                found.push_back(note);
        }
        return found;
    }
    NotePitch PitchOn(const std::shared_ptr<Stave>& on, Tick tick, DisplayPitch position) const
    {
        const auto clef = ClefTypeInForce(*song, tick, *on);
        return PitchUtils::DisplayPitchToNotePitch(clef.value_or(ClefType::Treble), PitchType::ByClef, position);
    }
    DisplayPitch PositionOf(const Note& note) const
    {
        const auto clef = ClefTypeInForce(*song, note.GetTick(), *note.GetStave());
        return PitchUtils::NotePitchToDisplayPitch(clef.value_or(ClefType::Treble), PitchType::ByClef, note.GetPitch());
    }
    std::shared_ptr<Note> NoteOf(const Bar& bar, Member member) const
    {
        switch (member) {
        case Member::Single:
            return bar.single;
        case Member::ChordTop:
            return bar.chord[2];
        case Member::ChordMiddle:
            return bar.chord[1];
        case Member::ChordLowest:
            return bar.chord[0];
        case Member::TieStart:
            return bar.tieStart;
        case Member::TieEnd:
            return bar.tieEnd;
        }
        return nullptr;
    }

    [[nodiscard]] Bytes Saved()
    {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr);
    }
    // Where the note's head is drawn, in window pixels: where a user presses
    // to take the note.
    QPoint HeadOf(const Note& note)
    {
        std::optional<geom::Point<int>> at;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            if (part && part->GetOwner() == &note && part->GetType() == DisplayObjectType::Note)
                at = part->GetPosition();
        }
        return OnWindow(at ? PixelOf(*at) : QPoint(-1, -1));
    }
    // A point the user sees, in the page window.
    QPoint OnWindow(QPoint pixel)
    {
        EXPECT_TRUE(Surface()->rect().contains(pixel)) << pixel.x() << "," << pixel.y() << " lies off the window";
        return pixel;
    }
    // The point of the staff position on the stave, straight above or below
    // the note's head, moved by dy page units.
    QPoint PositionOnStave(const Note& note, const std::shared_ptr<Stave>& on, DisplayPitch position, int dy = 0)
    {
        auto* layout = LayoutOf(context);
        const auto line = layout->GetRulerForTick(note.GetTick());
        std::optional<geom::Point<int>> head;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            if (part && part->GetOwner() == &note && part->GetType() == DisplayObjectType::Note)
                head = part->GetPosition();
        }
        if (!head || !line) return {-1, -1};
        return OnWindow(PixelOf({head->x, layout->DisplayPitchToY(line, on, position) + dy}));
    }

    std::vector<std::shared_ptr<Stave>> staves;
    std::vector<Bar> bars;
};

// Every note of the table dragged from its stave onto each other stave's
// outer line nearest it, a pixel short of the line and two, where the
// pointer snaps onto the line: it stands there, on that stave, at its own
// tick; a tie it had is gone with the user's agreement; the page is the one
// Refresh builds; Undo gives back the song's bytes and Redo the moved song's.
TEST_F(DragBetweenStavesTest, ANoteDraggedOntoAnotherStavesLinesGoesToThatStave)
{
    const Bytes written = Saved();
    ASSERT_TRUE(written);
    // A staff space is a dozen pixels: a point a sixth of a space from the
    // line still snaps onto it, a pixel's rounding either way.
    const int space = LayoutOf(context)->LineGap();
    for (std::size_t from = 0; from < staves.size(); ++from) {
        for (std::size_t to = 0; to < staves.size(); ++to) {
            if (from == to) continue;
            const bool down = to > from;
            // The outer line the pointer meets first, coming from the note's stave.
            const DisplayPitch line = down ? kMiddleLinePitch + 4 : kMiddleLinePitch - 4;
            for (const Member member : kMembers) {
                for (const int shortBy : {space / 12, space / 6}) {
                    const std::string what =
                        fmt::format("{}_from_{}_to_{}_{}_short", NameOf(member), from, to, shortBy);
                    SCOPED_TRACE(what);
                    const auto note = NoteOf(bars[from], member);
                    const Tick tick = note->GetTick();
                    const bool tied = member == Member::TieStart || member == Member::TieEnd;
                    const auto asked = interaction.Texts().size();
                    if (tied) interaction.QueueAnswer(platform::Answer::Yes);
                    song->DeselectAll();
                    Drag(HeadOf(*note), PositionOnStave(*note, staves[to], line, down ? -shortBy : shortBy));
                    Settle();

                    if (note->GetStave() != staves[to]) {
                        ADD_FAILURE() << "left on stave " << note->GetStave()->GetNumber();
                        if (Saved() != written) QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
                        ASSERT_TRUE(Saved() == written);
                        continue;
                    }
                    EXPECT_EQ(note->GetTick(), tick);
                    EXPECT_EQ(PositionOf(*note), line);
                    EXPECT_EQ(interaction.Texts().size(), asked + (tied ? 1 : 0)) << "the attachment question";
                    if (tied) {
                        EXPECT_FALSE(note->GetLinks().tieLeft || note->GetLinks().tieRight);
                        const auto other = member == Member::TieStart ? bars[from].tieEnd : bars[from].tieStart;
                        EXPECT_FALSE(other->GetLinks().tieLeft || other->GetLinks().tieRight);
                    }
                    ExpectShownAsRefreshShows(what);
                    const Bytes moved = Saved();

                    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
                    Settle();
                    EXPECT_TRUE(Saved() == written) << "Undo gave another song";
                    ExpectShownAsRefreshShows(what + "_undone");
                    QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
                    Settle();
                    EXPECT_TRUE(Saved() == moved) << "Redo gave another song";
                    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
                    Settle();
                    ASSERT_TRUE(Saved() == written) << "Undo after Redo gave another song";
                }
            }
        }
    }
}

// The space between two staves stays with the stave the note is dragged
// from: a note goes onto its own ledger lines there, up to a step short of
// the other stave's outer line.
TEST_F(DragBetweenStavesTest, ANoteDraggedOntoItsOwnLedgerLinesBetweenStavesStaysOnItsStave)
{
    const Bytes written = Saved();
    auto* layout = LayoutOf(context);
    const auto line = layout->GetRulerForTick(0);
    for (std::size_t from = 0; from < staves.size(); ++from) {
        for (const bool down : {false, true}) {
            if ((from == 0 && !down) || (from + 1 == staves.size() && down)) continue;
            const auto neighbour = staves[down ? from + 1 : from - 1];
            // The y of the other stave's outer line nearest this stave.
            const int edge =
                layout->DisplayPitchToY(line, neighbour, down ? kMiddleLinePitch + 4 : kMiddleLinePitch - 4);
            const auto note = bars[from].single;
            int reached = 0;
            for (DisplayPitch position = down ? kMiddleLinePitch - 5 : kMiddleLinePitch + 5;;
                 position += down ? -1 : 1) {
                const int y = layout->DisplayPitchToY(line, staves[from], position);
                if (down ? y > edge - layout->LineGap() / 4 : y < edge + layout->LineGap() / 4) break;
                const std::string what = fmt::format("stave_{}_position_{}", from, position);
                SCOPED_TRACE(what);
                song->DeselectAll();
                Drag(HeadOf(*note), PositionOnStave(*note, staves[from], position));
                Settle();
                EXPECT_EQ(note->GetStave(), staves[from]);
                EXPECT_EQ(PositionOf(*note), position);
                QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
                Settle();
                ASSERT_TRUE(Saved() == written) << "Undo gave another song";
                ++reached;
            }
            EXPECT_GT(reached, 4) << "the space between the staves holds ledger lines";
        }
    }
}

// While a note is dragged onto another stave's lines, the status bar names
// the stave, beat and staff position where the note lands when let go, not
// the ledger line of its own stave under the pointer.
TEST_F(DragBetweenStavesTest, TheStatusBarNamesWhereTheDropGoes)
{
    std::optional<CursorLocation> told;
    const boost::signals2::scoped_connection listening = notifier.ConnectCursorLocation(
        MessageType::CursorLocation, [&told](const CursorLocation& location) { told = location; });
    const int space = LayoutOf(context)->LineGap();
    for (std::size_t from = 0; from < staves.size(); ++from) {
        for (std::size_t to = 0; to < staves.size(); ++to) {
            const bool down = to > from;
            const DisplayPitch line = to == from ? kMiddleLinePitch
                                      : down     ? kMiddleLinePitch + 4
                                                 : kMiddleLinePitch - 4;
            for (const Member member : {Member::Single, Member::ChordTop}) {
                for (const int shortBy : {0, space / 6}) {
                    const std::string what =
                        fmt::format("{}_from_{}_to_{}_{}_short", NameOf(member), from, to, shortBy);
                    SCOPED_TRACE(what);
                    const auto note = NoteOf(bars[from], member);
                    song->DeselectAll();
                    const QPoint start = HeadOf(*note);
                    const QPoint end = PositionOnStave(*note, staves[to], line, down ? -shortBy : shortBy);
                    Press(start);
                    for (int i = 1; i <= 4; ++i) Move(start + (end - start) * i / 4, Qt::LeftButton);
                    ASSERT_TRUE(told);
                    const CursorLocation shown = *told;
                    EXPECT_EQ(frame->GetStatusWindow().GetStaveText(), shown.staveName);
                    Release(end);
                    Settle();
                    EXPECT_EQ(shown.staveName, ViewOf(*note->GetStave()).GetName());
                    EXPECT_EQ(shown.tick, note->GetTick());
                    EXPECT_EQ(shown.displayPitch, PositionOf(*note));
                    if (undoManager.GetUndo().CanUndo()) {
                        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
                        Settle();
                    }
                    undoManager.ResetOperation();
                    song->ClearUndo();
                }
            }
        }
    }
}

} // namespace
} // namespace qs
