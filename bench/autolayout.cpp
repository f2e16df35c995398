// Automatic layout of a large song: 100,000 notes on 8 staves, all selected
// and reworked by every step, and a few bars selected in the same song; of
// dense chords that all fall under one beam; and of a sparse song, a couple of
// thousand notes and one stray note thousands of bars after them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "heapinuse.h"
#include "kit/bigsong.h"
#include "qscore/autolayout/autolayout.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/song/iselectlist.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr qs::Tick kQuaver = 120;

// Quavers in pairs and chords of seconds, with a crotchet's gap every bar so
// that every step has work: rests to write, heads to flip, beams to make.
struct BigSongToLayOut : qs::bench::BigSong {
    std::vector<std::shared_ptr<qs::Note>> notes;

    BigSongToLayOut() : BigSong(kStaves)
    {
        notes.reserve(kNotes);
        const int perStave = kNotes / kStaves;
        for (int s = 0; s < kStaves; ++s) {
            for (int i = 0; i < perStave; ++i) {
                const int bar = i / 6;
                const int inBar = i % 6;
                const qs::Tick tick = bar * 960 + (inBar < 2 ? inBar * kQuaver : 480 + (inBar - 2) / 2 * kQuaver);
                notes.push_back(AddNote(s, tick, 30 + (i + s) % 9, kQuaver));
            }
        }
        Finish();
    }

    void Select(std::size_t first, std::size_t count)
    {
        auto& selection = song->GetSelectList();
        for (std::size_t i = first; i < first + count && i < notes.size(); ++i)
            selection.AddObject(Selectable(notes[i]));
    }

    void Run()
    {
        const qs::dlg::AutoLayoutArgs args;
        const auto result = qs::dlg::RunAutoLayoutCommand(context, args, {}, {});
        benchmark::DoNotOptimize(result);
    }
};

void BM_AutoLayoutWholeSong(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto big = std::make_unique<BigSongToLayOut>();
        big->Select(0, big->notes.size());
        state.ResumeTiming();
        big->Run();
        state.PauseTiming();
        big.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = kNotes;
}
BENCHMARK(BM_AutoLayoutWholeSong)->Unit(benchmark::kMillisecond)->Iterations(3);

// A few bars in the middle of the big song: the cost follows the selection.
void BM_AutoLayoutFewBars(benchmark::State& state)
{
    BigSongToLayOut big;
    for (auto _ : state) {
        state.PauseTiming();
        big.song->GetSelectList().Reset();
        big.Select(big.notes.size() / 2, 60);
        state.ResumeTiming();
        big.Run();
        state.PauseTiming();
        // Back to the notes as they were, for the next round.
        big.song->Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutoLayoutFewBars)->Unit(benchmark::kMicrosecond);

// Chords of every pitch, each note a tick long, one chord a tick after the
// other: the whole passage falls within one beat, so Auto Layout makes one
// beam of all its notes.
struct DenseChords : qs::bench::BigSong {
    std::vector<std::shared_ptr<qs::Note>> notes;

    explicit DenseChords(int count) : BigSong(1)
    {
        constexpr int kPitches = 128;
        notes.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) notes.push_back(AddNote(0, i / kPitches, i % kPitches, 1));
        Finish();
        auto& selection = song->GetSelectList();
        for (const auto& note : notes) selection.AddObject(Selectable(note));
    }
};

void BM_AutoLayoutDenseChords(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto dense = std::make_unique<DenseChords>(count);
        state.ResumeTiming();
        const qs::dlg::AutoLayoutArgs args;
        const auto result = qs::dlg::RunAutoLayoutCommand(dense->context, args, {}, {});
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        dense.reset();
        state.ResumeTiming();
    }
    state.counters["notes"] = static_cast<double>(count);
}
BENCHMARK(BM_AutoLayoutDenseChords)->Arg(13875)->Arg(27750)->Unit(benchmark::kMillisecond)->Iterations(1);

// As a stray event leaves an imported song: 2,000 notes on 8 staves, then on
// the first stave one note the given number of bars after them. What Auto
// Layout spends on the empty bars is the time and heap over the song without
// the stray note (Arg 0).
struct SparseSong : qs::bench::BigSong {
    static constexpr int kSparseNotes = 2000;
    static constexpr qs::Tick kBar = 960;

    explicit SparseSong(int emptyBars) : BigSong(kStaves)
    {
        std::vector<std::shared_ptr<qs::Note>> notes;
        const int perStave = kSparseNotes / kStaves;
        for (int s = 0; s < kStaves; ++s) {
            for (int i = 0; i < perStave; ++i) notes.push_back(AddNote(s, i * 2 * kQuaver, 30 + (i + s) % 9, kQuaver));
        }
        const qs::Tick end = perStave * 2 * kQuaver;
        if (emptyBars > 0) notes.push_back(AddNote(0, (end / kBar + emptyBars) * kBar, 30, kQuaver));
        Finish();
        auto& selection = song->GetSelectList();
        for (const auto& note : notes) selection.AddObject(Selectable(note));
    }
};

void BM_AutoLayoutSparseSong(benchmark::State& state)
{
    const auto emptyBars = static_cast<int>(state.range(0));
    double heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto sparse = std::make_unique<SparseSong>(emptyBars);
        const std::size_t before = qs::bench::HeapInUse();
        state.ResumeTiming();
        const qs::dlg::AutoLayoutArgs args;
        const auto result = qs::dlg::RunAutoLayoutCommand(sparse->context, args, {}, {});
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        // What the run keeps, its undo step included.
        heap = static_cast<double>(qs::bench::HeapInUse() - before);
        sparse.reset();
        state.ResumeTiming();
    }
    state.counters["empty_bars"] = emptyBars;
    state.counters["heap_MB"] = heap / (1024.0 * 1024.0);
}
BENCHMARK(BM_AutoLayoutSparseSong)->Arg(0)->Arg(7250)->Arg(14500)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
