// Page 1 of a few songs made in code, laid out and painted the way the page
// window does it, kept as PNG and PDF files under the build folder for a
// person to look at, and drawn into a recording Dc whose calls are compared
// with the recordings under recordings/. Text is measured by the recording
// Dc's fixed-pitch measure there, so the recordings hold on any machine.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform/qt/printerdc.h"
#include "platform_qt/builtmusicfonts.h"
#include "platform_qt/shownimage.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/io/midifilereader.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/stave.h"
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
#include "qscore/markings/playmarker.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/text.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/objects/symbol.h"
#include "qscore/program/pageupdater.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "testsupport/dccalltext.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/fixturefile.h"
#include "testsupport/recordingdc.h"
#include "testsupport/recordingfile.h"
#include "testsupport/shippedguitartabs.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/testcontext.h"

namespace qs {
namespace {

// A4 in fiftieths of a millimetre, the page's units.
constexpr geom::Size<int> kPaper{10500, 14850};
// One unit is a fiftieth of a millimetre and an inch is 25.4 mm, so an inch has 25.4 * 50 = 1270
// units.
constexpr int kUnitsPerInch = 1270;
// Resolution of both the image and the recording Dc. The PDF takes its resolution from the printer
// instead.
constexpr int kDpi = 150;
// The staff space in page units: 80 of them are 1.6 mm. The fourteen-track test sets its own.
constexpr int kGap = 80;

using qs::test::ShownDir;

// A test fills the song through the helpers, then calls Show or RecordPage. Layout depends on how
// a device measures text, so the page is built anew for each Dc and no layout is carried over from
// one to the next. Everything passes through the shared context, where Build leaves the display
// list that is then painted.
class ExamplePages : public ::testing::Test, public test::SongKit {
protected:
    // A crotchet is set to 240 ticks before the song is started, and the ticks in these tests
    // count on it: a 4/4 bar is 960, a 3/4 or 6/8 bar 720. The page size and current page are also
    // set here, since building a page reads its settings from the context.
    ExamplePages()
    {
        context.LoadFonts();
        context.EditSettings().SetCrotchetDuration(240);
        StartNewSong();
        SetPage(kGap, kPaper);
        context.ViewSettings().SetCurrentPage(1);
        track = AddTrack("Piano");
    }

    // The number of staves so far serves as the index, so staves line up in the order of the
    // calls: the first gets 0, the second 1. This overload hides the one in SongKit, which is why
    // the call inside has to name its class.
    std::shared_ptr<Stave> AddStave(const std::string& name, ClefType clef)
    {
        return SongKit::AddStave(name, static_cast<int>(song->GetStaves().size()), clef);
    }

    void AddKey(const std::shared_ptr<Stave>& stave, Tick tick, KeySigType key)
    {
        Add<KeySig>(stave, tick, KeySigDetails{key, 0}, 0);
    }

    // Takes a tick but no stave, so one call sets the time for the song from there on. The
    // alternate flag asks for the other form of the sign, used below for 4/4.
    void AddTime(Tick tick, int numerator, int denominator, bool alternate = false)
    {
        song->AddToList(
            MakeTimeSig(ScoreServices{song, &notifier, &undoManager}, tick, numerator, denominator, alternate));
    }

    // Puts each note on the fixture's one track and returns it, so that AddBeam and AddSlur can
    // link it afterwards.
    std::shared_ptr<Note> AddNote(const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch, Tick duration,
                                  SharpOrFlat accidental = SharpOrFlat::None)
    {
        return SongKit::AddNote({.tick = tick,
                                 .pitch = pitch,
                                 .duration = duration,
                                 .stave = stave,
                                 .track = track,
                                 .accidental = accidental});
    }

    // Needs at least one note, since the stave and the two end pitches are read from the front and
    // back of the vector. The notes must already be in the song's order, first to last, for those
    // pitches to be the beam's ends.
    void AddBeam(const std::vector<std::shared_ptr<Note>>& notes, int orientation)
    {
        auto beam = Make<Beam>(track, notes.front()->GetStave(), notes.front()->GetPitch(), notes.back()->GetPitch(),
                               orientation);
        // Beam and note are linked in both directions, and each note takes the beam's orientation
        // so that the stems agree with it.
        for (const auto& note : notes) {
            note->SetOrientation(orientation);
            beam->AddNote(note);
            note->SetBeam(beam);
        }
        // Runs only once all the notes are in the beam, and before the song gets it.
        beam->AutoBeam();
        song->AddToList(beam);
    }

    // The slur refers to its two notes and each note refers back to it. Right and left are
    // separate links, so a note can end one slur and begin another. The stave is taken from the
    // first note.
    void AddSlur(const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& last)
    {
        auto slur = Make<Slur>(track, first->GetStave(), first, last, 0, 0, 0, 20);
        first->SetSlurRight(slur);
        last->SetSlurLeft(slur);
        song->AddToList(slur);
    }

    void AddEnd(Tick tick) { song->AddToList(Make<EndOfSong>(tick)); }

    // Lays page 1 out for the device and paints it on the image, into a
    // one-page PDF and into a recording compared with the kept one; returns
    // how many parts the page has.
    int Show(const std::string& name)
    {
        // Integer division rounds down: 10500 * 150 / 1270 gives 1240 pixels across and 14850 *
        // 150 / 1270 gives 1753 down.
        QImage image(kPaper.cx * kDpi / kUnitsPerInch, kPaper.cy * kDpi / kUnitsPerInch, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the paper has to be painted white first.
        image.fill(Qt::white);
        int parts = 0;
        {
            // The inner block ends the Dc, and with it the painting, before the image is saved.
            platform::qt::ImageDc dc(image, {kDpi, kDpi});
            MapPage(dc, {image.width(), image.height()});
            parts = BuildAndPaint(dc, OutputDeviceType::Screen);
        }
        // EXPECT rather than ASSERT, because a fatal gtest assertion can't be used in a function
        // that returns a value.
        EXPECT_TRUE(image.save(QString::fromStdString((ShownDir() / (name + ".png")).string())));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Puts the origin at the corner of the paper instead of the corner of the printable area,
        // so that the whole sheet can be mapped below without a shift by the margins.
        printer.setFullPage(true);
        printer.setOutputFileName(QString::fromStdString((ShownDir() / (name + ".pdf")).string()));
        {
            platform::qt::PrinterDc dc(printer);
            EXPECT_TRUE(dc.IsValid());
            // Asked of the printer, as it differs from kDpi. At 1200 dots per inch, for example,
            // the 10500 units of the width would become 9921 pixels.
            const int dpi = printer.resolution();
            MapPage(dc, {kPaper.cx * dpi / kUnitsPerInch, kPaper.cy * dpi / kUnitsPerInch});
            // Lays the page out a second time, now with the printer's text measure. The count is
            // dropped: Show returns the one from the screen layout.
            BuildAndPaint(dc, OutputDeviceType::Printer);
        }
        // Read after the block above has ended the Dc, because a PDF is complete only when
        // painting on it is over. A missing file makes file_size throw, which fails the test too.
        EXPECT_GT(std::filesystem::file_size(ShownDir() / (name + ".pdf")), 1000U);

        EXPECT_TRUE(test::RecordingFile("platform_qt", name).Check(test::DcCallLines(RecordPage())));
        return parts;
    }

    // The calls that paint page 1, laid out with the recording Dc's measure.
    std::vector<test::DcCall> RecordPage()
    {
        // The same pixel size and resolution as the image in Show, so the recorded calls belong to
        // a page of the same scale.
        const geom::Size<int> pixels{kPaper.cx * kDpi / kUnitsPerInch, kPaper.cy * kDpi / kUnitsPerInch};
        test::RecordingDc recording(platform::Technology::RasterDisplay, {kDpi, kDpi}, pixels);
        MapPage(recording, pixels);
        Build(recording, OutputDeviceType::Screen);
        // Mapping the page and measuring text during layout also call the Dc. Those calls are
        // dropped here, which leaves just the painting to be compared.
        recording.ClearCalls();
        DisplayListOf(context)->ShowObjects(recording);
        return recording.Calls();
    }

    // Maps the whole paper onto the given pixels, so that drawing code can work in page units on
    // every device. It must run before Build, which measures with the same Dc. The mode comes
    // first, since extents only have a meaning in a scalable mode.
    static void MapPage(platform::Dc& dc, geom::Size<int> pixels)
    {
        dc.SetMapMode(platform::MapMode::Anisotropic);
        dc.SetWindowExt(kPaper);
        dc.SetViewportExt(pixels);
    }

    // The list is filled by Build, so it is painted and counted only after that.
    int BuildAndPaint(platform::Dc& dc, OutputDeviceType device)
    {
        Build(dc, device);
        DisplayList& list = *DisplayListOf(context);
        list.ShowObjects(dc);
        return list.GetCount();
    }

    // No page number is passed: the page is the current one in the view settings. The updater
    // itself is a temporary, and what it builds stays in the context.
    void Build(platform::Dc& dc, OutputDeviceType device) { PageUpdater(context, notifier).BuildPage(dc, device); }

    // The track that the helpers and most of the markings use.
    std::shared_ptr<Track> track;
    // Held as a member so that it is ready before the constructor body calls LoadFonts, and stays
    // until the test is over.
    test::BuiltMusicFonts musicFonts;
};

TEST_F(ExamplePages, EveryNoteValueWithDotsAndAccidentals)
{
    auto stave = AddStave("Values", ClefType::Treble);
    AddTime(0, 4, 4);
    // Six plain values from semibreve (960) to demisemiquaver (30), then four dotted ones from
    // minim (720) to semiquaver (90). One round adds up to 3240 ticks, which is no whole number of
    // 960-tick bars, so later rounds fall elsewhere in the bar.
    const Tick values[] = {960, 480, 240, 120, 60, 30, 720, 360, 180, 90};
    const SharpOrFlat signs[] = {SharpOrFlat::None,    SharpOrFlat::Sharp,       SharpOrFlat::Flat,
                                 SharpOrFlat::Natural, SharpOrFlat::DoubleSharp, SharpOrFlat::DoubleFlat};
    Tick tick = 0;
    int i = 0;
    for (int round = 0; round < 3; ++round) {
        for (const Tick value : values) {
            // The pitch moves in steps of 3 within 29 to 41, six steps either side of the middle
            // line at 35: 29, 32, 35, 38, 41, 31 and so on. With ten values and six signs, each
            // value meets a different sign in every round. The semibreve, at i = 0, 10 and 20,
            // gets none, a double sharp and a flat.
            AddNote(stave, tick, static_cast<NotePitch>(29 + (i * 3) % 13), value, signs[i % 6]);
            tick += value;
            ++i;
        }
    }
    AddEnd(tick);
    // The 30 notes alone make 30 parts, so the page must hold something besides them.
    EXPECT_GT(Show("page-note-values"), 3 * 10);
}

TEST_F(ExamplePages, ClefsKeysTimesAndTempo)
{
    auto treble = AddStave("Treble", ClefType::Treble);
    auto bass = AddStave("Bass", ClefType::Bass);
    treble->SetBraceToLast(true);
    AddTime(0, 3, 4);
    // Three bars of 720 put the 4/4 at tick 2160, and two bars of 960 put the 6/8 at 4080.
    AddTime(3 * 720, 4, 4, true);
    AddTime(3 * 720 + 2 * 960, 6, 8);
    song->AddToList(MakeTempo(ScoreServices{song, &notifier, &undoManager}, 0, 96));
    const KeySigType keys[] = {KeySigType::AMajor, KeySigType::EFlatMajor, KeySigType::CSharpMajor,
                               KeySigType::CFlatMajor};
    Tick tick = 0;
    for (int bar = 0; bar < 8; ++bar) {
        if (bar % 2 == 0) {
            AddKey(treble, tick, keys[bar / 2]);
            AddKey(bass, tick, keys[bar / 2]);
        }
        // Follows the time signatures above: bars 0 to 2 are in 3/4, bars 3 and 4 in 4/4, and the
        // rest in 6/8, which is again 720 long.
        const Tick length = bar < 3 ? 720 : (bar < 5 ? 960 : 720);
        // Two thirds and one third of the bar: 480 and 240 in a bar of 720, 640 and 320 in one of
        // 960. Both lengths divide by 3, so the notes fill the bar exactly.
        AddNote(treble, tick, 35, length / 3 * 2);
        AddNote(treble, tick + length / 3 * 2, 37, length / 3);
        AddNote(bass, tick, 23, length);
        tick += length;
    }
    AddEnd(tick);
    // Only 4800 is the start of a bar here, the seventh. Ticks 2880 and 3840 fall inside the
    // fourth and fifth bars, 720 after their start, so clef changes within a bar are shown as
    // well.
    AddClef(treble, 960 * 3, ClefType::Alto);
    AddClef(treble, 960 * 5, ClefType::Tenor);
    AddClef(bass, 960 * 4, ClefType::Drum);
    EXPECT_GT(Show("page-clefs-keys-times"), 8 * 3);
}

TEST_F(ExamplePages, BeamsAndSlursOnTwoBracedStaves)
{
    auto upper = AddStave("Right hand", ClefType::Treble);
    auto lower = AddStave("Left hand", ClefType::Bass);
    upper->SetBraceToLast(true);
    AddTime(0, 4, 4);
    // In each bar of the upper stave four quavers take 480 ticks, four semiquavers 240 and a
    // crotchet 240, together 960. Two slurred minims fill the lower one.
    for (int bar = 0; bar < 6; ++bar) {
        const Tick start = bar * 960;
        std::vector<std::shared_ptr<Note>> quavers;
        for (int i = 0; i < 4; ++i) {
            quavers.push_back(AddNote(upper, start + i * 120, static_cast<NotePitch>(33 + i + bar % 3), 120));
        }
        AddBeam(quavers, 1);
        std::vector<std::shared_ptr<Note>> semiquavers;
        for (int i = 0; i < 4; ++i) {
            semiquavers.push_back(AddNote(upper, start + 480 + i * 60, static_cast<NotePitch>(40 - i), 60));
        }
        // Falling notes with the other orientation, so that both ways of beaming appear in each
        // bar.
        AddBeam(semiquavers, 0);
        AddNote(upper, start + 720, 37, 240);
        auto first = AddNote(lower, start, 21, 480);
        auto last = AddNote(lower, start + 480, 24, 480);
        AddSlur(first, last);
    }
    AddEnd(6 * 960);
    // Each bar adds 11 notes, two beams and a slur, which leaves the bound of 10 a bar well below
    // what is expected.
    EXPECT_GT(Show("page-beams-slurs"), 6 * 10);
}

// Texts, signs of the music font, a user symbol, guitar chords and custom
// space. Texts and user symbols are measured on the page window's device
// context, here the recording Dc's fixed pitch.
TEST_F(ExamplePages, TextsOrnamentsSymbolsChordsAndSpace)
{
    test::FakePageWindow page;
    // The context keeps a plain pointer to this local object, so the pointer is cleared at the end
    // of the test, before the object goes.
    context.Ports().SetPageWindow(&page);
    context.SongTexts().SetSongTitle("Marks of every kind");
    context.SongTexts().SetComposer("Quillstave");
    auto segno = std::make_shared<SymbolDefinition>();
    // The Symbol added at tick 2880 refers to this definition by the same name.
    segno->name = "fine";
    segno->font = "Liberation Serif";
    segno->pointSize = 12;
    segno->string = "Fine";
    context.SupportLists().GetSymbols().push_back(segno);
    // The shipped chords, their names in the guitar-tab font as the program sets it.
    context.SupportLists().GetGuitarTabs() = test::ShippedGuitarTabs();
    // This is a copy, so the changed font has to be handed back with SetTabFont.
    LogFont tabFont = context.DialogMemory().GetTabFont();
    tabFont.SetFaceName("QSW Guitar Tabs");
    context.DialogMemory().SetTabFont(tabFont);

    auto stave = AddStave("Melody", ClefType::Treble);
    AddTime(0, 4, 4);
    for (int bar = 0; bar < 4; ++bar) {
        // A minim and a crotchet, with the rest below, fill the bar: 480 + 240 + 240 = 960.
        AddNote(stave, bar * 960, 35, 480);
        AddNote(stave, bar * 960 + 480, 37, 240);
        // A crotchet rest fills each bar, where automatic layout puts it.
        Add<Ornament>(track, stave, bar * 960 + 720, 31, static_cast<int>(SymbolIndex::CROTCHETREST), 0,
                      MusicObjectLinks{}, ObjectType::Ornament);
    }
    // The stave's lines lie at 31 to 39, so the ornament at 45 and the chords at 51 stand above it
    // and the dynamic at 25 below.
    Add<Ornament>(track, stave, 480, 45, static_cast<int>(SymbolIndex::ORN1), 0, MusicObjectLinks{},
                  ObjectType::Ornament);
    Add<Ornament>(track, stave, 960, 25, static_cast<int>(SymbolIndex::DYNMF), 0, MusicObjectLinks{},
                  ObjectType::Ornament);
    Add<GuitarTab>(track, stave, 0, 51, std::string("C"), true, true, ObjectType::GuitarTab);
    Add<GuitarTab>(track, stave, 1920, 51, std::string("G"), true, true, ObjectType::GuitarTab);
    Add<Symbol>(track, stave, 2880, 45, std::string("fine"), ObjectType::Symbol, 0);
    song->AddToList(Make<Pad>(Tick{1920}, 8));
    // The three texts are placed by a point on the paper, not by tick and stave. This one is
    // centred across the page, 600 units or 12 mm from the top.
    Add<Text>(track, geom::Point<int>{kPaper.cx / 2, 600}, Text::kAllPages, std::string("&t"),
              SharedFont(context.DialogMemory().GetDefaultFont()), 1);
    Add<Text>(track, geom::Point<int>{kPaper.cx - 1000, 950}, Text::kAllPages, std::string("&c"),
              SharedFont(context.DialogMemory().GetDefaultFont()), 2);
    Add<Text>(track, geom::Point<int>{kPaper.cx / 2, kPaper.cy - 500}, Text::kAllPages, std::string("- &p -"),
              SharedFont(context.DialogMemory().GetDefaultFont()), 1);
    AddEnd(4 * 960);
    // Eight notes and four rests make 12, and the other marks come on top.
    EXPECT_GT(Show("page-texts-signs-chords"), 4 * 3);
    context.Ports().SetPageWindow(nullptr);
}

// Titles and bar numbers are drawn in the stave font start-up gives: the
// default text font at its converted height, about two staff spaces here.
TEST_F(ExamplePages, TitlesAndBarNumbersAreDrawnInTheStaveFont)
{
    auto stave = AddStave("Melody", ClefType::Treble);
    AddTime(0, 4, 4);
    for (int bar = 0; bar < 4; ++bar) AddNote(stave, bar * 960, 35, 960);
    AddEnd(4 * 960);

    // Face and height are compared as one pair, so a mismatch in either shows both.
    const std::pair<std::string, int> expected{"Times New Roman", FontUtils::HeightConversion(-12)};
    bool title = false;
    bool barNumber = false;
    for (const auto& call : RecordPage()) {
        if (call.name != "ExtTextOut" && call.name != "TextOut") continue;
        const bool isTitle = call.text == "Melody";
        // The check for an empty text is needed because all_of holds for an empty range. The music
        // font is left out so that a sign stored under a digit's code is not taken for a bar
        // number.
        const bool isBarNumber = !call.text.empty() && call.state.font.FaceName() != "QSW Symbols" &&
                                 std::ranges::all_of(call.text, [](char c) { return c >= '0' && c <= '9'; });
        if (!isTitle && !isBarNumber) continue;
        EXPECT_EQ(std::pair(call.state.font.FaceName(), call.state.font.height), expected) << call.text;
        // Without these flags the test would pass when no title or no bar number was drawn at all.
        title = title || isTitle;
        barNumber = barNumber || isBarNumber;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(barNumber);
}

// Every song-level mark and region, and lyrics under a melody: repeats with
// their endings, a double bar, the end, custom space and the play markers
// (on the screen only), pedal marks, hairpins, octave lines and a multi-bar rest.
TEST_F(ExamplePages, SongMarksRegionsAndLyrics)
{
    test::FakePageWindow measuring; // lyrics measure their text through the page window
    context.Ports().SetPageWindow(&measuring);
    auto voice = AddStave("Voice", ClefType::Treble);
    auto piano = AddStave("Piano", ClefType::Bass);
    AddTime(0, 4, 4);
    constexpr Tick kBar = 960;
    const char* words[] = {"Sing", "a", "song", "of", "the", "sea,", "sing", "it", "to", "me."};
    LogFont lyricFont = context.DialogMemory().GetDefaultFont();
    for (int bar = 0; bar < 8; ++bar) {
        for (int beat = 0; beat < 2; ++beat) {
            const Tick tick = bar * kBar + beat * 480;
            AddNote(voice, tick, static_cast<NotePitch>(37 + (bar + beat) % 5), 480);
            const int word = bar * 2 + beat;
            // Two notes a bar over eight bars make 16, but there are ten words. The check keeps
            // the index inside the array, and the last three bars go without lyrics.
            if (word < 10) {
                song->AddToList(
                    Make<Lyric>(track, voice, tick, NotePitch{25}, 0, words[word], SharedFont(lyricFont), 1));
            }
        }
        AddNote(piano, bar * kBar, static_cast<NotePitch>(27 + bar % 3), kBar);
    }
    // Takes every kind of region as its common base before it goes to the song.
    const auto region = [this](const std::shared_ptr<RegionImpl>& made) { song->AddToList(made); };
    song->AddToList(Make<RepeatStart>(Tick{0}));
    song->AddToList(Make<RepeatEnd>(Tick{4 * kBar}));
    song->AddToList(Make<DoubleBar>(Tick{6 * kBar}));
    // The first ending fills the fourth bar, up to the repeat end at 3840, and the second ending
    // begins at that same tick.
    region(Make<RepeatRegion>(track, voice, 3 * kBar, 4 * kBar, NotePitch{49}, 1));
    region(Make<RepeatContinue>(track, voice, 4 * kBar, 5 * kBar, NotePitch{49}, 2));
    // The hairpins stop a crotchet short of the bar line, at 1680 and 2640, so the two do not
    // touch.
    region(Make<CrescendoRegion>(track, voice, kBar, 2 * kBar - 240, NotePitch{48}));
    region(Make<DecrescendoRegion>(track, voice, 2 * kBar, 3 * kBar - 240, NotePitch{48}));
    region(Make<PedalRegion>(track, piano, 0, 2 * kBar - 120, NotePitch{32}));
    region(Make<PedalUpRegion>(track, piano, 5 * kBar, 6 * kBar - 120, NotePitch{30}));
    region(Make<HighOctaveRegion>(track, voice, 5 * kBar, 7 * kBar - 120, NotePitch{50}));
    region(Make<LowOctaveRegion>(track, piano, 6 * kBar, 8 * kBar - 120, NotePitch{32}));
    // Covers the two bars after the last note, ticks 7680 to 9599. The 1 taken off keeps the end
    // inside the second of them.
    region(Make<MultiBarRestRegion>(track, voice, 8 * kBar, 10 * kBar - 1, NotePitch{41}, 2));
    song->AddToList(
        Make<ScaleRegion>(std::weak_ptr<Stave>{}, Tick{7 * kBar}, 120, true, ScaleRegionAppliesTo::EndOfBar));
    // The markers are made at tick 0 and then placed, at 960 and 4800. PlaceSongMarker is given
    // the song itself, so there is no AddToList here.
    MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 0, PlayMarkerKind::PlayFrom)
        ->PlaceSongMarker(*song, kBar);
    MakePlayMarker(ScoreServices{song, &notifier, &undoManager}, 0, PlayMarkerKind::PlayTo)
        ->PlaceSongMarker(*song, 5 * kBar);
    // One bar past the end of the multi-bar rest.
    AddEnd(11 * kBar);

    EXPECT_GT(Show("page-marks-regions-lyrics"), 8 * 3);
    context.Ports().SetPageWindow(nullptr);
}

// Page 2 of a song whose fourteen staves do not fit one page: the last four
// staves, each with its own track's whole notes in bars 1 to 4, and nothing
// of the ten staves that page 1 shows.
TEST_F(ExamplePages, TheSecondStaveGroupOfFourteenTracks)
{
    MidiFileReader reader(&context, "Quillstave");
    // The reader gets a function that makes the song, so the song it fills has the same 240-tick
    // crotchet as the fixture.
    const auto read = reader.LoadFile(
        test::FixtureFile("fourteen-tracks.mid"),
        [this] { return MakeSong(context.EditSettings().GetCrotchetDuration()); }, 0, 0, false, nullptr);
    // Stops the test here, as there is no song to take over if reading failed.
    ASSERT_TRUE(read.ok) << reader.GetFailure();
    CurrentSongOf(context).TakeSong(read.song, read.definitions);
    // Ten staves fit a page at this staff space: page 2 shows the last four.
    SetPage(100, kPaper);
    // Clears the page details after the staff space has changed and before the first build with
    // it.
    PageDetailsOf(context)->Clear();
    // Page 1 is built first, as the window shows it, so that its staves
    // have their places on it.
    (void)RecordPage();
    // The page is set in two places, the page details and the view settings, and both have to say
    // 2.
    PageDetailsOf(context)->GotoPage(OutputDeviceType::Screen, 2);
    context.ViewSettings().SetCurrentPage(2);
    // Show and RecordPage follow the current page, so this paints page 2. Four staves with four
    // whole notes each make the 16.
    EXPECT_GT(Show("page-fourteen-tracks"), 4 * 4);
}

} // namespace
} // namespace qs
