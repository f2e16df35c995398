// Painting a dense page: a song of 100,000 notes on 8 staves, beamed in
// fours, laid out for the screen. Measures laying out and building one page,
// painting the whole page into an A4 image at 150 dots per inch, and
// refreshing the page's display list after a user's edit moved one note,
// and laying the page out again after an edit on its first or its last line.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <memory>
#include <vector>

#include "common/logger.h"
#include "common/signaltype.h"
#include "kit/bigsong.h"
#include "musicfonts.h"
#include "platform/qt/imagedc.h"
#include "platform/qt/qtfontregistry.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/inoteview.h"
#include "qscore/program/pageupdater.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace {

// Each bench builds its own page fixture, with a whole song in it, before its timed loop, so edits
// made by one bench cannot reach another. Building a page fills the layout and the display list
// kept by the context; the benches then draw from that list, refresh one object in it or have the
// page laid out again. All of them work through a device on the fixture's image, scaled so that
// paper units fit its pixels. The page must be built once before the list or the lines are used.
constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr qs::Tick kNoteLength = 60;
constexpr int kGap = 40;
// A4 at 50 units to the millimetre: 210 mm is 10500 and 297 mm is 14850. An inch of 25.4 mm is
// then the 1270 of kUnitsPerInch.
constexpr geom::Size<int> kPaper{10500, 14850};
constexpr int kDpi = 150;
constexpr int kUnitsPerInch = 1270;
constexpr auto kScreen = qs::OutputDeviceType::Screen;

struct DensePage {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::shared_ptr<qs::Note> firstNote;
    std::vector<std::shared_ptr<qs::Note>> firstStaveNotes;
    // Whole pixels, rounded down: 10500 * 150 / 1270 gives 1240 and 14850 * 150 / 1270 gives 1753.
    // Multiplying first keeps the fraction from being lost early.
    QImage image{kPaper.cx * kDpi / kUnitsPerInch, kPaper.cy* kDpi / kUnitsPerInch, QImage::Format_RGB32};

    // The order matters: the context gets its notifier and config before its services are created,
    // and the new song must exist before MakeSong fetches it from the context to fill it.
    DensePage()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        // With 240 ticks to a crotchet, the notes of kNoteLength, 60 ticks, are semiquavers, four
        // to a beam and a crotchet.
        context.EditSettings().SetCrotchetDuration(240);
        CurrentSongOf(context).InitNewSong();
        context.PageGeometry().SetLineGap(kGap);
        qs::FitHeadWidthToLineGap(context.PageGeometry());
        context.PageGeometry().GetPageSize()->SetPaperSize(kPaper);
        context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);
        context.ViewSettings().SetCurrentPage(1);
        context.LoadFonts();
        MakeSong();
    }

    void MakeSong()
    {
        using Kit = qs::bench::BigSong;
        const auto song = SongOf(context);
        const qs::ScoreServices services{song, &notifier, UndoManagerOf(context)};
        auto track = qs::MakeTrack(services, "Track", 0, 0, "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0);
        song->AddToList(track);
        std::vector<std::shared_ptr<qs::Stave>> staves;
        for (int i = 0; i < kStaves; ++i) staves.push_back(Kit::FileStave(services, i));
        // 100,000 notes on 8 staves make 12,500 for each stave.
        const int perStave = kNotes / kStaves;
        for (int s = 0; s < kStaves; ++s) {
            std::vector<std::shared_ptr<qs::Note>> group;
            for (int i = 0; i < perStave; ++i) {
                // Pitches stay within 30 to 40. Stave 0 runs 30, 33, 36, 39, 31 and so on, and
                // each further stave starts one step higher. Notes follow each other without a
                // rest, so note i of a stave starts at tick i * 60.
                auto note = Kit::FileNote(services, track, staves[static_cast<std::size_t>(s)], i * kNoteLength,
                                          30 + (i * 3 + s) % 11, qs::SharpOrFlat::None, kNoteLength);
                if (!firstNote) firstNote = note;
                if (s == 0) firstStaveNotes.push_back(note);
                group.push_back(note);
                if (group.size() == 4) {
                    Kit::FileBeamOver(services, group, 35, 35);
                    group.clear();
                }
            }
            // Takes the notes left over when a stave's count is not a multiple of four. With
            // 12,500 notes the groups come out even and this one is empty.
            Kit::FileBeamOver(services, group, 35, 35);
        }
        // The song ends where the last notes do: they start at 749,940 and last 60 ticks, which
        // gives 750,000.
        Kit::FileEndOfSong(services, perStave * kNoteLength);
        // Leaves the building of the song out of the undo history, so the edits in the benches
        // start from an empty one.
        song->ClearUndo();
    }

    // The updater lasts for this call only; what it builds is found afterwards through the
    // context.
    void BuildPage(platform::Dc& dc) { qs::PageUpdater(context, notifier).BuildPage(dc, kScreen); }

    // Each axis is scaled by its own ratio, so the full paper fills the image even though its
    // pixel size was rounded: the middle of the page, 5250 across, lands on pixel 620.
    static void MapPage(platform::Dc& dc, geom::Size<int> pixels)
    {
        dc.SetMapMode(platform::MapMode::Anisotropic);
        dc.SetWindowExt(kPaper);
        dc.SetViewportExt(pixels);
    }
};

void BM_BuildOnePage(benchmark::State& state)
{
    DensePage page;
    platform::qt::ImageDc dc(page.image, {kDpi, kDpi});
    DensePage::MapPage(dc, {page.image.width(), page.image.height()});
    for (auto _ : state) {
        page.BuildPage(dc);
    }
    state.counters["parts"] = DisplayListOf(page.context)->GetCount();
}
BENCHMARK(BM_BuildOnePage)->Unit(benchmark::kMillisecond);

void BM_DrawFullPage(benchmark::State& state)
{
    DensePage page;
    platform::qt::ImageDc dc(page.image, {kDpi, kDpi});
    DensePage::MapPage(dc, {page.image.width(), page.image.height()});
    page.BuildPage(dc);
    qs::DisplayList& list = *DisplayListOf(page.context);
    for (auto _ : state) {
        // Clearing is timed along with the painting. A new QImage has undefined pixels, so the
        // fill also gives the first pass a known background.
        page.image.fill(Qt::white);
        list.ShowObjects(dc);
    }
    state.counters["parts"] = list.GetCount();
}
BENCHMARK(BM_DrawFullPage)->Unit(benchmark::kMillisecond);

void BM_RebuildAfterOneChange(benchmark::State& state)
{
    DensePage page;
    platform::qt::ImageDc dc(page.image, {kDpi, kDpi});
    DensePage::MapPage(dc, {page.image.width(), page.image.height()});
    page.BuildPage(dc);
    qs::DisplayList& list = *DisplayListOf(page.context);
    const auto song = SongOf(page.context);
    qs::Note& note = *page.firstNote;
    const qs::INoteView& view = qs::bench::BigSong::View(page.firstNote);
    // The id is read once, since only the pitch changes in the loop and the refresh finds the
    // note's parts by it.
    const int id = view.GetId();
    for (auto _ : state) {
        // One undoable step moving the note a step up or back down, as an
        // edit of its pitch would, then the refresh the page window makes.
        song->StartNewOperation("Edit Note", 1);
        // The pitch is read afresh in each pass, so every pass makes a real change: the first note
        // starts at 30, goes to 31, then back to 30.
        qs::bench::BigSong::SetPitch(note, view.GetPitch() == 30 ? 31 : 30);
        list.RefreshObject(id);
    }
    state.counters["parts"] = list.GetCount();
}
BENCHMARK(BM_RebuildAfterOneChange)->Unit(benchmark::kMicrosecond);

// An edit that asks for the page to be laid out again, as a clef or a tie
// does, in one undo step on the page's first line (0) or its last (1), then
// the build the page window makes before it paints.
void BM_LayOutAfterEdit(benchmark::State& state)
{
    DensePage page;
    platform::qt::ImageDc dc(page.image, {kDpi, kDpi});
    DensePage::MapPage(dc, {page.image.width(), page.image.height()});
    // One updater serves the first build and every edit after it, unlike DensePage::BuildPage,
    // which makes a new one for each call.
    qs::PageUpdater updater(page.context, page.notifier);
    updater.BuildPage(dc, kScreen);
    const auto& lines = LayoutOf(page.context)->GetRulers();
    // Fixed before the loop, so the same note is edited in every pass even though the lines are
    // laid out anew. On the last line it is the tick one note length after the line's start.
    const qs::Tick at =
        state.range(0) == 0 ? lines.front()->GetStartTick() : lines.back()->GetStartTick() + kNoteLength;
    // Works because stave 0 has a note every 60 ticks from tick 0, stored in that order: tick 6060
    // is index 101. A tick past the last note makes at() throw.
    const auto& edited = page.firstStaveNotes.at(static_cast<std::size_t>(at / kNoteLength));
    qs::Note& note = *edited;
    const qs::INoteView& view = qs::bench::BigSong::View(edited);
    const auto song = SongOf(page.context);
    for (auto _ : state) {
        song->StartNewOperation("Edit Note", 1);
        // A note at another pitch goes to 30 first, then changes between 31 and 30.
        qs::bench::BigSong::SetPitch(note, view.GetPitch() == 30 ? 31 : 30);
        page.notifier.Notify(qs::SignalType::RebuildPage);
        updater.FinishEdit();
        updater.UpdatePage(dc);
    }
    // The lines are fetched again here because the layout has been redone since the reference
    // above was taken.
    state.counters["lines"] = static_cast<double>(LayoutOf(page.context)->GetRulers().size());
}
BENCHMARK(BM_LayOutAfterEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, since Qt chooses its platform plugin while
    // constructing it. The application in turn must exist before fonts are registered, and it
    // takes Qt's own arguments out of argc and argv before the benchmark library reads the rest.
    qs::bench::UseOffscreenUnlessSet();
    QGuiApplication application(argc, argv);
    return qs::bench::RunWithMusicFonts(argc, argv, "bench_pagedrawing");
}
