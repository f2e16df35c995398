// The page after an edit is the page View > Refresh builds: the edit remakes
// only what it changed, and still every line starts where a whole build
// starts it and every part stands where a whole build puts it.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <any>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "qscore/base/scaleregionappliesto.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/context/displayini.h"
#include "qscore/context/editmode.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/edit/regionlengthargs.h"
#include "qscore/editors/edit/transposeargs.h"
#include "qscore/editors/framework/editmodescope.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/tupletargs.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/iregionedit.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

using test::kBeamSelected;

// The song's notes before the tick, in the list's order.
std::vector<std::shared_ptr<Note>> NotesFrom(const ISong& song, Tick before = std::numeric_limits<Tick>::max())
{
    std::vector<std::shared_ptr<Note>> found;
    for (const auto& [key, object] : song.GetNoteList()) {
        auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object));
        if (note && note->GetTick() < before) found.push_back(note);
    }
    return found;
}

class PageAfterEditTest : public test::PaletteFixture {
protected:
    static constexpr int kClearCommand = 24326;
    static constexpr int kCutCommand = 24322;
    static constexpr int kSelectAll = 210;
    static constexpr int kHideSelected = 220;
    static constexpr int kShowSelected = 221;
    static constexpr int kTranspose = 311;
    static constexpr int kTupletTool = 8;
    PageAfterEditTest()
    {
        song->SetCurrentTrack(track);
        // Twelve bars of crotchets, five bars to a line, and an empty stave below.
        for (int i = 16; i < 48; ++i)
            AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
        bass = AddStave("Bass", 1, ClefType::Bass);
        context.ViewSettings().GetDisplayIni()->midiEvents = 200;
        interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
        Refresh();
        frame->activateWindow();
    }

    [[nodiscard]] std::set<const IPartOwner*> Owners()
    {
        std::set<const IPartOwner*> owners;
        for (const auto& part : DisplayListOf(context)->GetObjects())
            if (part && part->GetOwner()) owners.insert(part->GetOwner());
        return owners;
    }
    // The one object shown now that was not among the owners before.
    std::shared_ptr<IPartOwner> NewOwner(const std::set<const IPartOwner*>& before)
    {
        for (const auto& part : DisplayListOf(context)->GetObjects())
            if (part && part->GetOwner() && !before.contains(part->GetOwner())) return part->GetMusicObject();
        return nullptr;
    }
    // Where each line of the page starts.
    [[nodiscard]] std::vector<Tick> LineStarts()
    {
        std::vector<Tick> starts;
        for (const auto& line : LayoutOf(context)->GetRulers()) starts.push_back(line->GetStartTick());
        return starts;
    }
    // The note dropped on the staff position, at its tick and on its stave, as the pointer drops it.
    static void MoveTo(Note& note, NotePitch pitch)
    {
        IMusicObjectEdit& edit = EditOf(note);
        ASSERT_TRUE(edit.StartOperation("Move"));
        edit.MoveTo(note.GetTick(), pitch, note.GetStave());
    }
    void Delete(IPartOwner& object)
    {
        song->DeselectAll();
        object.AddToSelection();
        ASSERT_TRUE(frame->DispatchCommand(kClearCommand));
    }
    // The tied note dragged an octave lower, onto the bass stave's lines, the
    // user agreeing to part it from its tie.
    void PartToBass(Note& note)
    {
        song->DeselectAll();
        note.AddToSelection();
        interaction.QueueAnswer(platform::Answer::Yes);
        Drag(PixelOfObject(note), PixelOfNote(note.GetTick(), note.GetPitch() - 12, bass));
    }
    void UndoAndRedo(const std::string& what)
    {
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows(what + "_undone");
        QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
        ExpectShownAsRefreshShows(what + "_redone");
    }

    // Where Merge and the region commands start.
    void SetPosition(Tick tick)
    {
        auto& state = context.Ports().GetStateFactory()->GetState();
        state.marker.tick = tick;
        state.current.tick = tick;
    }
    // Delete Region of the length (bars:beats:ticks) on every stave from the tick.
    void DeleteRegion(Tick from, const std::string& length, bool allStaves = true)
    {
        constexpr int kDeleteRegionCommand = 320;
        Region(kDeleteRegionCommand, from, length, allStaves);
    }
    void InsertRegion(Tick from, const std::string& length, bool allStaves = true)
    {
        constexpr int kInsertRegionCommand = 319;
        Region(kInsertRegionCommand, from, length, allStaves);
    }
    // A region command of the length (bars:beats:ticks) from the tick, on
    // every stave or on the current one, the first.
    void Region(int command, Tick from, const std::string& length, bool allStaves)
    {
        SetPosition(from);
        context.Ports().GetStateFactory()->GetState().current.stave = stave;
        interaction.SetDialogHandler([length, allStaves](int, std::any& record) {
            if (auto* region = dlg::RecordOf<dlg::RegionLengthArgs>(record)) {
                region->length = length;
                region->staves = allStaves ? 1 : 0;
            }
            return platform::Answer::Ok;
        });
        ASSERT_TRUE(frame->DispatchCommand(command));
        interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
        Settle();
    }
    // Selects the song's objects whose ticks lie in [from, to).
    void SelectTicks(Tick from, Tick to)
    {
        song->DeselectAll();
        for (const ObjectList* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
            for (const auto& [key, object] : *list) {
                auto owner = std::dynamic_pointer_cast<MusicObjectImpl>(std::const_pointer_cast<IPersistable>(object));
                if (owner && owner->GetTick() >= from && owner->GetTick() < to) owner->AddToSelection();
            }
        }
        Settle();
    }
    // A palette's sign clicked onto the stave at the tick and pitch.
    std::shared_ptr<IPartOwner> PlaceFromPalette(const char* palette, int button, Tick tick, NotePitch pitch,
                                                 const std::shared_ptr<Stave>& on)
    {
        const auto before = Owners();
        Click(Shown(palette), button);
        const QPoint at = PixelOfNote(tick, pitch, on);
        Move(at);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
        ChooseTool(IMusicTool::kPointer);
        return NewOwner(before);
    }

    std::shared_ptr<Stave> bass;
};

// A kind placed from its palette, or made as the user set it up and placed
// with the note tool, then dragged along the stave and deleted; the page
// looked at both as the window opens and zoomed in.
struct KindEdit {
    const char* kind;
    const char* palette;
    int button;
    std::function<std::shared_ptr<MusicObjectImpl>(const ScoreServices&)> make;
    Tick tick;
    NotePitch pitch;
    Tick movedTo;
    // Placed, it changes where lines start: a wide space in the last bar of
    // the first line pushes that bar down to start the second line until
    // the space goes again.
    bool movesLines = false;
};

TEST_F(PageAfterEditTest, EachKindPlacedMovedDeletedUndoneAndRedoneShowsAsRefreshBuildsIt)
{
    constexpr int kPlacingNoteTool = 2;
    const auto wideSpace = [](const ScoreServices& services) {
        return markingfactory::MakeScaleRegion(services, 400, true, ScaleRegionAppliesTo::EndOfBar);
    };
    const auto wideScale = [](const ScoreServices& services) {
        return markingfactory::MakeScaleRegion(services, 300, false, ScaleRegionAppliesTo::EndOfBar);
    };
    // Ticks 4080 and 4320 lie in the last bar of the first line, 4800 starts the second line.
    const KindEdit cases[] = {
        {"rest", "Rests", 2802, {}, 1560, 35, 12240},
        {"quaver_rest", "Rests", 2803, {}, 1680, 35, 4920},
        {"clef", "Clefs", 2401, {}, 4800, 35, 5280},
        {"key_signature", "Key Sigs", 2208, {}, 4800, 35, 5760},
        {"time_signature", "Time Signatures", 2304, {}, 4800, 35, 6720, true},
        {"custom_space", "Regions", 3013, {}, 4080, 35, 4320},
        {"wide_custom_space", nullptr, 0, wideSpace, 4080, 35, 5280, true},
        {"wide_scale_region", nullptr, 0, wideScale, 4320, 35, 5040, true},
        {"blank_space", "Regions", 3012, {}, 4800, 35, 5040},
        {"double_bar", "Regions", 3002, {}, 4800, 35, 5760},
        {"repeat_end_at_line_start", "Regions", 3005, {}, 4800, 35, 5760},
        {"decrescendo", "Regions", 3007, {}, 4320, 27, 3600},
        {"crescendo", "Regions", 3006, {}, 4320, 27, 2400},
        {"controller", "Midi", 3100, {}, 4800, 33, 5040},
        {"tempo", "Midi", 3200, {}, 4800, 44, 5280},
    };
    // As the window opens, the page narrower than the window and standing in
    // its middle, then zoomed in past the window's width.
    for (const double zoom : {1.0, 1.37}) {
        SCOPED_TRACE(zoom);
        context.ViewSettings().SetZoomScale(zoom, 1);
        Refresh();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.kind);
            const auto before = Owners();
            const auto lineStarts = LineStarts();
            if (c.palette != nullptr) {
                Click(Shown(c.palette), c.button);
            } else {
                const auto tool = ChooseTool(kPlacingNoteTool);
                ASSERT_TRUE(tool);
                tool->PrepareNewObject(c.make(Services()));
            }
            ClickOnPage(c.tick, c.pitch);
            ChooseTool(IMusicTool::kPointer);
            const auto placed = NewOwner(before);
            ASSERT_TRUE(placed) << c.kind << " placed nowhere";
            EXPECT_EQ(LineStarts() != lineStarts, c.movesLines);
            ExpectShownAsRefreshShows(std::string(c.kind) + "_placed");

            Drag(PixelOfObject(*placed), PixelOfNote(c.movedTo, c.pitch));
            ExpectShownAsRefreshShows(std::string(c.kind) + "_moved");
            UndoAndRedo(std::string(c.kind) + "_move");

            Delete(*placed);
            ExpectShownAsRefreshShows(std::string(c.kind) + "_deleted");
            EXPECT_EQ(LineStarts(), lineStarts);
            UndoAndRedo(std::string(c.kind) + "_delete");
        }
    }
}

// A note tied to the next one and moved to the stave below, the user
// agreeing to part it from its tie: no tie is drawn between the staves.
TEST_F(PageAfterEditTest, ATieAfterItsNoteMovesStaveShowsAsRefreshBuildsIt)
{
    const auto notes = [this] {
        std::vector<std::shared_ptr<Note>> found;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object)))
                found.push_back(note);
        }
        return found;
    };
    ASSERT_GE(notes().size(), 8u);
    for (const std::size_t from : {1u, 5u}) AddTie(notes()[from], notes()[from + 1]);
    Refresh();

    // The note that ends a tie, then the one that starts one.
    for (const std::size_t moved : {2u, 5u}) {
        SCOPED_TRACE(moved);
        const auto note = notes()[moved];
        PartToBass(*note);
        ASSERT_EQ(note->GetStave(), bass);
        ExpectShownAsRefreshShows("tied_note_moved_stave");
        UndoAndRedo("tied_note_moved_stave");
    }
}

// A bass clef inside the region deleted comes to stand at its start: every
// later line of the stave opens with it, as a whole build draws them.
TEST_F(PageAfterEditTest, DeleteRegionOverAClefChangeShowsAsRefreshBuildsIt)
{
    AddClef(stave, 1440, ClefType::Bass);
    Refresh();
    DeleteRegion(0, "1:3:120");
    ExpectShownAsRefreshShows("region_deleted_over_clef");
    UndoAndRedo("region_deleted_over_clef");

    // The song merged after itself brings its clef change along; the region
    // deleted from the merge's start takes it in.
    const auto file = folder / "itself.qsw";
    ASSERT_TRUE(io::QS2FileWriter(&context, "test")
                    .SaveFile(song.get(), file, 0, io::songformat::kNewestRevision, true, nullptr));
    constexpr int kMergeCommand = 110;
    SetPosition(3840);
    interaction.QueuePath(file);
    ASSERT_TRUE(frame->DispatchCommand(kMergeCommand));
    Settle();
    ExpectShownAsRefreshShows("merged");
    DeleteRegion(3840, "1:3:120");
    ExpectShownAsRefreshShows("region_deleted_after_merge");
    UndoAndRedo("region_deleted_after_merge");
}

// A tie whose notes were hidden or shown again by Undo, then one of its
// notes moved to the stave below, the user agreeing to part it from its tie.
TEST_F(PageAfterEditTest, ATieShownAgainByUndoThenPartedFromItsNoteShowsAsRefreshBuildsIt)
{
    const auto notes = NotesFrom(*song);
    ASSERT_GE(notes.size(), 4u);
    AddTie(notes[1], notes[2]);
    Refresh();
    const std::shared_ptr<IPartOwner> first = notes[1];
    const std::shared_ptr<IPartOwner> second = notes[2];
    const std::shared_ptr<IPartOwner> tied = std::dynamic_pointer_cast<MusicObjectImpl>(notes[1]->GetTieRight());
    ASSERT_TRUE(tied);
    const std::vector<std::vector<std::shared_ptr<IPartOwner>>> hidden{
        {first, second}, {tied}, {first, second, tied}, {second}, {}};
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        SCOPED_TRACE(i);
        song->DeselectAll();
        for (const auto& object : hidden[i]) object->AddToSelection();
        // The last: everything.
        if (hidden[i].empty()) {
            ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
        }
        ASSERT_TRUE(frame->DispatchCommand(kHideSelected));
        ExpectShownAsRefreshShows("tie_hidden");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows("tie_shown_by_undo");
        for (const auto& moved : {notes[1], notes[2]}) {
            PartToBass(*moved);
            ASSERT_EQ(moved->GetStave(), bass);
            ExpectShownAsRefreshShows("tie_parted");
            QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
            ExpectShownAsRefreshShows("tie_parted_undone");
        }
    }
}

// Quavers (or semiquaver chords, more than a clear takes one by one) beamed
// by Auto Layout, then bars 4 to 6 cleared or cut, chosen by their ticks or
// by a band drawn over bars 4 and 5 of both staves, which takes the notes in
// the order the page shows them: no note, stem, flag or beam of them stays
// drawn.
TEST_F(PageAfterEditTest, ClearOrCutAfterAutoBeamShowsAsRefreshBuildsIt)
{
    constexpr int kAutoLayout = 356;
    struct Case {
        Tick length;
        int chord;
    };
    for (const auto& [length, chord] : {Case{120, 1}, Case{60, 2}}) {
        SCOPED_TRACE(length);
        for (Tick tick = 0; tick < 7680; tick += length) {
            for (int i = 0; i < chord; ++i)
                AddNote({.tick = tick,
                         .pitch = 14 + (tick / length) % 5 + 2 * i,
                         .duration = length,
                         .stave = bass,
                         .track = track});
        }
        Refresh();
        for (const auto& [command, byBand] :
             {std::pair{kClearCommand, false}, std::pair{kCutCommand, false}, std::pair{kClearCommand, true}}) {
            SCOPED_TRACE(command);
            SCOPED_TRACE(byBand);
            ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
            interaction.SetDialogHandler([](int, std::any& record) {
                if (auto* layout = dlg::RecordOf<dlg::AutoLayoutArgs>(record)) {
                    for (bool* step : {&layout->ConcatenateNotes, &layout->AudioQuantise, &layout->VisualQuantise,
                                       &layout->AutoResolution, &layout->AutoSplit, &layout->AutoRest,
                                       &layout->AutoOrient, &layout->AutoFlip, &layout->AutoAccident})
                        *step = false;
                    layout->AutoBeam = true;
                }
                return platform::Answer::Ok;
            });
            ASSERT_TRUE(frame->DispatchCommand(kAutoLayout));
            interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
            ExpectShownAsRefreshShows("auto_beamed");
            if (byBand) {
                song->DeselectAll();
                Drag(PixelOfNote(2880 - 40, 46), PixelOfNote(4800 - 20, 6, bass));
            } else {
                SelectTicks(2880, 5760);
            }
            ASSERT_TRUE(frame->DispatchCommand(command));
            ExpectShownAsRefreshShows("auto_beamed_deleted");
            UndoAndRedo("auto_beamed_deleted");
            // Back to the notes as written.
            for (int i = 0; i < 2; ++i) QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
            ExpectShownAsRefreshShows("auto_beam_undone");
        }
        SelectTicks(0, 7680);
        ASSERT_TRUE(frame->DispatchCommand(kClearCommand));
        Settle();
    }
}

// The region commands move or remove the End of Song mark: the page shows
// as much of the song as the mark now lets it, as a whole build does.
TEST_F(PageAfterEditTest, RegionCommandsAroundTheEndOfSongShowAsRefreshBuildsIt)
{
    constexpr int kCopyCommand = 24323;
    constexpr int kPasteCommand = 24324;
    const auto endOfSong = [this](Tick tick) {
        const auto mark = markingfactory::MakeBarMark(Services(), ObjectType::EndOfSong);
        auto filed = FileCopyAt(*mark, FilingPlace{.tick = tick, .track = track, .stave = stave, .pitch = 35});
        Settle();
        return filed;
    };
    const auto atStart = endOfSong(0);
    ASSERT_TRUE(atStart);
    ExpectShownAsRefreshShows("end_of_song_at_start");
    InsertRegion(0, "1:1:0");
    ExpectShownAsRefreshShows("region_inserted_at_end_of_song");
    UndoAndRedo("region_inserted_at_end_of_song");
    Delete(*atStart);
    Settle();

    // The mark after the music; a bar pasted at it, then the bars before it deleted.
    const auto atEnd = endOfSong(11520);
    ASSERT_TRUE(atEnd);
    ExpectShownAsRefreshShows("end_of_song_after_music");
    SelectTicks(3840, 4800);
    ASSERT_TRUE(frame->DispatchCommand(kCopyCommand));
    SetPosition(11520);
    ASSERT_TRUE(frame->DispatchCommand(kPasteCommand));
    ExpectShownAsRefreshShows("pasted_at_end_of_song");
    for (const bool allStaves : {true, false}) {
        SCOPED_TRACE(allStaves);
        DeleteRegion(960, "3:0:0", allStaves);
        ExpectShownAsRefreshShows("region_deleted_before_end_of_song");
        UndoAndRedo("region_deleted_before_end_of_song");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows("region_delete_undone");
    }
}

// Compress/Expand takes each selected note out of the selection and puts it
// back as it moves it: the window marks the selection once, as it stands
// when the command ends, as a whole build marks it; so do Undo and Redo.
TEST_F(PageAfterEditTest, CompressAndExpandOfTheSelectionShowAsRefreshBuildsThem)
{
    constexpr int kCompressCommand = 317;
    for (const int percent : {50, 200}) {
        SCOPED_TRACE(percent);
        SelectTicks(4800, 8640);
        interaction.SetDialogHandler([percent](int, std::any& record) {
            if (auto* compress = dlg::RecordOf<data::CompressArgs>(record)) {
                compress->beatPercent = percent;
                compress->pitchPercent = percent;
            }
            return platform::Answer::Ok;
        });
        ASSERT_TRUE(frame->DispatchCommand(kCompressCommand));
        interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
        ExpectShownAsRefreshShows(fmt::format("compressed_{}", percent));
        UndoAndRedo(fmt::format("compressed_{}", percent));
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
    }
    // Notes selected in such an edit and nothing else changed: marked all the same.
    song->DeselectAll();
    Settle();
    {
        const dlg::EditModeScope bulk(context.EditSettings(), EditMode::Selected);
        for (const auto& note : NotesFrom(*song, 4800)) note->AddToSelection();
    }
    ExpectShownAsRefreshShows("selected_in_one_edit");
}

// Delete and Insert Region on the first stave only, and their Undo: every
// line starts where a whole build starts it.
TEST_F(PageAfterEditTest, RegionCommandsOnOneStaveAndTheirUndoShowAsRefreshBuildsIt)
{
    AddNote({.tick = 960, .pitch = 20, .duration = 480, .stave = bass, .track = track});
    AddNote({.tick = 5760, .pitch = 20, .duration = 960, .stave = bass, .track = track});
    Refresh();
    struct Case {
        bool insert;
        Tick from;
        const char* length;
    };
    const Case cases[] = {{false, 0, "2:0:0"}, {false, 3840, "1:2:0"}, {false, 4800, "3:0:0"},
                          {true, 0, "1:0:0"},  {true, 4080, "0:3:0"},  {true, 7680, "2:0:0"}};
    for (const auto& [insert, from, length] : cases) {
        SCOPED_TRACE(std::string(insert ? "insert " : "delete ") + std::to_string(from) + " " + length);
        const auto lineStarts = LineStarts();
        if (insert) {
            InsertRegion(from, length, false);
        } else {
            DeleteRegion(from, length, false);
        }
        ExpectShownAsRefreshShows("one_stave_region");
        UndoAndRedo("one_stave_region");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows("one_stave_region_undone");
        EXPECT_EQ(LineStarts(), lineStarts);
    }
}

// MIDI events and a hairpin at one tick on both staves: each placed, moved and
// deleted, with its neighbours at that tick drawn where a whole build draws them.
TEST_F(PageAfterEditTest, EventsAtOneTickOnSeveralStavesShowAsRefreshBuildsIt)
{
    struct Sign {
        const char* palette;
        int button;
        NotePitch pitch;
    };
    const Sign signs[] = {{"Midi", 3100, 33}, {"Midi", 3101, 44}, {"Regions", 3007, 27}};
    std::vector<std::shared_ptr<IPartOwner>> placed;
    for (const Tick tick : {960, 4800}) {
        for (const auto& on : {stave, bass}) {
            for (const auto& sign : signs) {
                auto object = PlaceFromPalette(sign.palette, sign.button, tick, sign.pitch, on);
                ASSERT_TRUE(object) << sign.button;
                placed.push_back(object);
                ExpectShownAsRefreshShows("event_at_one_tick_placed");
            }
        }
    }
    for (std::size_t i = 0; i < placed.size(); i += 2) {
        SCOPED_TRACE(i);
        const auto& object = placed[i];
        Drag(PixelOfObject(*object), PixelOfNote(object->GetTick() + 480, 35));
        ExpectShownAsRefreshShows("event_at_one_tick_moved");
        UndoAndRedo("event_at_one_tick_moved");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        Delete(*object);
        ExpectShownAsRefreshShows("event_at_one_tick_deleted");
        UndoAndRedo("event_at_one_tick_deleted");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows("event_at_one_tick_back");
    }
    DeleteRegion(0, "1:0:0", false);
    ExpectShownAsRefreshShows("events_region_deleted");
    UndoAndRedo("events_region_deleted");
}

// A selected hairpin, pedal mark, octave line or tie is marked at both its
// ends. Selected, deselected and selected again, and with the notes about
// its ends moved a step and back, it shows its handles as Refresh shows them.
TEST_F(PageAfterEditTest, ASpanningObjectKeepsBothItsHandlesAsTheSelectionAndItsNeighboursChange)
{
    const auto notes = NotesFrom(*song);
    ASSERT_GE(notes.size(), 12u);
    AddTie(notes[2], notes[3]);
    Refresh();
    struct Spanner {
        const char* kind;
        int button;
        // The notes it spans, by their places in the note list.
        std::size_t from;
        std::size_t to;
    };
    const Spanner spanners[] = {
        {"crescendo", 3006, 1, 4}, {"pedal", 3000, 4, 7}, {"low_octave", 3008, 6, 9}, {"tie", 0, 2, 3}};
    for (const auto& [kind, button, from, to] : spanners) {
        SCOPED_TRACE(kind);
        std::shared_ptr<MusicObjectImpl> spanner;
        if (button != 0) {
            const auto before = Owners();
            Click(Shown("Regions"), button);
            ClickOnPage(notes[from]->GetTick(), 28);
            ChooseTool(IMusicTool::kPointer);
            spanner = std::dynamic_pointer_cast<MusicObjectImpl>(NewOwner(before));
            ASSERT_TRUE(spanner);
            ASSERT_TRUE(EditOf(*spanner).StartOperation("Region Length"));
            KindEditOf<IRegionEdit>(*spanner)->SetEndTick(notes[to]->GetTick());
        } else {
            spanner = std::dynamic_pointer_cast<MusicObjectImpl>(notes[from]->GetTieRight());
        }
        ASSERT_TRUE(spanner);
        Refresh();
        for (const bool selected : {true, false, true}) {
            song->DeselectAll();
            Settle();
            if (selected) spanner->AddToSelection();
            ExpectShownAsRefreshShows(std::string(kind) + (selected ? "_selected" : "_deselected"));
        }
        for (std::size_t i = from - 1; i <= to + 1; ++i) {
            for (const int step : {-1, 1}) {
                MoveTo(*notes[i], notes[i]->GetPitch() + step);
                ExpectShownAsRefreshShows(std::string(kind) + "_beside_" + std::to_string(i));
            }
        }
    }
}

// Chords on the first stave, quavers beamed in pairs and crotchets with a tie
// from one chord's top note to the next one's: a member dragged up a step, or
// to the stave below (the user agreeing to part it from what holds it), and
// members hidden and shown again; every member left behind keeps its stem and
// flag as a whole build draws them.
TEST_F(PageAfterEditTest, ChordMembersAndTiedNotesMovedBetweenStavesShowAsRefreshBuildsThem)
{
    std::vector<std::vector<std::shared_ptr<Note>>> chords;
    const auto chordAt = [&](Tick tick, Tick length, int members) {
        std::vector<std::shared_ptr<Note>> chord;
        for (int i = 0; i < members; ++i) {
            chord.push_back(AddNote({.tick = tick,
                                     .pitch = 30 + static_cast<int>(tick / length) % 3 + 2 * i,
                                     .duration = length,
                                     .stave = stave,
                                     .track = track}));
        }
        chords.push_back(chord);
    };
    for (Tick tick = 0; tick < 960; tick += 120) chordAt(tick, 120, 2);
    for (Tick tick = 960; tick < 1920; tick += 240) chordAt(tick, 240, 3);
    for (std::size_t i = 0; i + 1 < 8; i += 2) {
        auto pair = chords[i];
        pair.insert(pair.end(), chords[i + 1].begin(), chords[i + 1].end());
        AddBeam(pair, 0);
    }
    AddTie(chords[9].back(), chords[10].back());
    Refresh();
    ExpectShownAsRefreshShows("chords_written");

    struct Moved {
        const char* what;
        std::shared_ptr<Note> note;
    };
    const Moved members[] = {{"plain_middle", chords[8][1]},
                             {"tie_end", chords[10].back()},
                             {"beamed_lower", chords[1].front()},
                             {"beamed_upper", chords[3].back()}};
    for (const auto& [what, note] : members) {
        SCOPED_TRACE(what);
        const Tick tick = note->GetTick();
        const NotePitch pitch = note->GetPitch();
        song->DeselectAll();
        Drag(PixelOfObject(*note), PixelOfNote(tick, pitch + 1));
        ExpectShownAsRefreshShows(std::string(what) + "_stepped");
        UndoAndRedo(std::string(what) + "_stepped");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows(std::string(what) + "_step_undone");

        PartToBass(*note);
        ASSERT_EQ(note->GetStave(), bass);
        ExpectShownAsRefreshShows(std::string(what) + "_to_stave_below");
        UndoAndRedo(std::string(what) + "_to_stave_below");
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        ExpectShownAsRefreshShows(std::string(what) + "_back_on_its_stave");
    }

    // A member, a whole chord and a beamed pair hidden, then shown again.
    const std::vector<std::vector<std::shared_ptr<Note>>> hidden{
        {chords[2].front()}, chords[5], {chords[6].back(), chords[7].back()}, {chords[9].back()}};
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        SCOPED_TRACE(i);
        song->DeselectAll();
        for (const auto& note : hidden[i]) note->AddToSelection();
        ASSERT_TRUE(frame->DispatchCommand(kHideSelected));
        ExpectShownAsRefreshShows("chord_member_hidden");
        song->DeselectAll();
        for (const auto& note : hidden[i]) note->AddToSelection();
        ASSERT_TRUE(frame->DispatchCommand(kShowSelected));
        ExpectShownAsRefreshShows("chord_member_shown");
        UndoAndRedo("chord_member_shown");
    }
    // Everything hidden, then the notes of beamed chords shown, their beam not.
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    ASSERT_TRUE(frame->DispatchCommand(kHideSelected));
    ExpectShownAsRefreshShows("all_hidden");
    song->DeselectAll();
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& note : chords[i]) note->AddToSelection();
    ASSERT_TRUE(frame->DispatchCommand(kShowSelected));
    ExpectShownAsRefreshShows("beamed_chords_shown_without_their_beams");
    // Their hidden beam draws no stem: each note draws its own.
    std::set<const IPartOwner*> stemmed;
    for (const auto& part : DisplayListOf(context)->GetObjects())
        if (part && part->GetType() == DisplayObjectType::NoteStem) stemmed.insert(part->GetOwner());
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto& note : chords[i]) EXPECT_TRUE(stemmed.contains(note.get())) << note->GetTick();
    UndoAndRedo("beamed_chords_shown_without_their_beams");
}

// A band drawn where it takes nothing in, with a slur and a tie running over
// the line break, selected or not: the page is drawn again wherever the band
// was, the ends of curves at the start of a line among it.
TEST_F(PageAfterEditTest, BandsThatCatchNothingShowAsRefreshBuildsThem)
{
    const auto slur = CurvesOverLineBreaks();
    Refresh();
    ASSERT_TRUE(slur);

    // Bands between the signs that open a line and its first note, above,
    // across and below the staff, drawn either way, and ones reaching up to
    // the curves' second halves; each is given in window pixels from the
    // line's first note.
    struct Band {
        Tick line;
        QPoint from;
        QPoint to;
    };
    const Band bands[] = {{4800, {-40, -90}, {-6, -40}},  {4800, {-6, -60}, {-40, -20}}, {4800, {-30, 30}, {-8, 70}},
                          {4800, {-12, -110}, {30, -70}}, {9600, {-40, -90}, {-6, -30}}, {4800, {-20, -50}, {-4, -36}}};
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        for (std::size_t i = 0; i < std::size(bands); ++i) {
            SCOPED_TRACE(i);
            const auto& band = bands[i];
            song->DeselectAll();
            if (selected) slur->AddToSelection();
            Settle();
            const QPoint first = PixelOfNote(band.line, 35);
            Drag(first + band.from, first + band.to);
            ASSERT_EQ(song->GetSelectList().GetCount(), 0u) << "the band took something in";
            ExpectShownAsRefreshShows("empty_band");
        }
    }
}

// A tuplet over crotchets and one over beamed quavers, with dynamics and
// rests placed, moved and deleted beside them and beams added and taken off
// their notes: each tuplet's number and arc stand where a whole build puts
// them.
TEST_F(PageAfterEditTest, SignsPlacedBesideTupletsShowAsRefreshBuildsThem)
{
    constexpr int kTupletSelected = 32825;
    for (Tick tick = 1920; tick < 2640; tick += 120)
        AddNote({.tick = tick,
                 .pitch = 33 + static_cast<int>(tick / 120) % 4,
                 .duration = 120,
                 .stave = stave,
                 .track = track});
    Refresh();
    const auto notes = NotesFrom(*song);
    const auto from = [&](Tick tick, std::size_t count) {
        std::vector<std::shared_ptr<Note>> found;
        for (const auto& note : notes)
            if (note->GetTick() >= tick && found.size() < count) found.push_back(note);
        return found;
    };
    const auto select = [this](const std::vector<std::shared_ptr<Note>>& chosen) {
        song->DeselectAll();
        for (const auto& note : chosen) note->AddToSelection();
        Settle();
    };
    const auto crotchets = from(3840, 3);
    const auto quavers = from(1920, 3);
    const auto beamed = from(2280, 3);
    select(beamed);
    ASSERT_TRUE(frame->DispatchCommand(kBeamSelected));
    interaction.SetDialogHandler([](int, std::any& record) {
        if (auto* tuplet = dlg::RecordOf<dlg::TupletArgs>(record)) {
            tuplet->noOfNotes = "3";
            tuplet->span = "2";
            tuplet->visible = true;
        }
        return platform::Answer::Ok;
    });
    for (const auto& group : {crotchets, quavers, beamed}) {
        select(group);
        ASSERT_TRUE(frame->DispatchCommand(kTupletSelected));
        ASSERT_TRUE(group.front()->GetTripletRight()) << fmt::format("{}", fmt::join(interaction.Texts(), " | "));
    }
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
    song->DeselectAll();
    ExpectShownAsRefreshShows("tuplets_made");

    struct Sign {
        const char* palette;
        int button;
        NotePitch pitch;
    };
    const Sign signs[] = {{"Dyn.", 2906, 26}, {"Dyn.", 2900, 44}, {"Rests", 2803, 35}, {"Ornaments", 2600, 42}};
    for (const auto& group : {crotchets, quavers, beamed}) {
        for (const auto& sign : signs) {
            SCOPED_TRACE(sign.button);
            const Tick tick = group[1]->GetTick();
            const auto placed = PlaceFromPalette(sign.palette, sign.button, tick, sign.pitch, stave);
            ASSERT_TRUE(placed);
            ExpectShownAsRefreshShows("sign_beside_tuplet");
            Drag(PixelOfObject(*placed), PixelOfNote(group[2]->GetTick(), sign.pitch - 2));
            ExpectShownAsRefreshShows("sign_moved_beside_tuplet");
            UndoAndRedo("sign_moved_beside_tuplet");
            Delete(*placed);
            ExpectShownAsRefreshShows("sign_deleted_beside_tuplet");
            UndoAndRedo("sign_deleted_beside_tuplet");
        }
        // A beam added over the tuplet's notes, or the one they have taken off.
        select(group);
        if (group.front()->GetBeam()) {
            const auto beam = std::dynamic_pointer_cast<MusicObjectImpl>(group.front()->GetBeam());
            ASSERT_TRUE(beam);
            Delete(*beam);
        } else {
            ASSERT_TRUE(frame->DispatchCommand(kBeamSelected));
        }
        ExpectShownAsRefreshShows("tuplet_beam_changed");
        UndoAndRedo("tuplet_beam_changed");
    }
}

// A dense piece as sequencers write it: two parts in chords of seconds on
// every quaver, sharps among them, written as a MIDI file and opened as a
// user opens it, each part in its colour, shown zoomed in. Heads,
// accidentals and the handles of selected notes overlap all over it, so a
// part drawn in another order than a whole build draws it shows.
class DensePageAfterEditTest : public PageAfterEditTest {
protected:
    static constexpr Tick kDenseEnd = 3840;
    DensePageAfterEditTest()
    {
        const auto left = AddTrack("Left hand");
        for (Tick tick = 0; tick < kDenseEnd; tick += 120) {
            const int i = static_cast<int>(tick / 120);
            const auto p = static_cast<NotePitch>(33 + (i * 3) % 7);
            const auto sharp = [i](int every) { return i % every == 1 ? SharpOrFlat::Sharp : SharpOrFlat::None; };
            AddNote({.tick = tick, .pitch = p, .duration = 120, .stave = stave, .track = track});
            AddNote({.tick = tick,
                     .pitch = p + 1,
                     .duration = 120,
                     .stave = stave,
                     .track = track,
                     .accidental = sharp(3)});
            AddNote({.tick = tick, .pitch = p - 14, .duration = 240, .stave = bass, .track = left});
            AddNote(
                {.tick = tick, .pitch = p - 13, .duration = 240, .stave = bass, .track = left, .accidental = sharp(4)});
        }
        const auto path = folder / "dense.mid";
        EXPECT_TRUE(MidiFileWriter(&context, "test").SaveFile(song.get(), path, 0, 77, true, nullptr));
        EXPECT_TRUE(frame->Open(path, FilterList::Default));
        // Each part in a colour of its own, as a user tells them apart.
        const int colours[] = {0x00B04000, 0x000030C0, 0x00008000};
        const auto& tracks = SongOf(context)->GetTracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) tracks[i]->SetColour(colours[i % std::size(colours)]);
        context.ViewSettings().SetZoomScale(1.6, 1);
        Refresh();
    }
    void Select(const std::vector<std::shared_ptr<Note>>& notes)
    {
        SongOf(context)->DeselectAll();
        for (const auto& note : notes) note->AddToSelection();
        Settle();
    }
};

TEST_F(DensePageAfterEditTest, EachEditOfTheImportedPieceShowsAsRefreshBuildsIt)
{
    const auto notes = NotesFrom(*SongOf(context), kDenseEnd);
    ASSERT_GE(notes.size(), 60u);
    SaveShown("dense_opened");

    // Notes of the first beats moved onto the neighbouring step, into or out
    // of a second or a unison with the note beside them, selected or not.
    for (std::size_t i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        Select(i % 3 == 0 ? std::vector{notes[i]} : std::vector<std::shared_ptr<Note>>{});
        MoveTo(*notes[i], notes[i]->GetPitch() + (i % 2 == 0 ? 1 : -1));
        ExpectShownAsRefreshShows("dense_moved_" + std::to_string(i));
    }

    // A chord hidden, then shown again over its neighbours.
    const std::vector chord(notes.begin() + 40, notes.begin() + 46);
    Select(chord);
    ASSERT_TRUE(frame->DispatchCommand(kHideSelected));
    ExpectShownAsRefreshShows("dense_hidden");
    Select(chord);
    ASSERT_TRUE(frame->DispatchCommand(kShowSelected));
    ExpectShownAsRefreshShows("dense_shown");

    // A decrescendo placed under the chords.
    Click(Shown("Regions"), 3007);
    ClickOnPage(960, 25);
    ChooseTool(IMusicTool::kPointer);
    ExpectShownAsRefreshShows("dense_decrescendo");

    // A beat's chords transposed a semitone up, then beamed.
    Select(std::vector(notes.begin() + 48, notes.begin() + 56));
    interaction.SetDialogHandler([](int, std::any& record) {
        if (auto* transpose = dlg::RecordOf<dlg::TransposeArgs>(record)) transpose->semitones = "1";
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(frame->DispatchCommand(kTranspose));
    ExpectShownAsRefreshShows("dense_transposed");
    ASSERT_TRUE(frame->DispatchCommand(kBeamSelected));
    ExpectShownAsRefreshShows("dense_beamed");
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });

    // The tuplet tool's band drawn over chords, and its dialog cancelled.
    ChooseTool(kTupletTool);
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Cancel; });
    Drag(PixelOfNote(1440 - 60, 44), PixelOfNote(1680 + 60, 20));
    ChooseTool(IMusicTool::kPointer);
    interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
    ExpectShownAsRefreshShows("dense_tuplet_cancelled");
}

} // namespace
} // namespace qs
