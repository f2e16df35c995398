// Standard MIDI File export and import of a song of 100,000 notes on four
// tracks and staves, with accidentals, a key signature, and tempo and time
// signature changes every eight bars.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "common/logger.h"
#include "heapinuse.h"
#include "kit/bigsong.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kParts = 4;
constexpr qs::Tick kNoteLength = 120;
constexpr qs::Tick kEightBars = 8 * 960;

struct BigSong {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::shared_ptr<qs::ISong> song;
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_midifile_" + std::to_string(getpid()) + ".mid");

    BigSong()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        context.EditSettings().SetCrotchetDuration(240);
        song = NewSong();
        Fill();
    }
    ~BigSong() { std::filesystem::remove(path); }

    std::shared_ptr<qs::ISong> NewSong() { return qs::MakeSong(&notifier, UndoManagerOf(context), *config, 240); }

    void Fill()
    {
        using Kit = qs::bench::BigSong;
        const qs::ScoreServices services{song, &notifier, UndoManagerOf(context)};
        const qs::Tick end = kNotes / kParts * kNoteLength;
        for (qs::Tick t = 0; t < end; t += kEightBars) {
            song->AddToList(Kit::MakeTempo(services, t, 90 + (t / kEightBars) % 60));
            song->AddToList(Kit::MakeTimeSig(services, t, (t / kEightBars) % 2 == 0 ? 4 : 3, 4));
        }
        for (int part = 0; part < kParts; ++part) {
            const auto stave = Kit::FileStave(services, part);
            Kit::FileKeySig(services, stave, 0, qs::KeySigType::DMajor);
            auto track = qs::MakeTrack(services, "Part", part, part * 8, "", 0, 0, 100, qs::SharpOrFlat::None, true,
                                       true, true, 0);
            song->AddToList(track);
            for (int i = 0; i < kNotes / kParts; ++i) {
                const auto accidental = i % 7 == 0 ? qs::SharpOrFlat::Natural : qs::SharpOrFlat::None;
                Kit::FileNote(services, track, stave, i * kNoteLength, 28 + (i * 5 + part) % 14, accidental,
                              kNoteLength);
            }
        }
    }

    bool Save() { return qs::MidiFileWriter(&context, "bench").SaveFile(song.get(), path, 0, 77, true, nullptr); }
};

// Each benchmark makes its own song, which goes before the log does at exit.
void BM_MidiExport(benchmark::State& state)
{
    BigSong big;
    for (auto _ : state) {
        if (!big.Save()) {
            state.SkipWithError("the file was not written");
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(big.path));
}
BENCHMARK(BM_MidiExport)->Unit(benchmark::kMillisecond);

void BM_MidiImport(benchmark::State& state)
{
    BigSong big;
    if (!big.Save()) {
        state.SkipWithError("the file was not written");
        return;
    }
    std::size_t notes = 0;
    for (auto _ : state) {
        qs::MidiFileReader reader(&big.context, "bench");
        const auto [song, counts, ok] = reader.LoadFile(
            big.path, [&big] { return big.NewSong(); }, 0, 0, false, nullptr);
        if (!ok) {
            state.SkipWithError("the file was not read");
        }
        notes = counts.contains("Note") ? counts.at("Note") : 0;
    }
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_MidiImport)->Unit(benchmark::kMillisecond);

// What a note costs in memory once its file is open, all included: the
// object, its share of the song's lists and their indexes, and whatever the
// song keeps beside them. A file opens without undo records, so none are made.
void BM_MidiImportMemory(benchmark::State& state)
{
    BigSong big;
    if (!big.Save()) {
        state.SkipWithError("the file was not written");
        return;
    }
    double bytesPerNote = 0;
    for (auto _ : state) {
        const qs::UndoRecordingPause off(UndoManagerOf(big.context));
        const std::size_t before = qs::bench::HeapInUse();
        qs::MidiFileReader reader(&big.context, "bench");
        const auto read = reader.LoadFile(
            big.path, [&big] { return big.NewSong(); }, 0, 0, false, nullptr);
        const auto notes = read.ok && read.song ? read.song->GetNoteList().size() : 0;
        if (notes == 0) {
            state.SkipWithError("the file was not read");
            return;
        }
        bytesPerNote = static_cast<double>(qs::bench::HeapInUse() - before) / static_cast<double>(notes);
    }
    state.counters["bytes_per_note"] = bytesPerNote;
    // The note object alone; the rest of a note's bytes are its list entries and what it holds apart.
    state.counters["note_object_bytes"] = static_cast<double>(qs::bench::BigSong::NoteObjectBytes());
}
BENCHMARK(BM_MidiImportMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
