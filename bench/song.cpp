// Song building, selection and undo over a large song: 100,000 notes on 8
// staves and 4 tracks, all selected, changed in one operation, undone and redone.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

#include "common/signaltype.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/note.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undomanager.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr int kTracks = 4;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct BigSong {
    qs::Notifier notifier;
    qs::UndoManager undoManager;
    qs::Config config{&notifier};
    // Score objects always have a context; this one has no page to show them on.
    qs::QSContext context;
    std::shared_ptr<qs::Song> song =
        qs::MakeSong(&context, &notifier, &undoManager, config, qs::kDefaultCrotchetDuration);
    std::vector<std::shared_ptr<qs::Stave>> staves;
    std::vector<std::shared_ptr<qs::Track>> tracks;
    boost::signals2::scoped_connection repaint;
    boost::signals2::scoped_connection tracksChanged;

    BigSong()
    {
        // Someone always listens to these in the program.
        repaint = notifier.ConnectSignal(qs::SignalType::Repaint, [] {});
        tracksChanged = notifier.ConnectSignal(qs::SignalType::TracksChanged, [] {});
        for (int i = 0; i < kStaves; ++i) {
            staves.push_back(qs::MakeStave(qs::ScoreServices{&context, song, &notifier, &undoManager}, "Stave", i));
            song->AddToList(staves.back());
        }
        for (int i = 0; i < kTracks; ++i) {
            tracks.push_back(qs::MakeTrack(qs::ScoreServices{&context, song, &notifier, &undoManager}, "Track", i, 0,
                                           "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0));
            song->AddToList(tracks.back());
        }
    }

    void AddNotes()
    {
        song->StartNewOperation("Add Notes", 1);
        for (int i = 0; i < kNotes; ++i) {
            const auto& stave = staves[static_cast<std::size_t>(i % kStaves)];
            const auto& track = tracks[static_cast<std::size_t>(i % kTracks)];
            song->AddToList(std::make_shared<qs::Note>(qs::ScoreServices{&context, song, &notifier, &undoManager},
                                                       track, stave, (i / kStaves) * 120, 28 + i % 14,
                                                       qs::SharpOrFlat::None, 120));
        }
    }

    void ChangeSelected(std::uint16_t patch)
    {
        song->StartNewOperation("Edit Selected", 1);
        for (const auto& selected : song->GetSelectList().GetObjects()) {
            if (auto* note = dynamic_cast<qs::Note*>(selected.get())) {
                note->SetPatch(patch);
            }
        }
    }
};

void BM_BuildSong(benchmark::State& state)
{
    double bytesPerNote = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto big = std::make_unique<BigSong>();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        big->AddNotes();
        state.PauseTiming();
        // Undo records hold the notes too; only the song's own share is wanted.
        big->song->ClearUndo();
        bytesPerNote = static_cast<double>(HeapInUse() - before) / kNotes;
        big.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_note"] = bytesPerNote;
}
BENCHMARK(BM_BuildSong)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectAll(benchmark::State& state)
{
    BigSong big;
    big.AddNotes();
    for (auto _ : state) {
        big.song->SelectAll();
    }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ChangeSelected(benchmark::State& state)
{
    BigSong big;
    big.AddNotes();
    big.song->SelectAll();
    std::uint16_t patch = 0;
    for (auto _ : state) {
        big.ChangeSelected(++patch);
    }
}
BENCHMARK(BM_ChangeSelected)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoRedoChange(benchmark::State& state)
{
    BigSong big;
    big.AddNotes();
    big.song->SelectAll();
    big.ChangeSelected(1);
    for (auto _ : state) {
        big.song->Undo();
        big.song->Redo();
    }
}
BENCHMARK(BM_UndoRedoChange)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GetObjectById(benchmark::State& state)
{
    BigSong big;
    big.AddNotes();
    std::vector<int> ids;
    for (const auto& [key, object] : big.song->GetNoteList()) {
        ids.push_back(object->GetId());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(big.song->GetObjectById(ids[next]));
        next = (next + 7919) % ids.size();
    }
}
BENCHMARK(BM_GetObjectById);

} // namespace
