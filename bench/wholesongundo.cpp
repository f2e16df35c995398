// Whole-song steps of a big MIDI file taken back and done again, as a user
// does them on the opened file: Select All and Auto Layout, then Undo and
// Redo; Select All and Clear on the laid-out song, then Undo; Delete Region,
// Insert Region and Compress of the laid-out song, each then Undo and Redo. Each step
// replays hundreds of thousands of records, and the beams Auto Layout makes
// all share one list key. The file is the one named by QS_BENCH_MIDI, written by
//
//   python3 bench/makemidi.py big184000.mid 184000
//   QS_BENCH_MIDI=big184000.mid bench_wholesongundo
//
// Each run reports the seconds of every step it took, the seconds it ran on
// a processor, and the page faults it took, as counters beside the entries
// the song holds; without the variable it reports an error and times nothing. With QS_BENCH_SAVE set to
// a path prefix, it also writes the song as saved after Auto Layout, its
// Undo and its Redo to PREFIX.layout, PREFIX.undo and PREFIX.redo, untimed,
// so that two builds can be shown to leave the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kit/bigsong.h"
#include "platform/heapsettings.h"
#include "qscore/base/objectlist.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/editors/edit/selectioncommands.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"
#include "steptime.h"

namespace {

using qs::bench::Report;
using qs::bench::Timed;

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

// Reads the file into a fresh song, untimed; null (and the run marked failed) when it cannot.
std::unique_ptr<OpenedFile> OpenNamedFile(benchmark::State& state)
{
    // The heap as the program sets it at its start, once.
    static const bool heapSet = [] {
        platform::KeepFreedMemory();
        return true;
    }();
    (void)heapSet;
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

// Writes the song's saved bytes to the named prefix plus suffix, when QS_BENCH_SAVE names a prefix.
void SaveIfAsked(OpenedFile& file, const char* suffix)
{
    const char* prefix = std::getenv("QS_BENCH_SAVE");
    if (prefix == nullptr) return;
    qs::io::QS2FileWriter writer(&file.context, "bench");
    const auto image = writer.SaveImage(file.song.get(), 0, 77, true, nullptr);
    if (!image) return;
    std::ofstream out(std::string(prefix) + suffix, std::ios::binary);
    out.write(reinterpret_cast<const char*>(image->data()), static_cast<std::streamsize>(image->size()));
}

void BM_AutoLayoutUndoRedo(benchmark::State& state)
{
    for (auto _ : state) {
        auto file = OpenNamedFile(state);
        if (!file) return;
        file->song->SelectAll();
        const qs::dlg::AutoLayoutArgs args;
        const auto layout = Timed([&] { (void)qs::dlg::RunAutoLayoutCommand(file->context, args, {}, {}); });
        const double laidOut = file->Entries();
        SaveIfAsked(*file, ".layout");
        const auto undo = Timed([&] { file->song->Undo(); });
        SaveIfAsked(*file, ".undo");
        const auto redo = Timed([&] { file->song->Redo(); });
        SaveIfAsked(*file, ".redo");
        state.SetIterationTime(layout.wall + undo.wall + redo.wall);
        Report(state, "autolayout", layout);
        Report(state, "undo", undo);
        Report(state, "redo", redo);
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
        const auto clear = Timed([&] { (void)qs::dlg::ClearSelection(file->context); });
        const auto undo = Timed([&] { file->song->Undo(); });
        state.SetIterationTime(clear.wall + undo.wall);
        Report(state, "clear", clear);
        Report(state, "undo", undo);
        state.counters["entries"] = entries;
        state.counters["entries_undone"] = file->Entries();
    }
}
BENCHMARK(BM_ClearAllUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The file opened and laid out, as a musician has it before editing a region;
// its history cleared.
std::unique_ptr<OpenedFile> OpenLaidOut(benchmark::State& state)
{
    auto file = OpenNamedFile(state);
    if (!file) return nullptr;
    file->song->SelectAll();
    (void)qs::dlg::RunAutoLayoutCommand(file->context, qs::dlg::AutoLayoutArgs{}, {}, {});
    file->song->ClearUndo();
    file->song->GetSelectList().Clear();
    return file;
}

// A region of one bar from the second bar on, on every stave, as the region
// commands do it once their dialog is answered; then its Undo and Redo. With
// QS_BENCH_SAVE, the song as saved after each goes to PREFIX.NAME.edit,
// .undo and .redo.
template <class Edit>
void RegionStep(benchmark::State& state, const char* name, Edit&& edit)
{
    for (auto _ : state) {
        auto file = OpenLaidOut(state);
        if (!file) return;
        const double entries = file->Entries();
        const std::string saved = std::string(".") + name;
        const auto done = Timed([&] { edit(*file); });
        SaveIfAsked(*file, (saved + ".edit").c_str());
        const auto undo = Timed([&] { file->song->Undo(); });
        SaveIfAsked(*file, (saved + ".undo").c_str());
        state.counters["entries_undone"] = file->Entries();
        const auto redo = Timed([&] { file->song->Redo(); });
        SaveIfAsked(*file, (saved + ".redo").c_str());
        state.SetIterationTime(done.wall + undo.wall + redo.wall);
        Report(state, name, done);
        Report(state, "undo", undo);
        Report(state, "redo", redo);
        state.counters["entries"] = entries;
    }
}

constexpr qs::Tick kSecondBar = 4 * 480;

void BM_DeleteRegionUndo(benchmark::State& state)
{
    RegionStep(state, "delete", [](OpenedFile& file) {
        file.song->DeleteRegion(kSecondBar, qs::BarBeatTick{1, 0, 0, false, 0}, nullptr);
    });
}
BENCHMARK(BM_DeleteRegionUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InsertRegionUndo(benchmark::State& state)
{
    RegionStep(state, "insert", [](OpenedFile& file) {
        (void)file.song->InsertRegion(kSecondBar, qs::BarBeatTick{1, 0, 0, false, 0}, nullptr);
    });
}
BENCHMARK(BM_InsertRegionUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Select All, then Compress to half the time, as its command does after OK.
void BM_CompressUndo(benchmark::State& state)
{
    RegionStep(state, "compress", [](OpenedFile& file) {
        file.song->SelectAll();
        file.song->StartNewOperation("", qs::ISong::kOpenOperation);
        const qs::dlg::SelectedEdit bulk(file.context, false);
        file.song->Compress(qs::data::CompressArgs{.beatPercent = 50}, qs::dlg::DoubleDottedAllowed(file.context));
    });
}
BENCHMARK(BM_CompressUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
