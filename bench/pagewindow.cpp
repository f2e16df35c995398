// The main window with a large Standard MIDI File: a song of 100,000 (and
// 184,000) notes on 8 staves written by our own writer, opened to its first
// page painted in the page window, one note moved in it to the page painted
// again, and the song played while the window repaints its page.
//
// Large repaints are painted in bands on as many threads as the machine has
// (at most 4); QS_PAINT_THREADS=N in the environment paints them on N
// instead, 1 on the window's thread alone, so that every bench here can be
// measured as a smaller machine would run it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/logger.h"
#include "kit/bigsong.h"
#include "latenessplayer.h"
#include "musicfonts.h"
#include "platform/qt/qtfontregistry.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/objects/inoteview.h"
#include "qscore/page/pagewindow.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"
#include "qscore/tools/musictoolmanager.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"
#include "windowcontext.h"

namespace {

constexpr int kNotes = 100000;
constexpr int kStaves = 8;
constexpr qs::Tick kNoteLength = 60;

struct LargeFile {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    qs::MusicToolManager tools{&context, &notifier, {}};
    std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_pagewindow.mid";
    std::unique_ptr<qs::QSFrameWindow> frame;

    explicit LargeFile(int notes = kNotes)
    {
        qs::bench::StartWindowContext(context, notifier, config, tools);
        WriteFile(notes);
        frame = std::make_unique<qs::QSFrameWindow>(context, "");
        frame->resize(1000, 800);
        frame->show();
    }
    ~LargeFile()
    {
        frame.reset();
        context.KeepToolManager(nullptr);
        std::error_code error;
        std::filesystem::remove(path, error);
    }

    void WriteFile(int notes)
    {
        using Kit = qs::bench::BigSong;
        const auto song = SongOf(context);
        const qs::ScoreServices services{song, &notifier, UndoManagerOf(context)};
        auto track = qs::MakeTrack(services, "Track", 0, 0, "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0);
        song->AddToList(track);
        for (int s = 0; s < kStaves; ++s) {
            const auto stave = Kit::FileStave(services, s);
            for (int i = 0; i < notes / kStaves; ++i) {
                Kit::FileNote(services, track, stave, i * kNoteLength, 30 + (i * 3 + s) % 11, qs::SharpOrFlat::None,
                              kNoteLength);
            }
        }
        song->ClearUndo();
        qs::MidiFileWriter(&context, "bench").SaveFile(song.get(), path, 0, 77, true, nullptr);
    }

    qs::PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }
};

void BM_OpenToFirstPagePainted(benchmark::State& state)
{
    LargeFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        file.frame->Open(file.path, qs::FilterList::Default);
        benchmark::DoNotOptimize(file.Page().BackBuffer());
    }
    state.counters["notes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenToFirstPagePainted)->Arg(kNotes)->Arg(184000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MoveOneNoteToPageRepainted(benchmark::State& state)
{
    LargeFile file;
    file.frame->Open(file.path, qs::FilterList::Default);
    (void)file.Page().BackBuffer();
    const auto song = SongOf(file.context);
    const auto note = qs::bench::BigSong::FirstNote(song->GetNoteList());
    if (!note) return;
    const qs::INoteView& view = qs::bench::BigSong::View(note);
    for (auto _ : state) {
        song->StartNewOperation("Edit Note", 1);
        qs::bench::BigSong::SetPitch(*note, view.GetPitch() == 30 ? 31 : 30);
        QApplication::processEvents();
        benchmark::DoNotOptimize(file.Page().BackBuffer());
    }
}
BENCHMARK(BM_MoveOneNoteToPageRepainted)->Unit(benchmark::kMicrosecond);

// The whole window's page painted again with nothing changed, as a scroll
// or an uncovered window asks: every part on the dense page drawn once, on
// one thread and in bands on 2 and 4 threads at once (the window's own
// included), whatever the machine has.
void BM_DensePagePaintedWhole(benchmark::State& state)
{
    LargeFile file;
    file.frame->Open(file.path, qs::FilterList::Default);
    file.Page().SetPaintThreads(static_cast<int>(state.range(0)));
    (void)file.Page().BackBuffer();
    for (auto _ : state) {
        file.Page().Invalidate(false);
        benchmark::DoNotOptimize(file.Page().BackBuffer());
    }
    if (const auto* list = DisplayListOf(file.context)) state.counters["parts"] = list->GetCount();
    state.counters["bands"] = file.Page().LastPaintBands();
}
BENCHMARK(BM_DensePagePaintedWhole)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The song played by the play timer at a 1 ms period into an in-memory
// output for 5 seconds while this thread repaints the whole dense page again
// and again, as the window does when the user scrolls during play: how late
// the messages leave, and how many pages were painted meanwhile.
void BM_PlayLatenessWhilePainting(benchmark::State& state)
{
    LargeFile file;
    file.frame->Open(file.path, qs::FilterList::Default);
    (void)file.Page().BackBuffer();
    const auto song = SongOf(file.context);
    std::vector<double> late;
    int paints = 0;
    for (auto _ : state) {
        qs::bench::LatenessRun run(file.context, song->GetNoteList(), 1);
        while (qs::bench::Clock::now() - run.Started() < std::chrono::seconds(5)) {
            file.Page().Invalidate(false);
            benchmark::DoNotOptimize(file.Page().BackBuffer());
            ++paints;
        }
        late = run.Stop();
    }
    if (qs::bench::ReportLateness(state, late)) state.counters["pages_painted"] = paints;
}
BENCHMARK(BM_PlayLatenessWhilePainting)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qs::bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    return qs::bench::RunWithMusicFonts(argc, argv, "bench_pagewindow");
}
