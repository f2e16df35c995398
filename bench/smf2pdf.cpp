// smf2pdf [--no-layout] OUT_DIR FILE.mid...
//
// Does for each Standard MIDI File what a user does for a readable printout:
// imports it with the user's import settings (the configuration file the
// program uses, when there is one), selects everything, runs Auto Layout with
// the steps the user last chose (the dialog's defaults on a new setup), and
// writes every page for a printer at A4 as one PDF, OUT_DIR/<name>.pdf. The
// fonts are read as start-up reads them. Pages are laid out one after
// another, each once, from where the one before ended, up to the song's last
// bar. --no-layout leaves Auto Layout out. As in the program, the pages are
// written as PDF on as many threads as the machine has (QS_PAINT_THREADS sets
// it; 1 writes them on the one thread that lays them out).
//
// Prints one line a file: its notes and pages, the time of each phase
// (import, layout, pages, PDF) as wall-clock/processor seconds, and the
// process's peak memory so far. Then, each on a line of its own: the
// processor seconds the thread that builds the pages spent building them
// (the pages figure holds the threads that write the pages before too), the
// peak memory when the import, Auto Layout (0 without it) and the PDF had
// ended, which shows the phase that reaches the run's peak, and the processor
// seconds of each Auto Layout step. The processor time holds steadier on a
// busy machine. Exits with 1 when any file fails, 2 on a wrong command line.
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <sys/resource.h>

#include <gsl/gsl>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/logger.h"
#include "common/privatetempfile.h"
#include "platform/heapsettings.h"
#include "platform/qt/printpages.h"
#include "platform/qt/qtfontregistry.h"
#include "platform/xdgfolders.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/configfile.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/io/midifilereader.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagemarkscopes.h"
#include "qscore/program/pageupdater.h"
#include "qscore/program/qscontext.h"
#include "qscore/render/pagebuilder.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/undorecordingpause.h"

namespace {

// A4 in fiftieths of a millimetre, the page's units.
constexpr geom::Size<int> kPaper{10500, 14850};
constexpr int kUnitsPerInch = 1270;
constexpr auto kPrinter = qs::OutputDeviceType::Printer;
// Enough pages for any song the harness is given: the printout never stops
// at the program's page limit before the song's last bar.
constexpr int kPageLimit = 100000;

double SecondsOf(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ProcessorSeconds() { return SecondsOf(CLOCK_PROCESS_CPUTIME_ID); }

// The calling thread's alone: the pages are built on one thread while others
// write the pages before them, whose time the process's figure holds too.
double ThreadSeconds() { return SecondsOf(CLOCK_THREAD_CPUTIME_ID); }

// Wall-clock and processor seconds, added up over the stretches a phase takes.
struct Seconds {
    double wall{};
    double processor{};
};

class Stopwatch {
public:
    explicit Stopwatch(Seconds& total, double* threadTotal = nullptr) : m_total(total), m_threadTotal(threadTotal) {}
    ~Stopwatch()
    {
        m_total.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count();
        m_total.processor += ProcessorSeconds() - m_processor;
        if (m_threadTotal != nullptr) *m_threadTotal += ThreadSeconds() - m_thread;
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    Seconds& m_total;
    double* m_threadTotal;
    std::chrono::steady_clock::time_point m_wall = std::chrono::steady_clock::now();
    double m_processor = ProcessorSeconds();
    double m_thread = ThreadSeconds();
};

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The configuration the program reads at start-up, when the user has one.
void LoadUserConfig(qs::IConfig& config)
{
    const auto file = qs::io::FolderManager::UserConfigFileIn(platform::XdgFolders().GetLocalAppDataFolder());
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    if (auto loaded = qs::LoadConfigFile(config, file); !loaded) {
        std::fprintf(stderr, "smf2pdf: %s: %s; using the defaults\n", file.string().c_str(),
                     loaded.error().text.c_str());
    }
}

// One Auto Layout step by the text it reports as it starts.
struct StepTime {
    std::string text;
    double processor{};
};

struct Figures {
    std::size_t notes{};
    int pages{};
    Seconds import;
    Seconds layout;
    Seconds pageBuilding;
    // The processor seconds of the thread that builds the pages, in building them.
    double pageBuildingThread{};
    Seconds pdf;
    // The process's peak memory when the import, Auto Layout and the PDF
    // have ended: the phase whose figure first reaches the run's peak holds it.
    std::array<double, 3> peakAfter{};
    std::vector<StepTime> steps;
};

// One file's context, song and pages.
class Conversion {
public:
    Conversion()
    {
        LoadUserConfig(*m_config);
        m_config->SetInt("Limits.MaxNoOfPages", kPageLimit);
        m_context.KeepNotifier(&m_notifier);
        m_context.KeepConfig(m_config, {});
        m_context.Services().SetControlFlags(std::make_shared<const qs::ControlFlags>(*m_config));
        // The settings, fonts and services as start-up makes them.
        m_context.ReadSettings();
    }

    bool Load(const std::filesystem::path& file)
    {
        const Stopwatch watch(m_figures.import);
        qs::MidiFileReader reader(&m_context, "smf2pdf");
        const qs::UndoRecordingPause off(UndoManagerOf(m_context));
        const auto read = reader.LoadFile(
            file,
            [this] {
                return qs::MakeSong(&m_notifier, UndoManagerOf(m_context), *m_config,
                                    m_context.EditSettings().GetCrotchetDuration());
            },
            0, 0, false, nullptr);
        if (!read.ok || !read.song) {
            m_failure = reader.GetFailure();
            return false;
        }
        CurrentSongOf(m_context).TakeSong(read.song, read.definitions);
        PageDetailsOf(m_context)->Clear();
        m_figures.notes = read.song->GetNoteList().size();
        m_figures.peakAfter[0] = PeakMegabytes();
        return true;
    }

    // Why Load refused the file; empty when the reader gave no reason.
    [[nodiscard]] const std::string& Failure() const { return m_failure; }

    bool AutoLayout()
    {
        std::expected<void, qs::Error> done;
        {
            const Stopwatch watch(m_figures.layout);
            SongOf(m_context)->SelectAll();
            qs::dlg::AutoLayoutArgs steps;
            steps.Load(*m_config);
            // A step runs from its report to the next one; the work between
            // steps counts to the step before it.
            double stepStart = 0;
            const auto closeStep = [this, &stepStart] {
                if (!m_figures.steps.empty()) m_figures.steps.back().processor = ProcessorSeconds() - stepStart;
            };
            done = qs::dlg::RunAutoLayoutCommand(m_context, steps,
                                                 [this, &stepStart, &closeStep](const std::string& text) {
                                                     closeStep();
                                                     m_figures.steps.push_back({text, 0});
                                                     stepStart = ProcessorSeconds();
                                                 },
                                                 {});
            closeStep();
        }
        if (!done) {
            std::fprintf(stderr, "smf2pdf: Auto Layout: %s\n", done.error().text.c_str());
        }
        m_figures.peakAfter[1] = PeakMegabytes();
        return done.has_value();
    }

    // Every page into the PDF; false when the printer cannot start.
    bool Print(const std::filesystem::path& pdf)
    {
        Seconds whole;
        bool printed = false;
        {
            const Stopwatch watch(whole);
            printed = PrintPages(pdf);
        }
        // What is left once the pages are built is the drawing and the file.
        m_figures.pdf = {whole.wall - m_figures.pageBuilding.wall, whole.processor - m_figures.pageBuilding.processor};
        m_figures.peakAfter[2] = PeakMegabytes();
        return printed;
    }

    [[nodiscard]] const Figures& GetFigures() const { return m_figures; }

private:
    // As the program prints to a PDF file: on several threads where the
    // machine has them.
    bool PrintPages(const std::filesystem::path& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        const auto printed =
            platform::qt::PrintPages(printer, [&](platform::Dc& dc, const std::function<bool()>& newPage) {
                return DrawPages(printer, dc, newPage);
            });
        if (!printed) {
            std::fprintf(stderr, "smf2pdf: %s\n", printed.error().text.c_str());
        }
        return printed.has_value();
    }

    bool DrawPages(const QPrinter& printer, platform::Dc& dc, const std::function<bool()>& newPage)
    {
        const int dpi = printer.resolution();
        dc.SetMapMode(platform::MapMode::Anisotropic);
        dc.SetWindowExt(kPaper);
        dc.SetViewportExt({kPaper.cx * dpi / kUnitsPerInch, kPaper.cy * dpi / kUnitsPerInch});

        const int gap = m_context.PageGeometry().GetLineGap();
        const auto titles = [&dc, gap](const qs::IFont* font, const std::string& text) {
            return qs::PageBuilder::TextExtents(dc, font, text, gap);
        };
        qs::PageDetails& pages = *PageDetailsOf(m_context);
        pages.SetTitleMeasure(titles);
        // The layout goes on with empty bars after the music; the PDF stops with it.
        const qs::Tick songEnd = SongOf(m_context)->GetSongEnd();
        // As a printout does: the pages read the song's marks gathered once
        // (by the first page, so the gathering counts among the pages).
        const qs::PageMarkScopes marks(*SongOf(m_context));
        qs::PageUpdater updater(m_context, m_notifier);
        for (int page = 1; page <= pages.GetPageLimit(); ++page) {
            {
                const Stopwatch watch(m_figures.pageBuilding, &m_figures.pageBuildingThread);
                // Lays out this page only: the ones before it are in place.
                if (pages.GotoPage(kPrinter, page) == 0) {
                    break;
                }
                const qs::PageDetails::Page range = pages.GetPage(page);
                // Pages of a second stave group start where the first did, so
                // only a page that starts past the music ends the printout.
                if (page > 1 && range.startTick >= songEnd) {
                    break;
                }
                if (range.startTick >= range.endTick) {
                    std::fprintf(stderr, "smf2pdf: page %d holds no bar; stopped before the song's end\n", page);
                    break;
                }
                m_context.ViewSettings().SetCurrentPage(page);
                updater.BuildPage(dc, kPrinter);
            }
            if (page > 1 && !newPage()) {
                return false;
            }
            DisplayListOf(m_context)->ShowObjects(dc);
            m_figures.pages = page;
        }
        return true;
    }

    qs::Notifier m_notifier;
    std::shared_ptr<qs::Config> m_config = std::make_shared<qs::Config>(&m_notifier);
    qs::QSContext m_context;
    Figures m_figures;
    std::string m_failure;
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool autoLayout = true;
    if (!args.empty() && args.front() == "--no-layout") {
        autoLayout = false;
        args.erase(args.begin());
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: smf2pdf [--no-layout] OUT_DIR FILE.mid...\n");
        return 2;
    }
    // As the program starts.
    platform::KeepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A file of its own: a fixed name in the shared temporary folder may be
    // someone else's link or file. Without one the log goes to the standard
    // error stream.
    const auto logFile = qs::MakePrivateTempFile("smf2pdf", ".log");
    logger::InitLogger(logFile ? logFile->string() : std::string(), "error", false, false);
    // A run with nothing to tell leaves no empty log behind.
    const auto removeEmptyLog = gsl::finally([] {
        logger::FlushLogger();
        qs::RemoveEmptyPrivateTempFiles();
    });
    platform::qt::QtFontRegistry registry;
    for (const char* font : {"qswsymbols.ttf", "ru3symbols2.ttf", "qswguitartabs.ttf"}) {
        if (!registry.AddPrivateFont(std::filesystem::path(QS_FONTS_DIR) / font)) {
            std::fprintf(stderr, "smf2pdf: the music font %s is missing\n", font);
            return 1;
        }
    }
    const std::filesystem::path out = args.front();
    std::error_code error;
    std::filesystem::create_directories(out, error);
    int failed = 0;
    std::printf("%-16s %7s %5s %15s %15s %15s %15s %8s\n", "file", "notes", "pages", "import s", "layout s", "pages s",
                "pdf s", "peak MB");
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::filesystem::path file = args[i];
        Conversion conversion;
        const std::filesystem::path pdf = out / (file.stem().string() + ".pdf");
        if (!conversion.Load(file)) {
            const std::string why = conversion.Failure().empty() ? "" : ": " + conversion.Failure();
            std::fprintf(stderr, "smf2pdf: %s cannot be read as a MIDI file%s\n", file.string().c_str(), why.c_str());
            ++failed;
            continue;
        }
        if (autoLayout && !conversion.AutoLayout()) {
            ++failed;
            continue;
        }
        if (!conversion.Print(pdf)) {
            std::fprintf(stderr, "smf2pdf: %s cannot be written\n", pdf.string().c_str());
            ++failed;
            continue;
        }
        const Figures& f = conversion.GetFigures();
        const auto cell = [](const Seconds& s) {
            std::array<char, 32> text{};
            std::snprintf(text.data(), text.size(), "%.2f/%.2f", s.wall, s.processor);
            return std::string(text.data());
        };
        std::printf("%-16s %7zu %5d %15s %15s %15s %15s %8.1f\n", file.filename().string().c_str(), f.notes, f.pages,
                    cell(f.import).c_str(), cell(f.layout).c_str(), cell(f.pageBuilding).c_str(), cell(f.pdf).c_str(),
                    PeakMegabytes());
        std::printf("  %-34s %8.2f\n", "Page building on its thread", f.pageBuildingThread);
        std::printf("  %-34s %8.1f %8.1f %8.1f\n", "Peak MB after import, layout, PDF", f.peakAfter[0], f.peakAfter[1],
                    f.peakAfter[2]);
        for (const StepTime& step : f.steps) std::printf("  %-34s %8.2f\n", step.text.c_str(), step.processor);
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
