// The main window's file commands: open, save, save as and export.
#include <QApplication>
#include <QScrollBar>

#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "platform/iuserinteraction.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/io/jsonwriter.h"
#include "qscore/io/midifilereader.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/undorecordingpause.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/filekind.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"

namespace qs {
namespace {

constexpr const char* kCaption = "Quillstave Vododava";
constexpr int kRevision = 77;

std::vector<platform::FileFilter> SongFilters(bool withJson)
{
    std::vector<platform::FileFilter> filters{{"QSW", "*.qsw"}, {"MIDI Files", "*.mid"}};
    if (withJson) filters.push_back({"Json Files", "*.qsjson"});
    filters.push_back({"All Files", "*.*"});
    return filters;
}

// A wait cursor while a file is read or written.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

bool QSFrameWindow::IsSongModified() const
{
    const auto* undo = m_context.GetUndoManager();
    return undo && undo->InOperation();
}

const Filter* QSFrameWindow::FilterSet(int type) const
{
    const auto& filters = m_context.GetFilters();
    const auto found = filters.find(type);
    return found == filters.end() ? nullptr : &found->second;
}

int QSFrameWindow::AskSaveChanges()
{
    const auto name = m_context.GetSongFileName();
    const auto text = fmt::format("{} has been changed. Save file now ?", name.empty() ? "Song" : name.string());
    switch (m_interaction->MessageBox(kCaption, text, platform::MessageButtons::YesNoCancel,
                                      platform::MessageIcon::Question)) {
    case platform::Answer::Yes:
        return CMFileSave() ? 0 : 2;
    case platform::Answer::No:
        return 1;
    default:
        return 2;
    }
}

bool QSFrameWindow::Open(const std::filesystem::path& path, int filterType)
{
    if (IsSongModified() && AskSaveChanges() == 2) return false;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        m_interaction->MessageBox(kCaption, "Unable to open file " + path.string() + ". File no longer exists",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    if (m_context.GetPlayerStatus() == PlayerStatus::Playing) return false;
    const int kind = FileKindFromExtension(path);
    if (kind == JsonExportFileKind) {
        m_interaction->MessageBox(kCaption,
                                  "Unable to open file " + path.string() + ". Files of this kind are only written",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    std::unique_ptr<io::IFileReader> reader;
    if (kind == MidiFileKind) {
        reader = std::make_unique<MidiFileReader>(&m_context, kCaption);
    } else {
        reader = std::make_unique<io::QS2FileReader>(&m_context, kCaption);
    }
    io::LoadResult result;
    {
        // The current song stays whole until the new one has been read.
        const UndoRecordingPause off(m_context.GetUndoManager());
        const bool suppressed = m_displayMessagesSuppressed;
        m_displayMessagesSuppressed = true;
        const WaitCursor wait;
        const auto config = m_context.GetConfig();
        result = reader->LoadFile(
            path,
            [this, config] {
                return MakeSong(&m_context, &m_notifier, m_context.GetUndoManager(), *config,
                                m_context.GetCrotchetDuration());
            },
            0, 0, false, FilterSet(filterType));
        m_displayMessagesSuppressed = suppressed;
    }
    const auto& [song, counts, ok] = result;
    if (!ok || !song) {
        m_interaction->MessageBox(kCaption, "Unable to read " + path.string() + ". The song is left as it was",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    TakeSong(song, path);
    return true;
}

void QSFrameWindow::TakeSong(const std::shared_ptr<ISong>& song, const std::filesystem::path& path)
{
    const UndoRecordingPause off(m_context.GetUndoManager());
    if (const auto current = m_context.GetSong()) current->StartNewOperation("Can't undo", 2);
    if (!song->GetTracks().empty()) song->SetCurrentTrack(song->GetTracks().front());
    if (auto* list = m_context.GetDisplayList()) list->flush();
    if (auto* layout = m_context.GetLayout()) layout->ClearRulers();
    if (auto* details = m_context.GetPageDetails()) details->Clear();
    m_context.SetSong(song);
    m_context.SetSongFileName(path);
    if (auto* undo = m_context.GetUndoManager()) undo->ResetOperation();
    m_notifier.Notify("File.Load", path.string());
    m_notifier.Notify(SignalType::TracksChanged);
    m_notifier.Notify(SignalType::Repaint);
    m_notifier.Notify("File.New", path.string());
    // A file opens at its first page: no place is kept per file.
    m_context.SetCurrentPage(1);
    if (auto* list = m_context.GetDisplayList()) list->SetRebuild(true);
    m_context.SetHeadWidth(static_cast<int>(m_context.GetLineGap() * 1.3));
    m_context.SetZoomScale(1.0, 1);
    auto& page = m_workWindow->GetPageWindow();
    page.verticalScrollBar()->setValue(0);
    page.Invalidate(true);
}

void QSFrameWindow::CMFileOpen()
{
    platform::FileRequest request{"Open Music File", {}, SongFilters(false), "qsw"};
    const auto path = m_interaction->ChooseOpenFile(request);
    if (!path.empty()) Open(path, FilterList::Default);
}

bool QSFrameWindow::MakeBackupCopy(const std::filesystem::path& path)
{
    auto backup = path;
    backup.replace_extension(".~" + path.extension().string().substr(path.has_extension() ? 1 : 0));
    std::error_code error;
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

bool QSFrameWindow::CMFileSave()
{
    const auto path = m_context.GetSongFileName();
    bool saved = false;
    if (path.empty() || FileKindFromExtension(path) != QswFileKind) {
        // Only the song format is saved in place; anything else is saved under a new name.
        saved = SaveAs(kRevision);
    } else {
        const auto config = m_context.GetConfig();
        std::error_code error;
        if ((!config || config->GetBool("Files.MakeBackup", true)) && std::filesystem::exists(path, error) &&
            !MakeBackupCopy(path)) {
            m_interaction->MessageBox(kCaption, "Unable to make a backup copy of " + path.string(),
                                      platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        }
        saved = WriteSongFile(path, kRevision);
    }
    m_notifier.Notify("File.Save", "");
    return saved;
}

bool QSFrameWindow::SaveAs(int revision)
{
    platform::FileRequest request{"Save Music File", {}, SongFilters(true), "qsw"};
    auto path = m_interaction->ChooseSaveFile(request);
    if (path.empty()) return false;
    const int kind = FileKindFromExtension(path);
    // A name of a kind nothing writes is saved in the song format.
    if (kind == QsFileKind || kind == QsoFileKind) path += ".qsw";
    return WriteSongFile(path, revision);
}

bool QSFrameWindow::WriteSongFile(const std::filesystem::path& path, int revision)
{
    const auto song = m_context.GetSong();
    if (!song) return false;
    const int kind = FileKindFromExtension(path);
    std::unique_ptr<io::IFileWriter> writer;
    switch (kind) {
    case MidiFileKind:
        writer = std::make_unique<MidiFileWriter>(&m_context, kCaption);
        break;
    case QswFileKind:
        writer = std::make_unique<io::QS2FileWriter>(&m_context, kCaption);
        break;
    case JsonExportFileKind:
        writer = std::make_unique<JsonWriter>(&m_context, kCaption);
        break;
    default:
        return false;
    }
    bool written = false;
    {
        const WaitCursor wait;
        written = writer->SaveFile(song.get(), path, 0, revision, true, FilterSet(FilterList::Default));
    }
    if (!written) {
        m_interaction->MessageBox(kCaption, "Unable to save " + path.string(), platform::MessageButtons::Ok,
                                  platform::MessageIcon::Error);
        return false;
    }
    // An export leaves the song's own file and its unsaved changes as they are.
    if (kind == JsonExportFileKind) return true;
    m_context.SetSongFileName(path);
    m_notifier.Notify("File.Load", path.string());
    if (auto* undo = m_context.GetUndoManager()) undo->ResetOperation();
    return true;
}

} // namespace qs
