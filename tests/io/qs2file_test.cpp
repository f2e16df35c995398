/*
 * Builds songs in memory, saves them with QS2FileWriter, reads the bytes back with QS2FileReader
 * and compares the two songs as sorted lists of text lines. A SongKit holds what one song needs:
 * the song, its context, its notifier and its undo manager; saving and loading take a kit each, so
 * nothing can pass between them but the bytes. FillSong and its helpers make the fullest song, and
 * the Describe functions turn a song into lines. Later tests write images of older revisions by
 * hand through FileImage, or patch a saved image to damage it. Titles, page geometry, symbols and
 * chords belong to the context, so a loaded song must be taken by its context before those are
 * checked; Load does this when reading succeeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>

#include "common/actiontype.h"
#include "common/logger.h"
#include "qscleancore/symbolindex.h"
#include "qscore/base/standardpaper.h"
#include "qscore/context/config.h"
#include "qscore/context/filter.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/symboldefinition.h"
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
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/text.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/timesig.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/symbol.h"
#include "qscore/objects/sysex.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/song.h"
#include "qscore/song/songnumbering.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/logcapture.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/tempfolder.h"

namespace qs::io {
namespace {

namespace sf = songformat;
using Bytes = std::vector<std::uint8_t>;

using test::SongKit;

// The function given back holds the kit by reference, so the kit must outlive every reader that
// may call it. The reader calls it when it is ready for a song to fill; damage found before that
// point leaves the result without a song, as the damaged-file cases check.
SongFactory FactoryOf(SongKit& kit)
{
    return [&kit] { return std::static_pointer_cast<ISong>(kit.MakeSong()); };
}

// A stave as the Add Stave command makes it: numbered, with its clef, and
// named apart from the staves already there.
std::shared_ptr<Stave> AddStave(SongKit& kit, const std::string& name, ClefType clef, int spaceAbove = 4)
{
    StaveDescription description;
    description.name = name;
    description.spaceAbove = spaceAbove;
    // The operations work on the kit's own song, notifier and undo manager. Creating the stave and
    // filing it are two steps, and until the second the song does not hold it. Callers should read
    // the name from the stave returned rather than rely on the one they asked for: a second
    // "Piano" comes back as "Piano 2".
    const StaveOperations operations(ScoreServices{kit.song, &kit.notifier, &kit.undoManager});
    const auto made = operations.CreateStave(clef, description);
    operations.FileNewStave(made);
    return made.stave;
}

// A track whose every field is away from the new track's.
std::shared_ptr<Track> AddTrack(SongKit& kit, const std::string& name, bool editable = true)
{
    // Channel, patch, colour, status, velocity and pitch offset are fixed here, so tracks made
    // this way differ by name and by whether they can be edited. The kit keeps names apart as
    // AddStave does, and a second "Piano" becomes "Piano 2"; a test that needs clashing names has
    // to rename the tracks afterwards.
    return kit.AddTrack({.name = name,
                         .channel = 2,
                         .patch = 40,
                         .instrumentName = "Violin",
                         .colour = 0x00FF00,
                         .status = 1,
                         .velocity = 90,
                         .isEditable = editable,
                         .pitchOffset = -12});
}

// A missing owner prints as a dash. Song-level marks have neither a track nor a stave and so show
// "-/-" in their lines, which the expected texts of the jump test spell out.
std::string Name(const std::shared_ptr<Stave>& stave) { return stave ? stave->GetName() : "-"; }

std::string Name(const std::shared_ptr<Track>& track) { return track ? track->GetName() : "-"; }

std::string Describe(const LogFont& font)
{
    std::ostringstream text;
    text << font.FaceName() << ' ' << font.height << ',' << font.width << ',' << font.escapement << ','
         << font.orientation << ',' << font.weight;
    // Reading each value through an int makes it print as a number; a field of a character-sized
    // type would otherwise go to the stream as a raw character. The order here is part of the
    // compared text, so both songs must go through this one function.
    for (const int value : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                            font.clipPrecision, font.quality, font.pitchAndFamily}) {
        text << ',' << value;
    }
    return text.str();
}

// Which of its links a note or a sign holds.
std::string DescribeLinks(const MusicObjectImpl& object)
{
    // Gives seven digits in the order of the list below. A note that starts a slur and sits under
    // a beam reads 0001001. A digit tells that a link is there, not which object it leads to; the
    // ends of a curve are compared by tick in DescribeCurve.
    const auto& links = object.GetLinks();
    std::string text = " links ";
    for (const auto* link : {&links.tieLeft, &links.tieRight, &links.slurLeft, &links.slurRight, &links.tripletLeft,
                             &links.tripletRight, &links.beam}) {
        text += *link ? '1' : '0';
    }
    return text;
}

void DescribeNote(std::ostream& line, const Note& note)
{
    // Some values are printed with no space between them, such as the orientation and the flipped
    // head, so the text is made for comparing and not for parsing. The channel goes through int to
    // come out as a number.
    line << " d" << note.GetDuration() << " v" << note.GetVelocity() << " pa" << note.GetPatch() << " c"
         << int{note.GetChannel()} << " o" << note.GetOrientation() << note.IsHeadFlipped() << " h"
         << static_cast<int>(note.GetHeadType()) << " ac" << static_cast<int>(note.GetAccent()) << " s"
         << note.GetShowAccidental() << note.GetAccidentalOffset() << " g" << note.GetGraceType() << " tf"
         << note.GetTripletFlag() << " off" << note.GetPlayTickOffset() << ',' << note.GetPlayDurationTickOffset()
         << " tail" << note.IsTailHidden() << DescribeLinks(note);
    // After-touch entries follow in the order the note keeps them, so an entry lost, added or
    // moved changes the note's line.
    for (const auto& entry : note.GetAfterTouches()) line << " at" << entry.GetTick() << ':' << entry.GetPressure();
}

void DescribeCurve(std::ostream& line, const TieImpl& curve)
{
    // Serves ties, slurs and triplets, which all derive from TieImpl. Both ends are dereferenced
    // without a check, so a curve must have both when it is described. The slur FillSong draws
    // between its first and third notes ends its line with "ends 0-480".
    line << " o" << curve.GetOrientation() << ' ' << curve.GetStartGap() << ',' << curve.GetEndGap() << ','
         << curve.GetMidOffset() << ',' << curve.GetStartHorizOffset() << ',' << curve.GetEndHorizOffset() << " #"
         << curve.GetNumberToShow() << " ends " << curve.GetTieFrom()->GetTick() << '-' << curve.GetTieTo()->GetTick();
}

void DescribeWords(std::ostream& line, const LyricImpl& words)
{
    line << " \"" << words.GetText() << "\" al" << words.GetAlignment() << " font "
         << Describe(words.GetFont().GetLogFont());
    // A Text is a LyricImpl with a place on the page and a choice of pages; a Lyric stops after
    // the font.
    if (const auto* text = dynamic_cast<const Text*>(&words)) {
        line << " at" << text->GetWhere().x << ',' << text->GetWhere().y << " pages" << text->GetOnPages();
    }
}

void DescribeEvent(std::ostream& line, const EventImpl& event)
{
    line << " status" << int{event.GetStatus()} << " ch" << int{event.GetChannel()} << " data";
    // Data bytes are turned into ints, since a stream would write a uint8_t as a character and a
    // zero byte would be hard to see in a failure.
    for (const auto byte : event.GetData()) line << ' ' << int{byte};
}

// The fields of the object's own kind, after those that every kind has.
void DescribeKind(std::ostream& line, const MusicObjectImpl& object)
{
    // The first cast that fits decides the branch, so a more specific kind must be tested before a
    // wider one. A numbered region stands ahead of RegionImpl so that its number is printed too,
    // and LyricImpl, TieImpl and EventImpl each cover several kinds in one branch. An object that
    // fits no branch adds nothing: a RepeatStart line ends after its x adjustment.
    if (const auto* note = dynamic_cast<const Note*>(&object)) {
        DescribeNote(line, *note);
    } else if (const auto* beam = dynamic_cast<const Beam*>(&object)) {
        line << ' ' << beam->GetLeftPitch() << ',' << beam->GetRightPitch() << " o" << beam->GetOrientation() << " n"
             << beam->GetNotes().size();
    } else if (const auto* curve = dynamic_cast<const TieImpl*>(&object)) {
        DescribeCurve(line, *curve);
    } else if (const auto* words = dynamic_cast<const LyricImpl*>(&object)) {
        DescribeWords(line, *words);
    } else if (const auto* event = dynamic_cast<const EventImpl*>(&object)) {
        DescribeEvent(line, *event);
    } else if (const auto* ornament = dynamic_cast<const Ornament*>(&object)) {
        line << " sign" << ornament->GetCharacterCode() << DescribeLinks(*ornament);
    } else if (const auto* symbol = dynamic_cast<const Symbol*>(&object)) {
        line << " symbol " << symbol->GetSymbolName();
    } else if (const auto* tab = dynamic_cast<const GuitarTab*>(&object)) {
        line << " chord " << tab->GetTabName() << ' ' << tab->GetShowName() << tab->GetShowMatrix();
    } else if (const auto* key = dynamic_cast<const KeySig*>(&object)) {
        line << " key" << static_cast<int>(key->GetKeySigType()) << " pto" << key->GetPlayTickOffset();
    } else if (const auto* clef = dynamic_cast<const Clef*>(&object)) {
        line << " clef" << static_cast<int>(clef->GetClefType()) << " %" << clef->GetScalePercent();
    } else if (const auto* time = dynamic_cast<const TimeSig*>(&object)) {
        line << ' ' << time->GetNumerator() << '/' << time->GetDenominator() << time->IsAlternateDisplay();
    } else if (const auto* tempo = dynamic_cast<const Tempo*>(&object)) {
        line << " bpm" << tempo->GetTempo();
    } else if (const auto* pad = dynamic_cast<const Pad*>(&object)) {
        line << " space" << pad->GetPadSpace();
    } else if (const auto* end = dynamic_cast<const EndOfSong*>(&object)) {
        line << ' ' << end->GetTreatAsEnd() << end->GetTreatAsPart() << end->GetIgnore() << end->GetJustify();
    } else if (const auto* scale = dynamic_cast<const ScaleRegion*>(&object)) {
        line << " f" << scale->GetFactor() << scale->GetIsRelative() << static_cast<int>(scale->GetAppliesTo());
    } else if (const auto* numbered = dynamic_cast<const NumberedRegion*>(&object)) {
        line << " end" << numbered->GetRegionEndTick() << " #" << numbered->GetNumberToShow();
    } else if (const auto* region = dynamic_cast<const RegionImpl*>(&object)) {
        line << " end" << region->GetRegionEndTick();
    }
}

std::string DescribeObject(const IPersistable& persistable)
{
    // Casting to a reference throws std::bad_cast if a list holds something that is not a
    // MusicObjectImpl, which fails the test instead of leaving the object out. A finished line
    // reads "EndOfSong t3840 p-1 a1 11 -/- x0 1100": type, tick, pitch, accidental, visible and
    // editable, track and stave, x adjustment, then the fields of its kind.
    const auto& object = dynamic_cast<const MusicObjectImpl&>(persistable);
    std::ostringstream line;
    line << object.GetTypeName() << " t" << object.GetTick() << " p" << object.GetPitch() << " a"
         << static_cast<int>(object.GetAccidental()) << ' ' << object.IsVisible() << object.IsEditable() << ' '
         << Name(object.GetTrack()) << '/' << Name(object.GetStave()) << " x" << object.GetXAdjust();
    DescribeKind(line, object);
    return line.str();
}

// Every stored field of every object of the song, one line each, so that two
// songs compare field by field.
std::vector<std::string> Describe(const ISong& song)
{
    // Titles, bar numbering, settings, user symbols and chords are not among these lines. A test
    // that cares about one of those has to check it apart, as the first round trip does.
    std::vector<std::string> lines;
    for (const auto& stave : song.GetStaves()) {
        std::ostringstream line;
        line << "stave " << stave->GetName() << ' ' << stave->GetNumber() << ' ' << stave->GetSpaceAbove() << ' '
             << stave->GetSpaceBelow() << ' ' << stave->GetJoinToLast() << stave->GetBraceToLast()
             << static_cast<int>(stave->GetBraceType()) << stave->IsVisible() << stave->IsPrintable()
             << stave->IsEditable() << stave->IsClefHidden() << stave->AreLinesHidden() << " a"
             << static_cast<int>(stave->GetAccidental());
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
    // The four keyed lists share one walk. Free texts lie in a list without keys and are added
    // after it.
    for (const auto* list :
         {&song.GetKeySigList(), &song.GetGlobalList(), &song.GetExtrasList(), &song.GetNoteList()}) {
        for (const auto& [key, object] : *list) lines.push_back(DescribeObject(*object));
    }
    for (const auto& text : song.GetTextList()) lines.push_back(DescribeObject(*text));
    // Objects under equal list keys may be filed in another order.
    std::ranges::sort(lines);
    return lines;
}

// Lists the lines each description lacks of the other, so that a failure
// names only the objects that changed.
void ExpectSameLines(const std::vector<std::string>& loaded, const std::vector<std::string>& saved)
{
    // Each difference needs both inputs sorted, which Describe sees to. Repeated lines count: a
    // line saved twice and loaded once is listed once as lost. A changed object appears in both
    // lists, with its old line in the first and its new one in the second.
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::ranges::set_difference(saved, loaded, std::back_inserter(lost));
    std::ranges::set_difference(loaded, saved, std::back_inserter(gained));
    // EXPECT rather than ASSERT lets a failure print both lists, so the old and the new line of a
    // changed object can be laid side by side.
    EXPECT_EQ(lost, std::vector<std::string>{}) << "saved but not loaded";
    EXPECT_EQ(gained, std::vector<std::string>{}) << "loaded but not saved";
}

// The user symbols and chords the context knows, with every field.
std::vector<std::string> DescribeDefinitions(const IQSContext& context)
{
    // These lines are left unsorted, so the order of the symbols and chords is compared as well as
    // their fields.
    std::vector<std::string> lines;
    for (const auto& symbol : context.SupportLists().GetSymbols()) {
        std::ostringstream line;
        line << "symbol " << symbol->name << " \"" << symbol->string << "\" " << symbol->font << ' '
             << symbol->pointSize << ',' << symbol->xOffset << ',' << symbol->yOffset;
        lines.push_back(line.str());
    }
    for (const auto& chord : context.SupportLists().GetGuitarTabs()) {
        std::ostringstream line;
        // The marks and top characters are fixed arrays, so their views take the size from the
        // array and need no closing NUL. The brackets keep blanks at either end visible.
        line << "chord " << chord->name << " \"" << chord->text << "\" " << chord->rowCount << " ["
             << std::string_view(chord->marks.data(), chord->marks.size()) << "] ["
             << std::string_view(chord->top.data(), chord->top.size()) << ']';
        // The place is printed as a number and the character right behind it: the cell {0x12, '2'}
        // gives 182.
        for (const auto& cell : chord->cells) line << ' ' << int{cell.place} << cell.character;
        lines.push_back(line.str());
    }
    return lines;
}

LogFont RichFont(const char* face, int height)
{
    // Neighbouring numbers such as escapement and orientation differ, so two of them swapped in
    // the file would change the description. The three style flags share the value 1, so
    // exchanging those among themselves would not show.
    LogFont font;
    font.height = height;
    font.width = 7;
    font.escapement = 90;
    font.orientation = 45;
    font.weight = 700;
    font.italic = 1;
    font.underline = 1;
    font.strikeOut = 1;
    font.charSet = 2;
    font.outPrecision = 3;
    font.clipPrecision = 4;
    font.quality = 5;
    font.pitchAndFamily = 0x22;
    font.SetFaceName(face);
    return font;
}

// The song's own texts and bar numbering.
void FillSongRecord(SongKit& kit)
{
    auto& context = kit.context;
    // The texts go to the context while the numbering below goes to the song; a save needs both,
    // which is why the writer is given a context and a song. The second user string is left unset
    // between two filled ones, so a reader one field out of step would bring back a wrong third
    // string.
    context.SongTexts().SetSongTitle("Étude");
    context.SongTexts().SetComposer("Composer");
    context.SongTexts().SetUserString1("one");
    context.SongTexts().SetUserString3("three");
    context.SongTexts().SetCopyright("(c) us");
    auto& numbering = kit.song->GetNumbering();
    numbering.startBarNumber = 3;
    numbering.showLeftBarLine = true;
    numbering.barNumberType = BarNumberType::Custom;
    numbering.barNumberInterval = 5;
    numbering.startPageNumber = 2;
    numbering.customBarNumbers = "1 2 3a";
}

// Notes with every connector kind between them: a beam, a slur, a tie and a
// tuplet, each shaped away from its defaults.
void AddNotesAndConnectors(SongKit& kit, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave)
{
    Note::Appearance look{0, true, HeadType::Drum, Accent::Tenuto, true};
    // Added through the general Add because the short AddNote calls below leave most fields at
    // their defaults. This one note carries the shifted accidental, the play offsets, the grace
    // value, the two after-touch entries and the hidden flag that the round trip must bring back.
    auto first =
        kit.Add<Note>(track, stave, 0, 35, 120, 100, 7, 3, 1, look, std::vector<AfterTouch>{{10, 60}, {30, 20}}, 1, 5,
                      -3, 4, MusicObjectLinks{}, -2, true, SharpOrFlat::Sharp, MusicObjectFlags{false, true, false});
    auto second = kit.AddNote({.tick = 120, .pitch = 37, .duration = 120, .stave = stave, .track = track});
    auto third = kit.AddNote({.tick = 480, .pitch = 40, .duration = 240, .stave = stave, .track = track});
    auto beam = kit.Add<Beam>(track, stave, 36, 38, 0);
    // A beam is linked from both sides: the note points to it and it lists the note. DescribeLinks
    // looks at the first side and DescribeKind counts the second, so both have to be set here for
    // the two songs to compare fully.
    for (const auto& note : {first, second}) {
        note->SetBeam(beam);
        beam->AddNote(note);
    }
    // Runs from tick 0 to tick 480, past the note at 120, which gets no slur link. The two ends
    // are moved by different amounts, 3 and -4, so ends exchanged on loading would change the
    // line.
    auto slur = kit.Add<Slur>(track, stave, first, third, 1, 10, 12, 18);
    slur->SetStartHorizOffset(3, CurveLimits{});
    slur->SetEndHorizOffset(-4, CurveLimits{});
    first->SetSlurRight(slur);
    third->SetSlurLeft(slur);

    // Has the pitch of the note before it and starts where that one stops, 480 + 240 = 720. The
    // earlier note thus ends a slur and starts a tie at once, which puts two connector links in
    // one record.
    auto tied = kit.AddNote({.tick = 720, .pitch = 40, .duration = 240, .stave = stave, .track = track});
    auto tie = kit.Add<Tie>(track, stave, third, tied, 0, 3, 5, 6);
    tie->SetEndHorizOffset(2, CurveLimits{});
    third->SetTieRight(tie);
    tied->SetTieLeft(tie);

    // Three notes of 80 ticks fill one crotchet of 240. The first and last hold the link to the
    // triplet, while the middle one holds none and is covered by lying between them.
    std::vector<std::shared_ptr<Note>> tuplet;
    for (const Tick tick : {960, 1040, 1120}) {
        tuplet.push_back(kit.AddNote({.tick = tick, .pitch = 36, .duration = 80, .stave = stave, .track = track}));
    }
    // The first flag hides the triplet. The export revision test counts on that: it checks that
    // the saved triplet is hidden and then shows it before comparing.
    auto triplet = kit.Add<Triplet>(track, stave, tuplet.front(), tuplet.back(), SharpOrFlat::None,
                                    MusicObjectFlags{false, true, true}, 0, 11, 13, 17, 5);
    triplet->SetStartHorizOffset(-2, CurveLimits{});
    tuplet.front()->SetTripletRight(triplet);
    tuplet.back()->SetTripletLeft(triplet);
}

// Texts and signs drawn from fonts, with the user symbol and chord they name.
void AddTextsAndSigns(SongKit& kit, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave)
{
    kit.Add<Lyric>(track, stave, 0, 30, 3, "la ü", SharedFont(RichFont("Liberation Sans", -13)), 1);
    // Placed by a point on the page, with a track but no stave or tick given. Both this text and
    // the lyric hold a letter outside ASCII, so their length in bytes is greater than in letters.
    kit.Add<Text>(track, geom::Point<int>{1200, 345}, Text::kAllButFirst, "Allegro é",
                  SharedFont(RichFont("Liberation Serif", -20)), 2);
    // The code is taken from the program's own list of signs, so it is one the program knows.
    auto sign = kit.Add<Ornament>(track, stave, 120, 44, static_cast<int>(AllSymbolIndices()[7]));
    sign->SetXAdjust(-6);
    // A sign can carry connectors as a note does.
    auto after = kit.AddNote({.tick = 240, .pitch = 44, .duration = 120, .stave = stave, .track = track});
    // The start of this slur is a sign and its end a note, so the links of both record kinds are
    // needed to join it again. It brings the slurs to two, the number the round trip counts.
    auto slur = kit.Add<Slur>(track, stave, sign, after, 0, 6, 7, 9);
    sign->SetSlurRight(slur);
    after->SetSlurLeft(slur);

    // The object added below refers to this definition by the name "segno". The definition itself
    // lives in the context's lists, outside the song, and DescribeDefinitions compares it there.
    kit.context.SupportLists().GetSymbols().push_back(std::make_shared<SymbolDefinition>(SymbolDefinition{
        .name = "segno", .string = "§", .font = "Arial", .pointSize = 18, .xOffset = -5, .yOffset = 3}));
    kit.Add<Symbol>(track, stave, 480, 41, "segno", ObjectType::Symbol, 9);

    // Marks and top characters mix blanks or repeated characters with others, so a field trimmed
    // or shifted by one place shows in the description. As with the symbol, the object in the song
    // names the chord and the definition stays with the context.
    auto chord = std::make_shared<GuitarTabDefinition>();
    chord->name = "Am7";
    chord->text = "A minor 7";
    chord->rowCount = 4;
    chord->marks = {'x', 'o', ' ', ' ', 'o', ' '};
    chord->top = {'-', '-', '=', '=', '-', '-'};
    chord->cells = {{0x12, '2'}, {0x23, '1'}};
    kit.context.SupportLists().GetGuitarTabs().push_back(chord);
    kit.Add<GuitarTab>(track, stave, 960, 46, "Am7", false, false, ObjectType::GuitarTab);
}

// One of every MIDI message a track keeps, on either stave.
void AddMidiEvents(SongKit& kit, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& upper,
                   const std::shared_ptr<Stave>& lower)
{
    // The number before the status byte is the channel, different for each event so that mixed-up
    // records show. By the MIDI standard a control change (0xB0) and a pitch wheel message (0xE0)
    // have two data bytes and channel pressure (0xD0) has one, so both lengths are covered.
    kit.Add<Event>(track, lower, 240, 3, 0xB0, EventImpl::Data{7, 100});
    kit.Add<ChannelPressure>(track, upper, 480, 4, 0xD0, EventImpl::Data{90});
    kit.Add<PitchWheel>(track, lower, 720, 5, 0xE0, EventImpl::Data{0x12, 0x45});
    // The data includes its own 0xF0 and 0xF7 and has a zero byte inside, so it has to be kept by
    // length; code that stopped at the first zero would lose the end.
    kit.Add<SysEx>(track, lower, 960, 6, EventImpl::kSystemExclusive,
                   EventImpl::Data{0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7});
}

// Every region kind on a stave, each at its own place.
void AddRegions(SongKit& kit, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& upper,
                const std::shared_ptr<Stave>& lower)
{
    // Each call gives a start tick and then an end tick, and the ends differ from one another.
    // These nine regions and the one sign from AddTextsAndSigns make up the ten the loader counts
    // as "Ornament".
    kit.Add<CrescendoRegion>(track, upper, 0, 480, 42);
    kit.Add<DecrescendoRegion>(track, upper, 480, 900, 43);
    kit.Add<PedalRegion>(track, lower, 0, 700, 12);
    kit.Add<PedalUpRegion>(track, lower, 700, 1300, 13);
    kit.Add<LowOctaveRegion>(track, lower, 1440, 1800, 14);
    kit.Add<HighOctaveRegion>(track, upper, 1440, 1900, 50);
    kit.Add<MultiBarRestRegion>(track, upper, 960, 1920, 35, 12);
    kit.Add<RepeatRegion>(track, lower, 960, 1440, 20, 2);
    kit.Add<RepeatContinue>(track, lower, 1920, 2400, 21, 3);
}

// Song-level marks: signatures, tempo, space, jumps and the scale region.
void AddSongMarks(SongKit& kit, const std::shared_ptr<Stave>& lower)
{
    auto time = kit.Add<TimeSig>(0, 3, 4, true);
    // Time signature, tempo, custom space and double bar are given different sets of the three
    // flags, so a flag lost or exchanged shows on at least one of them.
    time->SetStoredFlags(SharpOrFlat::Flat, MusicObjectFlags{false, true, false});
    auto tempo = kit.Add<Tempo>(0, 96);
    tempo->SetStoredFlags(SharpOrFlat::None, MusicObjectFlags{false, true, true});
    auto pad = kit.Add<Pad>(480, 25);
    pad->SetStoredFlags(SharpOrFlat::None, MusicObjectFlags{true, true, false});
    auto end = kit.Add<EndOfSong>(3840);
    end->SetTreatAsPart(true);
    end->SetIgnore(true);
    end->SetJustify(false);
    kit.Add<RepeatStart>(960);
    kit.Add<RepeatEnd>(1920);
    // Tick 200000 does not fit in sixteen bits (65535 at most), so the round trip fails if a tick
    // of this list is ever cut to a word.
    auto bar = kit.Add<DoubleBar>(200000);
    bar->SetStoredFlags(SharpOrFlat::None, MusicObjectFlags{false, true, true});
    kit.Add<ScaleRegion>(lower, 480, 150, true, ScaleRegionAppliesTo::EndOfLine);
}

// A song with every kind the program keeps, each field away from its default.
void FillSong(SongKit& kit)
{
    FillSongRecord(kit);
    // Staves come first and tracks next, because the objects are built on pointers to both. The
    // order of the tracks matters too: Bass is filed last, and the test that cuts the image at
    // every length looks for its name to find where the first track ends.
    auto upper = AddStave(kit, "Upper", ClefType::Treble, 6);
    auto lower = AddStave(kit, "Lower", ClefType::Bass);
    lower->SetBraceType(1);
    lower->SetLinesHidden(true);
    lower->SetClefHidden(true);
    lower->SetSpaceBelow(7);
    lower->SetJoinToLast(true);
    lower->SetBraceToLast(true);
    lower->SetVisible(false);
    lower->SetPrintable(false);
    // Each stave already came with a key signature and a clef of its own, so this key change and
    // the clef change below bring both counts to the three that the round trip expects.
    kit.Add<KeySig>(upper, 960, KeySigDetails{static_cast<KeySigType>(5), 0}, 12);
    kit.Add<Clef>(upper, 1920, ClefType::Alto, 80);

    auto melody = AddTrack(kit, "Melody");
    auto bass = AddTrack(kit, "Bass", false);
    bass->SetVisible(false);
    bass->SetPrintable(false);
    AddNotesAndConnectors(kit, melody, upper);
    // The one note on the hidden stave and the locked track, so a note whose owners are neither
    // shown nor editable makes the trip as well.
    kit.AddNote({.tick = 240, .pitch = 21, .duration = 120, .stave = lower, .track = bass});
    AddTextsAndSigns(kit, melody, upper);
    AddMidiEvents(kit, bass, upper, lower);
    AddRegions(kit, melody, upper, lower);
    AddSongMarks(kit, lower);
}

// Reads with no tick offset and no bar to start from, so objects keep the ticks the image holds.
// On failure the context is left as it was, and a test that looks at titles or page geometry after
// a bad load sees the old ones. The filter is passed as a plain pointer and must live through the
// call.
LoadResult Load(SongKit& kit, std::span<const std::uint8_t> image, const Filter* filter = nullptr)
{
    QS2FileReader reader(&kit.context, "test");
    auto result = reader.LoadImage(image, FactoryOf(kit), 0, 0, false, filter);
    // What the file holds beside the music is the context's once its song is taken.
    if (result.ok) CurrentSongOf(kit.context).TakeSong(result.song, result.definitions);
    return result;
}

// Saves the whole song from tick 0; the selection test passes false in place of true to save what
// is selected. The writer's result is unwrapped with value(), so a save that is refused throws and
// ends the test there.
Bytes Save(SongKit& kit, int revision = sf::kNewestRevision)
{
    QS2FileWriter writer(&kit.context, "test");
    return writer.SaveImage(kit.song.get(), 0, revision, true, nullptr).value();
}

TEST(QS2File, RoundTripKeepsEveryFieldOfEveryKindThroughAFile)
{
    SongKit saved;
    FillSong(saved);
    test::TempFolder folder;
    const auto path = folder / "song.qsw";
    QS2FileWriter writer(&saved.context, "test");
    ASSERT_TRUE(writer.SaveFile(saved.song.get(), path, 0, sf::kNewestRevision, true, nullptr));

    SongKit loaded;
    QS2FileReader reader(&loaded.context, "test");
    const auto read = reader.LoadFile(path, FactoryOf(loaded), 0, 0, false, nullptr);
    // The result unpacks into song, counts and success. Other members, such as the definitions
    // handed to TakeSong, have to be reached by name, which is why the whole result is kept and
    // bound by reference.
    const auto& [song, counts, ok] = read;
    ASSERT_TRUE(ok) << reader.GetDamage();
    ASSERT_TRUE(song);
    // The reader is used directly here, so the step that Load does for other tests is done by
    // hand. Without it the loaded context would have none of the symbols, chords and titles
    // compared below.
    CurrentSongOf(loaded.context).TakeSong(song, read.definitions);
    ExpectSameLines(Describe(*song), Describe(*saved.song));
    EXPECT_EQ(DescribeDefinitions(loaded.context), DescribeDefinitions(saved.context));
    // Regions count as ornaments; jumps in the tempo list, symbols and chords are not counted.
    const std::map<std::string, std::size_t> expectedCounts = {{"Note", 9},
                                                               {"Track", 2},
                                                               {"Stave", 2},
                                                               {"Beam", 1},
                                                               {"Slurs", 2},
                                                               {"Ties", 1},
                                                               {"Triplets", 1},
                                                               {"Lyric", 1},
                                                               {"Text", 1},
                                                               {"Ornament", 10},
                                                               {"Key", 3},
                                                               {"Clef", 3},
                                                               {"Time", 1},
                                                               {"Tempo", 1},
                                                               {"ControlChange", 1},
                                                               {"SysExe", 1},
                                                               {"ChannelPressure", 1},
                                                               {"PitchWheel", 1}};
    // A missing key counts as 0, so the failure names the key instead of at() throwing. Keys
    // outside the table are not looked at. The nine notes are seven from AddNotesAndConnectors,
    // one after the sign and one on the lower stave.
    for (const auto& [key, count] : expectedCounts) EXPECT_EQ(counts.contains(key) ? counts.at(key) : 0, count) << key;
    EXPECT_EQ(loaded.context.SongTexts().GetSongTitle(), "Étude");
    EXPECT_EQ(loaded.context.SongTexts().GetCopyright(), "(c) us");
    EXPECT_EQ(loaded.context.SongTexts().GetUserString3(), "three");
    const auto& numbering = song->GetNumbering();
    EXPECT_EQ(numbering.customBarNumbers, "1 2 3a");
    EXPECT_EQ(numbering.barNumberType, BarNumberType::Custom);
    EXPECT_EQ(numbering.startPageNumber, 2);
    EXPECT_TRUE(numbering.showLeftBarLine);
    // Saved again, the loaded song gives the very same bytes.
    const Bytes again =
        QS2FileWriter(&loaded.context, "test").SaveImage(song.get(), 0, sf::kNewestRevision, true, nullptr).value();
    // Taken from the kit that wrote the file, so saving and describing that song must have left it
    // unchanged for the bytes to match.
    const Bytes first = Save(saved);
    ASSERT_EQ(again.size(), first.size());
    // Equal sizes were asserted first, so reaching the end of one image means reaching the end of
    // both. The distance printed on failure is an offset into the file and can be looked up in the
    // layout.
    const auto differ = std::ranges::mismatch(again, first);
    EXPECT_EQ(differ.in1, again.end()) << "first differing byte at " << (differ.in1 - again.begin());
}

// A piece as a user writes it: two staves, a pickup bar, a key change, a
// repeat, triplets, ties across bar lines, slurs, dynamics and lyrics, and
// the ruler's division as the note chosen last leaves it.
void WriteHandWrittenPiece(SongKit& kit, Tick ticksPerDivision)
{
    kit.song->GetSettings().ticksPerDivision = ticksPerDivision;
    auto right = AddStave(kit, "Right hand", ClefType::Treble);
    auto left = AddStave(kit, "Left hand", ClefType::Bass);
    auto piano = AddTrack(kit, "Piano");
    // One beat of 240 ticks, after which 4/4 begins at 240 with bars of 960. The first full bar
    // thus runs from 240 to 1200, and the repeat, the key change and the notes held over the bar
    // line are all placed by that.
    kit.Add<TimeSig>(0, 1, 4, false); // the pickup
    kit.Add<TimeSig>(240, 4, 4, false);
    for (const auto& stave : {right, left}) kit.Add<KeySig>(stave, 1200, KeySigDetails{KeySigType::DMajor, 0}, 0);
    kit.Add<RepeatStart>(240);
    kit.Add<RepeatEnd>(1200);
    // The notes share the piano track and differ in tick, pitch, length and stave. Both helpers
    // capture by reference and are used within this function alone.
    const auto note = [&](Tick tick, int pitch, Tick duration, const std::shared_ptr<Stave>& stave) {
        return kit.AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave, .track = piano});
    };
    // Puts the tie on the stave of its first note and links both notes to it, since a tie made
    // without these links would be known to the song but not to its notes.
    const auto tie = [&](const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to) {
        auto made = kit.Add<Tie>(piano, from->GetStave(), from, to, 0, 2, 2, 4);
        from->SetTieRight(made);
        to->SetTieLeft(made);
    };
    note(0, 40, 240, right);
    std::vector<std::shared_ptr<Note>> triplet;
    for (const Tick tick : {240, 320, 400}) triplet.push_back(note(tick, 42, 80, right));
    auto bracket = kit.Add<Triplet>(piano, right, triplet.front(), triplet.back(), SharpOrFlat::None,
                                    MusicObjectFlags{true, true, true}, 1, 15, 15, 20, 3);
    triplet.front()->SetTripletRight(bracket);
    triplet.back()->SetTripletLeft(bracket);
    // Starts at 720 and lasts 480, so it ends on the bar line at 1200 where the next note of the
    // same pitch begins.
    const auto held = note(720, 44, 480, right);
    const auto over = note(1200, 44, 240, right); // across the bar line, into the new key
    tie(held, over);
    const auto end = note(1440, 45, 240, right);
    // Starts on the first note of the triplet, which then holds a triplet link and a slur link,
    // and ends at 1440 in the next bar.
    auto slur = kit.Add<Slur>(piano, right, triplet.front(), end, 1, 15, 15, 20);
    triplet.front()->SetSlurRight(slur);
    end->SetSlurLeft(slur);
    // Fills the bar, from 240 to 1200, and is tied into the following one, so each staff has a tie
    // over the same bar line.
    const auto low = note(240, 28, 960, left);
    tie(low, note(1200, 28, 480, left));
    kit.Add<Ornament>(piano, right, 240, 30, static_cast<int>(SymbolIndex::DYNP));
    kit.Add<Ornament>(piano, left, 1200, 20, static_cast<int>(SymbolIndex::DYNF));
    int pitch = 28;
    // Words stand on notes of the upper staff, at ticks where those notes begin. One ends in a
    // hyphen, which has to come back as part of the text.
    for (const auto& [tick, syllable] :
         {std::pair<Tick, const char*>{0, "Once"}, {240, "up-"}, {320, "on"}, {400, "a"}, {720, "time"}}) {
        kit.Add<Lyric>(piano, right, tick, pitch, 0, syllable, SharedFont(RichFont("Liberation Sans", -13)), 1);
    }
}

// Saved, opened and saved again, a song gives the very same bytes, whatever
// the ruler's division: one longer than a crotchet is kept as a crotchet,
// which is what it opens as.
TEST(QS2File, AHandWrittenPieceSavedAgainGivesTheSameBytes)
{
    // The divisions cover parts of a crotchet, a crotchet itself (240) and two longer values, 480
    // and 960. Each pass takes fresh kits, so the division of one song cannot leak into the next.
    for (const Tick division : {Tick{1}, Tick{60}, Tick{80}, Tick{160}, Tick{240}, Tick{480}, Tick{960}}) {
        SongKit written;
        WriteHandWrittenPiece(written, division);
        const Bytes first = Save(written);
        SongKit opened;
        const auto read = Load(opened, first);
        ASSERT_TRUE(read.ok) << division;
        // Equal bytes alone would not show something lost on the first save, as it would be
        // missing from both images. Comparing with the song as written closes that gap.
        ExpectSameLines(Describe(*read.song), Describe(*written.song));
        const Bytes again = QS2FileWriter(&opened.context, "test")
                                .SaveImage(read.song.get(), 0, sf::kNewestRevision, true, nullptr)
                                .value();
        ASSERT_EQ(again.size(), first.size()) << division;
        const auto differ = std::ranges::mismatch(again, first);
        EXPECT_EQ(differ.in1, again.end())
            << "division " << division << ": first differing byte at " << (differ.in1 - again.begin());
    }
}

TEST(QS2File, ExportRevisionHasTheSameLayoutAndReadsBack)
{
    SongKit saved;
    FillSong(saved);
    const Bytes image = Save(saved, sf::kExportRevision);
    // The revision is a single byte right behind the header, so it can be checked, or changed as
    // the damaged files do, without reading anything else.
    EXPECT_EQ(image[sf::kHeaderSize], sf::kExportRevision);
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, image);
    ASSERT_TRUE(ok);
    // Tuplets of this revision have no hidden flag: they come back shown.
    for (const auto& [key, object] : saved.song->GetExtrasList()) {
        if (auto tuplet = std::dynamic_pointer_cast<Triplet>(std::const_pointer_cast<IPersistable>(object))) {
            EXPECT_FALSE(tuplet->IsVisible());
            // The image was made before this point, so showing the triplet changes what is
            // expected and not what was saved. The cast that drops const is needed because the
            // song's lists hand out const objects.
            tuplet->SetStoredFlags(SharpOrFlat::None, MusicObjectFlags{true, true, true});
        }
    }
    ExpectSameLines(Describe(*song), Describe(*saved.song));
}

// The marks whose records keep whether they are hidden from the newest
// revision: beams, ties, slurs and lyrics; tuplets kept it before.
std::vector<std::shared_ptr<MusicObjectImpl>> MarksKeptHiddenLately(const ISong& song)
{
    std::vector<std::shared_ptr<MusicObjectImpl>> marks;
    for (const auto* list : {&song.GetExtrasList(), &song.GetNoteList()}) {
        for (const auto& [key, object] : *list) {
            auto mark = std::dynamic_pointer_cast<MusicObjectImpl>(std::const_pointer_cast<IPersistable>(object));
            // A Triplet is a TieImpl too, so a cast to TieImpl alone would collect it as well. It
            // has to be left out, since its hidden flag is already in files older than the ones
            // this list is about.
            const bool curve = std::dynamic_pointer_cast<TieImpl>(mark) && !std::dynamic_pointer_cast<Triplet>(mark);
            if (curve || std::dynamic_pointer_cast<Beam>(mark) || std::dynamic_pointer_cast<Lyric>(mark))
                marks.push_back(mark);
        }
    }
    return marks;
}

// Hidden marks stay hidden through a save and an open, as notes and tuplets
// do; a file of a revision that did not keep the flag shows them.
TEST(QS2File, HiddenMarksStayHiddenAndOlderFilesShowThem)
{
    SongKit saved;
    FillSong(saved);
    const auto marks = MarksKeptHiddenLately(*saved.song);
    // Guards the rest of the test: with an empty list the loops would run over nothing and every
    // check would pass.
    ASSERT_EQ(marks.size(), 5U) << "a beam, a tie, two slurs and a lyric";
    for (const auto& mark : marks) MarkReadHidden(*mark);
    SongKit opened;
    const auto read = Load(opened, Save(saved));
    ASSERT_TRUE(read.ok);
    ExpectSameLines(Describe(*read.song), Describe(*saved.song));

    SongKit older;
    // One below the revision that introduced the flag, so the newest one without it. The marks
    // come back shown, and for that reason this half checks visibility instead of comparing all
    // lines.
    const auto old = Load(older, Save(saved, sf::kHiddenMarksRevision - 1));
    ASSERT_TRUE(old.ok);
    const auto shown = MarksKeptHiddenLately(*old.song);
    EXPECT_EQ(shown.size(), marks.size());
    for (const auto& mark : shown) EXPECT_TRUE(mark->IsVisible()) << mark->GetTypeName();
}

TEST(QS2File, SelectionImageInMemoryHoldsOnlyTheSelectedNoteFromItsTick)
{
    SongKit saved;
    auto stave = AddStave(saved, "Upper", ClefType::Treble);
    auto other = AddStave(saved, "Other", ClefType::Bass);
    auto track = AddTrack(saved, "Melody");
    // Has no notes, yet is expected in the image. Both tracks come through, while of the staves
    // the one with the selected note is kept.
    AddTrack(saved, "Unused");
    saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = stave, .track = track});
    auto picked = saved.AddNote({.tick = 960, .pitch = 37, .duration = 120, .stave = stave, .track = track});
    saved.AddNote({.tick = 960, .pitch = 20, .duration = 120, .stave = other, .track = track});
    saved.song->GetSelectList().AddObject(picked);
    // Tick 960 is where the image starts, so the picked note is stored from there. The false asks
    // for the selection, not the whole song; the note at the same tick on the other stave must
    // stay out.
    const Bytes image =
        QS2FileWriter(&saved.context, "clip").SaveImage(saved.song.get(), 960, 77, false, nullptr).value();

    SongKit pasted;
    QS2FileReader reader(&pasted.context, "paste");
    // Read with an offset of 480: the note lay at 960, which is the image's start, so it lands at
    // 960 - 960 + 480 = 480.
    const auto [song, counts, ok] = reader.LoadImage(image, FactoryOf(pasted), 0, 480, false, nullptr);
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
    // With the last flag set, the place is given as a bar. A 4/4 bar has 4 * 240 = 960 ticks, so
    // bar 2 begins at 1920, and a note at the image's start lands there.
    const auto [barSong, barCounts, barOk] =
        QS2FileReader(&inBar.context, "paste").LoadImage(image, FactoryOf(inBar), 2, 0, true, nullptr);
    ASSERT_TRUE(barOk);
    EXPECT_EQ(dynamic_cast<const Note*>(barSong->GetNoteList().begin()->second.get())->GetTick(), 1920);
}

TEST(QS2File, AStaveStoredNotPrintableIsRefreshedOnLoadingAndLeavesNoUndoStep)
{
    SongKit saved;
    AddStave(saved, "Upper", ClefType::Treble);
    AddStave(saved, "Lower", ClefType::Bass)->SetPrintable(false);
    const Bytes image = Save(saved);

    SongKit loaded;
    std::vector<std::string> refreshed;
    // Connected before loading, because the refresh is sent while the file is read. The scoped
    // connection is declared after the vector it fills and the kit it listens to, so it is cut
    // before either of them goes.
    const boost::signals2::scoped_connection connection =
        loaded.notifier.ConnectPersistable([&](ActionType action, const IPersistable* object) {
            const auto* stave = dynamic_cast<const Stave*>(object);
            if (action == ActionType::Refresh && stave != nullptr) refreshed.push_back(stave->GetName());
        });
    const auto [song, counts, ok] = Load(loaded, image);
    ASSERT_TRUE(ok);
    EXPECT_EQ(refreshed, std::vector<std::string>{"Lower"});
    EXPECT_FALSE(song->GetStaves()[1]->IsPrintable());
    EXPECT_TRUE(song->GetStaves()[0]->IsPrintable());
    // Loading is not an action of the user, so an undo step left by the refresh would let Undo
    // change a song just opened.
    EXPECT_EQ(loaded.undoManager.GetUndo().GetUndoCount(), 0);
}

TEST(QS2File, ACustomSpaceStoredBelowZeroLoadsAsNoRoom)
{
    SongKit saved;
    // Tick 0x1234 has two different non-zero bytes, which makes the entry easy to find in the
    // image; its low byte comes first, as 34 12.
    saved.Add<Pad>(Tick{0x1234}, 25);
    Bytes image = Save(saved);
    // The entry: its code, its tick and its room, which the test makes -3.
    const Bytes entry{50, 0, 0x34, 0x12, 0, 0, 25, 0, 0, 0};
    const auto found = std::ranges::search(image, entry);
    ASSERT_FALSE(found.empty());
    // Bytes 6 to 9 of the entry hold the room as four bytes. Filling them with FF and setting the
    // lowest to FD gives FFFFFFFD, which is -3 as a signed number.
    std::ranges::fill(found.begin() + 6, found.end(), std::uint8_t{0xFF});
    found.begin()[6] = 0xFD;

    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, image);
    ASSERT_TRUE(ok);
    std::vector<int> spaces;
    for (const auto& [key, object] : song->GetGlobalList()) {
        if (const auto* pad = dynamic_cast<const Pad*>(object.get())) spaces.push_back(pad->GetPadSpace());
    }
    // The entry is expected to stay with a space of 0, so a negative value neither drops the mark
    // nor reaches the layout.
    EXPECT_EQ(spaces, std::vector<int>{0});
}

TEST(QS2File, FilterDropsWhatItRefusesOnReading)
{
    SongKit saved;
    FillSong(saved);
    const Bytes image = Save(saved);
    // Four settings are turned off and the rest keep their defaults, so the notes must still
    // arrive in full. Regions are counted as ornaments, so the missing "Ornament" count covers
    // them as well as the sign.
    Filter filter;
    filter.Set(Filter::KeySignatures, false);
    filter.Set(Filter::Lyrics, false);
    filter.Set(Filter::Ornament, false);
    filter.Set(Filter::SongTexts, false);
    SongKit loaded;
    // Set before loading so that the title has something to replace. With song texts refused, the
    // expected title is the one of a new song.
    loaded.context.SongTexts().SetSongTitle("kept");
    const auto [song, counts, ok] = Load(loaded, image, &filter);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(counts.contains("Lyric"));
    EXPECT_FALSE(counts.contains("Text"));
    EXPECT_FALSE(counts.contains("Ornament"));
    EXPECT_FALSE(counts.contains("Key"));
    EXPECT_EQ(counts.at("Note"), 9u);
    // Neither the file's title nor the one of the song shown before.
    EXPECT_EQ(loaded.context.SongTexts().GetSongTitle(), "Untitled Composition");
}

TEST(QS2File, WithTheCurrentStaveOptionEverythingGoesOnTheCurrentStave)
{
    SongKit saved;
    auto upper = AddStave(saved, "Upper", ClefType::Treble);
    auto lower = AddStave(saved, "Lower", ClefType::Bass);
    auto track = AddTrack(saved, "Melody");
    saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = upper, .track = track});
    saved.AddNote({.tick = 240, .pitch = 20, .duration = 120, .stave = lower, .track = track});
    saved.Add<KeySig>(lower, 480, KeySigDetails{static_cast<KeySigType>(9), 0}, 0);
    const Bytes image = Save(saved);

    SongKit pasted;
    auto current = AddStave(pasted, "Current", ClefType::Treble);
    // The reader looks up the current stave through the context's state, so it has to be set on
    // the kit that the image is read into. The stave belongs to that kit's own song, not to the
    // song the reader makes.
    pasted.context.Ports().GetStateFactory()->GetState().current.stave = current;
    Filter filter;
    filter.Set(Filter::UseCurrentStave, true);
    const auto [song, counts, ok] = Load(pasted, image, &filter);
    ASSERT_TRUE(ok);
    // No stave is made for the image's two, and none is counted. The objects read point to the
    // stave outside the new song, so a caller has to keep that stave alive.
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
    EXPECT_FALSE(QS2FileWriter(&saved.context, "test").SaveFile(saved.song.get(), path, 0, 77, true, nullptr));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The folder exists this time, so the refusal comes from revision 23. The reader refuses the
    // same number, while a file of revision 24 opens.
    EXPECT_FALSE(
        QS2FileWriter(&saved.context, "test").SaveFile(saved.song.get(), folder / "a.qsw", 0, 23, true, nullptr));
}

TEST(QS2File, TextsAndLengthsTooLongForTheirFieldsAreCut)
{
    SongKit saved;
    // The title has 254 + 2 = 256 bytes and its field holds 255 and a NUL. Cutting at 255 would
    // leave half of the last letter, so the whole letter goes and 254 remain. The stave's name
    // meets the same limit in a field of 80: 78 + 2 bytes, of which 78 are kept.
    std::string title(254, 'a');
    title += "é"; // two bytes that do not fit the field with its NUL
    saved.context.SongTexts().SetSongTitle(title);
    auto stave = AddStave(saved, std::string(78, 'b') + "ü", ClefType::Treble);
    auto track = AddTrack(saved, "Melody");
    saved.AddNote({.tick = 0, .pitch = 35, .duration = 70000, .stave = stave, .track = track});
    SongKit loaded;
    test::LogCapture log;
    // Save runs as an argument here, after the log capture has begun, so the writer's message
    // about the long duration is caught. Saving earlier would lose it.
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded.context.SongTexts().GetSongTitle(), std::string(254, 'a'));
    EXPECT_EQ(song->GetStaves()[0]->GetName(), std::string(78, 'b'));
    EXPECT_EQ(song->GetNoteList().begin()->second->GetTypeName(), "Note");
    EXPECT_EQ(dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get())->GetDuration(), 65535);
    EXPECT_TRUE(log.Contains("note duration 70000 does not fit a song file; saved as 65535"));
}

TEST(QS2File, StavesAndTracksOfOneNameStayApartThroughASaveAndReload)
{
    SongKit saved;
    auto first = AddStave(saved, "Piano", ClefType::Treble);
    auto second = AddStave(saved, "Piano", ClefType::Bass);
    auto melody = AddTrack(saved, "Piano");
    auto locked = AddTrack(saved, "Piano", false);
    EXPECT_EQ(second->GetName(), "Piano 2");
    EXPECT_EQ(locked->GetName(), "Piano 2");
    EXPECT_FALSE(locked->IsEditable());
    // Both notes begin at tick 0 on staves and tracks that were asked for under one name. If the
    // records were joined on loading, one of the notes would change its owner and its line.
    saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = first, .track = melody});
    saved.AddNote({.tick = 0, .pitch = 20, .duration = 120, .stave = second, .track = locked});
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_EQ(song->GetStaves().size(), 2u);
    EXPECT_EQ(song->GetTracks().size(), 2u);
    ExpectSameLines(Describe(*song), Describe(*saved.song));
}

// A file from before names were kept apart whatever their case: "Piano",
// "piano" and "piano" again, for the staves and the tracks.
TEST(QS2File, NamesThatDifferOnlyInCaseStayApartAndRecordsOfOneStoredNameJoin)
{
    SongKit saved;
    std::vector<std::shared_ptr<Stave>> staves;
    std::vector<std::shared_ptr<Track>> tracks;
    for (int i = 0; i < 3; ++i) {
        // The names start out distinct because AddStave and AddTrack would otherwise number the
        // clashes away.
        staves.push_back(AddStave(saved, fmt::format("part {}", i), ClefType::Treble));
        tracks.push_back(AddTrack(saved, fmt::format("part {}", i)));
        saved.AddNote({.tick = 120 * i, .pitch = 35, .duration = 120, .stave = staves.back(), .track = tracks.back()});
    }
    for (int i = 0; i < 3; ++i) {
        // SetName puts the name in as given, without the check made when a stave or track is
        // added. This is how the song comes to hold one "Piano" and two of "piano".
        staves[i]->SetName(i == 0 ? "Piano" : "piano");
        tracks[i]->SetName(i == 0 ? "Piano" : "piano");
    }
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    ASSERT_EQ(song->GetStaves().size(), 2u);
    ASSERT_EQ(song->GetTracks().size(), 2u);
    // Names that differ only in case are kept apart by a number, so "piano" becomes "piano 2"
    // beside "Piano". The third record is matched by its stored name, not the new one, and joins
    // the second; its note therefore belongs to "piano 2" as well.
    EXPECT_EQ(Name(song->GetStaves()[1]), "piano 2");
    EXPECT_EQ(Name(song->GetTracks()[1]), "piano 2");
    std::vector<std::string> owners;
    for (const auto& [key, entry] : song->GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(entry.get());
        if (note != nullptr) owners.push_back(Name(note->GetStave()) + "/" + Name(note->GetTrack()));
    }
    EXPECT_EQ(owners, (std::vector<std::string>{"Piano/Piano", "piano 2/piano 2", "piano 2/piano 2"}));
}

// Unnamed staves are not one name: each record of one is a stave of its own.
TEST(QS2File, UnnamedStavesStayApartThroughASaveAndReload)
{
    SongKit saved;
    auto track = AddTrack(saved, "Melody");
    for (const ClefType clef : {ClefType::Treble, ClefType::Bass}) {
        // Both are given the empty name and a note at the same tick. Joining records by name, as
        // is done for named staves, would put both notes on one stave.
        auto stave = AddStave(saved, "", clef);
        saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = stave, .track = track});
    }
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    ASSERT_EQ(song->GetStaves().size(), 2u);
    ExpectSameLines(Describe(*song), Describe(*saved.song));
}

TEST(QS2File, ASlurThatLosesAnEndLeavesTheSongAndItsNote)
{
    SongKit saved;
    auto stave = AddStave(saved, "Upper", ClefType::Treble);
    auto track = AddTrack(saved, "Melody");
    auto first = saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = stave, .track = track});
    // The slur's end is a note that is not in the song, so no record names it.
    auto unfiled = saved.MakeNote({.tick = 480, .pitch = 37, .duration = 120, .stave = stave, .track = track});
    auto slur = saved.Add<Slur>(track, stave, first, unfiled, 1, 15, 15, 20);
    // The first note does name the slur in its record, so the reader meets a slur with a start and
    // no end. It must give up the slur and also clear this link, or the note would point to a
    // curve the song does not hold.
    first->SetSlurRight(slur);
    SongKit loaded;
    test::LogCapture log;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(song->GetExtrasList().empty());
    ASSERT_EQ(song->GetNoteList().size(), 1u);
    EXPECT_EQ(dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get())->GetSlurRight(), nullptr);
    EXPECT_FALSE(counts.contains("Slurs"));
    // Nothing was removed, so nothing is told.
    for (const auto& record : log.Records())
        EXPECT_EQ(record.message.find("unused beams found in list"), std::string::npos) << record.message;
}

TEST(QS2File, LoadedBeamsTakeTheirFirstNotesPlaceAndLoneBeamsLeave)
{
    SongKit saved;
    auto upper = AddStave(saved, "Upper", ClefType::Treble);
    auto lower = AddStave(saved, "Lower", ClefType::Bass);
    auto melody = AddTrack(saved, "Melody");
    auto bass = AddTrack(saved, "Bass");
    // The melody's note is read first, though the bass note starts the beam.
    auto early = saved.AddNote({.tick = 0, .pitch = 20, .duration = 120, .stave = lower, .track = bass});
    auto late = saved.AddNote({.tick = 120, .pitch = 35, .duration = 120, .stave = upper, .track = melody});
    // The beam is filed under the melody and the upper stave although its earliest note belongs to
    // the bass. After loading it is expected on "Bass" and "Lower", the owners of the note at tick
    // 0, so the place given here must not survive.
    auto shared = saved.Add<Beam>(melody, upper, 30, 31, 1);
    for (const auto& note : {early, late}) {
        note->SetBeam(shared);
        shared->AddNote(note);
    }
    auto alone = saved.AddNote({.tick = 480, .pitch = 36, .duration = 120, .stave = upper, .track = melody});
    // A beam with a single note joins nothing and is removed on loading. It lies on a note of its
    // own at tick 480, apart from the shared beam, which must stay.
    auto lone = saved.Add<Beam>(melody, upper, 33, 34, 1);
    alone->SetBeam(lone);
    lone->AddNote(alone);

    SongKit loaded;
    test::LogCapture log;
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    ASSERT_TRUE(ok);
    ASSERT_EQ(song->GetExtrasList().size(), 1u);
    const auto* beam = dynamic_cast<const Beam*>(song->GetExtrasList().begin()->second.get());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetTrack()->GetName(), "Bass");
    EXPECT_EQ(beam->GetStave()->GetName(), "Lower");
    // Holds the removed beam through the note's link, since the song no longer lists it. Its id is
    // made during loading, so the expected log message has to be put together from the object
    // itself.
    std::shared_ptr<const Beam> kept;
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        if (note->GetTick() == 480) {
            // The note keeps its link to the beam that left the song.
            kept = std::dynamic_pointer_cast<const Beam>(note->GetBeam());
            continue;
        }
        // Checked for both notes of the shared beam: the later one was written on the melody's
        // upper stave and moves with the beam to the owners of the first.
        EXPECT_EQ(note->GetTrack()->GetName(), "Bass");
        EXPECT_EQ(note->GetStave()->GetName(), "Lower");
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(song->IsInSong(kept));
    EXPECT_TRUE(log.Contains(
        fmt::format("beam id {} attached to only one note pitch left 33 right 34 beat -1", kept->GetId())));
    // Exactly one summary is expected for the whole load, and the loop after it checks that it is
    // written as an error.
    ASSERT_EQ(log.Count("1 unused beams found in list"), 1u);
    for (const auto& record : log.Records()) {
        if (record.message == "1 unused beams found in list") {
            EXPECT_EQ(record.severity, logger::error);
        }
    }
}

// The tidy-up belongs to reading the file, not to the record that reports it:
// with the log taking only fatal records a one-note beam still leaves.
TEST(QS2File, ALoneBeamLeavesWhateverTheLogLevel)
{
    SongKit saved;
    auto stave = AddStave(saved, "Upper", ClefType::Treble);
    auto track = AddTrack(saved, "Melody");
    auto alone = saved.AddNote({.tick = 0, .pitch = 36, .duration = 120, .stave = stave, .track = track});
    auto lone = saved.Add<Beam>(track, stave, 33, 34, 1);
    alone->SetBeam(lone);
    lone->AddNote(alone);

    SongKit loaded;
    logger::InitLogger("", "fatal", false, false);
    const auto [song, counts, ok] = Load(loaded, Save(saved));
    // The level is put back before the first ASSERT, because a failing ASSERT leaves the test at
    // once and the tests after it would run with nearly everything silenced.
    logger::InitLogger("", "warning", false, false);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(song->GetExtrasList().empty());
}

// --- hand-written files of older revisions ---

// The start of a file: header, revision, and what each test appends.
struct FileImage {
    // The vector must be declared before the writer that is built on it, since members are set up
    // in the order of their declaration. Tests append through the writer and read the result from
    // the vector, so the two have to stay together in one object.
    Bytes bytes;
    ByteWriter out{bytes};
    explicit FileImage(int revision)
    {
        // Fourteen bytes of text and six zeros make a header of 20 bytes, so the revision stands
        // at offset 20. That is the place the damaged-file test overwrites through kHeaderSize.
        out.TextField(sf::kMagic, 14);
        out.Zeros(6);
        out.U8(static_cast<unsigned>(revision));
    }
};

Bytes Revision24File()
{
    FileImage file(24);
    auto& out = file.out;
    // Files this old have a 41-byte title and no list of staves. Entries of the global list are a
    // kind word, a tick word and then the kind's own words, and the unknown entry below stops
    // after its tick word.
    out.TextField("Old tune", 41);
    out.U16(100); // tempo word
    out.U16(1);   // key signature: kind Flat, count 2 at tick 0
    out.U16(0);
    out.U16(2);
    out.U16(2);
    out.U16(9); // an entry of an unknown kind: told, and the list goes on at the next tag
    out.U16(0);
    out.U16(2); // time signature index 1 (3/4) at file tick 48
    out.U16(48);
    out.U16(1);
    out.U16(sf::kEndOfList);
    // The fields add up as 20 + 2 + 9 + 2 + 2 + 2 = 37 bytes. The notes follow without a kind
    // word, and the list is closed by the end mark.
    out.TextField("Piano", 20); // the 37-byte track record
    out.U16(0);
    out.TextField("", 9);
    out.Zeros(2);
    out.U16(0);
    out.U16(100);
    out.U16(24); // a note record: its tick word, pitch + 65, duration, velocity, patch, channel, flags, stave byte
    out.U16(35 + 65);
    out.U16(48);
    // More than a byte can hold: the velocity comes back as 300 - 256 = 44, its low byte.
    out.U16(300);
    out.U16(0xFFFF);
    out.U16(0);
    // The bit for a flat in the attribute word, checked on the loaded note as its accidental.
    out.U16(0x0020);
    out.U8(0);
    out.U16(sf::kEndOfList);
    return file.bytes;
}

TEST(QS2File, Revision24FileWithOldGlobalListAndNotesOpens)
{
    SongKit loaded;
    test::LogCapture log;
    const auto [song, counts, ok] = Load(loaded, Revision24File());
    ASSERT_TRUE(ok);
    EXPECT_EQ(log.Count("Error loading Load File Invalid Event."), 1u);
    EXPECT_EQ(loaded.context.SongTexts().GetSongTitle(), "Old tune");
    // The file has no stave record, so the reader supplies a treble and a bass stave. Stave byte 0
    // of the note leads to the treble one.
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
    // One entry of the old list becomes two objects, one on each stave, while the count of "Key"
    // stays at 1 because it counts entries read. Kind 2 with a count of 2 turns into key type 6.
    int flatKeys = 0;
    for (const auto& [key, object] : song->GetKeySigList()) {
        const auto* keySig = dynamic_cast<const KeySig*>(object.get());
        if (keySig && keySig->GetKeySigType() == static_cast<KeySigType>(6)) ++flatKeys;
    }
    EXPECT_EQ(flatKeys, 2); // two flats on the treble and the bass stave
}

TEST(QS2File, TheOldGlobalListsSignsPassAnyFilter)
{
    Filter filter;
    filter.Set(Filter::KeySignatures, false);
    filter.Set(Filter::TimeSignatures, false);
    filter.Set(Filter::Staves, false);
    filter.Set(Filter::UseCurrentStave, false);
    SongKit loaded;
    // Key and time signatures are refused by the filter here and are still counted. The old list
    // is read without asking the filter, unlike the lists of newer files in the test of refused
    // kinds.
    const auto [song, counts, ok] = Load(loaded, Revision24File(), &filter);
    ASSERT_TRUE(ok);
    EXPECT_EQ(counts.at("Key"), 1u);
    EXPECT_EQ(counts.at("Time"), 1u);
}

// A revision-50 file: 88-byte stave record, short sub-records, a tempo list
// of 10-byte bodies, a 103-byte track record and 40-byte note payloads.
Bytes Revision50File(int division, std::uint16_t staveNumber = 0, const std::string& trackName = "Lead",
                     int trackRecords = 1)
{
    FileImage file(50);
    auto& out = file.out;
    // Five fields of 256 bytes, the title first and the other texts empty.
    for (int i = 0; i < 5; ++i) out.TextField(i == 0 ? "Fifty" : "", 256);
    out.Zeros(26); // the song record of revisions 44 to 65, all zero
    out.U16(static_cast<unsigned>(division));
    // The word gives the length of the one font record behind it, so length and record take 92
    // bytes together.
    out.U16(90); // font records
    out.Zeros(90);
    out.U16(sf::kStaveOpening);
    out.TextField("Solo", 80);
    // Stave number, clef and four spare bytes follow the name: 80 + 2 + 2 + 4 = 88 bytes. The
    // number is a parameter so that a test can put in one that is out of range.
    out.U16(staveNumber);
    out.U16(1); // bass clef
    out.Zeros(4);
    out.U16(5); // a clef sub-record: tick, type 9 (read as treble), scale, next tag
    out.S32(96);
    out.U16(9);
    out.U16(0);
    // Two end marks in a row close different lists: the first ends this stave's own sub-records,
    // the second ends the list of staves. The tempo list begins right after.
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
    // Nothing stands between track records or tells how many there are. Each ends with the end
    // mark of its own list, and the reader takes whatever follows as the next track.
    for (int record = 0; record < trackRecords; ++record) {
        out.TextField(trackName, 80); // 103-byte track record
        out.U16(1);
        out.TextField("Flute", 9);
        out.U32(0x123456);
        out.U16(0);
        out.U16(80);
        out.U16(74);
        out.U16(0x000D);
        out.U16(15); // a note
        out.S32(96);
        // The pitch is stored 65 higher than the program's, so 40 is written as 105.
        out.U16(40 + 65);
        out.U16(96);
        out.U16(64);
        out.U16(0);
        out.U16(0);
        out.U16(0);
        // The stave's number goes in the high byte of this word, the low byte being 0.
        out.U16(static_cast<unsigned>(staveNumber) << 8);
        // The seven words are the note's links to connectors, and 255 in each says there is none.
        // The writer therefore cannot hand out 255 as an index, which the last test of the file
        // covers.
        for (int i = 0; i < 7; ++i) out.U16(255);
        out.U16(1); // stem down
        out.U16(0);
        out.U16(0); // triplet flag
        // The count of entries comes first and the entries follow outside the 40-byte payload:
        // four bytes of tick and two of pressure each.
        out.U16(1); // one after-touch entry
        out.S32(48);
        out.S16(33);
        out.U16(sf::kEndOfList);
    }
    return file.bytes;
}

// A song file finds its tracks by their exact name, so two records of one
// name make one track that holds the music of both. Records without a name
// stay apart, as staves without a name do: each makes a track of its own (a
// MIDI file's unnamed parts used to become one track, the drums on the
// violin's channel).
TEST(QS2File, TrackRecordsOfOneNameMakeOneTrackAndUnnamedOnesStayApart)
{
    // The same two records are read twice, once named and once not. Two "Lead" records give one
    // track with both notes, two nameless ones give two tracks with one note each.
    for (const std::string name : {"Lead", ""}) {
        SongKit loaded;
        const auto [song, counts, ok] = Load(loaded, Revision50File(48, 0, name, 2));
        ASSERT_TRUE(ok) << name;
        const std::size_t tracks = name.empty() ? 2u : 1u;
        ASSERT_EQ(song->GetTracks().size(), tracks) << name;
        EXPECT_EQ(song->GetTracks()[0]->GetName(), name);
        EXPECT_EQ(counts.at("Track"), tracks);
        EXPECT_EQ(counts.at("Note"), 2u);
        std::map<const Track*, int> notes;
        for (const auto& [key, object] : song->GetNoteList()) {
            ++notes[dynamic_cast<const Note*>(object.get())->GetTrack().get()];
        }
        // Asking the map for a track without notes gives 0, so such a track fails the check
        // instead of being passed over.
        for (const auto& track : song->GetTracks()) EXPECT_EQ(notes[track.get()], name.empty() ? 1 : 2) << name;
    }
}

TEST(QS2File, Revision50FileOpensWithItsDivisionScaled)
{
    struct Case {
        int division;
        Tick noteTick;
        Tick duration;
    };
    // Each at the exact ratio: 96 file ticks are a crotchet, 240 ticks of the
    // song (the whole quotient, 2, put the second beat at 192); 480 by one half.
    for (const auto& c : {Case{96, 240, 240}, Case{480, 48, 48}, Case{48, 480, 480}}) {
        SongKit loaded;
        const auto [song, counts, ok] = Load(loaded, Revision50File(c.division));
        ASSERT_TRUE(ok) << c.division;
        ASSERT_EQ(song->GetNoteList().size(), 1u);
        const auto* note = dynamic_cast<const Note*>(song->GetNoteList().begin()->second.get());
        EXPECT_EQ(note->GetTick(), c.noteTick);
        EXPECT_EQ(note->GetDuration(), c.duration);
        EXPECT_EQ(note->GetPitch(), 40);
        // The file's word and the program's value run opposite ways: 1 in the file is stem down
        // and becomes 0, while a 0 in the revision 66 note becomes 1.
        EXPECT_EQ(note->GetOrientation(), 0);
        EXPECT_EQ(note->GetAfterTouches().size(), 1u);
        EXPECT_EQ(song->GetTracks()[0]->GetInstrumentName(), "Flute");
        EXPECT_EQ(song->GetTracks()[0]->GetColour(), 0x123456);
        EXPECT_EQ(counts.at("Time"), 1u);
        // A tempo of 0 is skipped and not counted, and the list stays in step with the entries
        // behind it.
        EXPECT_FALSE(counts.contains("Tempo"));
        EXPECT_EQ(counts.at("Clef"), 1u);
    }
}

// A revision-66 file with no staves, tracks or objects whose song record
// holds the first `length` bytes of the bar-numbering fields below.
Bytes Revision66FileWithSongRecord(std::size_t length)
{
    Bytes body;
    ByteWriter fields(body);
    // The fields are two bytes each from offset 26: start bar at 26, the two bar lines at 28 and
    // 30, number-from bar at 32, type at 34, interval at 36 and start page at 38. The custom
    // numbers start at 40.
    fields.Zeros(26);
    for (const int value : {5, 1, 1, 3, 2, 7, 9}) fields.S16(value); // start bar to start page
    fields.TextField("1 4", 256);
    FileImage file(66);
    auto& out = file.out;
    for (int i = 0; i < 5; ++i) out.TextField("", 256);
    out.U16(static_cast<unsigned>(length));
    // Writes the front part of the record, which can end in the middle of a field. The length word
    // before it says how much is there, so the division behind it is still found.
    for (std::size_t i = 0; i < length; ++i) out.U8(body[i]);
    out.U16(240); // division
    out.U16(90);
    out.Zeros(180); // stave and guitar-tab fonts
    out.U16(sf::kEndOfList);
    out.U16(sf::kEndOfList);
    return file.bytes;
}

TEST(QS2File, AShortSongRecordSetsTheBarNumberingFieldsItHoldsWhole)
{
    struct Case {
        std::size_t length;
        bool numberFromBar, type, interval, startPage;
    };
    // The lengths end inside or right after a field. 33 leaves half of the number-from bar (32 to
    // 33), 36 completes the type, 39 leaves half of the start page (38 to 39), and 40 completes
    // it. A half-read field must keep its default and not take one byte as its value.
    for (const Case c : {Case{33, false, false, false, false}, Case{36, true, true, false, false},
                         Case{39, true, true, true, false}, Case{40, true, true, true, true}}) {
        SCOPED_TRACE(c.length);
        SongKit loaded;
        // The defaults are made from the kit's own settings, the same ones the loaded song starts
        // with, so no default value is written into the test.
        const SongNumbering defaults(*loaded.config);
        const auto [song, counts, ok] = Load(loaded, Revision66FileWithSongRecord(c.length));
        ASSERT_TRUE(ok);
        const auto& numbering = song->GetNumbering();
        EXPECT_EQ(numbering.startBarNumber, 5);
        EXPECT_EQ(numbering.numberFromBar, c.numberFromBar ? 3 : defaults.numberFromBar);
        EXPECT_EQ(numbering.barNumberType, c.type ? BarNumberType::First : defaults.barNumberType);
        EXPECT_EQ(numbering.barNumberInterval, c.interval ? 7 : defaults.barNumberInterval);
        EXPECT_EQ(numbering.startPageNumber, c.startPage ? 9 : defaults.startPageNumber);
        // The longest record here ends where the custom numbers begin, so they stay at the default
        // in all four cases.
        EXPECT_EQ(numbering.customBarNumbers, defaults.customBarNumbers);
    }
}

TEST(QS2File, Revision66FileWithAShortSongRecordOpens)
{
    FileImage file(66);
    auto& out = file.out;
    for (int i = 0; i < 5; ++i) out.TextField(i == 4 ? "user three" : "", 256);
    // The count is 26 + 2 + 2 + 2: the zeros, the start bar and the two bar lines. Zero is also
    // what the line gap and paper size read as, which the checks on page geometry below depend on.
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
    // Padding to an offset from the record's start keeps the stave number in place without naming
    // the fields between. The same is done for the track record and its velocity.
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
    // Tick, tempo and six spare bytes make the 12: 4 + 2 + 6. Revision 50 used 10, so a reader
    // with the wrong size would miss the next tag.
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
    // Two values in one word: the low byte 01 says the accidental is shown, and the high byte FE
    // is -2 as a signed byte.
    out.U16(0xFE01); // accidental shown, offset -2
    out.U16(4);      // tenuto
    out.U16(2);      // drum head
    out.U16(0);      // no after-touch
    // Checks the hand-written note itself, a tag of 2 bytes and a payload of 54. A slip in the
    // fields above would otherwise look like a fault of the reader.
    ASSERT_EQ(out.Size(), noteAt + 2 + 54);
    out.U16(sf::kEndOfList);

    SongKit loaded;
    // Both are set before loading so that the zeros in the song record have something to overwrite
    // if they are wrongly taken.
    loaded.context.PageGeometry().SetLineGap(90);
    loaded.context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    const auto [song, counts, ok] = Load(loaded, file.bytes);
    ASSERT_TRUE(ok);
    // A staff space and a page of no size would show nothing: the song keeps those it has.
    EXPECT_EQ(loaded.context.PageGeometry().GetLineGap(), 90);
    EXPECT_EQ(loaded.context.PageGeometry().GetPageSize()->GetPaperSize(), (geom::Size<int>{10500, 14850}));
    EXPECT_EQ(loaded.context.SongTexts().GetUserString3(), "user three");
    EXPECT_EQ(loaded.context.SongTexts().GetCopyright(), "");
    const auto& numbering = song->GetNumbering();
    EXPECT_EQ(numbering.startBarNumber, 5);
    EXPECT_TRUE(numbering.showLeftBarLine);
    EXPECT_TRUE(numbering.showRightBarLine);
    EXPECT_EQ(numbering.customBarNumbers, SongNumbering(*loaded.config).customBarNumbers);
    EXPECT_EQ(counts.at("Tempo"), 1u);
    const KeySig* twoSharps = nullptr;
    for (const auto& [key, object] : song->GetKeySigList()) {
        const auto* keySig = dynamic_cast<const KeySig*>(object.get());
        if (keySig && keySig->GetTick() == 480) twoSharps = keySig;
    }
    ASSERT_NE(twoSharps, nullptr);
    // Kind 1 with a count of 2 turns into key type 10; the old global list turns kind 2 with the
    // same count into type 6.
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
    // The codes differ from the later tempo list, where 5 is a tempo; here 3 is the tempo and 4 a
    // custom space. The bodies have different lengths too, 6, 6 and 8 bytes, so one entry read
    // with the wrong code or size makes the next tag wrong. Finding all three entries shows the
    // reader kept its place.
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
    // The list is ordered by key, so its last entry is the latest mark: file tick 96 at 48 to the
    // crotchet, which is 96 * 5 = 480.
    const auto* time = dynamic_cast<const TimeSig*>(song->GetGlobalList().rbegin()->second.get());
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetTick(), 480);
    EXPECT_EQ(time->GetNumerator(), 2);
}

// A time signature of no beats or no beat length is skipped by the reader
// itself, in the old tempo list and in the newer one, and is not counted.
TEST(QS2File, TimeSignaturesOfZeroAreSkippedAndNotCounted)
{
    FileImage old(40);
    for (int i = 0; i < 5; ++i) old.out.TextField("", 256);
    old.out.Zeros(16);           // the song record of revisions 38 to 43
    old.out.U16(48);             // division
    old.out.U16(sf::kEndOfList); // no staves
    // The two entries cover a zero above and a zero below. Both are whole in length, so the reader
    // can pass over them and still find the end mark.
    old.out.U16(2);              // time signature 0/4 at file tick 96
    old.out.S32(96);
    old.out.U8(0);
    old.out.U8(4);
    old.out.U16(2); // time signature 3/0 at file tick 144
    old.out.S32(144);
    old.out.U8(3);
    old.out.U8(0);
    old.out.U16(sf::kEndOfList);

    SongKit saved;
    // The writer is given a good signature and its bytes are changed afterwards, so the test does
    // not depend on a song accepting a signature of 0/4.
    saved.Add<TimeSig>(480, 3, 4, false);
    Bytes newer = Save(saved);
    // The entry's tick (480) and its numerator and denominator bytes.
    const Bytes entry{0xE0, 0x01, 0x00, 0x00, 3, 4};
    const auto at = std::ranges::search(newer, entry);
    ASSERT_FALSE(at.empty());
    // Offsets 0 to 3 of the match are the tick, 4 is the numerator. Setting it to 0 turns 3/4 into
    // 0/4 in place without changing any length.
    at[4] = 0;

    for (const auto& [what, image] : {std::pair<const char*, const Bytes&>{"revision 40", old.bytes},
                                      std::pair<const char*, const Bytes&>{"revision 77", newer}}) {
        SCOPED_TRACE(what);
        SongKit loaded;
        test::LogCapture log;
        const auto [song, counts, ok] = Load(loaded, image);
        ASSERT_TRUE(ok);
        EXPECT_FALSE(counts.contains("Time"));
        for (const auto& [key, object] : song->GetGlobalList()) {
            EXPECT_EQ(dynamic_cast<const TimeSig*>(object.get()), nullptr) << key;
        }
        // The song has its own refusal for unusable values, with this message. Its absence shows
        // the reader skipped the signature before offering it to the song.
        EXPECT_FALSE(log.Contains("refused to file TimeSig: its values cannot be used"));
    }
}

TEST(QS2File, FilesBelowRevision43StoreTheStaffSpaceInFiveTimesLargerUnits)
{
    const auto fileWith = [](int lineGap) {
        FileImage file(42);
        auto& out = file.out;
        for (int i = 0; i < 5; ++i) out.TextField("", 256);
        out.S16(lineGap); // the song record of revisions 38 to 43
        out.Zeros(14);
        out.U16(48);             // division
        out.U16(sf::kEndOfList); // no staves
        out.U16(sf::kEndOfList); // no tempo list
        return file.bytes;
    };
    SongKit loaded;
    // The stored 18 is multiplied by 5 and gives 90. The song's settings are checked first and
    // then the page geometry, which gets the value when the song is taken.
    EXPECT_EQ(Load(loaded, fileWith(18)).song->GetSettings().lineGap, 90);
    EXPECT_EQ(loaded.context.PageGeometry().GetLineGap(), 90);
    // A file that stores none leaves the staff space as it is, however often it is read.
    for (int read = 1; read <= 3; ++read) {
        // Each round takes the song into the same context. If the context's own value were scaled
        // again, 90 would become 450 after the first round, which a single read from a fresh kit
        // could miss.
        QS2FileReader reader(&loaded.context, "test");
        const auto result = reader.LoadImage(fileWith(0), FactoryOf(loaded), 0, 0, false, nullptr);
        ASSERT_TRUE(result.ok);
        EXPECT_FALSE(result.song->GetSettings().lineGap);
        CurrentSongOf(loaded.context).TakeSong(result.song, result.definitions);
        EXPECT_EQ(loaded.context.PageGeometry().GetLineGap(), 90) << "read " << read << " times";
    }
}

// --- damaged files ---

TEST(QS2File, DamagedFilesGiveAClearErrorAndKeepWhatCameBefore)
{
    struct Case {
        const char* what;
        Bytes image;
        // Tells whether reading had come far enough to ask the factory for a song before the
        // damage was met. A song made by then is handed over with what was read, even though the
        // load counts as failed.
        bool songMade;
    };
    Bytes longLength = Revision50File(96);
    // Cut short inside the after-touch list of the last note.
    Bytes cut(longLength.begin(), longLength.end() - 5);
    // Ticks are scaled by dividing by this number, so a file with 0 is refused before a song is
    // made.
    Bytes divisionZero = Revision50File(0);
    Bytes badRevision = Revision50File(96);
    badRevision[sf::kHeaderSize] = 23;
    Bytes badMagic = Revision50File(96);
    badMagic[0] = 'Q';
    Bytes bigStave = Revision50File(96, 300);
    Bytes unknownTag = Revision50File(96);
    // The clef sub-record's tag 5 becomes 9.
    const std::size_t tagAt = sf::kHeaderSize + 1 + 5 * 256 + 26 + 2 + 92 + 2 + 88;
    // The offset adds up what stands before the tag: header, revision byte, five texts, song
    // record, division, font record with its length, stave tag and the 88-byte stave record. The
    // check fails first if the layout in Revision50File changes, so the patch cannot land on some
    // other byte.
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
        QS2FileReader reader(&loaded.context, "test");
        const auto [song, counts, ok] = reader.LoadImage(c.image, FactoryOf(loaded), 0, 0, false, nullptr);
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
    const Bytes lastTrackName{'B', 'a', 's', 's', 0};
    // The place where the second track's name begins, which is also the byte after the first
    // track's end mark. A cut exactly here leaves nothing half read.
    const auto afterFirstTrack =
        static_cast<std::size_t>(std::ranges::search(image, lastTrackName).begin() - image.begin());
    ASSERT_LT(afterFirstTrack, image.size());
    // Steps of 11 save time through the front part. From 200 bytes before the first track's end
    // every length is tried, so the one cut that reads as whole cannot be stepped over. Length 0,
    // the empty image, is the first.
    for (std::size_t size = 0; size < image.size(); size += size < afterFirstTrack - 200 ? 11 : 1) {
        SongKit loaded;
        const auto [song, counts, ok] = Load(loaded, std::span(image).first(size));
        EXPECT_EQ(ok, size == afterFirstTrack) << size;
    }
    SongKit whole;
    EXPECT_TRUE(Load(whole, image).ok);
}

TEST(QS2File, RecordsOfKindsNotKeptArePassedOverByTheirLength)
{
    SongKit saved;
    auto stave = AddStave(saved, "Upper", ClefType::Treble);
    auto track = AddTrack(saved, "Melody");
    saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = stave, .track = track});
    Bytes image = Save(saved);
    // Before the track's end of list: a text record, a control change, a
    // SysEx with its data, a tie record and a note naming that tie.
    image.resize(image.size() - 2);
    ByteWriter out(image);
    out.U16(11);
    // The length word counts itself but not the tag: 2 + 104 + 4 + 22 = 132, which is 2 * 67 - 2.
    // A reader that left out the word's own two bytes would look for the next tag in the wrong
    // place.
    out.U16(2 * (3 + 64) - 2);
    out.Zeros(104);
    out.Bytes(Bytes{'a', 'b', 'c', 0});
    out.Zeros(3 + 19);
    out.U16(6);
    out.Zeros(58);
    // The fixed part is as long as the other records, 60 bytes with its tag, and its data follows
    // behind it. The length, 3 here, has to be honoured for the tie record to be found.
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
    // The link leads to a record that is read past and not kept. The reader must still know that
    // index 9 was there, or it would report the tie as not stored, and the last check rules that
    // message out.
    out.U16(9); // tie left: the tie record above
    for (int i = 0; i < 6; ++i) out.U16(255);
    out.PadTo(noteAt + 60);
    out.U16(sf::kEndOfList);

    SongKit loaded;
    test::LogCapture log;
    QS2FileReader reader(&loaded.context, "test");
    const auto [song, counts, ok] = reader.LoadImage(image, FactoryOf(loaded), 0, 0, false, nullptr);
    EXPECT_TRUE(ok) << reader.GetDamage();
    EXPECT_EQ(counts.at("Note"), 2u);
    EXPECT_FALSE(log.Contains("Error loading Load File Note Tie Left Not Stored."));
}

// The image of a song of one stave and one track, open at the end of the
// track's list for the records a test appends.
Bytes OpenTrackImage()
{
    SongKit saved;
    AddStave(saved, "Upper", ClefType::Treble);
    AddTrack(saved, "Melody");
    Bytes image = Save(saved);
    // The last two bytes are the end mark of the track's list. A test that appends records has to
    // write the mark again, unless an unfinished list is what it wants.
    image.resize(image.size() - 2);
    return image;
}

// Our writer keeps jumps in the tempo list, but a jump record in a track's
// list is read too: it becomes the song's jump and is saved with the others.
TEST(QS2File, JumpRecordsInATrackListBecomeTheSongsJumpsAndStayThroughASave)
{
    struct Jump {
        ObjectType type;
        Tick tick;
        // Four words stored in the record for every kind but meant for the end of song, whose line
        // shows them in the same order: {1, 1, 0, 0} gives 1100. The other three leave them at 0
        // and show nothing.
        std::array<std::uint16_t, 4> flags;
        const char* expected;
    };
    const Jump jumps[] = {
        {ObjectType::EndOfSong, 3840, {1, 1, 0, 0}, "EndOfSong t3840 p-1 a1 11 -/- x0 1100"},
        {ObjectType::RepeatStart, 960, {}, "RepeatStart t960 p-1 a1 11 -/- x0"},
        {ObjectType::RepeatEnd, 1920, {}, "RepeatEnd t1920 p-1 a1 11 -/- x0"},
        {ObjectType::DoubleBar, 2880, {}, "DoubleBar t2880 p-1 a1 11 -/- x0"},
    };
    Bytes image = OpenTrackImage();
    ByteWriter out(image);
    for (const auto& jump : jumps) {
        const std::size_t start = out.Size();
        out.U16(static_cast<unsigned>(jump.type));
        out.S32(jump.tick);
        out.S16(-1); // pitch, not read
        out.Zeros(2 + 4);
        for (const auto flag : jump.flags) out.U16(flag);
        // The fields written come to 22 bytes and the rest of the fixed size is padding, so the
        // next tag stands where the reader looks for it.
        out.PadTo(start + sf::kFixedRecordSize);
    }
    out.U16(sf::kEndOfList);

    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, image);
    ASSERT_TRUE(ok);
    // Jumps met in a track's list are counted as ornaments, unlike those in the tempo list, which
    // are not counted at all.
    EXPECT_EQ(counts.at("Ornament"), 4u);
    std::vector<std::string> expected;
    for (const auto& jump : jumps) expected.emplace_back(jump.expected);
    std::vector<std::string> read;
    for (const auto& [key, object] : song->GetGlobalList()) read.push_back(DescribeObject(*object));
    // The song gives its jumps in key order and the table has them in an order of its own, so both
    // are sorted before comparing.
    std::ranges::sort(read);
    std::ranges::sort(expected);
    EXPECT_EQ(read, expected);

    SongKit reloaded;
    const Bytes again =
        QS2FileWriter(&loaded.context, "test").SaveImage(song.get(), 0, sf::kNewestRevision, true, nullptr).value();
    // The writer moves the jumps to the tempo list, so the second load takes a different path
    // through the reader and has to arrive at the same objects.
    const auto [second, secondCounts, secondOk] = Load(reloaded, again);
    ASSERT_TRUE(secondOk);
    ExpectSameLines(Describe(*second), Describe(*song));
}

TEST(QS2File, ASysExCutShortMakesNothingAndIsDamage)
{
    Bytes image = OpenTrackImage();
    ByteWriter out(image);
    out.U16(21);
    out.S32(0);
    out.U16(0);
    out.U16(0);
    // Promises 300 bytes of data where 2 follow. The load fails, but the song made before the
    // damage is still handed over.
    out.U16(300);
    out.Zeros(48);
    out.Bytes(Bytes{0xF0, 0x01});
    SongKit loaded;
    const auto [song, counts, ok] = Load(loaded, image);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(song);
}

// A song file keeps the paper in whole millimetres: a standard paper, upright
// or turned, comes back as itself, and any paper within a millimetre of one
// as that paper; any other comes back in the whole millimetres kept. Letter
// used to come back as "Custom 215.00 x 279.00".
TEST(QS2File, APaperComesBackAsTheStandardOneItIsNear)
{
    std::vector<std::pair<geom::Size<int>, geom::Size<int>>> cases;
    for (const StandardPaper& paper : StandardPapers()) {
        const geom::Size<int> turned{paper.size.cy, paper.size.cx};
        cases.emplace_back(paper.size, paper.size);
        cases.emplace_back(turned, turned);
        // The whole millimetres below and above, as this or another program
        // keeps them; a whole millimetre off is another paper.
        const auto below = [](int side) { return side / 50 * 50; };
        const auto above = [](int side) { return (side + 49) / 50 * 50; };
        cases.emplace_back(geom::Size<int>{below(paper.size.cx), above(paper.size.cy)}, paper.size);
        cases.emplace_back(geom::Size<int>{above(turned.cx), below(turned.cy)}, turned);
        const geom::Size<int> off{below(paper.size.cx) + 50, below(paper.size.cy)};
        // The next whole millimetre is another paper only when it is at least 50 units away. For a
        // width of 10500 it is 10550 and the case is added; for 10795 it is 10800, just 5 away,
        // which still counts as the standard paper and is left out.
        if (off.cx - paper.size.cx >= 50) cases.emplace_back(off, off);
    }
    cases.emplace_back(geom::Size<int>{10000, 15000}, geom::Size<int>{10000, 15000});
    // Near no standard paper, so it is cut down to whole millimetres: 10040 is 200.8 and becomes
    // 200, stored as 10000, and 15060 is 301.2 and becomes 301, or 15050.
    cases.emplace_back(geom::Size<int>{10040, 15060}, geom::Size<int>{10000, 15050});
    cases.emplace_back(geom::Size<int>{10400, 14850}, geom::Size<int>{10400, 14850});
    for (const auto& [stored, wanted] : cases) {
        SCOPED_TRACE(testing::Message() << stored.cx << " x " << stored.cy);
        SongKit saved;
        AddStave(saved, "Upper", ClefType::Treble);
        AddTrack(saved, "Melody");
        saved.song->GetSettings().paper =
            SongSettings::Paper{.size = stored, .left = 1250, .top = 1250, .right = 1250, .bottom = 1250};
        const Bytes image = Save(saved);
        SongKit loaded;
        const LoadResult read = Load(loaded, image);
        ASSERT_TRUE(read.ok);
        // The paper is optional in the settings, so its presence is asserted before it is
        // dereferenced.
        ASSERT_TRUE(read.song->GetSettings().paper);
        EXPECT_EQ(read.song->GetSettings().paper->size, wanted);
        EXPECT_EQ(read.song->GetSettings().paper->left, 1250);
    }
}

TEST(QS2File, ALengthWordBelowItsOwnSizeIsDamage)
{
    Bytes image = OpenTrackImage();
    ByteWriter out(image);
    out.U16(12);
    // The length counts its own two bytes, so 2 is the least it can be. Taking 1 at its word would
    // step back into the record, and the load is refused instead.
    out.U16(1);
    out.U16(sf::kEndOfList);
    SongKit loaded;
    EXPECT_FALSE(Load(loaded, image).ok);
}

// A track plays on one of the sixteen channels or, as the MIDI import leaves a
// track without channel messages, on none of its own (255). Any other stored
// channel is read as none of its own and named, the track and its music kept:
// the file is not refused for one byte.
TEST(QS2File, ATrackChannelOutsideTheSixteenIsReadAsNoneOfItsOwnAndTold)
{
    const Bytes name{'M', 'e', 'l', 'o', 'd', 'y', 0};
    SongKit saved;
    const auto stave = AddStave(saved, "Upper", ClefType::Treble);
    const auto track = AddTrack(saved, "Melody");
    saved.AddNote({.tick = 240, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    const Bytes written = Save(saved);
    // Every value of the byte is tried on a copy of the same image, so no channel between the
    // valid range and 255 is left to chance.
    for (int stored = 0; stored < 256; ++stored) {
        SCOPED_TRACE(stored);
        Bytes image = written;
        const auto record = static_cast<std::size_t>(std::ranges::search(image, name).begin() - image.begin());
        ASSERT_LT(record + sf::kNameFieldSize, image.size());
        // The channel is the first byte behind the name field, and the name is found by its text
        // and closing NUL. Changing one byte in place leaves all lengths and later offsets as they
        // were.
        image[record + sf::kNameFieldSize] = static_cast<std::uint8_t>(stored);
        SongKit loaded;
        const LoadResult read = Load(loaded, image);
        ASSERT_TRUE(read.ok) << read.failure;
        ASSERT_EQ(read.song->GetTracks().size(), 1u);
        EXPECT_EQ(read.song->GetNoteList().size(), 1u);
        // Channels 0 to 15 and 255 are kept as stored and add no line to the repairs. Each of the
        // others, 16 to 254, becomes 255 and adds one line naming the track and the stored number.
        const bool playable = stored <= 15 || stored == 255;
        EXPECT_EQ(read.song->GetTracks()[0]->GetChannel(), playable ? stored : 255);
        if (playable) {
            EXPECT_TRUE(read.repaired.empty());
        } else {
            EXPECT_EQ(read.repaired, std::vector<std::string>{fmt::format(
                                         "track \"Melody\" has channel number {}, outside 0 to 15: it is read as a "
                                         "track of no channel of its own",
                                         stored)});
        }
    }
}

// Paste Special's "Use current track" reads every object of the clip onto
// the current track of the song pasted into, whatever its track's name in
// the clip, the empty one of an imported part included, and adds no track.
TEST(QS2File, APasteIntoTheCurrentTrackReadsEveryObjectOntoIt)
{
    SongKit saved;
    auto stave = AddStave(saved, "Upper", ClefType::Treble);
    auto melody = AddTrack(saved, "Melody");
    auto unnamed = AddTrack(saved, "");
    saved.AddNote({.tick = 0, .pitch = 35, .duration = 120, .stave = stave, .track = melody});
    saved.AddNote({.tick = 240, .pitch = 37, .duration = 120, .stave = stave, .track = unnamed});
    saved.AddNote({.tick = 480, .pitch = 39, .duration = 120, .stave = stave, .track = unnamed});
    const Bytes image = Save(saved);

    SongKit destination;
    // The destination has a track with the same name as one in the clip, and the current track is
    // the other one. A reader that still went by names would put the first note in the wrong
    // place.
    AddTrack(destination, "Melody");
    const auto bass = AddTrack(destination, "Bass");
    SongKit clip;
    Filter filter;
    filter.Set(Filter::UseCurrentTrack, true);
    QS2FileReader reader(&clip.context, "paste");
    // The track is given to the reader directly and belongs to another kit's song. All three notes
    // must point to it, while the clip's own song stays without tracks.
    reader.SetCurrentTrack(bass);
    const auto read = reader.LoadImage(image, FactoryOf(clip), 0, 0, false, &filter);
    ASSERT_TRUE(read.ok) << read.failure;
    EXPECT_TRUE(read.song->GetTracks().empty());
    ASSERT_EQ(read.song->GetNoteList().size(), 3u);
    for (const auto& [key, object] : read.song->GetNoteList()) {
        EXPECT_EQ(dynamic_cast<const Note&>(*object).GetTrack(), bass);
    }
}

TEST(QS2File, ErrorsAreLoggedAndShownOnlyWhenAskedTo)
{
    // A paste into the current track when the song has none.
    SongKit saved;
    AddStave(saved, "Upper", ClefType::Treble);
    AddTrack(saved, "Melody");
    const Bytes image = Save(saved);
    Filter filter;
    filter.Set(Filter::UseCurrentTrack, true);
    for (const bool show : {false, true}) {
        SongKit loaded;
        // The setting decides about the message box alone: the log entry is expected in both
        // rounds, the prompt in the second.
        loaded.config->SetBool("Debug.ShowError", show);
        test::ScriptedUserInteraction ui;
        test::LogCapture log;
        QS2FileReader reader(&loaded.context, "test");
        reader.SetUserInteraction(&ui);
        const auto [song, counts, ok] = reader.LoadImage(image, FactoryOf(loaded), 0, 0, false, &filter);
        // A missing current track is reported but is not damage to the file, so the load still
        // succeeds.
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
    // The two bits of 0x3000 make the object hidden and locked and leave it printable. Encoding
    // the same three values gives the word back.
    const auto flags = DecodeRecordFlags(0x3000);
    EXPECT_EQ(flags.accidental, SharpOrFlat::None);
    EXPECT_FALSE(flags.isVisible);
    EXPECT_FALSE(flags.isEditable);
    EXPECT_TRUE(flags.isPrintable);
    EXPECT_EQ(EncodeRecordFlags(SharpOrFlat::None, false, false), 0x3000);
    // Two accidental bits are set at once, and the later one decides. In the revision 24 note
    // 0x0020 alone already means a flat, so the 0x0010 beside it changes nothing.
    EXPECT_EQ(DecodeRecordFlags(0x0030).accidental, SharpOrFlat::Flat);
    for (int accidental = 1; accidental <= 8; ++accidental) {
        const auto value = static_cast<SharpOrFlat>(accidental);
        EXPECT_EQ(DecodeRecordFlags(EncodeRecordFlags(value, true, true)).accidental, value);
    }
}

TEST(QS2File, TextsThatAreNotUtf8AreReadAsWindows1252)
{
    // The first text is valid UTF-8 and is kept. In the second, E9 is followed by a space where
    // UTF-8 needs a continuation byte, so the whole text is read as Windows-1252, in which E9 is é
    // and 80 is the euro sign.
    EXPECT_EQ(DecodeFileText("caf\xC3\xA9"), "café");
    EXPECT_EQ(DecodeFileText("caf\xE9 \x80"), "café €");
    // These bytes would spell U+D800. They have the shape of a three-byte character, but UTF-8
    // does not allow surrogates.
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80")); // a surrogate
}

TEST(QS2File, LinkIndexSkips255AndConnectorsGetTheirIndicesInListOrder)
{
    SongKit saved;
    auto stave = AddStave(saved, "Upper", ClefType::Treble);
    auto track = AddTrack(saved, "Melody");
    std::vector<std::shared_ptr<Note>> notes;
    // 256 beams carry the count past 255 whether it starts at 0 or at 1. A beam given that index
    // would look like no link to its notes and would be lost on loading.
    for (int i = 0; i < 256; ++i) {
        auto a = saved.AddNote({.tick = i * 480, .pitch = 35, .duration = 60, .stave = stave, .track = track});
        auto b = saved.AddNote({.tick = i * 480 + 60, .pitch = 36, .duration = 60, .stave = stave, .track = track});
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
        // Two notes on each beam show that no index was used twice or shifted; the beam count
        // alone would not reveal notes that had gone to a neighbour's beam.
        EXPECT_EQ(dynamic_cast<const Beam*>(object.get())->GetNotes().size(), 2u);
    }
}

} // namespace
} // namespace qs::io
