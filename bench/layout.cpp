// Page layout of a large song: 100,000 notes on 8 staves, laid out into lines
// and pages for the screen, every page of the song and one page of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/qscontext.h"
#include "qscore/layout/ipagesize.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/rulerconstructor.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr qs::Tick kNoteLength = 120;
constexpr auto kScreen = qs::OutputDeviceType::Screen;

struct BigLaidOutSong {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    qs::Tick songEnd{0};

    BigLaidOutSong()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        context.SetCrotchetDuration(240);
        context.InitNewSong();
        context.SetLineGap(40);
        context.SetHeadWidth(40);
        context.SetWidthFactor(100);
        context.GetPageSize()->SetPaperSize({10500, 14850});
        context.GetPageSize()->SetMargins(1000, 1000, 1000, 1000);

        const auto song = context.GetSong();
        auto* undo = context.GetUndoManager();
        auto track = qs::MakeTrack(&context, song, &notifier, undo, "Track", 0, 0, "", 0, 0, 64,
                                   qs::SharpOrFlat::None, true, true, true, 0);
        song->AddToList(track);
        std::vector<std::shared_ptr<qs::Stave>> staves;
        for (int i = 0; i < kStaves; ++i) {
            staves.push_back(qs::MakeStave(&context, song, &notifier, undo, "Stave", i));
            song->AddToList(staves.back());
            song->AddToList(std::make_shared<qs::Clef>(&context, song, &notifier, undo, staves.back(), 0,
                                                       qs::ClefType::Treble, 100));
        }
        for (int i = 0; i < kNotes; ++i) {
            const qs::Tick tick = (i / kStaves) * kNoteLength;
            song->AddToList(std::make_shared<qs::Note>(&context, song, &notifier, undo, track,
                                                       staves[static_cast<std::size_t>(i % kStaves)], tick,
                                                       28 + i % 14, qs::SharpOrFlat::None, kNoteLength));
        }
        songEnd = (kNotes / kStaves) * kNoteLength;
        song->AddToList(std::make_shared<qs::EndOfSong>(&context, song, &notifier, undo, songEnd));
        song->ClearUndo();
    }

    void ClearPages()
    {
        context.GetLayout()->ClearRulers();
        context.GetPageDetails()->Clear();
    }

    // The number of pages that hold music once every page is laid out.
    int PagesOfMusic() const
    {
        const qs::PageDetails& pages = *context.GetPageDetails();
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
    qs::PageDetails& pages = *big.context.GetPageDetails();
    for (auto _ : state) {
        big.ClearPages();
        pages.GotoPage(kScreen, pages.GetPageLimit());
    }
    const int count = big.PagesOfMusic();
    state.counters["pages"] = count;
    state.counters["lines"] = big.context.GetLayout()->GetRulerCount();
    // Seconds per page of music.
    state.counters["per_page"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayOutEveryPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayOutOnePage(benchmark::State& state)
{
    BigLaidOutSong big;
    qs::PageDetails& pages = *big.context.GetPageDetails();
    pages.GotoPage(kScreen, pages.GetPageLimit());
    const int middle = big.PagesOfMusic() / 2;
    const qs::Tick start = pages.GetPage(middle).startTick;
    for (auto _ : state) {
        big.context.GetLayout()->ClearRulers();
        qs::RulerConstructor::ConstructRulers(big.context, big.notifier, kScreen, middle, start, {});
    }
    state.counters["lines"] = big.context.GetLayout()->GetRulerCount();
}
BENCHMARK(BM_LayOutOnePage)->Unit(benchmark::kMicrosecond);

void BM_FindPageForLastTick(benchmark::State& state)
{
    BigLaidOutSong big;
    qs::PageDetails& pages = *big.context.GetPageDetails();
    pages.GotoPage(kScreen, pages.GetPageLimit());
    for (auto _ : state) {
        benchmark::DoNotOptimize(pages.FindPageForTick(kScreen, big.songEnd - 1));
    }
}
BENCHMARK(BM_FindPageForLastTick)->Unit(benchmark::kMicrosecond);

} // namespace
