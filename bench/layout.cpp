// Page layout of a large song: 100,000 notes on 8 staves, laid out into lines
// and pages for the screen, every page of the song and one page of it. And a
// song of many short tracks, each on a stave of its own, as a MIDI file of
// many tracks reads: its first page built for the screen, and every page
// laid out and built for a printout, at 1,000 to 8,000 staves (the printout
// to 4,000: 8,000 staves need more pages than the program's page limit), so
// that a doubling shows how the page building grows with the stave count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/geom/size.h"
#include "kit/bigsong.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagemarkscopes.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/pagebuilder.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr qs::Tick kNoteLength = 120;
constexpr auto kScreen = qs::OutputDeviceType::Screen;

struct BigLaidOutSong : qs::bench::BigSong {
    qs::Tick songEnd{0};

    BigLaidOutSong() : BigSong(kStaves)
    {
        for (int i = 0; i < kNotes; ++i) AddNote(i % kStaves, (i / kStaves) * kNoteLength, 28 + i % 14, kNoteLength);
        songEnd = (kNotes / kStaves) * kNoteLength;
        AddEndOfSong(songEnd);
        Finish();
    }

    void ClearPages()
    {
        LayoutOf(context)->ClearRulers();
        PageDetailsOf(context)->Clear();
    }

    // The number of pages that hold music once every page is laid out.
    int PagesOfMusic() const
    {
        const qs::PageDetails& pages = *PageDetailsOf(context);
        int count = 0;
        for (int page = 1; page <= pages.GetPageLimit(); ++page) {
            if (pages.GetPage(page).startTick < pages.GetPage(page).endTick) count = page;
        }
        return count;
    }
};

void BM_LayOutEveryPage(benchmark::State& state)
{
    BigLaidOutSong big;
    qs::PageDetails& pages = *PageDetailsOf(big.context);
    for (auto _ : state) {
        big.ClearPages();
        pages.GotoPage(kScreen, pages.GetPageLimit());
    }
    const int count = big.PagesOfMusic();
    state.counters["pages"] = count;
    state.counters["lines"] = LayoutOf(big.context)->GetRulerCount();
    // Seconds per page of music.
    state.counters["per_page"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayOutEveryPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayOutOnePage(benchmark::State& state)
{
    BigLaidOutSong big;
    qs::PageDetails& pages = *PageDetailsOf(big.context);
    pages.GotoPage(kScreen, pages.GetPageLimit());
    const int middle = big.PagesOfMusic() / 2;
    for (auto _ : state) {
        LayoutOf(big.context)->ClearRulers();
        pages.LayOutLines(kScreen, middle, {});
    }
    state.counters["lines"] = LayoutOf(big.context)->GetRulerCount();
}
BENCHMARK(BM_LayOutOnePage)->Unit(benchmark::kMicrosecond);

void BM_FindPageForLastTick(benchmark::State& state)
{
    BigLaidOutSong big;
    qs::PageDetails& pages = *PageDetailsOf(big.context);
    pages.GotoPage(kScreen, pages.GetPageLimit());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pages.FindPageForTick(kScreen, big.songEnd - 1));
    }
}
BENCHMARK(BM_FindPageForLastTick)->Unit(benchmark::kMicrosecond);

// One track and one stave for each of the song's short parts, named as the
// parts of a MIDI file are: a bar of four crotchets each, under titles left
// of the staves, whose widest one sets the room the lines leave for them.
struct ManyStaves : qs::bench::BigSong {
    static constexpr qs::Tick kCrotchet = 240;

    explicit ManyStaves(int staves) : BigSong(0, 0)
    {
        for (int s = 0; s < staves; ++s) {
            const std::string name = "Part " + std::to_string(s + 1);
            tracks.push_back(
                qs::MakeTrack(Services(), name, s % 16, 0, "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0));
            song->AddToList(tracks.back());
            this->staves.push_back(FileStave(Services(), s, qs::ClefType::Treble, name));
            for (int i = 0; i < 4; ++i) AddNote(s, i * kCrotchet, 28 + (s + i) % 14, kCrotchet, s);
        }
        AddEndOfSong(4 * kCrotchet);
        context.PageGeometry().SetStaveTitlePosition(qs::StaveTitlePosition::Left);
        Finish();
    }

    // Text measured as a device would, without one: wider for longer titles.
    static geom::Size<int> Measure(const std::string& text) { return {40 + 60 * static_cast<int>(text.size()), 100}; }

    void BuildPage(qs::OutputDeviceType device, int page)
    {
        context.ViewSettings().SetCurrentPage(page);
        qs::PageBuilder::DoPage(
            *qs::RenderInputOf(context), device,
            [](const qs::IFont*, const std::string& text) { return Measure(text); }, Measure);
    }
};

void BM_BuildPageOfManyStaves(benchmark::State& state)
{
    ManyStaves song(static_cast<int>(state.range(0)));
    qs::PageDetails& pages = *PageDetailsOf(song.context);
    for (auto _ : state) {
        // As a newly read song shows its first page.
        pages.Clear();
        song.BuildPage(kScreen, 1);
    }
    state.counters["parts"] = DisplayListOf(song.context)->GetCount();
}
BENCHMARK(BM_BuildPageOfManyStaves)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

// A printout of every page, as the program prints: the pages the song needs
// counted first, then each laid out and built for the printer in turn, all
// reading the song's marks and objects gathered once.
void BM_PrintManyStaves(benchmark::State& state)
{
    constexpr auto kPrinter = qs::OutputDeviceType::Printer;
    ManyStaves song(static_cast<int>(state.range(0)));
    qs::PageDetails& pages = *PageDetailsOf(song.context);
    int printed = 0;
    for (auto _ : state) {
        pages.Clear();
        const qs::PageMarkScopes marks(*song.song);
        printed = pages.PagesNeeded(kPrinter, song.song->GetSongEnd());
        for (int page = 1; page <= printed; ++page) {
            pages.GotoPage(kPrinter, page);
            song.BuildPage(kPrinter, page);
        }
    }
    state.counters["pages"] = printed;
}
BENCHMARK(BM_PrintManyStaves)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
