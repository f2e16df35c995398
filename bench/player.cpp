// The player over a large song: 100,000 notes on 8 staves and 4 tracks, with
// key signatures, accidentals, ties, tempo changes and the metronome. How long
// the play block takes to build before a run starts, and how late each message
// leaves when the play timer drives the run at a 1 ms period.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "heapinuse.h"
#include "kit/bigsong.h"
#include "latenessplayer.h"
#include "qscore/objects/inoteview.h"
#include "qscore/play/eventproxyfactory.h"
#include "qscore/play/metronome.h"
#include "qscore/play/playblock.h"
#include "qscore/play/player.h"
#include "qscore/play/timebeatconverter.h"
#include "qscore/play/tracklisteventgrabber.h"
#include "qscore/play/windowsmidieventplayer.h"
#include "qscore/song/track.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr int kTracks = 4;

// The big song with its keys, tempos and ties; tracks on channels 0 to 3 with
// patches 0, 20, 40 and 60.
struct BigSong : qs::bench::BigSong {
    BigSong() : qs::bench::BigSong(kStaves, kTracks)
    {
        // A key per stave, changing every 100 bars.
        for (int i = 0; i < kStaves; ++i) {
            for (int bar = 0; bar < kNotes / kStaves / 8; bar += 100) {
                AddKeySig(i, bar * 960, static_cast<qs::KeySigType>(1 + (bar / 100 + i) % 15));
            }
        }
        for (int i = 0; i < kTracks; ++i) {
            tracks[static_cast<std::size_t>(i)]->SetPatch(i * 20);
            tracks[static_cast<std::size_t>(i)]->SetVelocity(100);
        }
        for (int bar = 0; bar < kNotes / kStaves / 8; bar += 50) {
            AddTempo(bar * 960, 90 + bar % 60);
        }
        std::vector<std::shared_ptr<qs::Note>> previous(kStaves);
        for (int i = 0; i < kNotes; ++i) {
            const auto s = static_cast<std::size_t>(i % kStaves);
            const auto accidental = i % 11 == 0 ? qs::SharpOrFlat::Sharp : qs::SharpOrFlat::None;
            auto note = AddNote(i % kStaves, (i / kStaves) * 120, 28 + i % 14, 120, i % kStaves % kTracks, accidental);
            // Every seventh note is tied on from the one before it on its stave.
            if (previous[s] && i % 7 == 0 && View(previous[s]).GetPitch() == View(note).GetPitch()) {
                AddTie(i % kStaves, static_cast<int>(s % kTracks), previous[s], note);
            }
            previous[s] = note;
        }
        Finish();
    }
};

BigSong& Song()
{
    static BigSong big;
    return big;
}

// The factory alone: the song's events become sorted messages.
void BM_CollectSortedMessages(benchmark::State& state)
{
    auto& big = Song();
    std::size_t messages = 0;
    for (auto _ : state) {
        qs::EventProxyFactory factory(&big.context, big.song, kStaves, 0, 0);
        qs::TimeBeatConverter converter(&big.context, &big.song->GetGlobalList(), 0);
        qs::TrackListEventGrabber source(&big.song->GetNoteList());
        const auto block =
            factory.WriteBlock(&converter, 0, [&](const auto&) -> std::shared_ptr<const qs::IMusicObjectView> {
                return source.GetNext(nullptr, 0, 0);
            });
        messages = block.size();
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["messages"] = static_cast<double>(messages);
}
BENCHMARK(BM_CollectSortedMessages)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the player does when Play is pressed: the whole block with clicks.
void BM_PlayerStart(benchmark::State& state)
{
    auto& big = Song();
    std::size_t entries = 0;
    double bytesPerEntry = 0;
    for (auto _ : state) {
        auto player = std::make_shared<qs::Player>(std::make_shared<qs::WindowsMidiEventPlayer>(nullptr));
        qs::play::Metronome metronome(&big.context);
        metronome.Setup(false);
        const std::size_t before = qs::bench::HeapInUse();
        player->Start(&big.context, std::make_shared<qs::TrackListEventGrabber>(&big.song->GetNoteList()), nullptr,
                      nullptr, 20, 0, 0, nullptr, true, false, &metronome);
        state.PauseTiming();
        entries = player->GetBlock()->GetEntries().size();
        bytesPerEntry = static_cast<double>(qs::bench::HeapInUse() - before) / static_cast<double>(entries);
        player->Stop();
        metronome.Reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["bytes_per_entry"] = bytesPerEntry;
}
BENCHMARK(BM_PlayerStart)->Unit(benchmark::kMillisecond)->Iterations(3);

// A run of the song, clicks included, driven by the play timer at a 1 ms
// period for 10 seconds into the in-memory output, through the same tick the
// program runs. A message due at run time t is sent by the tick whose
// deadline is t after the timer's start (the first tick is one period in), so
// its lateness is how long after that deadline it left.
void BM_PlayerLateness(benchmark::State& state)
{
    auto& big = Song();
    std::vector<double> late;
    for (auto _ : state) {
        qs::bench::LatenessRun run(big.context, big.song->GetNoteList(), 1);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        late = run.Stop();
    }
    qs::bench::ReportLateness(state, late);
}
BENCHMARK(BM_PlayerLateness)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
