// Auto Layout of a large played song: a written song of four tracks and some
// 10,500 notes (quavers, dotted rhythms, semiquaver runs, crotchets, chords,
// rests and notes over bar lines) written as a MIDI file, played humanised
// (starts up to 5 ticks off at 240 a crotchet, notes held 70% to 100%),
// written again and read back, as an imported recording is. Every note is
// laid out with the defaults, and, for comparison, with plain rounding of
// each note to the grid its length gives (the reference the test holds the
// rule to). The counters give what each writes per played note: notes,
// rests and ties together ("signs") and each alone. The chords case lays
// out 1,600 crotchet chords of 1, 20 and 60 notes, struck a few ticks
// apart. On the code of this writing, built with the bench preset, in one
// run beside the code before the rounding's bars were kept: 62 ms and 1.31
// signs per played note (1.13 notes, 0.06 rests, 0.13 ties) with the
// defaults against 55 ms and 1.19; chords 1.8, 4.0 and 5.0 microseconds per
// played note against 1.8, 4.0 and 4.9: from 20 notes on, the time per note
// hardly grows with the chord.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/bigsong.h"
#include "qscore/base/names/notevaluenames.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/plainrounding.h"
#include "testsupport/rendition.h"

namespace {

constexpr int kBars = 400;
constexpr int kTracks = 4;
constexpr qs::Tick kSemiquaver = 60;

// Bars of rhythm in semiquavers, a rest below 0, cycled with a different start on each track.
const std::vector<std::vector<int>> kBarsOfRhythm{
    {4, 4, 4, 4}, {2, 2, 2, 2, 2, 2, 2, 2}, {3, 1, 3, 1, 4, 4}, {8, 4, 2, 2}, {1, 1, 1, 1, 1, 1, 1, 1, 4, 4},
    {6, 2, 8},    {2, 4, 4, 4, 2},          {-4, 4, -2, 2, 4},  {16},         {12, 4, 4, 12}};

struct PlayedSong {
    qs::bench::BigSong big{kTracks, kTracks};
    qs::test::MidiLayoutRun run{big.context, big.notifier, *big.config};
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bench_autolayoutrendition_" + std::to_string(getpid()) + ".mid");
    int played{0};
    std::string failure;

    // With `chord` above 0, one track of crotchet chords of that many notes
    // in place of the four tracks of rhythm.
    explicit PlayedSong(int chord = 0)
    {
        // The settings as the program reads them at start: Auto Layout names its resolution from them.
        big.context.ReadSettings();
        for (qs::Tick tick = 0; chord > 0 && tick < kBars * 16 * kSemiquaver; tick += 4 * kSemiquaver) {
            for (int n = 0; n < chord; ++n) big.AddNote(0, tick, 10 + n, 4 * kSemiquaver);
        }
        for (int t = 0; chord == 0 && t < kTracks; ++t) {
            qs::Tick tick = 0;
            for (std::size_t cell = static_cast<std::size_t>(t); tick < kBars * 16 * kSemiquaver; ++cell) {
                for (const int units : kBarsOfRhythm[cell % kBarsOfRhythm.size()]) {
                    const qs::Tick length = (units < 0 ? -units : units) * kSemiquaver;
                    // The lower tracks play thirds.
                    for (int n = 0; units > 0 && n < (t >= 2 ? 2 : 1); ++n)
                        big.AddNote(t, tick, 28 + (static_cast<int>(cell) * 3 + t) % 9 + 2 * n, length, t);
                    tick += length;
                }
            }
        }
        big.Finish();
        if (!Exported()) return;
        auto rendition = run.Import(file);
        if (!rendition) {
            failure = rendition.error();
            return;
        }
        run.WithoutUndo([&] { qs::test::PlayAsRendition(**rendition, qs::test::RenditionKind::Humanised, 84); });
        if (const auto saved = run.Export(**rendition, file); !saved) failure = saved.error();
        played = qs::test::MidiLayoutRun::Count(**rendition).notes;
    }
    ~PlayedSong() { std::filesystem::remove(file); }
    PlayedSong(const PlayedSong&) = delete;
    PlayedSong& operator=(const PlayedSong&) = delete;

    bool Exported()
    {
        const auto saved = run.Export(*big.song, file);
        if (!saved) failure = saved.error();
        return saved.has_value();
    }
};

void Report(benchmark::State& state, const qs::test::WrittenCounts& counts, int played)
{
    const double each = played > 0 ? 1.0 / played : 0.0;
    state.counters["played"] = played;
    state.counters["signs_per_note"] = counts.Total() * each;
    state.counters["notes_per_note"] = counts.notes * each;
    state.counters["rests_per_note"] = counts.rests * each;
    state.counters["ties_per_note"] = counts.ties * each;
}

// One round: the rendition read, then `layOut` over it timed.
template <typename LayOut>
void LayOutRendition(benchmark::State& state, LayOut layOut, int chord = 0)
{
    PlayedSong played(chord);
    if (!played.failure.empty()) {
        state.SkipWithError(played.failure.c_str());
        return;
    }
    qs::test::WrittenCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        auto song = played.run.Import(played.file);
        if (!song) {
            state.SkipWithError(song.error().c_str());
            break;
        }
        state.ResumeTiming();
        layOut(played, *song);
        state.PauseTiming();
        counts = qs::test::MidiLayoutRun::Count(**song);
        qs::CurrentSongOf(played.big.context).SetSong(played.big.song);
        song->reset();
        state.ResumeTiming();
    }
    Report(state, counts, played.played);
}

void BM_AutoLayoutRenditionWithDefaults(benchmark::State& state)
{
    LayOutRendition(state, [](PlayedSong& played, const std::shared_ptr<qs::ISong>& song) {
        benchmark::DoNotOptimize(played.run.LayOutEveryNote(song, qs::dlg::AutoLayoutArgs{}));
    });
}
BENCHMARK(BM_AutoLayoutRenditionWithDefaults)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoLayoutRenditionPlainRounding(benchmark::State& state)
{
    LayOutRendition(state, [](PlayedSong& played, const std::shared_ptr<qs::ISong>& song) {
        played.run.WithoutUndo([&] { qs::test::RoundPlainly(*song, 0); });
        benchmark::DoNotOptimize(played.run.LayOutEveryNote(song, qs::test::ArgsAfterPlainRounding()));
    });
}
BENCHMARK(BM_AutoLayoutRenditionPlainRounding)->Unit(benchmark::kMillisecond)->Iterations(3);

// Chords struck a few ticks apart, of 1 to 60 notes each, 1,600 of them:
// the time per played note should not grow with the chord's size.
void BM_AutoLayoutRenditionChords(benchmark::State& state)
{
    LayOutRendition(
        state,
        [](PlayedSong& played, const std::shared_ptr<qs::ISong>& song) {
            benchmark::DoNotOptimize(played.run.LayOutEveryNote(song, qs::dlg::AutoLayoutArgs{}));
        },
        static_cast<int>(state.range(0)));
}
BENCHMARK(BM_AutoLayoutRenditionChords)->Arg(1)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
