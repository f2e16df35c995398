// Reading a MIDI file as real ones are: the file named by QS_BENCH_MIDI,
// written with `bench/makemidi.py --real OUT.mid NOTES`. The tempo on every
// beat, the controller streams and the tracks read one after another are
// what the import's filing meets in such files. Medians over repetitions:
//
//   QS_BENCH_MIDI=real184000.mid bench_midiimport --benchmark_repetitions=5
//
// Without the variable the benchmark reports an error and times nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/midifilereader.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"

namespace {

void BM_MidiImportRealFile(benchmark::State& state)
{
    const char* named = std::getenv("QS_BENCH_MIDI");
    if (named == nullptr || !std::filesystem::is_regular_file(named)) {
        state.SkipWithError("QS_BENCH_MIDI names no MIDI file (write one with makemidi.py --real)");
        return;
    }
    qs::Notifier notifier;
    auto config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    context.KeepNotifier(&notifier);
    context.KeepConfig(config, {});
    context.CreateServices();
    const auto newSong = [&] { return qs::MakeSong(&notifier, UndoManagerOf(context), *config, 240); };
    std::size_t entries = 0;
    std::shared_ptr<qs::ISong> last;
    for (auto _ : state) {
        {
            // A file opens without undo records, as the program opens one.
            const qs::UndoRecordingPause off(UndoManagerOf(context));
            qs::MidiFileReader reader(&context, "bench");
            const auto read = reader.LoadFile(named, newSong, 0, 0, false, nullptr);
            if (!read.ok || !read.song) {
                state.SkipWithError("the file was not read");
                return;
            }
            entries = read.song->GetNoteList().size() + read.song->GetGlobalList().size();
            // Freeing the song read before is no part of reading this one.
            state.PauseTiming();
            last = read.song;
        }
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_MidiImportRealFile)->Unit(benchmark::kMillisecond);

} // namespace
