// The region commands on a big song in the main window, as a musician meets
// them: a MIDI file opened and laid out with Auto Layout, then Delete Region
// (one bar from the second bar, on every stave), Insert Region (one bar
// there) and Compress of everything to half its length, each timed from the
// edit to the page painted again, and each one's Undo and Redo (as Edit >
// Undo and Edit > Redo run them) the same way. Each reports its seconds in
// the song (_song), painting the page again (_page) and both (_s), on the
// clock and on a processor (_cpu).
//
// The file is the one named by QS_BENCH_MIDI, written for example by
//
//   python3 bench/makemidi.py --real big48000.mid 48000
//   QS_BENCH_MIDI=big48000.mid bench_regionwindow
//
// Doubling the file's notes should double every figure.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "musicfonts.h"
#include "oktoall.h"
#include "qscleancore/notifier.h"
#include "qscore/base/objectlist.h"
#include "qscore/context/config.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/context/filtersets.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/page/pagewindow.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"
#include "steptime.h"
#include "windowcontext.h"

namespace {

constexpr qs::Tick kSecondBar = 4 * 240;
const qs::BarBeatTick kOneBar{1, 0, 0, false, 0};

struct LaidOutWindow {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    qs::MusicToolManager tools{&context, &notifier, {}};
    // The import's report on a real file is taken as read.
    qs::bench::OkToAll answers;
    std::unique_ptr<qs::QSFrameWindow> frame;

    LaidOutWindow()
    {
        qs::bench::StartWindowContext(context, notifier, config, tools);
        frame = std::make_unique<qs::QSFrameWindow>(context, "", &answers);
        frame->resize(1000, 800);
        frame->show();
    }
    ~LaidOutWindow()
    {
        frame.reset();
        context.KeepToolManager(nullptr);
    }
    LaidOutWindow(const LaidOutWindow&) = delete;
    LaidOutWindow& operator=(const LaidOutWindow&) = delete;

    // False when the file could not be opened.
    bool Open(const std::filesystem::path& path)
    {
        if (!frame->Open(path, qs::FilterList::Default)) return false;
        const auto song = SongOf(context);
        song->SelectAll();
        (void)qs::dlg::RunAutoLayoutCommand(context, qs::dlg::AutoLayoutArgs{}, {}, {});
        song->ClearUndo();
        song->GetSelectList().Clear();
        Painted();
        return true;
    }

    void Painted()
    {
        QApplication::processEvents();
        benchmark::DoNotOptimize(frame->GetWorkWindow().GetPageWindow().BackBuffer());
    }

    std::shared_ptr<qs::ISong> Song() { return SongOf(context); }
};

// The edit (or its Undo or Redo) in the song, then the page painted again.
template <class Step>
void TimedInWindow(benchmark::State& state, LaidOutWindow& window, const std::string& name, Step&& step)
{
    const auto song = qs::bench::Timed(step);
    const auto page = qs::bench::Timed([&] { window.Painted(); });
    qs::bench::Report(state, name + "_song", song);
    qs::bench::Report(state, name + "_page", page);
    state.counters[name + "_s"] = song.wall + page.wall;
    state.counters[name + "_cpu"] = song.cpu + page.cpu;
}

// What the user does before the edit, as a command of its own (the page
// painted after it), is not timed with it.
template <class Edit, class Ready>
void EditThenUndo(benchmark::State& state, Edit&& edit, Ready&& ready)
{
    const char* named = std::getenv("QS_BENCH_MIDI");
    if (named == nullptr || !std::filesystem::is_regular_file(named)) {
        state.SkipWithError("QS_BENCH_MIDI names no MIDI file (write one with makemidi.py)");
        return;
    }
    for (auto _ : state) {
        LaidOutWindow window;
        if (!window.Open(named)) {
            state.SkipWithError("the file was not opened");
            return;
        }
        ready(window);
        window.Painted();
        TimedInWindow(state, window, "edit", [&] { edit(window); });
        // As Edit > Undo does: the replay unseen, then the page built once.
        TimedInWindow(state, window, "undo", [&] { window.frame->CMUndo(); });
        TimedInWindow(state, window, "redo", [&] { window.frame->CMRedo(); });
        state.SetIterationTime(state.counters["edit_s"] + state.counters["undo_s"] + state.counters["redo_s"]);
        state.counters["notes"] = static_cast<double>(window.Song()->GetNoteList().size());
    }
}

template <class Edit>
void EditThenUndo(benchmark::State& state, Edit&& edit)
{
    EditThenUndo(state, std::forward<Edit>(edit), [](LaidOutWindow&) {});
}

void BM_DeleteRegionThenUndo(benchmark::State& state)
{
    EditThenUndo(state, [](LaidOutWindow& window) { window.Song()->DeleteRegion(kSecondBar, kOneBar, nullptr); });
}
BENCHMARK(BM_DeleteRegionThenUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_InsertRegionThenUndo(benchmark::State& state)
{
    EditThenUndo(state, [](LaidOutWindow& window) { (void)window.Song()->InsertRegion(kSecondBar, kOneBar, nullptr); });
}
BENCHMARK(BM_InsertRegionThenUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// As the Compress command does once its dialog is answered, on all the
// song, selected by Select All first.
void BM_CompressThenUndo(benchmark::State& state)
{
    EditThenUndo(
        state,
        [](LaidOutWindow& window) {
            const auto song = window.Song();
            song->StartNewOperation("", qs::ISong::kOpenOperation);
            const qs::dlg::SelectedEdit bulk(window.context, false);
            song->Compress(qs::data::CompressArgs{.beatPercent = 50}, qs::dlg::DoubleDottedAllowed(window.context));
        },
        [](LaidOutWindow& window) { window.Song()->SelectAll(); });
}
BENCHMARK(BM_CompressThenUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qs::bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    return qs::bench::RunWithMusicFonts(argc, argv, "bench_regionwindow");
}
