#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qscleancore/symbolindex.h"
#include "qscore/context/filter.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/io/bytewriter.h"
#include "qscore/io/filetext.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/songnumbering.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/logcapture.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace qs::io {
namespace {

namespace sf = songformat;
using Bytes = std::vector<std::uint8_t>;

// Builds the songs of these tests in one place, on one context.
struct SongKit {
    test::TestContext ctx;
    std::shared_ptr<Song> song = NewSong();

    std::shared_ptr<Song> NewSong()
    {
        return MakeSong(&ctx.context, &ctx.notifier, ctx.context.GetUndoManager(), *ctx.config,
                        kDefaultCrotchetDuration);
    }
    SongFactory Factory()
    {
        return [this] { return std::static_pointer_cast<ISong>(NewSong()); };
    }
    INotifier* N() { return &ctx.notifier; }
    IUndoManager* U() { return ctx.context.GetUndoManager(); }

    std::shared_ptr<Stave> AddStave(const std::string& name, ClefType clef, int spaceAbove = 4)
    {
        StaveDescription description;
        description.name = name;
        description.spaceAbove = spaceAbove;
        const StaveOperations operations(&ctx.context, song, N(), U());
        const auto made = operations.CreateStave(clef, description);
        operations.FileNewStave(made);
        return made.stave;
    }
    std::shared_ptr<Track> AddTrack(const std::string& name, bool editable = true)
    {
        auto track = MakeTrack(&ctx.context, song, N(), U(), name, 2, 40, "Violin", 0x00FF00, 1, 90, SharpOrFlat::None,
                               true, true, editable, -12);
        song->AddToList(track);
        return track;
    }
    std::shared_ptr<Note> AddNote(const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave, Tick tick,
                                  NotePitch pitch, Tick duration = 120)
    {
        auto note = std::make_shared<Note>(&ctx.context, song, N(), U(), track, stave, tick, pitch, SharpOrFlat::None,
                                           duration);
        song->AddToList(note);
        return note;
    }
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args)
    {
        auto object = std::make_shared<T>(&ctx.context, song, N(), U(), std::forward<Args>(args)...);
        song->AddToList(object);
        return object;
    }
};

std::string Name(const std::shared_ptr<Stave>& stave) { return stave ? stave->GetName() : "-"; }

std::string Name(const std::shared_ptr<Track>& track) { return track ? track->GetName() : "-"; }

// Every stored field of every object of the song, one line each, so that two
// songs compare field by field.
std::vector<std::string> Describe(const ISong& song)
{
    std::vector<std::string> lines;
    for (const auto& stave : song.GetStaves()) {
        std::ostringstream line;
        line << "stave " << stave->GetName() << ' ' << stave->GetSpaceAbove() << ' ' << stave->GetSpaceBelow() << ' '
             << stave->GetJoinToLast() << stave->GetBraceToLast() << static_cast<int>(stave->GetBraceType())
             << stave->IsVisible() << stave->IsPrintable() << stave->IsClefHidden() << stave->AreLinesHidden();
        lines.push_back(line.str());
    }
    for (const auto& track : song.GetTracks()) {
        std::ostringstream line;
        line << "track " << track->GetName() << ' ' << track->GetChannel() << ' ' << track->GetPatch() << ' '
             << track->GetInstrumentName() << ' ' << track->GetColour() << ' ' << int{track->GetStatus()} << ' '
             << track->GetVelocity() << ' ' << track->GetPitchOffset() << ' ' << track->IsVisible()
             << track->IsPrintable() << track->IsEditable();
        lines.push_back(line.str());
    }
    for (const auto* list :
         {&song.GetKeySigList(), &song.GetGlobalList(), &song.GetExtrasList(), &song.GetNoteList()}) {
        for (const auto& [key, persistable] : *list) {
            const auto* object = dynamic_cast<const MusicObjectImpl*>(persistable.get());
            std::ostringstream line;
            line << object->GetTypeName() << " t" << object->GetTick() << " p" << object->GetPitch() << " a"
                 << static_cast<int>(object->GetAccidental()) << ' ' << object->IsVisible() << object->IsEditable()
                 << ' ' << Name(object->GetTrack()) << '/' << Name(object->GetStave()) << " x" << object->GetXAdjust();
            if (const auto* note = dynamic_cast<const Note*>(object)) {
                line << " d" << note->GetDuration() << " v" << note->GetVelocity() << " pa" << note->GetPatch() << " c"
                     << int{note->GetChannel()} << " o" << note->GetOrientation() << note->IsHeadFlipped() << " h"
                     << static_cast<int>(note->GetHeadType()) << " ac" << static_cast<int>(note->GetAccent()) << " s"
                     << note->GetShowAccidental() << note->GetAccidentalOffset() << " g" << note->GetGraceType()
                     << " tf" << note->GetTripletFlag() << " off" << note->GetPlayTickOffset() << ','
                     << note->GetPlayDurationTickOffset() << " x" << note->GetXAdjust() << " tail"
                     << note->IsTailHidden() << " beam" << (note->GetBeam() != nullptr) << " slur"
                     << (note->GetSlurLeft() != nullptr) << (note->GetSlurRight() != nullptr);
                for (const auto& entry : note->GetAfterTouches()) line << " at" << entry.tick << ':' << entry.pressure;
            } else if (const auto* beam = dynamic_cast<const Beam*>(object)) {
                line << ' ' << beam->GetLeftPitch() << ',' << beam->GetRightPitch() << " o" << beam->GetOrientation()
                     << " n" << beam->GetNotes().size();
            } else if (const auto* slur = dynamic_cast<const TieImpl*>(object)) {
                line << " o" << slur->GetOrientation() << ' ' << slur->GetStartGap() << ',' << slur->GetEndGap() << ','
                     << slur->GetMidOffset() << ',' << slur->GetStartHorizOffset() << ',' << slur->GetEndHorizOffset()
                     << " ends " << slur->GetTieFrom()->GetTick() << '-' << slur->GetTieTo()->GetTick();
            } else if (const auto* lyric = dynamic_cast<const Lyric*>(object)) {
                line << ' ' << lyric->GetText() << " x" << lyric->GetXAdjust() << " al" << lyric->GetAlignment()
                     << " font " << lyric->GetFont().GetLogFont().FaceName() << lyric->GetFont().GetLogFont().height;
            } else if (const auto* ornament = dynamic_cast<const Ornament*>(object)) {
                line << " sign" << ornament->GetCharacterCode();
            } else if (const auto* key = dynamic_cast<const KeySig*>(object)) {
                line << " key" << static_cast<int>(key->GetKeySigType()) << " pto" << key->GetPlayTickOffset();
            } else if (const auto* clef = dynamic_cast<const Clef*>(object)) {
                line << " clef" << static_cast<int>(clef->GetClefType()) << " %" << clef->GetScalePercent();
            } else if (const auto* time = dynamic_cast<const TimeSig*>(object)) {
                line << ' ' << time->GetNumerator() << '/' << time->GetDenominator() << time->IsAlternateDisplay();
            } else if (const auto* tempo = dynamic_cast<const Tempo*>(object)) {
                line << " bpm" << tempo->GetTempo();
            } else if (const auto* pad = dynamic_cast<const Pad*>(object)) {
                line << " space" << pad->GetPadSpace();
            } else if (const auto* end = dynamic_cast<const EndOfSong*>(object)) {
                line << ' ' << end->GetTreatAsEnd() << end->GetTreatAsPart() << end->GetIgnore() << end->GetJustify();
            } else if (const auto* scale = dynamic_cast<const ScaleRegion*>(object)) {
                line << " f" << scale->GetFactor() << scale->GetIsRelative() << static_cast<int>(scale->GetAppliesTo());
            } else if (const auto* numbered = dynamic_cast<const NumberedRegion*>(object)) {
                line << " end" << numbered->GetRegionEndTick() << " #" << numbered->GetNumberToShow();
            } else if (const auto* region = dynamic_cast<const RegionImpl*>(object)) {
                line << " end" << region->GetRegionEndTick();
            }
            lines.push_back(line.str());
        }
    }
    // Objects under equal list keys may be filed in another order.
    std::ranges::sort(lines);
    return lines;
}

// A song with every kind the program keeps, each field away from its default.
void FillSong(SongKit& kit)
{
    auto& ctx = kit.ctx.context;
    ctx.SetSongTitle("Étude");
    ctx.SetComposer("Composer");
    ctx.SetUserString1("one");
    ctx.SetUserString3("three");
    ctx.SetCopyright("(c) us");
    auto& numbering = kit.song->GetNumbering();
    numbering.startBarNumber = 3;
    numbering.showLeftBarLine = true;
    numbering.barNumberType = BarNumberType::Custom;
    numbering.barNumberInterval = 5;
    numbering.startPageNumber = 2;
    numbering.customBarNumbers = "1 2 3a";

    auto upper = kit.AddStave("Upper", ClefType::Treble, 6);
    auto lower = kit.AddStave("Lower", ClefType::Bass);
    lower->SetBraceType(1);
    lower->SetLinesHidden(true);
    kit.Add<KeySig>(upper, 960, KeySigDetails{static_cast<KeySigType>(5), 0}, 12);
    kit.Add<Clef>(upper, 1920, ClefType::Alto, 80);

    auto melody = kit.AddTrack("Melody");
    auto bass = kit.AddTrack("Bass", false);

    Note::Appearance look{0, true, HeadType::Drum, Accent::Tenuto, true};
    auto first =
        std::make_shared<Note>(&ctx, kit.song, kit.N(), kit.U(), melody, upper, 0, 35, 120, 100, 7, 3, 1, look,
                               std::vector<AfterTouchEntry>{{10, 60}, {30, 20}}, 1, 5, -3, 4, MusicObjectLinks{}, -2,
                               true, SharpOrFlat::Sharp, MusicObjectFlags{false, true, false});
    kit.song->AddToList(first);
    auto second = kit.AddNote(melody, upper, 120, 37);
    auto third = kit.AddNote(melody, upper, 480, 40, 240);
    auto beam = kit.Add<Beam>(melody, upper, 36, 38, 0);
    for (const auto& note : {first, second}) {
        note->SetBeam(beam);
        beam->AddNote(note);
    }
    auto slur = kit.Add<Slur>(melody, upper, first, third, 1, 10, 12, 18);
    slur->SetStartHorizOffset(3);
    first->SetSlurRight(slur);
    third->SetSlurLeft(slur);
    kit.Add<Lyric>(melody, upper, 0, 30, 3, "la ü", SharedFont([] {
                       LogFont font;
                       font.height = -13;
                       font.SetFaceName("Liberation Sans");
                       return font;
                   }()),
                   1);
    kit.Add<CrescendoRegion>(melody, upper, 0, 480, 42);
    kit.Add<MultiBarRestRegion>(melody, upper, 960, 1920, 35, 12);
    kit.Add<RepeatRegion>(melody, lower, 960, 1440, 20, 2);
    kit.AddNote(bass, lower, 240, 21);
    auto sign = kit.Add<Ornament>(melody, upper, 120, 44, static_cast<int>(AllSymbolIndices()[7]));
    sign->SetXAdjust(-6);

    kit.Add<TimeSig>(0, 3, 4, true);
    auto tempo = kit.Add<Tempo>(0, 96);
    tempo->SetStoredFlags(SharpOrFlat::None, MusicObjectFlags{false, true, true});
    kit.Add<Pad>(480, 25);
    auto end = kit.Add<EndOfSong>(3840);
    end->SetTreatAsPart(true);
    end->SetIgnore(true);
    kit.Add<RepeatStart>(960);
    kit.Add<RepeatEnd>(1920);
    kit.Add<DoubleBar>(2880);
    kit.Add<ScaleRegion>(lower, 480, 150, true, ScaleRegionAppliesTo::EndOfLine);
}

LoadResult Load(SongKit& kit, std::span<const std::uint8_t> image, const Filter* filter = nullptr)
{
    QS2FileReader reader(&kit.ctx.context, "test");
    return reader.LoadImage(image, kit.Factory(), 0, 0, false, filter);
}

Bytes Save(SongKit& kit, int revision = sf::kNewestRevision)
{
    QS2FileWriter writer(&kit.ctx.context, "test");
    return writer.SaveImage(kit.song.get(), 0, revision, true, nullptr).value();
}

TEST(QS2File, RoundTripKeepsEveryFieldOfEveryKindThroughAFile)
{
    SongKit saved;
    FillSong(saved);
    test::TempFolder folder;
    const auto path = folder / "song.qsw";
    QS2FileWriter writer(&saved.ctx.context, "test");
    ASSERT_TRUE(writer.SaveFile(saved.song.get(), path, 0, sf::kNewestRevision, true, nullptr));

    SongKit loaded;
    QS2FileReader reader(&loaded.ctx.context, "test");
    const auto [song, counts, ok] = reader.LoadFile(path, loaded.Factory(), 0, 0, false, nullptr);
    ASSERT_TRUE(ok) << reader.GetDamage();
    ASSERT_TRUE(song);
    EXPECT_EQ(Describe(*song), Describe(*saved.song));
    EXPECT_EQ(counts.at("Note"), 4u);
    EXPECT_EQ(counts.at("Track"), 2u);
    EXPECT_EQ(counts.at("Stave"), 2u);
    EXPECT_EQ(counts.at("Beam"), 1u);
    EXPECT_EQ(counts.at("Slurs"), 1u);
    EXPECT_EQ(loaded.ctx.context.GetSongTitle(), "Étude");
    EXPECT_EQ(loaded.ctx.context.GetCopyright(), "(c) us");
    EXPECT_EQ(loaded.ctx.context.GetUserString3(), "three");
    const auto& numbering = song->GetNumbering();
    EXPECT_EQ(numbering.customBarNumbers, "1 2 3a");
    EXPECT_EQ(numbering.barNumberType, BarNumberType::Custom);
    EXPECT_EQ(numbering.startPageNumber, 2);
    EXPECT_TRUE(numbering.showLeftBarLine);
    // Saved again, the loaded song gives the very same bytes.
    const Bytes again = QS2FileWriter(&loaded.ctx.context, "test").SaveImage(song.get(), 0, 77, true, nullptr).value();
    const Bytes first = Save(saved);
    ASSERT_EQ(again.size(), first.size());
    const auto differ = std::ranges::mismatch(again, first);
    EXPECT_EQ(differ.in1, again.end()) << "first differing byte at " << (differ.in1 - again.begin());
}

TEST(QS2File, ExportRevisionHasTheSameLayoutAndReadsBack)
{
    SongKit saved;
    FillSong(saved);
    const Bytes image = Save(saved, sf::kExportRevision);
    EXPECT_EQ(image[sf::kHeaderSize], sf::kExportRevision);
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, image);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Describe(*song), Describe(*saved.song));
}

TEST(QS2File, SelectionImageInMemoryHoldsOnlyTheSelectedNoteFromItsTick)
{
    SongKit saved;
    auto stave = saved.AddStave("Upper", ClefType::Treble);
    auto other = saved.AddStave("Other", ClefType::Bass);
    auto track = saved.AddTrack("Melody");
    saved.AddTrack("Unused");
    saved.AddNote(track, stave, 0, 35);
    auto picked = saved.AddNote(track, stave, 960, 37);
    saved.AddNote(track, other, 960, 20);
    saved.song->GetSelectList().AddObject(picked);
    const Bytes image =
        QS2FileWriter(&saved.ctx.context, "clip").SaveImage(saved.song.get(), 960, 77, false, nullptr).value();

    SongKit pasted;
    QS2FileReader reader(&pasted.ctx.context, "paste");
    const auto [song, counts, ok] = reader.LoadImage(image, pasted.Factory(), 0, 480, false, nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(song->GetTracks().size(), 2u);
    ASSERT_EQ(song->GetStaves().size(), 1u);
    EXPECT_EQ(song->GetStaves()[0]->GetName(), "Upper");
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    const auto* note = dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get());
    EXPECT_EQ(note->GetTick(), 480);
    EXPECT_EQ(note->GetPitch(), 37);

    // Relative to bar 2 of the default 4/4.
    SongKit inBar;
    const auto [barSong, barCounts, barOk] =
        QS2FileReader(&inBar.ctx.context, "paste").LoadImage(image, inBar.Factory(), 2, 0, true, nullptr);
    ASSERT_TRUE(barOk);
    EXPECT_EQ(dynamic_cast<const Note*>(barSong->GetNoteList().begin()->second.get())->GetTick(), 1920);
}

TEST(QS2File, FilterDropsWhatItRefusesOnReading)
{
    SongKit saved;
    FillSong(saved);
    const Bytes image = Save(saved);
    Filter filter;
    filter.Set(Filter::KeySignatures, false);
    filter.Set(Filter::Lyrics, false);
    filter.Set(Filter::Ornament, false);
    filter.Set(Filter::SongTexts, false);
    SongKit loaded;
    loaded.ctx.context.SetSongTitle("kept");
    const auto [song, counts, ok] = Load(loaded, image, &filter);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(counts.contains("Lyric"));
    EXPECT_FALSE(counts.contains("Ornament"));
    EXPECT_FALSE(counts.contains("Key"));
    EXPECT_EQ(counts.at("Note"), 4u);
    EXPECT_EQ(loaded.ctx.context.GetSongTitle(), "kept");
}

TEST(QS2File, WithTheCurrentStaveOptionEverythingGoesOnTheCurrentStave)
{
    SongKit saved;
    auto upper = saved.AddStave("Upper", ClefType::Treble);
    auto lower = saved.AddStave("Lower", ClefType::Bass);
    auto track = saved.AddTrack("Melody");
    saved.AddNote(track, upper, 0, 35);
    saved.AddNote(track, lower, 240, 20);
    saved.Add<KeySig>(lower, 480, KeySigDetails{static_cast<KeySigType>(9), 0}, 0);
    const Bytes image = Save(saved);

    SongKit pasted;
    auto current = pasted.AddStave("Current", ClefType::Treble);
    pasted.ctx.context.GetStateFactory()->GetState().current.stave = current;
    Filter filter;
    filter.Set(Filter::UseCurrentStave, true);
    const auto [song, counts, ok] = Load(pasted, image, &filter);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(song->GetStaves().empty());
    EXPECT_FALSE(counts.contains("Stave"));
    ASSERT_EQ(song->GetNoteList().size(), 2u);
    for (const auto& [key, object] : song->GetNoteList()) {
        EXPECT_EQ(dynamic_cast<const Note*>(object.get())->GetStave(), current);
    }
    for (const auto& [key, object] : song->GetKeySigList()) {
        EXPECT_EQ(dynamic_cast<const MusicObjectImpl*>(object.get())->GetStave(), current);
    }
}

TEST(QS2File, SavingIntoAMissingFolderFailsAndLeavesNothing)
{
    SongKit saved;
    test::TempFolder folder;
    const auto path = folder / "missing" / "song.qsw";
    EXPECT_FALSE(QS2FileWriter(&saved.ctx.context, "test").SaveFile(saved.song.get(), path, 0, 77, true, nullptr));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(
        QS2FileWriter(&saved.ctx.context, "test").SaveFile(saved.song.get(), folder / "a.qsw", 0, 23, true, nullptr));
}

TEST(QS2File, TextsAndLengthsTooLongForTheirFieldsAreCut)
{
    SongKit saved;
    std::string title(254, 'a');
    title += "é"; // two bytes that do not fit the field with its NUL
    saved.ctx.context.SetSongTitle(title);
    auto stave = saved.AddStave(std::string(78, 'b') + "ü", ClefType::Treble);
    auto track = saved.AddTrack("Melody");
    saved.AddNote(track, stave, 0, 35, 70000);
    SongKit loaded;
    test::LogCapture log;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded.ctx.context.GetSongTitle(), std::string(254, 'a'));
    EXPECT_EQ(song->GetStaves()[0]->GetName(), std::string(78, 'b'));
    EXPECT_EQ(song->GetNoteList().begin()->second->GetTypeName(), "Note");
    EXPECT_EQ(dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get())->GetDuration(), 65535);
    EXPECT_TRUE(log.Contains("note duration 70000 does not fit a song file; saved as 65535"));
}

TEST(QS2File, StavesAndTracksOfOneNameStayApartThroughASaveAndReload)
{
    SongKit saved;
    auto first = saved.AddStave("Piano", ClefType::Treble);
    auto second = saved.AddStave("Piano", ClefType::Bass);
    auto melody = saved.AddTrack("Piano");
    auto locked = saved.AddTrack("Piano", false);
    EXPECT_EQ(second->GetName(), "Piano 2");
    EXPECT_EQ(locked->GetName(), "Piano 2");
    EXPECT_FALSE(locked->IsEditable());
    saved.AddNote(melody, first, 0, 35);
    saved.AddNote(locked, second, 0, 20);
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_EQ(song->GetStaves().size(), 2u);
    EXPECT_EQ(song->GetTracks().size(), 2u);
    EXPECT_EQ(Describe(*song), Describe(*saved.song));
}

TEST(QS2File, ASlurThatLosesAnEndLeavesTheSongAndItsNote)
{
    SongKit saved;
    auto stave = saved.AddStave("Upper", ClefType::Treble);
    auto track = saved.AddTrack("Melody");
    auto first = saved.AddNote(track, stave, 0, 35);
    // The slur's end is a note that is not in the song, so no record names it.
    auto unfiled = std::make_shared<Note>(&saved.ctx.context, saved.song, saved.N(), saved.U(), track, stave, 480, 37,
                                          SharpOrFlat::None, 120);
    auto slur = saved.Add<Slur>(track, stave, first, unfiled, 1, 15, 15, 20);
    first->SetSlurRight(slur);
    SongKit loaded;
    test::LogCapture log;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(song->GetExtrasList().empty());
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    EXPECT_EQ(dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get())->GetSlurRight(), nullptr);
    EXPECT_FALSE(counts.contains("Slurs"));
    EXPECT_EQ(log.Count("0 unused beams found in list"), 1u);
}

// --- hand-written files of older revisions ---

// The start of a file: header, revision, and what each test appends.
struct FileImage {
    Bytes bytes;
    ByteWriter out{bytes};
    explicit FileImage(int revision)
    {
        out.TextField(sf::kMagic, 14);
        out.Zeros(6);
        out.U8(static_cast<unsigned>(revision));
    }
};

TEST(QS2File, Revision24FileWithOldGlobalListAndNotesOpens)
{
    FileImage file(24);
    auto& out = file.out;
    out.TextField("Old tune", 41);
    out.U16(100); // tempo word
    out.U16(1);   // key signature: kind Flat, count 2 at tick 0
    out.U16(0);
    out.U16(2);
    out.U16(2);
    out.U16(2); // time signature index 1 (3/4) at file tick 48
    out.U16(48);
    out.U16(1);
    out.U16(sf::kEndOfList);
    out.TextField("Piano", 20); // the 37-byte track record
    out.U16(0);
    out.TextField("", 9);
    out.Zeros(2);
    out.U16(0);
    out.U16(100);
    out.U16(24); // a note record: its tick word, pitch + 65, duration, velocity, patch, channel, flags, stave byte
    out.U16(35 + 65);
    out.U16(48);
    out.U16(300);
    out.U16(0xFFFF);
    out.U16(0);
    out.U16(0x0020);
    out.U8(0);
    out.U16(sf::kEndOfList);

    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, file.bytes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded.ctx.context.GetSongTitle(), "Old tune");
    EXPECT_EQ(counts.at("Stave"), 2u);
    EXPECT_EQ(counts.at("Key"), 1u);
    EXPECT_EQ(counts.at("Time"), 1u);
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    const auto* note = dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get());
    EXPECT_EQ(note->GetTick(), 120); // 24 file ticks of 48 to the crotchet
    EXPECT_EQ(note->GetPitch(), 35);
    EXPECT_EQ(note->GetDuration(), 240);
    EXPECT_EQ(note->GetVelocity(), 44);
    EXPECT_EQ(note->GetAccidental(), SharpOrFlat::Flat);
    EXPECT_EQ(note->GetStave()->GetName(), "Treble Clef");
    std::vector<std::string> kinds;
    for (const auto& [key, object] : song->GetGlobalList()) kinds.push_back(object->GetTypeName());
    EXPECT_EQ(kinds.size(), 2u); // the tempo word and the time signature
    int flatKeys = 0;
    for (const auto& [key, object] : song->GetKeySigList()) {
        const auto* keySig = dynamic_cast<const KeySig*>(object.get());
        if (keySig && keySig->GetKeySigType() == static_cast<KeySigType>(6)) ++flatKeys;
    }
    EXPECT_EQ(flatKeys, 2); // two flats on the treble and the bass stave
}

// A revision-50 file: 88-byte stave record, short sub-records, a tempo list
// of 10-byte bodies, a 103-byte track record and 40-byte note payloads.
Bytes Revision50File(int division, std::uint16_t staveNumber = 0)
{
    FileImage file(50);
    auto& out = file.out;
    for (int i = 0; i < 5; ++i) out.TextField(i == 0 ? "Fifty" : "", 256);
    out.Zeros(26); // the song record of revisions 44 to 65, all zero
    out.U16(static_cast<unsigned>(division));
    out.U16(90); // font records
    out.Zeros(90);
    out.U16(sf::kStaveOpening);
    out.TextField("Solo", 80);
    out.U16(staveNumber);
    out.U16(1); // bass clef
    out.Zeros(4);
    out.U16(5); // a clef sub-record: tick, type 9 (read as treble), scale, next tag
    out.S32(96);
    out.U16(9);
    out.U16(0);
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);
    out.U16(2); // time signature 6/8 at 0
    out.S32(0);
    out.U8(6);
    out.U8(8);
    out.Zeros(4);
    out.U16(5); // tempo 0: skipped
    out.S32(0);
    out.U16(0);
    out.Zeros(4);
    out.U16(sf::kEndOfList);
    out.TextField("Lead", 80); // 103-byte track record
    out.U16(1);
    out.TextField("Flute", 9);
    out.U32(0x123456);
    out.U16(0);
    out.U16(80);
    out.U16(74);
    out.U16(0x000D);
    out.U16(15); // a note
    out.S32(96);
    out.U16(40 + 65);
    out.U16(96);
    out.U16(64);
    out.U16(0);
    out.U16(0);
    out.U16(0);
    out.U16(static_cast<unsigned>(staveNumber) << 8);
    for (int i = 0; i < 7; ++i) out.U16(255);
    out.U16(1); // stem down
    out.U16(0);
    out.U16(0); // triplet flag
    out.U16(1); // one after-touch entry
    out.S32(48);
    out.S16(33);
    out.U16(sf::kEndOfList);
    return file.bytes;
}

TEST(QS2File, Revision50FileOpensWithItsDivisionScaled)
{
    struct Case {
        int division;
        Tick noteTick;
        Tick duration;
    };
    // 96 scales by the whole quotient 2; 480 by the exact ratio one half.
    for (const auto& c : {Case{96, 192, 192}, Case{480, 48, 48}}) {
        SongKit loaded;
        const auto [song, counts, ok] = Load(loaded, Revision50File(c.division));
        ASSERT_TRUE(ok) << c.division;
        ASSERT_EQ(song->GetNoteList().size(), 1u);
        const auto* note = dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get());
        EXPECT_EQ(note->GetTick(), c.noteTick);
        EXPECT_EQ(note->GetDuration(), c.duration);
        EXPECT_EQ(note->GetPitch(), 40);
        EXPECT_EQ(note->GetOrientation(), 0);
        EXPECT_EQ(note->GetAfterTouches().size(), 1u);
        EXPECT_EQ(song->GetTracks()[0]->GetInstrumentName(), "Flute");
        EXPECT_EQ(song->GetTracks()[0]->GetColour(), 0x123456);
        EXPECT_EQ(counts.at("Time"), 1u);
        EXPECT_FALSE(counts.contains("Tempo"));
        EXPECT_EQ(counts.at("Clef"), 1u);
    }
}

TEST(QS2File, Revision66FileWithAShortSongRecordOpens)
{
    FileImage file(66);
    auto& out = file.out;
    for (int i = 0; i < 5; ++i) out.TextField(i == 4 ? "user three" : "", 256);
    out.U16(32); // a song record that ends after the first bar-numbering fields
    out.Zeros(26);
    out.S16(5);   // start bar number
    out.U16(1);   // left bar line
    out.U16(1);   // right bar line
    out.U16(240); // division
    out.U16(90);
    out.Zeros(180); // stave and guitar-tab fonts
    out.U16(sf::kStaveOpening);
    const std::size_t staveAt = out.Size();
    out.TextField("Solo", 80);
    out.PadTo(staveAt + 94);
    out.U16(0); // stave number, then treble clef and the rest
    out.PadTo(staveAt + 106);
    out.U16(1); // a key signature of two sharps at tick 480 played 7 ticks late
    out.S32(480);
    out.S16(7);
    out.U16(1);
    out.U16(2);
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);
    out.U16(5); // a tempo entry of the 12-byte bodies of revisions 63 to 72
    out.S32(0);
    out.U16(90);
    out.Zeros(6);
    out.U16(sf::kEndOfList); // no extras list before revision 68
    const std::size_t trackAt = out.Size();
    out.TextField("Lead", 80);
    out.PadTo(trackAt + 97);
    out.U16(100); // velocity
    out.U16(1);   // patch
    out.S16(0);
    out.U16(13);
    const std::size_t noteAt = out.Size();
    out.U16(15);
    out.S32(0);
    out.Zeros(6);
    out.U16(35);
    out.U16(240);
    out.U16(90);
    out.U16(0xFFFF);
    out.U16(255);
    out.U16(0);
    out.U16(0);
    for (int i = 0; i < 7; ++i) out.U16(255);
    out.Zeros(8);    // stem up, head not flipped, triplet flag, grace
    out.U16(0xFE01); // accidental shown, offset -2
    out.U16(4);      // tenuto
    out.U16(2);      // drum head
    out.U16(0);      // no after-touch
    ASSERT_EQ(out.Size(), noteAt + 2 + 54);
    out.U16(sf::kEndOfList);

    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, file.bytes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded.ctx.context.GetUserString3(), "user three");
    EXPECT_EQ(loaded.ctx.context.GetCopyright(), "");
    const auto& numbering = song->GetNumbering();
    EXPECT_EQ(numbering.startBarNumber, 5);
    EXPECT_TRUE(numbering.showLeftBarLine);
    EXPECT_TRUE(numbering.showRightBarLine);
    EXPECT_EQ(numbering.customBarNumbers, SongNumbering(*loaded.ctx.config).customBarNumbers);
    EXPECT_EQ(counts.at("Tempo"), 1u);
    const KeySig* twoSharps = nullptr;
    for (const auto& [key, object] : song->GetKeySigList()) {
        const auto* keySig = dynamic_cast<const KeySig*>(object.get());
        if (keySig && keySig->GetTick() == 480) twoSharps = keySig;
    }
    ASSERT_NE(twoSharps, nullptr);
    EXPECT_EQ(twoSharps->GetKeySigType(), static_cast<KeySigType>(10));
    EXPECT_EQ(twoSharps->GetPlayTickOffset(), 7);
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    const auto* note = dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get());
    EXPECT_TRUE(note->GetShowAccidental());
    EXPECT_EQ(note->GetAccidentalOffset(), -2);
    EXPECT_EQ(note->GetAccent(), Accent::Tenuto);
    EXPECT_EQ(note->GetHeadType(), HeadType::Drum);
    EXPECT_EQ(note->GetOrientation(), 1);
}

TEST(QS2File, Revision40TempoListKeepsInStepWithItsOwnCodes)
{
    FileImage file(40);
    auto& out = file.out;
    for (int i = 0; i < 5; ++i) out.TextField("", 256);
    out.Zeros(16);           // the song record of revisions 38 to 43
    out.U16(48);             // division
    out.U16(sf::kEndOfList); // no staves
    out.U16(2);              // time signature 2/2 at file tick 96
    out.S32(96);
    out.U8(2);
    out.U8(2);
    out.U16(3); // tempo 72 at 0
    out.S32(0);
    out.U16(72);
    out.U16(4); // custom space of 30 at 48
    out.S32(48);
    out.S32(30);
    out.U16(sf::kEndOfList);
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, file.bytes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(song->GetGlobalList().size(), 3u);
    EXPECT_EQ(counts.at("Time"), 1u);
    EXPECT_EQ(counts.at("Tempo"), 1u);
    const auto* time = dynamic_cast<const TimeSig*>(song->GetGlobalList().rbegin()->second.get());
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetTick(), 480);
    EXPECT_EQ(time->GetNumerator(), 2);
}

// --- damaged files ---

TEST(QS2File, DamagedFilesGiveAClearErrorAndKeepWhatCameBefore)
{
    struct Case {
        const char* what;
        Bytes image;
        bool songMade;
    };
    Bytes longLength = Revision50File(96);
    // Cut short inside the after-touch list of the last note.
    Bytes cut(longLength.begin(), longLength.end() - 5);
    Bytes divisionZero = Revision50File(0);
    Bytes badRevision = Revision50File(96);
    badRevision[sf::kHeaderSize] = 23;
    Bytes badMagic = Revision50File(96);
    badMagic[0] = 'Q';
    Bytes bigStave = Revision50File(96, 300);
    Bytes unknownTag = Revision50File(96);
    // The clef sub-record's tag 5 becomes 9.
    const std::size_t tagAt = sf::kHeaderSize + 1 + 5 * 256 + 26 + 2 + 92 + 2 + 88;
    ASSERT_EQ(unknownTag[tagAt], 5);
    unknownTag[tagAt] = 9;
    const Case cases[] = {
        {"cut short", cut, true},
        {"division 0", divisionZero, false},
        {"revision 23", badRevision, false},
        {"no magic text", badMagic, false},
        {"stave 300", bigStave, true},
        {"unknown sub-record", unknownTag, true},
    };
    for (const auto& c : cases) {
        SongKit loaded;
        QS2FileReader reader(&loaded.ctx.context, "test");
        const auto [song, counts, ok] = reader.LoadImage(c.image, loaded.Factory(), 0, 0, false, nullptr);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(song != nullptr, c.songMade) << c.what;
    }
}

TEST(QS2File, EveryCutOfAGoodImageLoadsSafelyAndOnlyTheWholeOneIsWhole)
{
    SongKit saved;
    FillSong(saved);
    const Bytes image = Save(saved);
    // Nothing marks the last track: a file cut right after the first track's
    // end reads as a song of one track.
    const std::size_t afterFirstTrack = image.size() - (105 + 60 + 2);
    for (std::size_t size = 0; size < image.size(); size += size < afterFirstTrack - 200 ? 11 : 1) {
        SongKit loaded;
        const auto [song, counts, ok] = Load(loaded, std::span(image).first(size));
        EXPECT_EQ(ok, size == afterFirstTrack) << size;
    }
    SongKit whole;
    EXPECT_TRUE(std::get<2>(Load(whole, image)));
}

TEST(QS2File, RecordsOfKindsNotKeptArePassedOverByTheirLength)
{
    SongKit saved;
    auto stave = saved.AddStave("Upper", ClefType::Treble);
    auto track = saved.AddTrack("Melody");
    saved.AddNote(track, stave, 0, 35);
    Bytes image = Save(saved);
    // Before the track's end of list: a text record, a control change, a
    // SysEx with its data, a tie record and a note naming that tie.
    image.resize(image.size() - 2);
    ByteWriter out(image);
    out.U16(11);
    out.U16(2 * (3 + 64) - 2);
    out.Zeros(104);
    out.Bytes(Bytes{'a', 'b', 'c', 0});
    out.Zeros(3 + 19);
    out.U16(6);
    out.Zeros(58);
    out.U16(21);
    out.S32(0);
    out.U16(0);
    out.U16(0);
    out.U16(3);
    out.Zeros(48);
    out.Bytes(Bytes{0xF0, 0x01, 0xF7});
    out.U16(7);
    out.U16(9); // its link index
    out.Zeros(56);
    const std::size_t noteAt = image.size();
    out.U16(15);
    out.S32(240);
    out.Zeros(6);
    out.U16(36);
    out.U16(120);
    out.U16(64);
    out.U16(0xFFFF);
    out.U16(255);
    out.U16(0);
    out.U16(0);
    out.U16(9); // tie left: the tie record above
    for (int i = 0; i < 6; ++i) out.U16(255);
    out.PadTo(noteAt + 60);
    out.U16(sf::kEndOfList);

    SongKit loaded;
    test::LogCapture log;
    QS2FileReader reader(&loaded.ctx.context, "test");
    const auto [song, counts, ok] = reader.LoadImage(image, loaded.Factory(), 0, 0, false, nullptr);
    EXPECT_TRUE(ok) << reader.GetDamage();
    EXPECT_EQ(counts.at("Note"), 2u);
    EXPECT_FALSE(log.Contains("Error loading Load File Note Tie Left Not Stored."));
}

// The image of a song of one stave and one track, open at the end of the
// track's list for the records a test appends.
Bytes OpenTrackImage()
{
    SongKit saved;
    saved.AddStave("Upper", ClefType::Treble);
    saved.AddTrack("Melody");
    Bytes image = Save(saved);
    image.resize(image.size() - 2);
    return image;
}

TEST(QS2File, ASysExCutShortMakesNothingAndIsDamage)
{
    Bytes image = OpenTrackImage();
    ByteWriter out(image);
    out.U16(21);
    out.S32(0);
    out.U16(0);
    out.U16(0);
    out.U16(300);
    out.Zeros(48);
    out.Bytes(Bytes{0xF0, 0x01});
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, image);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(song);
}

TEST(QS2File, ALengthWordBelowItsOwnSizeIsDamage)
{
    Bytes image = OpenTrackImage();
    ByteWriter out(image);
    out.U16(12);
    out.U16(1);
    out.U16(sf::kEndOfList);
    SongKit loaded;
    EXPECT_FALSE(std::get<2>(Load(loaded, image)));
}

TEST(QS2File, ErrorsAreLoggedAndShownOnlyWhenAskedTo)
{
    // A paste into the current track when the song has none.
    SongKit saved;
    saved.AddStave("Upper", ClefType::Treble);
    saved.AddTrack("Melody");
    const Bytes image = Save(saved);
    Filter filter;
    filter.Set(Filter::UseCurrentTrack, true);
    for (const bool show : {false, true}) {
        SongKit loaded;
        loaded.ctx.config->SetBool("Debug.ShowError", show);
        test::ScriptedUserInteraction ui;
        test::LogCapture log;
        QS2FileReader reader(&loaded.ctx.context, "test");
        reader.SetUserInteraction(&ui);
        const auto [song, counts, ok] = reader.LoadImage(image, loaded.Factory(), 0, 0, false, &filter);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(log.Contains("Error loading Load File No current track."));
        EXPECT_EQ(ui.Texts().size(), show ? 1u : 0u);
        if (show) {
            EXPECT_EQ(ui.Prompts()[0].caption, "Quillstave Vododava");
            EXPECT_EQ(ui.Prompts()[0].buttons, platform::MessageButtons::OkCancel);
        }
    }
}

// --- shared encodings ---

TEST(QS2File, AttributeWordDecodesByTheLaterBitAndEncodesBack)
{
    const auto flags = DecodeRecordFlags(0x3000);
    EXPECT_EQ(flags.accidental, SharpOrFlat::None);
    EXPECT_FALSE(flags.isVisible);
    EXPECT_FALSE(flags.isEditable);
    EXPECT_TRUE(flags.isPrintable);
    EXPECT_EQ(EncodeRecordFlags(SharpOrFlat::None, false, false), 0x3000);
    EXPECT_EQ(DecodeRecordFlags(0x0030).accidental, SharpOrFlat::Flat);
    for (int accidental = 1; accidental <= 8; ++accidental) {
        const auto value = static_cast<SharpOrFlat>(accidental);
        EXPECT_EQ(DecodeRecordFlags(EncodeRecordFlags(value, true, true)).accidental, value);
    }
}

TEST(QS2File, TextsThatAreNotUtf8AreReadAsWindows1252)
{
    EXPECT_EQ(DecodeFileText("caf\xC3\xA9"), "café");
    EXPECT_EQ(DecodeFileText("caf\xE9 \x80"), "café €");
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // a surrogate
}

TEST(QS2File, LinkIndexSkips255AndConnectorsGetTheirIndicesInListOrder)
{
    SongKit saved;
    auto stave = saved.AddStave("Upper", ClefType::Treble);
    auto track = saved.AddTrack("Melody");
    std::vector<std::shared_ptr<Note>> notes;
    for (int i = 0; i < 256; ++i) {
        auto a = saved.AddNote(track, stave, i * 480, 35, 60);
        auto b = saved.AddNote(track, stave, i * 480 + 60, 36, 60);
        auto beam = saved.Add<Beam>(track, stave, 35, 36, 1);
        a->SetBeam(beam);
        beam->AddNote(a);
        b->SetBeam(beam);
        beam->AddNote(b);
    }
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_EQ(counts.at("Beam"), 256u);
    for (const auto& [key, object] : song->GetExtrasList()) {
        EXPECT_EQ(dynamic_cast<const Beam*>(object.get())->GetNotes().size(), 2u);
    }
}

} // namespace
} // namespace qs::io
