// Page layout of a large song: 100,000 notes on 8 staves, laid out into lines
// and pages for the screen, every page of the song and one page of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "kit/bigsong.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"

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

} // namespace
