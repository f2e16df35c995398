// The main window's metafile commands: the page as an enhanced metafile
// written to a file or put on the clipboard (Ctrl+W), and Copy Page. A PNG of
// the same page goes beside the metafile on the clipboard, for the programs
// that take no metafile.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include <gsl/gsl>

#include "common/safefilewriter.h"
#include "platform/filerequest.h"
#include "platform/iclipboard.h"
#include "platform/iuserinteraction.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/dlg/clipboard/printabortdlg.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/metafileexport.h"
#include "qscore/windows/qsframewindow.h"

namespace qs {
namespace {

constexpr const char* kDefaultMetafileName = "c:\\qs.wmf";
constexpr int kSizeFollowsPaper = 2;
constexpr int kPaperUnitsPerMillimetre = 50;

} // namespace

void QSFrameWindow::AddMetafileCommands()
{
    const auto hasSong = [this] { return SongOf(m_context) != nullptr; };
    m_commands.Add(217, {"", "", [this] { CMWriteMetaFile(); }, hasSong});
    m_commands.Add(218, {"Copy Pa&ge", "Ctrl+B", [this] { CMCopyPage(); }, hasSong});
}

void QSFrameWindow::CMWriteMetaFile()
{
    const BusyCursor busy;
    const auto config = m_context.Services().GetConfig();
    if (config && config->GetBool("MetaFile.WriteToFile", false)) {
        (void)WriteMetaFile();
    } else {
        (void)CopyPageToClipboard();
    }
}

void QSFrameWindow::CMCopyPage()
{
    if (!SongOf(m_context)) return;
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        const BusyCursor busy;
        dlg::PrintAbortDlg notice(this, ProductCaption, m_context.SongTexts().GetSongFileName().string());
        notice.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The window takes no input until the page is on the clipboard.
        setEnabled(false);
        const auto enable = gsl::finally([this] { setEnabled(true); });
        (void)CopyPageToClipboard();
    }
    // The notice took the keyboard, and the disabled window lost its focus:
    // keys go where they went before.
    activateWindow();
    if (focused) focused->setFocus();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

geom::Size<int> QSFrameWindow::MetafileSize() const
{
    const auto config = m_context.Services().GetConfig();
    const auto* pageSize = m_context.PageGeometry().GetPageSize();
    if (!config || (config->GetInt("MetaFile.SizeMethod", 2) & kSizeFollowsPaper) != 0) {
        const auto paper = pageSize ? pageSize->GetPaperSize() : geom::Size<int>{};
        return {paper.cx / kPaperUnitsPerMillimetre, paper.cy / kPaperUnitsPerMillimetre};
    }
    return {config->GetInt("MetaFile.XSize", 210), config->GetInt("MetaFile.YSize", 297)};
}

std::vector<platform::ClipboardItem> QSFrameWindow::CurrentPagePictures()
{
    const auto* pageSize = m_context.PageGeometry().GetPageSize();
    const auto paper = pageSize ? pageSize->GetPaperSize() : geom::Size<int>{};
    MetafileExport page(m_context, Page());
    std::vector<platform::ClipboardItem> items;
    items.push_back({platform::kMetafileMimeType, page.Page(MetafileSize())});
    items.push_back({platform::kPictureMimeType, page.Picture({0, 0, paper.cx, paper.cy})});
    return items;
}

bool QSFrameWindow::CopyPageToClipboard()
{
    const auto items = CurrentPagePictures();
    if (!m_clipboard || !m_clipboard->SetData(items)) {
        m_interaction->MessageBox("Error putting data in clipboard", "Writing Meta File", platform::MessageButtons::Ok,
                                  platform::MessageIcon::None);
        return false;
    }
    return true;
}

bool QSFrameWindow::WriteMetaFile()
{
    const auto path = MetafilePath();
    if (path.empty()) return false;
    std::vector<std::uint8_t> picture;
    {
        MetafileExport page(m_context, Page());
        picture = page.Page(MetafileSize());
    }
    const auto written = SafeFileWriter::Write(path, [&picture](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(picture.data()), static_cast<std::streamsize>(picture.size()));
    });
    if (!written) {
        m_interaction->MessageBox(ProductCaption,
                                  "The metafile " + path.string() + " could not be written: " + written.error().text,
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    return true;
}

std::filesystem::path QSFrameWindow::MetafilePath()
{
    const auto config = m_context.Services().GetConfig();
    const std::filesystem::path named = config ? config->GetString("MetaFile.FileName", kDefaultMetafileName) : "";
    // A name made on another system (the default "c:\qs.wmf"), or one in a
    // folder that is not there, is asked for; the choice is kept for next time.
    std::error_code error;
    if (named.is_absolute() && std::filesystem::is_directory(named.parent_path(), error)) return named;
    const auto song = m_context.SongTexts().GetSongFileName();
    const std::string stem = song.has_stem() ? song.stem().string() : "page";
    const platform::FileRequest request{
        "Write Meta File", MusicFolder() / (stem + ".emf"), {{"Enhanced metafiles (*.emf)", "*.emf"}}, "emf"};
    const auto chosen = m_interaction->ChooseSaveFile(request);
    if (!chosen.empty() && config) config->SetString("MetaFile.FileName", chosen.string());
    return chosen;
}

} // namespace qs
