// Song building, selection and undo over a large song: 100,000 notes on 8
// staves and 4 tracks, all selected, changed in one operation, undone and redone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "common/signaltype.h"
#include "heapinuse.h"
#include "kit/bigsong.h"
#include "qscore/song/iselectlist.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr int kTracks = 4;

// The big song with no notes yet, where someone listens to what it announces.
struct BigSong : qs::bench::BigSong {
    boost::signals2::scoped_connection repaint;
    boost::signals2::scoped_connection tracksChanged;

    BigSong() : qs::bench::BigSong(kStaves, kTracks)
    {
        // Someone always listens to these in the program.
        repaint = notifier.ConnectSignal(qs::SignalType::Repaint, [] {});
        tracksChanged = notifier.ConnectSignal(qs::SignalType::TracksChanged, [] {});
    }

    void AddNotes()
    {
        song->StartNewOperation("Add Notes", 1);
        for (int i = 0; i < kNotes; ++i) AddNote(i % kStaves, (i / kStaves) * 120, 28 + i % 14, 120, i % kTracks);
    }

    void ChangeSelected(std::uint16_t patch)
    {
        song->StartNewOperation("Edit Selected", 1);
        for (const auto& selected : song->GetSelectList().GetObjects()) SetPatchOfNote(*selected, patch);
    }
};

void BM_BuildSong(benchmark::State& state)
{
    double bytesPerNote = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto big = std::make_unique<BigSong>();
        const std::size_t before = qs::bench::HeapInUse();
        state.ResumeTiming();
        big->AddNotes();
        state.PauseTiming();
        // Undo records hold the notes too; only the song's own share is wanted.
        big->song->ClearUndo();
        bytesPerNote = static_cast<double>(qs::bench::HeapInUse() - before) / kNotes;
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
