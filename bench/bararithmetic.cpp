#include <benchmark/benchmark.h>

#include <memory>

#include "kit/bigsong.h"
#include "qscleancore/notifier.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/objectlist.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/undomanager.h"

namespace {

constexpr qs::Tick kCrotchet = 240;

// A song-level list with a time-signature change every few bars, and a tempo
// change's worth of other marks between them so that walks see mixed entries.
struct ChangingSong {
    explicit ChangingSong(int changes)
    {
        qs::Tick tick = 0;
        for (int i = 0; i < changes; ++i) {
            const int numerator = 2 + i % 6;
            const int denominator = i % 3 == 0 ? 8 : 4;
            auto timeSig = qs::bench::BigSong::MakeTimeSig(qs::ScoreServices{{}, &notifier, &undoManager}, tick,
                                                           numerator, denominator);
            list.insert(timeSig->GetKey(), timeSig);
            tick += 4 * kCrotchet * 4 * numerator / denominator;
        }
        end = tick;
    }

    qs::Notifier notifier;
    qs::UndoManager undoManager;
    qs::QSContext context;
    qs::ObjectList list;
    qs::Tick end{0};
};

// Every tick a status bar or a file writer might show, spread across the song.
void TickToBarBeatTickAcrossSong(benchmark::State& state)
{
    const ChangingSong song(static_cast<int>(state.range(0)));
    const qs::Tick stride = song.end / 1000 + 1;
    qs::Tick tick = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qs::TickToBarBeatTick(song.list, tick, kCrotchet, 4, 4));
        tick = (tick + stride) % song.end;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TickToBarBeatTickAcrossSong)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

// The ruler constructor asks for the signature in force once per mark.
void TimeSigAtAcrossSong(benchmark::State& state)
{
    const ChangingSong song(static_cast<int>(state.range(0)));
    const qs::Tick stride = song.end / 1000 + 1;
    qs::Tick tick = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qs::TimeSigAt(song.list, tick));
        benchmark::DoNotOptimize(qs::TicksPerBarAt(song.list, tick, kCrotchet, 4, 4));
        tick = (tick + stride) % song.end;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TimeSigAtAcrossSong)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
