// Whole-song steps of a big MIDI file taken back and done again, as a user
// does them on the opened file: Select All and Auto Layout, then Undo and
// Redo; Select All and Clear on the laid-out song, then Undo. Each step
// replays hundreds of thousands of records, and the beams Auto Layout makes
// all share one list key. The file is the one named by QS_BENCH_MIDI, written by
//
//   python3 bench/makemidi.py big184000.mid 184000
//   QS_BENCH_MIDI=big184000.mid bench_wholesongundo
//
// Each run reports the seconds of every step it took as a counter beside the
// entries the song holds; without the variable it reports an error and
// times nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "kit/bigsong.h"
#include "qscore/base/objectlist.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/editors/edit/selectioncommands.h"
#include "qscore/io/midifilereader.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"

namespace {

struct OpenedFile : qs::bench::BigSong {
    OpenedFile() : BigSong(0, 0) {}

    // False when the file could not be read.
    bool Open(const std::filesystem::path& path)
    {
        qs::io::LoadResult read;
        {
            // A file opens without undo records, as the program opens one.
            const qs::UndoRecordingPause off(qs::UndoManagerOf(context));
            qs::MidiFileReader reader(&context, "bench");
            read = reader.LoadFile(
                path, [this] { return qs::MakeSong(&notifier, qs::UndoManagerOf(context), *config, 240); }, 0, 0, false,
                nullptr);
        }
        if (!read.ok || !read.song) return false;
        qs::CurrentSongOf(context).OpenSong(read.song, read.definitions, 1);
        song = read.song;
        return true;
    }

    [[nodiscard]] double Entries() const
    {
        return static_cast<double>(song->GetNoteList().size() + song->GetExtrasList().size() +
                                   song->GetKeySigList().size() + song->GetGlobalList().size());
    }
};

// The seconds the step took.
template <class Step>
double Timed(Step&& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the file into a fresh song, untimed; null (and the run marked failed) when it cannot.
std::unique_ptr<OpenedFile> OpenNamedFile(benchmark::State& state)
{
    const char* named = std::getenv("QS_BENCH_MIDI");
    if (named == nullptr || !std::filesystem::is_regular_file(named)) {
        state.SkipWithError("QS_BENCH_MIDI names no MIDI file (write one with makemidi.py)");
        return nullptr;
    }
    auto file = std::make_unique<OpenedFile>();
    if (!file->Open(named)) {
        state.SkipWithError("the file was not read");
        return nullptr;
    }
    return file;
}

void BM_AutoLayoutUndoRedo(benchmark::State& state)
{
    for (auto _ : state) {
        auto file = OpenNamedFile(state);
        if (!file) return;
        file->song->SelectAll();
        const qs::dlg::AutoLayoutArgs args;
        const double layout = Timed([&] { (void)qs::dlg::RunAutoLayoutCommand(file->context, args, {}, {}); });
        const double laidOut = file->Entries();
        const double undo = Timed([&] { file->song->Undo(); });
        const double redo = Timed([&] { file->song->Redo(); });
        state.SetIterationTime(layout + undo + redo);
        state.counters["autolayout_s"] = layout;
        state.counters["undo_s"] = undo;
        state.counters["redo_s"] = redo;
        state.counters["entries"] = laidOut;
        state.counters["entries_redone"] = file->Entries();
    }
}
BENCHMARK(BM_AutoLayoutUndoRedo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ClearAllUndo(benchmark::State& state)
{
    for (auto _ : state) {
        auto file = OpenNamedFile(state);
        if (!file) return;
        // Laid out first, as in the program after Auto Layout: the beams then share a key.
        file->song->SelectAll();
        (void)qs::dlg::RunAutoLayoutCommand(file->context, qs::dlg::AutoLayoutArgs{}, {}, {});
        file->song->ClearUndo();
        const double entries = file->Entries();
        file->song->SelectAll();
        const double clear = Timed([&] { (void)qs::dlg::ClearSelection(file->context); });
        const double undo = Timed([&] { file->song->Undo(); });
        state.SetIterationTime(clear + undo);
        state.counters["clear_s"] = clear;
        state.counters["undo_s"] = undo;
        state.counters["entries"] = entries;
        state.counters["entries_undone"] = file->Entries();
    }
}
BENCHMARK(BM_ClearAllUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
