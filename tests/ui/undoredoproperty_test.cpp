// Undo and Redo give back exactly what they took: seeded random runs of the
// menus' commands and the tools' edits (a placed note or sign, a dropped
// object, a typed lyric or text, a tie, slur, beam or tuplet drawn with its
// tool, the last edit undone and redone in the middle of the run) over the
// shipped songs, an imported MIDI file of a few thousand notes and MIDI
// files written as other programs write them (note-offs as note-ons of
// velocity 0, running status, several channels in a track, keys struck
// together on one staff position), then everything undone (the saved image
// and the exported MIDI file equal those of the song as opened, byte for
// byte) and everything redone (they equal the edited song's). With the undo
// list kept small, a trimmed list still takes back whole steps only. A
// failing run names its song, seed and commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/keysigtype.h"
#include "common/sharporflat.h"
#include "platform/outputdevicetypeof.h"
#include "platform/qt/qtclipboard.h"
#include "qscore/base/accent.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/headtype.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/context/dialogargs/preferencesargs.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/edit/quantiseargs.h"
#include "qscore/editors/edit/regionlengthargs.h"
#include "qscore/editors/edit/shiftargs.h"
#include "qscore/editors/edit/transposeargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/iclefedit.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/prototype.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/realmidifiles.h"
#include "ui/commandids.h"
#include "ui/toolfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using test::BuildFolder;
using test::kAutoLayout;
using test::kClear;
using test::kCopy;
using test::kDeleteTrack;
using test::kLyricTool;
using test::kPaste;
using test::kPasteSpecial;
using test::kRedo;
using test::kReplicate;
using test::kTextTool;
using test::kUndo;

constexpr int kMerge = 110;
constexpr int kCut = 24322;
using test::kSelectAll;
constexpr int kHideSelected = 220;
constexpr int kShowSelected = 221;
constexpr int kQuantiseCommand = 310;
using test::kTranspose;
constexpr int kShift = 316;
constexpr int kCompress = 317;
constexpr int kInsertRegion = 319;
constexpr int kDeleteRegion = 320;
// Tie, Slur, Beam and Tuplet of the selection.
using test::kBeamSelected;
using test::kSlurSelected;
using test::kTieSelected;
constexpr int kTupletSelected = 32825;
// The commands that choose the tools that draw them.
constexpr int kBeamTool = 314;
constexpr int kTieToolCommand = 315;
constexpr int kTupletTool = 333;
constexpr int kSlurTool = 355;
constexpr int kDeleteStave = 354;
constexpr int kAddBassStave = 358;
constexpr int kAddTrack = 363;
constexpr int kSpace = 32794;
constexpr int kUserPreferences = 511;

// The note tool's click, the pointer's drop and what the lyric and text
// tools store, which no menu entry runs.
constexpr int kPlace = -1;
constexpr int kMove = -2;
constexpr int kLyric = -3;
constexpr int kText = -4;
// Merge and Paste of another song, with its own texts and settings.
constexpr int kMergeOther = -5;
constexpr int kPasteOther = -6;
// A copy of one of the song's signs placed at the start, as its palette places it.
constexpr int kSignAtStart = -7;
// One object dropped onto another stave.
constexpr int kMoveToStave = -8;
// Insert and Delete Region on the current stave alone.
constexpr int kInsertRegionOneStave = -9;
constexpr int kDeleteRegionOneStave = -10;
// Auto Layout beaming alone, then Clear of what is selected after it.
constexpr int kAutoBeamThenClear = -11;
// An End of Song mark placed at a bar.
constexpr int kEndOfSong = -12;
// A controller placed at one tick on every stave.
constexpr int kEventsOnEveryStave = -13;
// Undo of the edit just made, which gives back the song before it, and Redo.
constexpr int kUndoRedoLast = -14;
// A connector drawn with its tool from one note to a later one, or a band
// drawn around notes, with the real gesture: the tool's command is the id.
constexpr int kGestureFirst = 1000;

constexpr int kCommandsPerRun = 6;
// The length of a run in a window kept over many runs.
constexpr int kLongRun = 24;
constexpr int kBigFileNotes = 3000;
constexpr Tick kBar = 960;
constexpr Tick kBeat = 240;

struct Command {
    const char* name;
    int id;
};

// Each edit the runs draw from; Copy comes before Paste within the step.
const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands{{"hide", kHideSelected},
                                               {"show", kShowSelected},
                                               {"clear", kClear},
                                               {"cut", kCut},
                                               {"tie selected", kTieSelected},
                                               {"slur selected", kSlurSelected},
                                               {"beam selected", kBeamSelected},
                                               {"tuplet selected", kTupletSelected},
                                               {"tie tool", kGestureFirst + kTieToolCommand},
                                               {"slur tool", kGestureFirst + kSlurTool},
                                               {"beam tool", kGestureFirst + kBeamTool},
                                               {"tuplet tool", kGestureFirst + kTupletTool},
                                               {"transpose", kTranspose},
                                               {"quantise", kQuantiseCommand},
                                               {"compress", kCompress},
                                               {"shift", kShift},
                                               {"insert region", kInsertRegion},
                                               {"delete region", kDeleteRegion},
                                               {"merge", kMerge},
                                               {"paste", kPaste},
                                               {"paste special", kPasteSpecial},
                                               {"replicate", kReplicate},
                                               {"auto layout", kAutoLayout},
                                               {"place", kPlace},
                                               {"move", kMove},
                                               {"lyric", kLyric},
                                               {"text", kText},
                                               {"delete track", kDeleteTrack},
                                               {"delete stave", kDeleteStave},
                                               {"add track", kAddTrack},
                                               {"add stave", kAddBassStave},
                                               {"merge other", kMergeOther},
                                               {"paste other", kPasteOther},
                                               {"sign at start", kSignAtStart},
                                               {"move to stave", kMoveToStave},
                                               {"insert region one stave", kInsertRegionOneStave},
                                               {"delete region one stave", kDeleteRegionOneStave},
                                               {"auto beam then clear", kAutoBeamThenClear},
                                               {"end of song", kEndOfSong},
                                               {"events on every stave", kEventsOnEveryStave},
                                               {"undo and redo the last", kUndoRedoLast}};
    return commands;
}

std::vector<fs::path> ShippedSongFiles()
{
    return {BuildFolder() / "templates" / "qs.qsw", BuildFolder() / "templates" / "Piano.qsw",
            BuildFolder() / "music" / "C major scale.qsw", BuildFolder() / "music" / "Waltz for two.qsw"};
}

class UndoRedoPropertyTest : public test::ToolFixture {
protected:
    using Bytes = std::optional<std::vector<std::uint8_t>>;

    [[nodiscard]] Bytes Saved()
    {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(SongOf(context).get(), 0, io::songformat::kNewestRevision, true, nullptr);
    }

    // The song as the MIDI writer exports it.
    [[nodiscard]] std::string Exported()
    {
        const auto path = folder / "exported.mid";
        if (!MidiFileWriter(&context, "test").SaveFile(SongOf(context).get(), path, 0, 77, true, nullptr)) return {};
        return test::ReadFileBytes(path);
    }

    // Players' music as sequencers write it: velocity-0 note-offs in running
    // status among plain ones, several channels in a track with chords and
    // unisons, formats 0 and 1 in turn, flat keys, and a drum track whose
    // keys 37 and 38 strike together on one staff position.
    static test::ForeignMidiOptions ForeignOptions(unsigned seed)
    {
        return {.format = seed % 2 == 0 ? 0 : 1,
                .mixedNoteOffsInRunningStatus = true,
                .severalChannels = true,
                .flatKeys = true,
                .drumsStruckTogether = true};
    }

    // The MIDI files written as other programs write them.
    std::vector<fs::path> MakeForeignMidiFiles()
    {
        std::vector<fs::path> files;
        // Seeds whose files have divisions of 96, 256, 480 and 960.
        for (unsigned seed = 3; seed <= 6; ++seed) {
            files.push_back(folder / ("foreign" + std::to_string(seed) + ".mid"));
            test::WriteFileBytes(files.back(), test::MakeForeignMidiFile(seed, ForeignOptions(seed)).bytes);
        }
        return files;
    }

    // The foreign files again, with a plectrum's notes struck again while
    // they sound; seeds 3 up to the last given.
    std::vector<fs::path> MakePlectrumMidiFiles(unsigned lastSeed)
    {
        std::vector<fs::path> files;
        for (unsigned seed = 3; seed <= lastSeed; ++seed) {
            auto options = ForeignOptions(seed);
            options.restrikesWithOneNoteOff = true;
            files.push_back(folder / ("plectrum" + std::to_string(seed) + ".mid"));
            test::WriteFileBytes(files.back(), test::MakeForeignMidiFile(seed, options).bytes);
        }
        return files;
    }

    // Undo of the last edit gives back the song before it, Redo the song after it.
    void UndoAndRedoLast()
    {
        if (lastBefore == lastAfter) return;
        frame->DispatchCommand(kUndo);
        QApplication::processEvents();
        if (Saved() != lastBefore) ADD_FAILURE() << "undo of the last edit, " << undoManager.GetUndo().GetRedoCaption();
        frame->DispatchCommand(kRedo);
        QApplication::processEvents();
        if (Saved() != lastAfter) ADD_FAILURE() << "redo of the last edit";
    }

    // The song's lists in order, to show where two saved images part.
    std::string Described()
    {
        std::string text;
        const auto current = SongOf(context);
        for (const ObjectList* list : {&current->GetNoteList(), &current->GetExtrasList(), &current->GetGlobalList(),
                                       &current->GetKeySigList()}) {
            for (const auto& [key, object] : *list) {
                const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
                text += std::to_string(static_cast<int>(object->GetObjectType())) + "@" + std::to_string(key) + " id" +
                        std::to_string(object->GetId()) + (view && !view->IsVisible() ? " hidden" : "") + "\n";
            }
            text += "--\n";
        }
        return text;
    }

    // Where Merge and Paste land, where a region starts, and the stave
    // "Current Stave" and Delete Stave act on.
    void SetPosition(Tick tick, std::mt19937& random)
    {
        auto& state = context.Ports().GetStateFactory()->GetState();
        state.marker.tick = tick;
        state.current.tick = tick;
        const auto& staves = SongOf(context)->GetStaves();
        state.current.stave = staves.empty() ? nullptr : staves[random() % staves.size()];
    }

    // A song of another name, texts and settings, written as a file to merge
    // and held as a clipboard image to paste.
    void MakeOtherSong()
    {
        ASSERT_TRUE(frame->Open(ShippedSongFiles().back(), FilterList::Default));
        context.SongTexts().SetSongTitle("Another tune");
        context.SongTexts().SetComposer("Somebody else");
        context.SongTexts().SetCopyright("Theirs");
        context.PageGeometry().SetLineGap(context.PageGeometry().GetLineGap() + 2);
        otherSong = folder / "other.qsw";
        ASSERT_TRUE(io::QS2FileWriter(&context, "test")
                        .SaveFile(SongOf(context).get(), otherSong, 0, io::songformat::kNewestRevision, true, nullptr));
        otherImage = Saved();
        ASSERT_TRUE(otherImage);
    }

    // A MIDI file of a few thousand notes on two staves, imported as a user opens it.
    fs::path MakeBigMidiFile()
    {
        const auto lower = AddStave("Lower", 1, ClefType::Bass);
        const auto left = AddTrack("Left hand");
        for (int i = 0; i < kBigFileNotes; ++i) {
            const bool low = i % 2 == 1;
            AddNote({.tick = (i / 2) * kBeat,
                     .pitch = (low ? 10 : 30) + i % 9,
                     .duration = kBeat * (1 + i % 3 / 2),
                     .stave = low ? lower : stave,
                     .track = low ? left : track});
        }
        const auto path = folder / "big.mid";
        EXPECT_TRUE(MidiFileWriter(&context, "test").SaveFile(song.get(), path, 0, 77, true, nullptr));
        return path;
    }

    // Every score object of the song, in list order.
    std::vector<std::shared_ptr<ISelectable>> Selectables()
    {
        std::vector<std::shared_ptr<ISelectable>> all;
        const auto current = SongOf(context);
        for (const ObjectList* list : {&current->GetNoteList(), &current->GetExtrasList(), &current->GetGlobalList(),
                                       &current->GetKeySigList()}) {
            for (const auto& [key, object] : *list) {
                if (auto selectable =
                        std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)))
                    all.push_back(std::move(selectable));
            }
        }
        return all;
    }

    // All, nothing, or a random run of the song's objects.
    void SelectSome(std::mt19937& random)
    {
        auto& selection = SongOf(context)->GetSelectList();
        selection.Clear();
        const int choice = static_cast<int>(random() % 3);
        if (choice == 0) {
            frame->DispatchCommand(kSelectAll);
            return;
        }
        const auto all = Selectables();
        if (all.empty()) return;
        const std::size_t from = random() % all.size();
        const std::size_t count = 1 + random() % 8;
        for (std::size_t i = from; i < all.size() && i < from + count; ++i) selection.AddObject(all[i]);
    }

    // Fills the dialogs the commands open with the run's own choices.
    void AnswerDialogs(std::mt19937& random)
    {
        interaction.SetDialogHandler([this, &random](int, std::any& record) {
            const auto pick = [&random](int low, int high) {
                return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
            };
            if (auto* transpose = dlg::RecordOf<dlg::TransposeArgs>(record)) {
                transpose->semitones = std::to_string(pick(-5, 5));
                transpose->scaleType = pick(0, 1);
                transpose->transposeKeySignatures = pick(0, 1) == 1;
            } else if (auto* shift = dlg::RecordOf<dlg::ShiftArgs>(record)) {
                shift->bars = std::to_string(pick(-1, 2));
                shift->beats = std::to_string(pick(0, 3));
            } else if (auto* region = dlg::RecordOf<dlg::RegionLengthArgs>(record)) {
                region->length = std::to_string(pick(0, 1)) + ":" + std::to_string(pick(0, 3)) + ":0";
                region->staves = oneStave ? 0 : 1;
            } else if (auto* compress = dlg::RecordOf<data::CompressArgs>(record)) {
                compress->beatPercent = pick(50, 200);
                compress->pitchPercent = pick(50, 150);
            } else if (auto* preferences = dlg::RecordOf<data::PreferencesArgs>(record)) {
                preferences->maxUndoListSize = undoLimit;
            } else if (auto* layout = dlg::RecordOf<dlg::AutoLayoutArgs>(record)) {
                for (bool* step : {&layout->ConcatenateNotes, &layout->AudioQuantise, &layout->VisualQuantise,
                                   &layout->AutoResolution, &layout->AutoSplit, &layout->AutoRest, &layout->AutoOrient,
                                   &layout->AutoFlip, &layout->AutoAccident, &layout->AutoBeam})
                    *step = !autoBeamOnly && pick(0, 1) == 1;
                layout->AutoBeam = layout->AutoBeam || autoBeamOnly;
                layout->DotsOrTiesIndex = pick(0, 1);
                layout->StaccatoIndex = pick(0, 2);
            }
            return platform::Answer::Ok;
        });
    }

    // A copy of the object filed at the tick on the stave, as the note tool
    // files a palette's object; whether it was filed.
    bool FileAt(const MusicObjectImpl& object, Tick tick, const std::shared_ptr<Stave>& onto, NotePitch pitch = 35)
    {
        const auto current = SongOf(context);
        auto track = current->GetCurrentTrack().lock();
        if (!track && !current->GetTracks().empty()) track = current->GetTracks().front();
        return FileCopyAt(object, FilingPlace{.tick = tick, .track = track, .stave = onto, .pitch = pitch}) != nullptr;
    }

    // A palette's note filed a beat or two after one of the song's objects,
    // on its stave, as the note tool files what the palette offers: a fresh
    // object, which takes an id of its own when it is filed, on the current
    // track. Whether it was filed.
    bool Place(std::mt19937& random)
    {
        const auto all = Selectables();
        if (all.empty()) return false;
        const auto* near = dynamic_cast<const MusicObjectImpl*>(all[random() % all.size()].get());
        if (near == nullptr || !near->GetStave()) return false;
        constexpr std::array<Tick, 4> kLengths{kBeat / 2, kBeat, kBeat * 3 / 2, kBeat * 2};
        constexpr std::array<SharpOrFlat, 4> kSigns{SharpOrFlat::None, SharpOrFlat::Sharp, SharpOrFlat::Flat,
                                                    SharpOrFlat::Natural};
        const auto note =
            objectfactory::MakeNote(PrototypeServices(context), kLengths[random() % kLengths.size()], 0, false,
                                    HeadType::Normal, Accent::None, kSigns[random() % kSigns.size()], 0);
        return FileAt(*note, near->GetTick() + kBeat * static_cast<Tick>(1 + random() % 2), near->GetStave(),
                      static_cast<NotePitch>(20 + random() % 30));
    }

    // A palette's clef, key or time signature or tempo placed at the start of
    // one of the song's staves, at a pitch of the mouse's, where it takes
    // over the one of its kind. Whether it was filed.
    bool PlaceSignAtStart(std::mt19937& random)
    {
        const auto& staves = SongOf(context)->GetStaves();
        if (staves.empty()) return false;
        const auto& onto = staves[random() % staves.size()];
        const auto services = PrototypeServices(context);
        std::shared_ptr<MusicObjectImpl> sign;
        switch (random() % 4) {
        case 0:
            sign = markingfactory::MakeClef(services, random() % 2 == 0 ? ClefType::Treble : ClefType::Bass, 100);
            break;
        case 1:
            sign = markingfactory::MakeKeySig(services, static_cast<KeySigType>(1 + random() % 15));
            break;
        case 2:
            sign = markingfactory::MakeTimeSig(services, random() % 2 == 0 ? 3 : 6, random() % 2 == 0 ? 4 : 8, false);
            break;
        default:
            sign = markingfactory::MakeTempo(services, 60 + static_cast<int>(random() % 120));
            break;
        }
        return FileAt(*sign, 0, onto, static_cast<NotePitch>(20 + random() % 30));
    }

    // One object dropped a beat later and a step higher, on its own stave or
    // another, as the pointer drops it.
    void Move(std::mt19937& random, bool toAnotherStave)
    {
        const auto all = Selectables();
        if (all.empty()) return;
        auto* object = dynamic_cast<MusicObjectImpl*>(all[random() % all.size()].get());
        if (object == nullptr || !object->GetStave()) return;
        const Tick tick = object->GetTick() + kBeat;
        auto onto = object->GetStave();
        if (const auto& staves = SongOf(context)->GetStaves(); toAnotherStave && !staves.empty())
            onto = staves[random() % staves.size()];
        // The pointer does not drop a stave's first clef elsewhere.
        if (const auto* clef = KindEditOf<IClefEdit>(*object); clef != nullptr && !clef->MayMoveTo(tick, onto)) return;
        IMusicObjectEdit& edit = EditOf(*object);
        if (edit.StartOperation("Move")) edit.MoveTo(tick, object->GetPitch() + 1, onto);
    }

    // Typed as a user types with the lyric or text tool: the insertion marker
    // below a stave at one of the song's objects, Space to start there, the
    // words into the status bar's edit box (Tab between syllables) and Enter.
    void Type(std::mt19937& random, int tool)
    {
        const auto all = Selectables();
        if (all.empty()) return;
        const auto* object = dynamic_cast<const MusicObjectImpl*>(all[random() % all.size()].get());
        if (object == nullptr || !object->GetStave()) return;
        auto& page = frame->GetWorkWindow().GetPageWindow();
        const NotePitch belowStave = PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, 27);
        std::optional<geom::Point<int>> at;
        page.DrawOnPage([&](platform::Dc& dc) {
            const auto position = LayoutOf(context)->CalcPosition(platform::OutputDeviceTypeOf(dc), object->GetTick(),
                                                                  belowStave, object->GetStave(), false);
            if (position) at = *position;
        });
        if (!at) return;
        page.SetMarkerAtPoint(*at, object->GetStave());
        // The mouse rests over the marker's stave, where the lyric tool puts its syllable.
        context.Ports().GetStateFactory()->GetState().current.stave = object->GetStave();
        context.Ports().SetCurrentTool(tool);
        frame->DispatchCommand(kSpace);
        auto& box = frame->GetStatusWindow().GetEdit();
        const unsigned words = 1 + random() % 2;
        for (unsigned i = 0; i < words; ++i) {
            if (i > 0) QTest::keyClick(&box, Qt::Key_Tab);
            QTest::keyClicks(&box, i == 0 ? "la" : "lo");
        }
        QTest::keyClick(&box, Qt::Key_Return);
        // Every stave of the shipped songs has a clef and an open track to take the words.
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), tool == kLyricTool ? "Add Lyric" : "Add Text");
        context.Ports().SetCurrentTool(IMusicTool::kPointer);
    }

    // The notes whose parts the page shows, by tick, each once.
    std::vector<std::shared_ptr<MusicObjectImpl>> ShownNotes()
    {
        std::vector<std::shared_ptr<MusicObjectImpl>> notes;
        std::set<const IPartOwner*> seen;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            auto owner = part ? std::dynamic_pointer_cast<MusicObjectImpl>(part->GetMusicObject()) : nullptr;
            if (owner && owner->IsNote() && owner->GetStave() && seen.insert(owner.get()).second)
                notes.push_back(std::move(owner));
        }
        std::ranges::stable_sort(notes, {}, [](const auto& note) { return note->GetTick(); });
        return notes;
    }

    // Notes one after another on one stave of the page, as a hand selects
    // what it ties, slurs, beams or makes a tuplet of.
    void SelectNotesInARow(std::mt19937& random, std::size_t count)
    {
        Settle();
        const auto notes = ShownNotes();
        if (notes.empty()) return;
        auto& selection = SongOf(context)->GetSelectList();
        selection.Clear();
        const auto& first = notes[random() % notes.size()];
        std::size_t taken = 0;
        for (const auto& note : notes) {
            if (taken == count) break;
            if (note->GetStave() != first->GetStave() || note->GetTick() < first->GetTick()) continue;
            selection.AddObject(note);
            ++taken;
        }
    }

    // The tool the command chooses, used as a hand uses it: a tie, slur or
    // beam drawn from a note to a later one of its stave, a beam's or a
    // tuplet's band drawn around them.
    void DrawWithTool(std::mt19937& random, int toolCommand)
    {
        Settle();
        const auto notes = ShownNotes();
        if (notes.size() < 2) return;
        const auto& first = notes[random() % (notes.size() - 1)];
        std::vector<std::shared_ptr<MusicObjectImpl>> later;
        for (const auto& note : notes) {
            if (note->GetStave() == first->GetStave() && note->GetTick() > first->GetTick()) later.push_back(note);
        }
        if (later.empty()) return;
        const auto& last = later[std::min<std::size_t>(later.size() - 1, random() % 3)];
        frame->DispatchCommand(toolCommand);
        if (toolCommand == kTupletTool || (toolCommand == kBeamTool && random() % 2 == 0)) {
            const Tick margin = kBeat / 4;
            const NotePitch top = std::max(first->GetPitch(), last->GetPitch()) + 6;
            const NotePitch bottom = std::min(first->GetPitch(), last->GetPitch()) - 6;
            Drag(PixelOfNote(first->GetTick() - margin, top, first->GetStave()),
                 PixelOfNote(last->GetTick() + margin, bottom, first->GetStave()));
        } else {
            Drag(PixelOfObject(*first), PixelOfObject(*last));
        }
        ChooseTool(IMusicTool::kPointer);
    }

    // An End of Song mark at one of the first bars, on a stave of the song's.
    void PlaceEndOfSong(std::mt19937& random)
    {
        const auto& staves = SongOf(context)->GetStaves();
        if (staves.empty()) return;
        const auto mark = markingfactory::MakeBarMark(PrototypeServices(context), ObjectType::EndOfSong);
        (void)FileAt(*mark, kBar * static_cast<Tick>(random() % 6), staves[random() % staves.size()]);
    }

    // A controller at one tick on every stave, as its palette places it on each.
    void PlaceEventsOnEveryStave(std::mt19937& random)
    {
        const auto event = objectfactory::MakeEvent(PrototypeServices(context), ObjectType::Event, 0xB0);
        const Tick tick = kBeat * static_cast<Tick>(random() % 12);
        const auto staves = SongOf(context)->GetStaves();
        for (const auto& onto : staves) (void)FileAt(*event, tick, onto);
    }

    // Auto Layout that only beams, then Clear of another selection.
    void AutoBeamThenClear(std::mt19937& random)
    {
        autoBeamOnly = true;
        frame->DispatchCommand(kAutoLayout);
        autoBeamOnly = false;
        QApplication::processEvents();
        // Undo of the last edit takes back the Clear, not the beams.
        lastStepFrom = Saved();
        SelectSome(random);
        frame->DispatchCommand(kClear);
    }

    // One command of the run, with its selection and position drawn at random.
    std::string RunOne(std::mt19937& random, const fs::path& song)
    {
        const Command& command = Commands()[random() % Commands().size()];
        SelectSome(random);
        if (command.id == kTieSelected || command.id == kSlurSelected || command.id == kBeamSelected)
            SelectNotesInARow(random, 2 + random() % 3);
        if (command.id == kTupletSelected) SelectNotesInARow(random, 3);
        SetPosition(kBar * static_cast<Tick>(random() % 4), random);
        const auto current = SongOf(context);
        // The song keeps a track and a stave for the lyrics and texts typed after.
        if ((command.id == kDeleteTrack && current->GetTracks().size() < 2) ||
            (command.id == kDeleteStave && current->GetStaves().size() < 2))
            return std::string(command.name) + " (kept the last)";
        if (command.id == kMerge) interaction.QueuePath(song);
        if (command.id == kMergeOther) interaction.QueuePath(otherSong);
        if (command.id == kPaste || command.id == kPasteSpecial) frame->DispatchCommand(kCopy);
        if (command.id == kPasteOther) clipboard.SetData({{"application/x-qsw", *otherImage}});
        if (command.id == kPlace || command.id == kSignAtStart) {
            // A note filed reaches the saved image, so that Undo has something
            // to take back. A sign may take over one just like it and change nothing.
            const Bytes before = Saved();
            if (command.id == kSignAtStart) {
                (void)PlaceSignAtStart(random);
            } else if (Place(random)) {
                EXPECT_NE(Saved(), before) << "the placed note is not in the saved song";
            }
        } else if (command.id == kMove || command.id == kMoveToStave) {
            Move(random, command.id == kMoveToStave);
        } else if (command.id == kLyric || command.id == kText) {
            Type(random, command.id == kLyric ? kLyricTool : kTextTool);
        } else if (command.id > kGestureFirst) {
            DrawWithTool(random, command.id - kGestureFirst);
        } else if (command.id == kEndOfSong) {
            PlaceEndOfSong(random);
        } else if (command.id == kEventsOnEveryStave) {
            PlaceEventsOnEveryStave(random);
        } else if (command.id == kAutoBeamThenClear) {
            AutoBeamThenClear(random);
        } else if (command.id == kUndoRedoLast) {
            UndoAndRedoLast();
        } else if (command.id == kInsertRegionOneStave || command.id == kDeleteRegionOneStave) {
            oneStave = true;
            frame->DispatchCommand(command.id == kInsertRegionOneStave ? kInsertRegion : kDeleteRegion);
            oneStave = false;
        } else {
            frame->DispatchCommand(command.id == kMergeOther   ? kMerge
                                   : command.id == kPasteOther ? kPaste
                                                               : command.id);
        }
        QApplication::processEvents();
        return command.name;
    }

    // The run's commands one after another, each named in what is done, the
    // song before and after the last edit kept for Undo and Redo of it.
    void RunCommands(std::mt19937& random, const fs::path& file, int commands, std::string& done)
    {
        for (int i = 0; i < commands; ++i) {
            Bytes before = Saved();
            SCOPED_TRACE(done);
            const std::string name = RunOne(random, file);
            done += name + ", ";
            // Undo and Redo of the last edit leave it the last.
            if (name == "undo and redo the last") continue;
            lastBefore = lastStepFrom ? std::move(lastStepFrom) : std::move(before);
            lastStepFrom.reset();
            lastAfter = Saved();
        }
    }

    // Every run of the seeds over the file: the edits, then Undo and Redo of
    // all of them. Laid out first, the file is as a musician has it who lays
    // an imported file out before editing it; that step is taken back too.
    void RunSeeds(const fs::path& file, std::initializer_list<unsigned> seeds, int commands = kCommandsPerRun,
                  bool layOutFirst = false)
    {
        ASSERT_TRUE(fs::exists(file)) << file;
        for (const unsigned seed : seeds) {
            undoManager.ResetOperation();
            ASSERT_TRUE(frame->Open(file, FilterList::Default));
            std::mt19937 random(seed);
            AnswerDialogs(random);
            const Bytes opened = Saved();
            const std::string openedText = Described();
            const std::string openedMidi = Exported();
            std::string done;
            SCOPED_TRACE(file.filename().string() + " seed " + std::to_string(seed));
            lastBefore = lastAfter = opened;
            if (layOutFirst) {
                frame->DispatchCommand(kSelectAll);
                frame->DispatchCommand(kAutoLayout);
                QApplication::processEvents();
                done += "auto layout of everything, ";
                lastAfter = Saved();
            }
            RunCommands(random, file, commands, done);
            SCOPED_TRACE(done);
            const Bytes edited = Saved();
            const std::string editedText = Described();
            const std::string editedMidi = Exported();
            ReplayAll(kUndo);
            if (Saved() != opened) {
                EXPECT_EQ(Described(), openedText) << "undo";
                ADD_FAILURE() << "undo bytes";
            }
            if (Exported() != openedMidi) ADD_FAILURE() << "undo: the exported MIDI file differs";
            ReplayAll(kRedo);
            if (Saved() != edited) {
                EXPECT_EQ(Described(), editedText) << "redo";
                ADD_FAILURE() << "redo bytes";
            }
            if (Exported() != editedMidi) ADD_FAILURE() << "redo: the exported MIDI file differs";
            interaction.SetDialogHandler({});
        }
    }

    // Undo, one step after another, until the song is the one given, or
    // nothing is left to undo.
    void UndoBackTo(const Bytes& song)
    {
        const IUndo& undo = undoManager.GetUndo();
        for (int was = -1; Saved() != song && undo.GetUndoCount() != was;) {
            was = undo.GetUndoCount();
            frame->DispatchCommand(kUndo);
        }
    }

    // One window over the file, opened once and laid out as a musician lays
    // an import out, and run after run of edits in it, each taken back by
    // Undo to the song before it, then given again by Redo, so that each run
    // starts where the earlier ones left the window, its song, its undo list,
    // clipboard and tools. At the end everything is undone to the file as it
    // was laid out. The undo list keeps every step: the user's limit on it
    // would cut the oldest ones of a window kept this long.
    void RunSequencesInOneWindow(const fs::path& file, const std::vector<unsigned>& seeds, int commands)
    {
        ASSERT_TRUE(fs::exists(file)) << file;
        SCOPED_TRACE(file.filename().string());
        undoManager.ResetOperation();
        ASSERT_TRUE(frame->Open(file, FilterList::Default));
        undoManager.GetUndo().SetLimit(-1);
        // The dialogs are answered from one generator, seeded anew for each run.
        std::mt19937 random(0);
        AnswerDialogs(random);
        frame->DispatchCommand(kSelectAll);
        frame->DispatchCommand(kAutoLayout);
        QApplication::processEvents();
        const Bytes laidOut = Saved();
        std::string done;
        for (const unsigned seed : seeds) {
            random.seed(seed);
            const Bytes before = Saved();
            const std::string beforeText = Described();
            done += "seed " + std::to_string(seed) + ": ";
            lastBefore = lastAfter = before;
            RunCommands(random, file, commands, done);
            SCOPED_TRACE(done);
            const Bytes edited = Saved();
            UndoBackTo(before);
            if (Saved() != before) {
                ADD_FAILURE() << "undo of the run gives another song: " << SongSize() << "; "
                              << FirstDifference(beforeText, Described());
                return;
            }
            ReplayAll(kRedo);
            if (Saved() != edited) {
                ADD_FAILURE() << "redo of the run gives another song: " << SongSize();
                return;
            }
            done += "| ";
        }
        SCOPED_TRACE(done);
        UndoBackTo(laidOut);
        EXPECT_TRUE(Saved() == laidOut) << "undo of every run gives another song: " << SongSize();
        interaction.SetDialogHandler({});
    }

    // The songs the command's Undo steps stop at, one after another back to
    // the song before it, then Redo of them all: a command may make more
    // than one step (a sign placed on every stave).
    void KeepStepSongs(const Bytes& before, std::set<std::vector<std::uint8_t>>& songs)
    {
        // More than any command here makes; a change kept out of the steps
        // would otherwise have the whole list undone after every command.
        constexpr int kMostStepsOfACommand = 16;
        const Bytes after = Saved();
        songs.insert(*after);
        if (after == before) return;
        const IUndo& undo = undoManager.GetUndo();
        int undone = 0;
        for (int was = -1; Saved() != before && undo.GetUndoCount() != was && undone < kMostStepsOfACommand; ++undone) {
            was = undo.GetUndoCount();
            frame->DispatchCommand(kUndo);
            songs.insert(*Saved());
        }
        for (int i = 0; i < undone; ++i) frame->DispatchCommand(kRedo);
        EXPECT_TRUE(Saved() == after) << "redo of the command's steps";
    }

    // One window over the file with the undo list's size set small in User
    // Preferences, run after run of edits, so that the list is trimmed again
    // and again: each Undo then stops at a song one of the steps left, until
    // Undo is no longer offered, and Redo gives the edits back.
    void RunSequencesWithUndoLimit(const fs::path& file, const std::vector<unsigned>& seeds, int limit)
    {
        ASSERT_TRUE(fs::exists(file)) << file;
        SCOPED_TRACE(file.filename().string() + ", undo list size " + std::to_string(limit));
        undoManager.ResetOperation();
        ASSERT_TRUE(frame->Open(file, FilterList::Default));
        std::mt19937 random(0);
        AnswerDialogs(random);
        undoLimit = limit;
        frame->DispatchCommand(kUserPreferences);
        ASSERT_EQ(undoManager.GetUndo().GetLimit(), limit);
        std::set<std::vector<std::uint8_t>> songs{*Saved()};
        const Bytes opened = Saved();
        frame->DispatchCommand(kSelectAll);
        frame->DispatchCommand(kAutoLayout);
        QApplication::processEvents();
        songs.insert(*Saved());
        std::string done;
        for (const unsigned seed : seeds) {
            random.seed(seed);
            done += "seed " + std::to_string(seed) + ": ";
            for (int i = 0; i < kLongRun; ++i) {
                const Bytes before = Saved();
                done += RunOne(random, file) + ", ";
                lastStepFrom.reset();
                KeepStepSongs(before, songs);
            }
        }
        SCOPED_TRACE(done);
        const IUndo& undo = undoManager.GetUndo();
        const Bytes edited = Saved();
        while (undo.CanUndo()) {
            const int was = undo.GetUndoCount();
            frame->DispatchCommand(kUndo);
            ASSERT_NE(undo.GetUndoCount(), was) << "Undo is offered and takes nothing back";
            ASSERT_TRUE(songs.contains(*Saved())) << "an Undo stops at a song no step left: " << SongSize();
        }
        const Bytes undone = Saved();
        EXPECT_TRUE(undone != opened) << "the list was never trimmed";
        ReplayAll(kRedo);
        EXPECT_TRUE(Saved() == edited) << "redo of everything kept";
        ReplayAll(kUndo);
        EXPECT_TRUE(Saved() == undone) << "undo of everything kept, again";
        interaction.SetDialogHandler({});
    }

    // The first line of the song's lists that two descriptions of it part at.
    static std::string FirstDifference(const std::string& expected, const std::string& found)
    {
        std::istringstream a(expected);
        std::istringstream b(found);
        std::string left;
        std::string right;
        for (int line = 1;; ++line) {
            const bool more = static_cast<bool>(std::getline(a, left));
            const bool moreFound = static_cast<bool>(std::getline(b, right));
            if (!more && !moreFound) return "the lists agree";
            if (!more || !moreFound || left != right)
                return "line " + std::to_string(line) + " was \"" + (more ? left : "") + "\", is \"" +
                       (moreFound ? right : "") + "\"";
        }
    }

    // How many objects the song's lists hold, to tell two songs apart briefly.
    std::string SongSize()
    {
        const auto current = SongOf(context);
        return std::to_string(current->GetNoteList().size()) + " in the note list, " +
               std::to_string(current->GetExtrasList().size()) + " extras, " +
               std::to_string(current->GetGlobalList().size()) + " global, " +
               std::to_string(current->GetKeySigList().size()) + " key signatures";
    }

    platform::qt::QtClipboard clipboard;
    // What the dialogs are answered with for the command under way.
    bool oneStave = false;
    bool autoBeamOnly = false;
    // The undo list size User Preferences is confirmed with.
    int undoLimit{};
    fs::path otherSong;
    Bytes otherImage;
    // The song before and after the run's last edit but Undo and Redo of it.
    Bytes lastBefore;
    // The song before the last step of a command that makes two.
    Bytes lastStepFrom;
    Bytes lastAfter;

    // Until the list is used up, or a step that does not replay.
    void ReplayAll(int command)
    {
        const IUndo& undo = undoManager.GetUndo();
        const auto left = [&] { return command == kUndo ? undo.GetUndoCount() : undo.GetRedoCount(); };
        for (int before = -1; left() != before;) {
            before = left();
            frame->DispatchCommand(command);
        }
    }
};

TEST_F(UndoRedoPropertyTest, UndoingEverythingGivesBackTheSongAndRedoingItGivesBackTheEdits)
{
    const auto bigFile = MakeBigMidiFile();
    MakeOtherSong();
    for (const auto& file : ShippedSongFiles())
        RunSeeds(file, {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U, 9U, 10U, 11U, 12U, 13U, 14U, 15U, 16U});
    // A real-size song: a few runs keep the time modest.
    RunSeeds(bigFile, {1U, 2U});
    for (const auto& file : MakeForeignMidiFiles()) RunSeeds(file, {1U, 2U, 3U, 4U, 5U, 6U});
}

// Long runs in one window, one after another, on imported files laid out
// before they are edited: what earlier runs left behind in the window (the
// clipboard, the tools, the page) must not keep a later run's Undo from
// giving its song back.
TEST_F(UndoRedoPropertyTest, LongRunsInOneWindowOnLaidOutImportsAreTakenBackWhole)
{
    MakeOtherSong();
    for (const auto& file : MakeForeignMidiFiles()) RunSeeds(file, {21U, 22U, 23U}, 24, true);
}

// One window kept over many runs on imported files laid out as they are
// opened: MIDI files written as other programs write them, with a plectrum's
// notes struck again while they sound, and a few real ones. Each run is
// undone to the song before it and redone; at the end all of them are undone.
TEST_F(UndoRedoPropertyTest, ManyRunsInOneWindowAreEachTakenBackToTheSongBefore)
{
    MakeOtherSong();
    auto files = MakePlectrumMidiFiles(6);
    const auto real = test::RealMidiFiles();
    for (std::size_t i = 0; i < real.size(); i += std::max<std::size_t>(1, real.size() / 4)) files.push_back(real[i]);
    for (const auto& file : files) RunSequencesInOneWindow(file, {31U, 32U, 33U, 34U, 35U, 36U}, kLongRun);
}

// Notes struck together at one staff position (a drum's keys 37 and 38, a
// unison on two channels) come back in their order among those of their
// tick: after Auto Layout, Auto Layout again with other options, and
// Compress/Expand, Undo gives back the song and the MIDI file it exports.
TEST_F(UndoRedoPropertyTest, UndoPutsNotesOfOneTickBackInTheirOrder)
{
    for (const auto& file : MakeForeignMidiFiles()) {
        SCOPED_TRACE(file.filename().string());
        // The song before is left as it is: Open asks nothing.
        undoManager.ResetOperation();
        ASSERT_TRUE(frame->Open(file, FilterList::Default));
        std::mt19937 random(7);
        AnswerDialogs(random);
        const auto layOut = [this] {
            frame->DispatchCommand(kSelectAll);
            frame->DispatchCommand(kAutoLayout);
            QApplication::processEvents();
        };
        layOut();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const Bytes before = Saved();
            const std::string beforeText = Described();
            const std::string beforeMidi = Exported();
            if (i % 2 == 0) {
                layOut();
            } else {
                frame->DispatchCommand(kSelectAll);
                frame->DispatchCommand(kCompress);
            }
            // An edit that changed nothing leaves no step to take back.
            if (Saved() == before) continue;
            ASSERT_TRUE(frame->DispatchCommand(kUndo));
            if (Saved() != before) {
                EXPECT_EQ(Described(), beforeText);
                ADD_FAILURE() << "undo bytes";
            }
            EXPECT_TRUE(Exported() == beforeMidi) << "the exported MIDI file differs";
            ASSERT_TRUE(frame->DispatchCommand(kRedo));
        }
        interaction.SetDialogHandler({});
    }
}

// Long runs in one window with the undo list kept small, as a user keeps it
// in User Preferences: trimmed again and again, the list keeps whole steps
// only, and Undo of all of them stops at the song before the oldest kept.
TEST_F(UndoRedoPropertyTest, ATrimmedUndoListTakesBackWholeStepsOnly)
{
    MakeOtherSong();
    auto files = MakePlectrumMidiFiles(4);
    if (const auto real = test::RealMidiFiles(); !real.empty()) files.push_back(real.front());
    for (const auto& file : files) {
        for (const int limit : {10, 300}) RunSequencesWithUndoLimit(file, {41U, 42U}, limit);
    }
}

} // namespace
} // namespace qs
