#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/base/listkey.h"
#include "qscore/base/objectlist.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songbars.h"
#include "qscore/song/track.h"
#include "testsupport/barmoves.h"
#include "testsupport/kitevents.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"

namespace qs::test {
namespace {

class SongRegions : public MarkingsFixture {
protected:
    SongRegions() { lower = AddStave("Lower", 2, ClefType::Bass); }

    std::shared_ptr<Note> NoteAt(Tick tick, const std::shared_ptr<Stave>& on, NotePitch pitch = 35)
    {
        return AddNote({.tick = tick, .pitch = pitch, .duration = 120, .stave = on});
    }
    static BarBeatTick Length(int bars, int beats, int ticks) { return {bars, beats, ticks, false, 1}; }
    std::shared_ptr<IPersistable> AddTempo(Tick tick, int tempo)
    {
        auto made = MakeTempoAt(Services(), tick, tempo);
        song->AddToList(made);
        return made;
    }
    static Tick TickOf(const std::shared_ptr<IPersistable>& object)
    {
        return dynamic_cast<const IMusicObjectView&>(*object).GetTick();
    }

    std::shared_ptr<Stave> lower;
};

TEST_F(SongRegions, ShiftMovesTheSelectionByBarsAndBeatsAsOneStep)
{
    auto note = NoteAt(100, stave);
    auto unselected = NoteAt(100, stave);
    song->GetSelectList().AddObject(Selectable(note));
    song->Shift(1, 2);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Shift");
    EXPECT_EQ(NoteView(note).GetTick(), 100 + 960 + 480);
    EXPECT_EQ(NoteView(unselected).GetTick(), 100);
    song->Undo();
    EXPECT_EQ(NoteView(note).GetTick(), 100);
}

// Shifted with the music, a stave's first clef would leave its first notes
// without a clef: it stays, and a later clef moves.
TEST_F(SongRegions, ShiftLeavesEachStavesFirstClefAtTheStart)
{
    const auto first = Persistable(FindClefOnStave(song->GetKeySigList(), *lower));
    const auto later = Persistable(AddClef(lower, 480, ClefType::Treble));
    const auto note = NoteAt(0, lower);
    for (const auto& object : {first, later, Persistable(note)})
        song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(object));
    song->Shift(1, 0);
    EXPECT_EQ(TickOf(first), 0);
    EXPECT_EQ(TickOf(later), 480 + 960);
    EXPECT_EQ(NoteView(note).GetTick(), 960);
    song->Undo();
    EXPECT_EQ(TickOf(later), 480);
}

// A shift by bars moves each object as far past the line of a bar that many
// bars away, read in the bars as they stand after the move, whatever metres
// the song changes through and whether the selection carries its time
// signatures along or not; what the selection leaves keeps its tick, and
// Undo gives every tick back.
TEST_F(SongRegions, ShiftByBarsKeepsEveryObjectOnItsBeatAcrossChangesOfMetre)
{
    constexpr Bar kBars = 9;
    const auto flags = *context.Services().GetControlFlags();
    const auto& metres = MetreLayouts();
    for (std::size_t m = 0; m < metres.size(); ++m) {
        for (const MovedPart taken : kMovedParts) {
            for (const int shift : {1, 2, -1}) {
                // Select All from the first bar cannot go back past the start.
                if (taken == MovedPart::All && shift < 0) continue;
                const auto what = ::testing::Message()
                                  << "metres " << m << ", selection " << static_cast<int>(taken) << ", shift " << shift;
                song->GetNoteList().clear();
                song->GetGlobalList().clear();
                song->GetKeySigList().clear();
                song->DeselectAll();
                AddClef(stave, 0, ClefType::Treble);
                AddClef(lower, 0, ClefType::Bass);
                for (const MetreChange& metre : metres[m])
                    AddTimeSig(SongBars(*song, flags).BarToTick(metre.bar), metre.numerator, metre.denominator);
                const SongBars bars(*song, flags);
                AddKeySig(stave, 0, KeySigType::GMajor);
                AddTempo(bars.BarToTick(2), 90);
                for (Bar bar = 0; bar < kBars; ++bar) {
                    const Tick start = bars.BarToTick(bar);
                    const Tick beat = bars.TicksPerBeatAt(start);
                    for (Tick at = start; at < bars.BarToTick(bar + 1); at += beat)
                        NoteAt(at, (at / beat) % 2 == 0 ? stave : lower, static_cast<NotePitch>(30 + bar));
                    NoteAt(start + beat / 2, lower);
                }
                std::vector<std::shared_ptr<MusicObjectImpl>> all;
                for (const ObjectList* list : {&song->GetNoteList(), &song->GetKeySigList(), &song->GetGlobalList()}) {
                    for (const auto& [key, entry] : *list)
                        all.push_back(std::const_pointer_cast<MusicObjectImpl>(
                            std::dynamic_pointer_cast<const MusicObjectImpl>(entry)));
                }
                std::vector<bool> moves;
                // Each object's bar and its distance from that bar's line.
                std::vector<std::pair<Bar, Tick>> placeBefore;
                std::vector<Tick> ticksBefore;
                for (const auto& object : all) {
                    moves.push_back(IsInMovedPart(taken, *object, bars));
                    placeBefore.push_back(PlaceInBar(bars, object->GetTick()));
                    ticksBefore.push_back(object->GetTick());
                    if (taken != MovedPart::All && moves.back()) song->GetSelectList().AddObject(Selectable(object));
                }
                if (taken == MovedPart::All) song->SelectAll();

                song->Shift(shift, 0);
                const SongBars barsAfter(*song, flags);
                for (std::size_t i = 0; i < all.size(); ++i) {
                    const auto& object = *all[i];
                    const auto kind = static_cast<int>(object.GetObjectType());
                    if (!moves[i]) {
                        EXPECT_EQ(object.GetTick(), ticksBefore[i]) << what << ", object " << i << " of kind " << kind;
                        continue;
                    }
                    const auto [bar, intoBar] = placeBefore[i];
                    EXPECT_EQ(object.GetTick(), barsAfter.BarToTick(bar + shift) + intoBar)
                        << what << ", object " << i << " of kind " << kind << " at tick " << ticksBefore[i];
                }
                song->Undo();
                for (std::size_t i = 0; i < all.size(); ++i)
                    EXPECT_EQ(all[i]->GetTick(), ticksBefore[i]) << what << ", object " << i << " after Undo";
            }
        }
    }
}

TEST_F(SongRegions, NothingToMoveOpensNoStep)
{
    song->GetSelectList().AddObject(Selectable(NoteAt(100, stave)));
    const int before = UndoCount();
    song->Shift(0, 0);
    song->DeleteRegion(0, Length(0, 0, 0), nullptr);
    EXPECT_TRUE(song->InsertRegion(0, Length(0, 0, 0), nullptr));
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(SongRegions, DeletingARegionOnOneStaveClosesTheGapThere)
{
    auto before = NoteAt(499, stave);
    auto atStart = NoteAt(500, stave);
    auto inside = NoteAt(900, stave);
    auto atEnd = NoteAt(1040, stave, 36);
    auto later = NoteAt(2000, stave);
    auto otherStave = NoteAt(2000, lower);

    song->DeleteRegion(500, Length(0, 2, 60), stave); // 500 to 1040
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Delete Region");
    EXPECT_TRUE(song->IsInSong(Persistable(before)));
    EXPECT_FALSE(song->IsInSong(Persistable(atStart)));
    EXPECT_FALSE(song->IsInSong(Persistable(inside)));
    EXPECT_EQ(NoteView(atEnd).GetTick(), 500);
    EXPECT_EQ(NoteView(later).GetTick(), 1460);
    EXPECT_EQ(NoteView(otherStave).GetTick(), 2000);

    song->Undo();
    EXPECT_TRUE(song->IsInSong(Persistable(atStart)));
    EXPECT_EQ(NoteView(atEnd).GetTick(), 1040);
}

TEST_F(SongRegions, DeletingOnAllStavesTakesSignaturesAlong)
{
    const auto signature = MakeTimeSigAt(Services(), 1920, 3, 4);
    song->AddToList(signature);
    auto upper = NoteAt(1000, stave);
    auto bass = NoteAt(2100, lower);
    song->DeleteRegion(960, Length(1, 0, 0), nullptr);
    EXPECT_FALSE(song->IsInSong(Persistable(upper)));
    EXPECT_EQ(dynamic_cast<const IMusicObjectView&>(*signature).GetTick(), 960);
    EXPECT_EQ(NoteView(bass).GetTick(), 1140);
}

TEST_F(SongRegions, InsertingARegionMovesEverythingFromTheCursorOn)
{
    auto before = NoteAt(479, stave);
    auto atCursor = NoteAt(480, stave);
    auto otherStave = NoteAt(600, lower);
    EXPECT_TRUE(song->InsertRegion(480, Length(1, 0, 0), stave));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Insert Region");
    EXPECT_EQ(NoteView(before).GetTick(), 479);
    EXPECT_EQ(NoteView(atCursor).GetTick(), 1440);
    EXPECT_EQ(NoteView(otherStave).GetTick(), 600);
    EXPECT_TRUE(song->InsertRegion(480, Length(0, 1, 0), nullptr));
    EXPECT_EQ(NoteView(otherStave).GetTick(), 840);
}

// A gap opened at the start is written and measured in what the piece opens
// with: each stave's first clef, the key and time signatures and the tempo at
// tick 0 stay there, and all else moves on by the first bar's length, a bar
// of 3/4, so the new bar is a whole bar of the piece's metre.
TEST_F(SongRegions, InsertingAtTheStartKeepsWhatThePieceOpensWithAndMovesAllElseByOneBar)
{
    const std::shared_ptr<IPersistable> staying[] = {
        Persistable(FindClefOnStave(song->GetKeySigList(), *stave)),
        Persistable(FindClefOnStave(song->GetKeySigList(), *lower)),
        Persistable(AddTimeSig(0, 3, 4)),
        AddTempo(0, 100),
        Persistable(AddKeySig(stave, 0, KeySigType::GMajor)),
    };
    const std::shared_ptr<IPersistable> moving[] = {
        Persistable(NoteAt(0, lower)),
        Persistable(NoteAt(700, stave)),
        Persistable(AddClef(lower, 720, ClefType::Treble)),
        Persistable(AddTimeSig(1440, 4, 4)),
        Persistable(NoteAt(1500, stave)),
        AddTempo(2400, 90),
    };
    std::vector<Tick> before;
    for (const auto& object : moving) before.push_back(TickOf(object));

    ASSERT_TRUE(song->InsertRegion(0, Length(1, 0, 0), nullptr));
    for (std::size_t i = 0; i < std::size(staying); ++i) EXPECT_EQ(TickOf(staying[i]), 0) << "object " << i;
    for (std::size_t i = 0; i < std::size(moving); ++i) {
        EXPECT_EQ(TickOf(moving[i]), before[i] + 720) << "object " << i;
    }
    EXPECT_EQ(FindClefOnStave(song->GetKeySigList(), *lower)->GetClefType(), ClefType::Bass);

    song->Undo();
    for (std::size_t i = 0; i < std::size(moving); ++i) EXPECT_EQ(TickOf(moving[i]), before[i]) << "object " << i;
}

// A region opened where the signatures change is written and counted in
// them, wherever it opens: those standing exactly at the cursor stay, and
// the rest of the piece moves by a bar of the new metre, so every later bar
// keeps its beats.
TEST_F(SongRegions, InsertingWhereSignaturesChangeKeepsThemAtTheCursor)
{
    const struct {
        const char* what;
        Tick cursor;
        BarBeatTick length;
        Tick moved;
    } cases[] = {
        {"a bar at bar 5, in 3/4 from there", 3840, Length(1, 0, 0), 720},
        {"two beats at bar 5", 3840, Length(0, 2, 0), 480},
        {"a bar at bar 6, where the tempo changes", 4560, Length(1, 0, 0), 720},
    };
    for (const auto& c : cases) {
        song->GetNoteList().clear();
        song->GetGlobalList().clear();
        song->GetKeySigList().clear();
        AddClef(stave, 0, ClefType::Treble);
        AddClef(lower, 0, ClefType::Bass);
        const auto threeFour = Persistable(AddTimeSig(3840, 3, 4));
        const auto dMajor = Persistable(AddKeySig(stave, 3840, KeySigType::DMajor));
        const auto faster = AddTempo(4560, 140);
        const auto clefChange = Persistable(AddClef(lower, 4560, ClefType::Treble));
        const auto before = Persistable(NoteAt(3600, stave));
        const auto atCursor = Persistable(NoteAt(c.cursor, lower));
        const auto later = Persistable(NoteAt(6000, stave));
        const std::vector<std::shared_ptr<IPersistable>> all{threeFour, dMajor,   faster, clefChange,
                                                             before,    atCursor, later};
        std::vector<Tick> ticks;
        for (const auto& object : all) ticks.push_back(TickOf(object));

        ASSERT_TRUE(song->InsertRegion(c.cursor, c.length, nullptr)) << c.what;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Tick was = ticks[i];
            const bool signatureAtCursor = was == c.cursor && all[i] != clefChange && all[i] != atCursor;
            const Tick expected = was < c.cursor || signatureAtCursor ? was : was + c.moved;
            EXPECT_EQ(TickOf(all[i]), expected) << c.what << ", object " << i;
        }
        song->Undo();
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(TickOf(all[i]), ticks[i]) << c.what << ", object " << i;
    }
}

// Events at one tick play in the order they stand: Undo of a region command
// files each back where it stood, among the others of its tick on its own
// stave and on the staves the command left alone, whatever the order, and
// Redo does the command again exactly.
TEST_F(SongRegions, UndoOfARegionCommandKeepsTheOrderOfEventsAtATick)
{
    const auto track = AddTrack("Right hand");
    using Controller = std::pair<std::uint8_t, std::uint8_t>;
    const std::vector<std::vector<Controller>> orders{
        {{7, 100}, {10, 64}, {7, 20}},
        {{10, 64}, {7, 20}, {7, 100}, {10, 30}},
        {{7, 20}, {7, 100}, {10, 64}, {7, 1}, {11, 90}},
    };
    using Played = std::tuple<Tick, const Stave*, std::uint8_t, std::uint8_t>;
    const auto played = [this] {
        std::vector<Played> events;
        for (const auto& event : EventsIn(song->GetNoteList()))
            events.emplace_back(event.tick, event.stave.get(), event.DataByte(0), event.DataByte(1));
        return events;
    };
    // The volume the upper stave's channel is left at when its events have played.
    const auto volume = [&played, this] {
        int last = -1;
        for (const auto& [tick, on, controller, value] : played())
            if (on == stave.get() && controller == 7) last = value;
        return last;
    };
    const struct {
        const char* what;
        std::function<void(const std::shared_ptr<Stave>&)> run;
    } commands[] = {
        {"Insert Region", [this](const auto& on) { ASSERT_TRUE(song->InsertRegion(0, Length(1, 0, 0), on)); }},
        {"Delete Region before them", [this](const auto& on) { song->DeleteRegion(0, Length(0, 1, 0), on); }},
        {"Delete Region over them", [this](const auto& on) { song->DeleteRegion(480, Length(0, 1, 0), on); }},
    };
    // Where the lower stave's events stand among the upper's: after the
    // upper event of each index (-1: before them all, past the last: after them all).
    const std::vector<std::vector<int>> layouts{{}, {-1}, {0, 1, 2}, {2}, {0, 99}};
    for (const auto& order : orders) {
        for (const auto& layout : layouts) {
            for (const auto& command : commands) {
                for (const auto& scope : {stave, std::shared_ptr<Stave>{}}) {
                    const std::string what = std::string(command.what) +
                                             (scope ? ", Current Stave, " : ", All Staves, ") +
                                             std::to_string(order.size()) + " events, " +
                                             std::to_string(layout.size()) + " on the other stave";
                    song->GetNoteList().clear();
                    const auto add = [&](const Controller& controller, const std::shared_ptr<Stave>& on) {
                        AddEvent(Services(), {.tick = 480,
                                              .channel = 1,
                                              .status = 0xB0,
                                              .data = {controller.first, controller.second},
                                              .track = track,
                                              .stave = on});
                    };
                    const int last = static_cast<int>(order.size()) - 1;
                    const auto lowerAfter = [&](int index) {
                        for (const int after : layout)
                            if (std::min(after, last) == index) add({7, 50}, lower);
                    };
                    lowerAfter(-1);
                    for (std::size_t i = 0; i < order.size(); ++i) {
                        add(order[i], stave);
                        lowerAfter(static_cast<int>(i));
                    }
                    const auto before = played();
                    const int volumeBefore = volume();
                    command.run(scope);
                    const auto after = played();
                    song->Undo();
                    EXPECT_EQ(played(), before) << what;
                    EXPECT_EQ(volume(), volumeBefore) << what;
                    song->Redo();
                    EXPECT_EQ(played(), after) << what;
                }
            }
        }
    }
}

// A region command over a whole song moves nearly every object: its step
// keeps one record of where they stood rather than a copy of each, and Undo
// and Redo still give back every list exactly, the order of the entries of
// one key included (two staves' notes share keys, and a tempo and a key
// signature move with them).
TEST_F(SongRegions, ARegionCommandKeepsOneRecordOfWhatItMovedAndUndoGivesBackEveryList)
{
    constexpr int kNotes = 300;
    for (int i = 0; i < kNotes; ++i) {
        const Tick tick = 480 + (i / 2) * 120;
        NoteAt(tick, i % 2 == 0 ? stave : lower, static_cast<NotePitch>(30 + i % 5));
        if (i % 3 == 0) NoteAt(tick, i % 2 == 0 ? lower : stave, static_cast<NotePitch>(30 + i % 5));
    }
    AddTempo(1920, 90);
    song->AddToList(MakeKeySigAt(Services(), lower, 2880, KeySigType::DMajor));
    using Entry = std::pair<const IPersistable*, ObjectList::key_type>;
    const auto lists = [this] {
        std::vector<Entry> entries;
        for (const ObjectList* list : {&song->GetNoteList(), &song->GetKeySigList(), &song->GetGlobalList()})
            for (const auto& [key, object] : *list) entries.emplace_back(object.get(), key);
        return entries;
    };
    const struct {
        const char* what;
        std::function<void()> run;
    } commands[] = {
        {"Insert Region", [this] { ASSERT_TRUE(song->InsertRegion(480, Length(1, 0, 0), nullptr)); }},
        {"Delete Region", [this] { song->DeleteRegion(480, Length(0, 1, 0), nullptr); }},
    };
    for (const auto& command : commands) {
        const auto before = lists();
        const int records = UndoCount();
        command.run();
        const auto after = lists();
        ASSERT_NE(after, before) << command.what;
        EXPECT_LT(UndoCount() - records, kNotes / 4) << command.what;
        song->Undo();
        EXPECT_EQ(lists(), before) << command.what << " undone";
        song->Redo();
        EXPECT_EQ(lists(), after) << command.what << " redone";
        song->Undo();
        EXPECT_EQ(lists(), before) << command.what << " undone again";
    }
}

// Deleting the first bar keeps the piece in its metre, key and tempo: each
// signature still in force where the region ends moves to its start, and
// the gap closes by the bar as it was, whatever the bars after it.
TEST_F(SongRegions, DeletingARegionKeepsTheSignaturesInForceAtItsEnd)
{
    const auto threeFour = Persistable(AddTimeSig(0, 3, 4));
    const auto slow = AddTempo(0, 100);
    const auto fast = AddTempo(480, 120);
    const auto upperG = Persistable(AddKeySig(stave, 0, KeySigType::GMajor));
    const auto upperD = Persistable(AddKeySig(stave, 720, KeySigType::DMajor));
    const auto lowerG = Persistable(AddKeySig(lower, 0, KeySigType::GMajor));
    const auto fourFour = Persistable(AddTimeSig(1440, 4, 4));
    const auto inside = NoteAt(240, stave);
    const auto second = NoteAt(720, stave);
    const auto fourth = NoteAt(2400 + 480, lower);

    song->DeleteRegion(0, Length(1, 0, 0), nullptr);
    for (const auto& gone : {slow, upperG, Persistable(inside)}) EXPECT_FALSE(song->IsInSong(gone));
    const std::shared_ptr<IPersistable> atStart[] = {threeFour, fast, upperD, lowerG, Persistable(second)};
    for (const auto& kept : atStart) {
        EXPECT_TRUE(song->IsInSong(kept));
        EXPECT_EQ(TickOf(kept), 0);
    }
    EXPECT_EQ(TickOf(fourFour), 720);
    EXPECT_EQ(NoteView(fourth).GetTick(), 2160);

    song->Undo();
    EXPECT_TRUE(song->IsInSong(slow));
    EXPECT_EQ(TickOf(fast), 480);
    EXPECT_EQ(TickOf(upperD), 720);
    EXPECT_EQ(NoteView(fourth).GetTick(), 2880);
}

// A signature of the region whose kind changes again right at its end
// is not in force there and goes with the region.
TEST_F(SongRegions, ASignatureReplacedAtTheRegionsEndGoes)
{
    const auto waltz = Persistable(AddTimeSig(960, 3, 4));
    const auto march = Persistable(AddTimeSig(1680, 2, 4));
    song->DeleteRegion(960, Length(1, 0, 0), nullptr);
    EXPECT_FALSE(song->IsInSong(waltz));
    EXPECT_EQ(TickOf(march), 960);
}

// A clef change where a region from the start ends comes to the start in
// place of the stave's first clef; one on a locked track stays, and so does
// the first clef it would have replaced.
TEST_F(SongRegions, AClefChangeAtTheRegionsEndReplacesTheFirstClefUnlessItsTrackIsLocked)
{
    const auto upperFirst = Persistable(FindClefOnStave(song->GetKeySigList(), *stave));
    const auto lowerFirst = Persistable(FindClefOnStave(song->GetKeySigList(), *lower));
    const auto upperChange = AddClef(stave, 960, ClefType::Alto);
    const auto lowerChange = AddClef(lower, 960, ClefType::Treble);
    const auto locked = AddTrack("Locked");
    lowerChange->SetTrack(locked);
    locked->SetEditable(false);

    song->DeleteRegion(0, Length(1, 0, 0), nullptr);
    EXPECT_FALSE(song->IsInSong(upperFirst));
    EXPECT_EQ(TickOf(Persistable(upperChange)), 0);
    EXPECT_TRUE(song->IsInSong(lowerFirst));
    EXPECT_EQ(TickOf(Persistable(lowerChange)), 960);

    song->Undo();
    EXPECT_TRUE(song->IsInSong(upperFirst));
    EXPECT_EQ(TickOf(upperFirst), 0);
    EXPECT_EQ(TickOf(Persistable(upperChange)), 960);
}

TEST_F(SongRegions, InsertingRefusesALengthThatWouldCarryMusicPastTheLastTick)
{
    constexpr int most = std::numeric_limits<int>::max();
    const auto note = NoteAt(1000, stave);
    const int before = UndoCount();
    for (const auto& length : {Length(999999, 0, 0), Length(most, most, most), Length(0, 0, kLastKeyedTick)}) {
        EXPECT_FALSE(song->InsertRegion(0, length, nullptr)) << length.bar;
        EXPECT_EQ(NoteView(note).GetTick(), 1000);
        EXPECT_EQ(UndoCount(), before);
    }
    ASSERT_TRUE(song->InsertRegion(500, Length(0, 0, kLastKeyedTick - 1000), stave));
    EXPECT_EQ(NoteView(note).GetTick(), kLastKeyedTick);
    song->DeleteRegion(0, Length(most, most, most), nullptr);
    EXPECT_FALSE(song->IsInSong(Persistable(note)));
}

} // namespace
} // namespace qs::test
