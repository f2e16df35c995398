// Standard MIDI File export of one part of 20,000 notes under many key
// changes, and of the same notes shared out over many tracks: the time a
// save takes should grow with the notes, not with the notes times the key
// changes or the tracks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/bigsong.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"

namespace {

constexpr int kNotes = 20000;
constexpr qs::Tick kNoteLength = 120;

using Kit = qs::bench::BigSong;

struct ExportSong {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    std::shared_ptr<qs::ISong> song;
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_midiexportkeys_" + std::to_string(getpid()) + ".mid");

    // The notes in turn on each of the tracks, under keyChanges key
    // signatures spread evenly over them; the tracks on one stave or each on
    // its own.
    ExportSong(int keyChanges, int tracks, bool oneStave)
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        context.EditSettings().SetCrotchetDuration(240);
        song = qs::MakeSong(&notifier, UndoManagerOf(context), *config, 240);
        const qs::ScoreServices services{song, &notifier, UndoManagerOf(context)};
        const qs::Tick end = kNotes * kNoteLength;
        const qs::KeySigType keys[] = {qs::KeySigType::DMajor, qs::KeySigType::BFlatMajor, qs::KeySigType::GMajor};
        std::vector<std::shared_ptr<qs::Stave>> staves;
        for (int s = 0; s < (oneStave ? 1 : tracks); ++s) {
            staves.push_back(Kit::FileStave(services, s));
            for (int k = 0; k < keyChanges; ++k) {
                Kit::FileKeySig(services, staves.back(), end / keyChanges * k, keys[k % 3]);
            }
        }
        std::vector<std::shared_ptr<qs::Track>> parts;
        for (int t = 0; t < tracks; ++t) {
            parts.push_back(qs::MakeTrack(services, "Part " + std::to_string(t), t % 16, t % 128, "", 0, 0, 100,
                                          qs::SharpOrFlat::None, true, true, true, 0));
            song->AddToList(parts.back());
        }
        for (int i = 0; i < kNotes; ++i) {
            const auto accidental = i % 7 == 0 ? qs::SharpOrFlat::Natural : qs::SharpOrFlat::None;
            const auto part = static_cast<std::size_t>(i % tracks);
            Kit::FileNote(services, parts[part], staves[oneStave ? 0 : part], i * kNoteLength, 28 + (i * 5) % 14,
                          accidental, kNoteLength);
        }
    }
    ~ExportSong() { std::filesystem::remove(path); }

    bool Save() { return qs::MidiFileWriter(&context, "bench").SaveFile(song.get(), path, 0, 77, true, nullptr); }
};

void Export(benchmark::State& state, int keyChanges, int tracks, bool oneStave)
{
    ExportSong big(keyChanges, tracks, oneStave);
    for (auto _ : state) {
        if (!big.Save()) {
            state.SkipWithError("the file was not written");
        }
    }
    state.counters["notes_per_s"] = benchmark::Counter(kNotes, benchmark::Counter::kIsIterationInvariantRate);
}

// One part of 20,000 notes under 1, 100, 400 and 5,000 key signatures.
void BM_MidiExportKeyChanges(benchmark::State& state) { Export(state, static_cast<int>(state.range(0)), 1, true); }
BENCHMARK(BM_MidiExportKeyChanges)->Arg(1)->Arg(100)->Arg(400)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same 20,000 notes under one key, shared out over 1, 16 and 128 tracks
// each on its own stave.
void BM_MidiExportTracks(benchmark::State& state) { Export(state, 1, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_MidiExportTracks)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

// The same over tracks that share one stave, whose notes carry their
// accidentals to one another's through the bar.
void BM_MidiExportTracksOnOneStave(benchmark::State& state)
{
    Export(state, 1, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_MidiExportTracksOnOneStave)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
