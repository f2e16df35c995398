// Saving and loading a song of 100,000 notes on 8 staves and 4 tracks in the
// binary song format, in memory, and the bytes the format takes per note.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr int kTracks = 4;

struct BigSong {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::shared_ptr<qs::ISong> song;

    BigSong()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        song = NewSong();
        auto* undo = UndoManagerOf(context);
        undo->Enable(false);
        const qs::StaveOperations operations(qs::ScoreServices{&context, song, &notifier, undo});
        std::vector<std::shared_ptr<qs::Stave>> staves;
        for (int i = 0; i < kStaves; ++i) {
            qs::StaveDescription description;
            description.name = "Stave " + std::to_string(i);
            const auto made = operations.CreateStave(qs::ClefType::Treble, description);
            operations.FileNewStave(made);
            staves.push_back(made.stave);
        }
        std::vector<std::shared_ptr<qs::Track>> tracks;
        for (int i = 0; i < kTracks; ++i) {
            tracks.push_back(qs::MakeTrack(qs::ScoreServices{&context, song, &notifier, undo},
                                           "Track " + std::to_string(i), i, 0, "", 0, 0, 64, qs::SharpOrFlat::None,
                                           true, true, true, 0));
            song->AddToList(tracks.back());
        }
        // Quavers in beamed pairs, as a dense score has them.
        for (int i = 0; i < kNotes; i += 2) {
            const auto& stave = staves[static_cast<std::size_t>(i / 2) % kStaves];
            const auto& track = tracks[static_cast<std::size_t>(i / 2) % kTracks];
            const qs::Tick tick = (i / 2 / kStaves) * 240;
            auto beam =
                std::make_shared<qs::Beam>(qs::ScoreServices{&context, song, &notifier, undo}, track, stave, 35, 36, 1);
            song->AddToList(beam);
            for (int j = 0; j < 2; ++j) {
                auto note = std::make_shared<qs::Note>(qs::ScoreServices{&context, song, &notifier, undo}, track, stave,
                                                       tick + j * 120, 30 + (i % 12), qs::SharpOrFlat::None, 120);
                song->AddToList(note);
                note->SetBeam(beam);
                beam->AddNote(note);
            }
        }
        undo->Enable(true);
    }

    std::shared_ptr<qs::ISong> NewSong()
    {
        return qs::MakeSong(&context, &notifier, UndoManagerOf(context), *config, qs::kDefaultCrotchetDuration);
    }

    std::vector<std::uint8_t> Save()
    {
        qs::io::QS2FileWriter writer(&context, "bench");
        return writer.SaveImage(song.get(), 0, 77, true, nullptr).value();
    }
};

// Made once and kept to the end: the log it writes to outlives no static.
BigSong& Song()
{
    static auto* song = new BigSong;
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
