// Reading a MIDI file as real ones are: the file named by QS_BENCH_MIDI,
// written with `bench/makemidi.py --real OUT.mid NOTES`. The tempo on every
// beat, the controller streams and the tracks read one after another are
// what the import's filing meets in such files. Medians over repetitions:
//
//   QS_BENCH_MIDI=real184000.mid bench_midiimport --benchmark_repetitions=5
//
// Without the variable that benchmark reports an error and times nothing.
//
// Beside it, files of many tracks, all named alike, written here as bytes:
// the time per track must stay the same as the tracks grow to the most a file
// can announce. Each track holds a chord of four notes, and the import keeps
// it and its stave; tracks of one controller and no note are left as empty
// and removed, which the second benchmark times.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/midifilereader.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"

namespace {

struct ImportContext {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;

    ImportContext()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
    }

    [[nodiscard]] auto SongMaker()
    {
        return [this] { return qs::MakeSong(&notifier, UndoManagerOf(context), *config, 240); };
    }
};

std::string BigEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
    return out;
}

// One crotchet: a chord of the notes given.
std::string Chord(const std::string& keys)
{
    std::string notes;
    for (std::size_t n = 0; n < keys.size(); ++n) notes += std::string{'\x00', '\x90', keys[n], '\x40'};
    for (std::size_t n = 0; n < keys.size(); ++n) {
        notes += std::string{n == 0 ? '\x60' : '\x00', '\x80', keys[n], '\x40'};
    }
    return notes;
}

// C, E, G and C.
const std::string kFourNotes = Chord("\x3C\x40\x43\x48");

// A format-1 file of the tracks, each named "Piano" (every other one in
// small letters) and holding the events given, the first a chord of four notes.
std::filesystem::path WriteManyTracks(int tracks, const std::string& body)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_midiimport_" + std::to_string(getpid()) + ".mid");
    std::string file = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(static_cast<std::uint32_t>(tracks), 2) +
                       BigEndian(96, 2);
    for (int n = 0; n < tracks; ++n) {
        const std::string name = n % 2 == 0 ? "Piano" : "piano";
        const std::string events = std::string("\x00\xFF\x03\x05", 4) + name + (n == 0 ? kFourNotes : body) +
                                   std::string("\x00\xFF\x2F\x00", 4);
        file += "MTrk" + BigEndian(static_cast<std::uint32_t>(events.size()), 4) + events;
    }
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

void ImportManyTracks(benchmark::State& state, const std::string& body)
{
    const int tracks = static_cast<int>(state.range(0));
    const auto path = WriteManyTracks(tracks, body);
    ImportContext import;
    std::size_t read = 0;
    for (auto _ : state) {
        std::shared_ptr<qs::ISong> song;
        {
            const qs::UndoRecordingPause off(UndoManagerOf(import.context));
            qs::MidiFileReader reader(&import.context, "bench");
            const auto result = reader.LoadFile(path, import.SongMaker(), 0, 0, false, nullptr);
            if (!result.ok || !result.song) {
                state.SkipWithError("the file was not read");
                break;
            }
            read = result.song->GetTracks().size();
            song = result.song;
            // Freeing the reader and the song read is no part of reading.
            state.PauseTiming();
        }
        song.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    state.counters["tracks_kept"] = static_cast<double>(read);
    state.counters["per_track"] = benchmark::Counter(
        static_cast<double>(tracks), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Four notes on each track, six objects on each stave with its clef and key
// signature: all are kept.
void BM_MidiImportManyTracks(benchmark::State& state) { ImportManyTracks(state, kFourNotes); }
BENCHMARK(BM_MidiImportManyTracks)->Arg(4096)->Arg(16384)->Arg(65535)->Unit(benchmark::kMillisecond);

// A controller and no note is too little: every track and stave but the
// first is removed as empty.
void BM_MidiImportManyEmptyTracks(benchmark::State& state)
{
    ImportManyTracks(state, std::string("\x00\xB0\x07\x64", 4));
}
BENCHMARK(BM_MidiImportManyEmptyTracks)->Arg(4096)->Arg(16384)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_MidiImportRealFile(benchmark::State& state)
{
    const char* named = std::getenv("QS_BENCH_MIDI");
    if (named == nullptr || !std::filesystem::is_regular_file(named)) {
        state.SkipWithError("QS_BENCH_MIDI names no MIDI file (write one with makemidi.py --real)");
        return;
    }
    ImportContext import;
    const auto newSong = import.SongMaker();
    std::size_t entries = 0;
    std::shared_ptr<qs::ISong> last;
    for (auto _ : state) {
        {
            // A file opens without undo records, as the program opens one.
            const qs::UndoRecordingPause off(UndoManagerOf(import.context));
            qs::MidiFileReader reader(&import.context, "bench");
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
