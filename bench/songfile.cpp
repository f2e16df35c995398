// Saving and loading a song of 100,000 notes on 8 staves and 4 tracks in the
// binary song format, in memory, and the bytes the format takes per note.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/bigsong.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/song.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr int kTracks = 4;

// The benchmarks' big song, filled with quavers in beamed pairs, as a dense
// score has them.
struct BeamedSong : qs::bench::BigSong {
    BeamedSong() : BigSong(kStaves, kTracks)
    {
        auto* undo = UndoManagerOf(context);
        undo->Enable(false);
        for (int i = 0; i < kNotes; i += 2) {
            const int stave = (i / 2) % kStaves;
            const int track = (i / 2) % kTracks;
            const qs::Tick tick = (i / 2 / kStaves) * 240;
            AddBeamedNotes(stave, track, tick, 30 + (i % 12), 120, 2);
        }
        undo->Enable(true);
        Finish();
    }

    std::shared_ptr<qs::ISong> NewSong()
    {
        return qs::MakeSong(&notifier, UndoManagerOf(context), *config, qs::kDefaultCrotchetDuration);
    }

    std::vector<std::uint8_t> Save()
    {
        qs::io::QS2FileWriter writer(&context, "bench");
        return writer.SaveImage(song.get(), 0, 77, true, nullptr).value();
    }
};

// Made once and kept to the end: the log it writes to outlives no static.
BeamedSong& Song()
{
    static auto* song = new BeamedSong;
    return *song;
}

void BM_SaveSong(benchmark::State& state)
{
    auto& big = Song();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto image = big.Save();
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["bytes_per_note"] = static_cast<double>(bytes) / kNotes;
    state.counters["notes_per_second"] = benchmark::Counter(kNotes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SaveSong)->Unit(benchmark::kMillisecond);

void BM_LoadSong(benchmark::State& state)
{
    auto& big = Song();
    const auto image = big.Save();
    for (auto _ : state) {
        qs::io::QS2FileReader reader(&big.context, "bench");
        auto result = reader.LoadImage(
            image, [&] { return big.NewSong(); }, 0, 0, false, nullptr);
        benchmark::DoNotOptimize(result.song.get());
        state.PauseTiming();
        result = {};
        state.ResumeTiming();
    }
    state.counters["bytes_per_note"] = static_cast<double>(image.size()) / kNotes;
    state.counters["notes_per_second"] = benchmark::Counter(kNotes, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadSong)->Unit(benchmark::kMillisecond);

} // namespace
