// A sparse song as the user meets it in the main window: a MIDI file of
// 2,000 notes on 8 staves whose last notes (one on each of the first N
// staves) lie some 14,500 bars after the rest, opened, Select All, Auto
// Layout through the window's own commands, and the page painted again.
//
// What the run keeps is the growth of the process's resident memory across
// it (the rests, their undo step and the page), per empty bar on each stave
// the stray notes make span those bars; the peak is the process's own.
//
// BM_GivenFileSelectAllAutoLayout does the same with the MIDI file that
// QS_BENCH_MIDI names (a user's file, or one of makemidi.py --sparse --stray
// KIND), and counts the objects the run leaves in the song beyond those it
// opened with: what a file costs per empty bar shows there as objects.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/logger.h"
#include "kit/bigsong.h"
#include "musicfonts.h"
#include "oktoall.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/io/midifilewriter.h"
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

constexpr int kNotes = 2000;
constexpr int kStaves = 8;
constexpr qs::Tick kQuaver = 120;
constexpr qs::Tick kBar = 960;
constexpr int kEmptyBars = 14500;
// The window's command ids.
constexpr int kSelectAll = 210;
constexpr int kAutoLayout = 356;

// A field of /proc/self/status in kilobytes; 0 where there is none.
double StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

struct SparseFile {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    qs::MusicToolManager tools{&context, &notifier, {}};
    qs::bench::OkToAll answers;
    std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_sparsewindow.mid";
    std::unique_ptr<qs::QSFrameWindow> frame;

    explicit SparseFile(int spanningStaves)
    {
        qs::bench::StartWindowContext(context, notifier, config, tools);
        WriteFile(spanningStaves);
        frame = std::make_unique<qs::QSFrameWindow>(context, "", &answers);
        frame->resize(1000, 800);
        frame->show();
        QApplication::processEvents();
    }
    ~SparseFile()
    {
        frame.reset();
        context.KeepToolManager(nullptr);
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    SparseFile(const SparseFile&) = delete;
    SparseFile& operator=(const SparseFile&) = delete;

    // Written by our own writer and read back by the import, as a user's file is.
    void WriteFile(int spanningStaves)
    {
        using Kit = qs::bench::BigSong;
        const auto song = SongOf(context);
        const qs::ScoreServices services{song, &notifier, UndoManagerOf(context)};
        const qs::Tick end = kNotes / kStaves * 2 * kQuaver;
        const qs::Tick stray = (end / kBar + kEmptyBars) * kBar;
        for (int s = 0; s < kStaves; ++s) {
            auto track = qs::MakeTrack(services, "Track " + std::to_string(s + 1), s, s, "", 0, 0, 64,
                                       qs::SharpOrFlat::None, true, true, true, 0);
            song->AddToList(track);
            const auto stave = Kit::FileStave(services, s);
            for (int i = 0; i < kNotes / kStaves; ++i) {
                Kit::FileNote(services, track, stave, i * 2 * kQuaver, 30 + (i + s) % 9, qs::SharpOrFlat::None,
                              kQuaver);
            }
            if (s < spanningStaves) Kit::FileNote(services, track, stave, stray, 30, qs::SharpOrFlat::None, kQuaver);
        }
        song->ClearUndo();
        qs::MidiFileWriter(&context, "bench").SaveFile(song.get(), path, 0, 77, true, nullptr);
    }

    qs::PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }
};

// The song's filed objects: notes, rests, ties, beams and events.
std::size_t FiledObjects(qs::QSContext& context)
{
    const auto song = SongOf(context);
    return song->GetNoteList().size() + song->GetExtrasList().size();
}

struct RunFigures {
    double keptKilobytes = 0;
    double made = 0;
};

// Opens the file, then Select All and Auto Layout through the window's commands.
RunFigures OpenSelectAllAutoLayout(benchmark::State& state, SparseFile& file, const std::filesystem::path& path)
{
    RunFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        file.frame->Open(path, qs::FilterList::Default);
        (void)file.Page().BackBuffer();
        const double before = StatusKilobytes("VmRSS");
        const std::size_t filed = FiledObjects(file.context);
        state.ResumeTiming();
        file.frame->DispatchCommand(kSelectAll);
        file.frame->DispatchCommand(kAutoLayout);
        QApplication::processEvents();
        benchmark::DoNotOptimize(file.Page().BackBuffer());
        state.PauseTiming();
        figures.keptKilobytes = StatusKilobytes("VmRSS") - before;
        figures.made = static_cast<double>(FiledObjects(file.context)) - static_cast<double>(filed);
        state.ResumeTiming();
    }
    state.counters["kept_MB"] = figures.keptKilobytes / 1024.0;
    state.counters["objects_made"] = figures.made;
    state.counters["peak_MB"] = StatusKilobytes("VmHWM") / 1024.0;
    return figures;
}

void BM_SparseFileSelectAllAutoLayout(benchmark::State& state)
{
    const auto spanning = static_cast<int>(state.range(0));
    SparseFile file(spanning);
    const RunFigures figures = OpenSelectAllAutoLayout(state, file, file.path);
    state.counters["spanning_staves"] = spanning;
    if (spanning > 0) {
        state.counters["kept_B_per_bar_stave"] = figures.keptKilobytes * 1024.0 / (kEmptyBars * spanning);
    }
}
BENCHMARK(BM_SparseFileSelectAllAutoLayout)
    ->ArgName("spanning")
    ->Arg(0)
    ->Arg(1)
    ->Arg(kStaves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_GivenFileSelectAllAutoLayout(benchmark::State& state)
{
    const char* named = std::getenv("QS_BENCH_MIDI");
    if (named == nullptr || !std::filesystem::is_regular_file(named)) {
        state.SkipWithError("QS_BENCH_MIDI names no MIDI file (write one with makemidi.py --sparse)");
        return;
    }
    SparseFile file(0);
    OpenSelectAllAutoLayout(state, file, named);
}
BENCHMARK(BM_GivenFileSelectAllAutoLayout)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qs::bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    return qs::bench::RunWithMusicFonts(argc, argv, "bench_sparsewindow");
}
