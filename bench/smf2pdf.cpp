// smf2pdf OUT_DIR FILE.mid...
//
// Imports each Standard MIDI File with the program's MIDI file reader, lays
// out every page for a printer at A4 and writes them all as one PDF,
// OUT_DIR/<name>.pdf. Pages are laid out one after another, each once, from
// where the one before ended. Exits with 1 when any file fails, 2 on a wrong
// command line.
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/logger.h"
#include "platform/qt/printerdc.h"
#include "platform/qt/qtfontregistry.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/pagebuilder.h"
#include "qscore/io/midifilereader.h"
#include "qscore/layout/ipagesize.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/song.h"

namespace {

// A4 in fiftieths of a millimetre, the page's units.
constexpr geom::Size<int> kPaper{10500, 14850};
constexpr int kUnitsPerInch = 1270;
constexpr int kGap = 80;
constexpr int kMargin = 1000;
constexpr auto kPrinter = qs::OutputDeviceType::Printer;

// One file's context, song and pages.
class Conversion {
public:
    Conversion()
    {
        m_context.KeepNotifier(&m_notifier);
        m_context.KeepConfig(m_config, {});
        m_context.CreateServices();
        // The song is made with the context's crotchet, which the song's settings then give again.
        m_context.SetCrotchetDuration(m_config->GetInt("Limits.CrotchetDuration", 240));
    }

    bool Load(const std::filesystem::path& file)
    {
        qs::MidiFileReader reader(&m_context, "smf2pdf");
        const auto read = reader.LoadFile(
            file,
            [this] {
                return qs::MakeSong(&m_context, &m_notifier, m_context.GetUndoManager(), *m_config,
                                    m_context.GetCrotchetDuration());
            },
            0, 0, false, nullptr);
        if (!read.ok || !read.song) {
            return false;
        }
        m_context.TakeSong(read.song, read.settings, read.definitions);
        m_context.SetLineGap(kGap);
        m_context.SetHeadWidth(13 * kGap / 10);
        m_context.GetPageSize()->SetPaperSize(kPaper);
        m_context.GetPageSize()->SetMargins(kMargin, kMargin, kMargin, kMargin);
        m_context.GetPageDetails()->Clear();
        return true;
    }

    // Every page into the PDF; false when the printer cannot start.
    bool Print(const std::filesystem::path& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        platform::qt::PrinterDc dc(printer);
        if (!dc.IsValid()) {
            return false;
        }
        const int dpi = printer.resolution();
        dc.SetMapMode(platform::MapMode::Anisotropic);
        dc.SetWindowExt(kPaper);
        dc.SetViewportExt({kPaper.cx * dpi / kUnitsPerInch, kPaper.cy * dpi / kUnitsPerInch});

        const auto titles = [&dc](const qs::IFont* font, const std::string& text) {
            return qs::PageBuilder::TextExtents(dc, font, text, kGap);
        };
        const auto staveText = [this, &dc](const std::string& text) {
            return qs::PageBuilder::TextExtents(dc, m_context.GetStaveFont(), text, kGap);
        };
        qs::PageDetails& pages = *m_context.GetPageDetails();
        pages.SetTitleMeasure(titles);
        // The layout goes on with empty bars after the music; the PDF stops with it.
        const qs::Tick songEnd = m_context.GetSong()->GetSongEnd();
        qs::Tick previousEnd = -1;
        for (int page = 1; page <= pages.GetPageLimit(); ++page) {
            // Lays out this page only: the ones before it are in place.
            if (pages.GotoPage(kPrinter, page) == 0) {
                break;
            }
            const qs::PageDetails::Page range = pages.GetPage(page);
            if (range.startTick >= range.endTick || range.endTick == previousEnd ||
                (page > 1 && range.startTick >= songEnd)) {
                break;
            }
            previousEnd = range.endTick;
            if (page > 1 && !dc.NewPage()) {
                return false;
            }
            m_context.SetCurrentPage(page);
            qs::PageBuilder::DoPage(m_context, m_notifier, kPrinter, titles, staveText);
            m_context.GetDisplayList()->ShowObjects(dc);
        }
        return true;
    }

private:
    qs::Notifier m_notifier;
    std::shared_ptr<qs::Config> m_config = std::make_shared<qs::Config>(&m_notifier);
    qs::QSContext m_context;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: smf2pdf OUT_DIR FILE.mid...\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    logger::InitLogger((std::filesystem::temp_directory_path() / "smf2pdf.log").string(), "error", false, false);
    platform::qt::QtFontRegistry registry;
    for (const char* font : {"qswsymbols.ttf", "ru3symbols2.ttf", "qswguitartabs.ttf"}) {
        if (!registry.AddPrivateFont(std::filesystem::path(QS_FONTS_DIR) / font)) {
            std::fprintf(stderr, "smf2pdf: the music font %s is missing\n", font);
            return 1;
        }
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    int failed = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path file = argv[i];
        Conversion conversion;
        const std::filesystem::path pdf = out / (file.stem().string() + ".pdf");
        if (!conversion.Load(file)) {
            std::fprintf(stderr, "smf2pdf: %s cannot be read as a MIDI file\n", file.string().c_str());
            ++failed;
        } else if (!conversion.Print(pdf)) {
            std::fprintf(stderr, "smf2pdf: %s cannot be written\n", pdf.string().c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
