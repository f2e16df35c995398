// The main window's file commands: new, open, merge, save, save as, export,
// save as template, and the recent files.
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "common/regularfile.h"
#include "common/safefilewriter.h"
#include "common/signaltype.h"
#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/listkey.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/files/musicfiledialogs.h"
#include "qscore/io/fileformats.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/song.h"
#include "qscore/song/songmerge.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/recentfilesmenu.h"
#include "qscore/windows/workwindow.h"

namespace qs {
namespace {

constexpr int kRevision = 78;
// How much of a load report a message box shows.
constexpr std::size_t kOpenReportLength = 511;
constexpr std::size_t kMergeReportLength = 4096;

// The program's filter texts never change, so each list is parsed once.
const std::vector<platform::FileFilter>& MusicFileFilters(bool forSaving)
{
    static const auto opening = dlg::ParseFileFilters(LoadProgramString(dlg::kOpenMusicFilterId));
    static const auto saving = dlg::ParseFileFilters(LoadProgramString(dlg::kSaveMusicFilterId));
    return forSaving ? saving : opening;
}

// The music file choosers' request: the save chooser also offers the JSON export.
platform::FileRequest SongFileRequest(const char* title, bool forSaving, const std::filesystem::path& folder)
{
    // A trailing separator makes the folder the starting place with no file name in it.
    return {title, folder.empty() ? folder : folder / "", MusicFileFilters(forSaving),
            LoadProgramString(dlg::kMusicExtensionId)};
}

// The report of a load: each kind read and its count, one after another.
std::string LoadReportText(const io::LoadCounts& counts, std::size_t limit)
{
    std::string text;
    for (const auto& [kind, count] : counts) text += fmt::format("{} {}", kind, count);
    // Cut on a character boundary, never inside a UTF-8 sequence.
    if (text.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

} // namespace

void QSFrameWindow::ForgetUndoHistory()
{
    if (const auto song = SongOf(m_context)) song->StartNewOperation("Can't undo", ISong::kForgetHistory);
}

bool QSFrameWindow::IsSongModified() const
{
    const auto* undo = UndoManagerOf(m_context);
    return undo && undo->InOperation();
}

const Filter* QSFrameWindow::FilterSet(int type) const
{
    const auto& filters = m_context.Services().GetFilters();
    const auto found = filters.find(type);
    return found == filters.end() ? nullptr : &found->second;
}

MergeAdds QSFrameWindow::MergeAddsFor(int type) const
{
    const Filter* filter = FilterSet(type);
    if (filter == nullptr) return {.tracks = true, .staves = true};
    return {.tracks = filter->Has(Filter::Tracks), .staves = filter->Has(Filter::Staves)};
}

std::filesystem::path QSFrameWindow::MusicFolder() const
{
    const auto* folders = m_context.Services().GetFolderManager();
    return folders ? folders->GetMusicFolder() : std::filesystem::path{};
}

void QSFrameWindow::KeepMusicFolder(const std::filesystem::path& file)
{
    if (auto* folders = m_context.Services().GetFolderManager(); folders && file.has_parent_path())
        folders->SetMusicFolder(file.parent_path());
}

int QSFrameWindow::AskSaveChanges()
{
    const auto name = m_context.SongTexts().GetSongFileName();
    const auto text = fmt::format("{} has been changed. Save file now ?", name.empty() ? "Song" : name.string());
    switch (m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::YesNoCancel,
                                      platform::MessageIcon::None)) {
    case platform::Answer::Yes:
        return CMFileSave() ? 0 : 2;
    case platform::Answer::No:
        return 1;
    default:
        return 2;
    }
}

io::LoadResult QSFrameWindow::ReadSongFile(const std::filesystem::path& path, Tick tick, const Filter* filter,
                                           bool toOpen)
{
    io::LoadResult read;
    const io::FileFormat& format = io::FileFormats::Standard().Find(path);
    if (!format.makeReader) {
        read.failure = "files of this kind are only written, never read";
        return read;
    }
    if (format.onlyOpened && !toOpen) {
        read.failure = "files of this kind are read only by Open";
        return read;
    }
    const auto config = m_context.Services().GetConfig();
    // Bound here, so that the reader makes its song without calling back into the window.
    const io::SongFactory makeSong =
        std::bind_front(&MakeSong, &m_notifier, UndoManagerOf(m_context), std::cref(*config),
                        m_context.EditSettings().GetCrotchetDuration(), &m_context.Services().GetControlFlagsStore(),
                        m_context.Services().GetScoreSettings());
    // The song being read is nobody's step to undo, and its objects are drawn once it is whole.
    const UndoRecordingPause off(UndoManagerOf(m_context));
    const auto suppressed = SuppressDisplayChanges();
    try {
        const BusyCursor busy;
        const auto reader = format.makeReader(&m_context, ProductCaption);
        reader->SetUserInteraction(m_interaction);
        read = reader->LoadFile(path, makeSong, 0, tick, false, filter);
    } catch (const std::exception& error) {
        QS_LOG(error) << "reading " << path.string() << ": " << error.what();
        read = {};
        read.failure = error.what();
    }
    if (!read.song) read.ok = false;
    return read;
}

void QSFrameWindow::ReportUnreadable(const std::filesystem::path& path, const io::LoadResult& read,
                                     const std::string& outcome)
{
    const std::string why = read.failure.empty() ? "" : ": " + read.failure;
    m_interaction->MessageBox(ProductCaption, "Unable to read " + path.string() + why + ". " + outcome,
                              platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void QSFrameWindow::ShowLoadReport(const io::LoadResult& read, std::size_t limit)
{
    if (!read.damage.empty()) {
        // What a damaged file lost is told whatever the warnings setting says.
        std::string text = "Parts of the file could not be read and were left out:";
        for (const auto& part : read.damage) text += "\n" + part;
        m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
    if (!read.repaired.empty()) {
        std::string text = "Parts of the file were damaged and were read otherwise:";
        for (const auto& part : read.repaired) text += "\n" + part;
        m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
    if (!read.remarks.empty()) {
        // Nothing of these was lost: they are no damage, and a musician who
        // reads that parts were left out looks for music that is all there.
        // Where the song holds a note otherwise than a synthesiser hears the
        // file, it is told whatever the warnings setting says, as damage is.
        std::string text = "Remarks on reading the file:";
        for (const auto& part : read.remarks) text += "\n" + part;
        m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::Ok,
                                  platform::MessageIcon::Information);
    }
    if (m_context.DialogMemory().GetDisableWarning()) return;
    m_interaction->MessageBox(ProductCaption, LoadReportText(read.counts, limit), platform::MessageButtons::Ok,
                              platform::MessageIcon::None);
}

void QSFrameWindow::ShowSongReplaced()
{
    m_notifier.Notify(SignalType::TracksChanged);
    m_notifier.Notify(SignalType::Repaint);
}

void QSFrameWindow::ResetPageForNewSong()
{
    const auto config = m_context.Services().GetConfig();
    if (!config || (config->GetInt("Debug.FileNewTest", 0xFFFF) & 0x10) != 0) {
        if (auto* list = DisplayListOf(m_context)) list->flush();
        if (auto* layout = LayoutOf(m_context)) layout->ClearRulers();
    }
    if (auto* details = PageDetailsOf(m_context)) details->Clear();
}

bool QSFrameWindow::Open(const std::filesystem::path& path, int filterType)
{
    if (IsSongModified() && AskSaveChanges() == 2) return false;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        m_interaction->MessageBox(ProductCaption, "Unable to open file " + path.string() + ". File no longer exists",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    if (m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    const auto config = m_context.Services().GetConfig();
    // Set to 0 (for looking into undo), the unsaved changes are not forgotten
    // before the file is read, so they are asked about once more.
    const bool forgetFirst = !config || config->GetInt("Debug.StartNewOpOnOpen", 1) != 0;
    if (!forgetFirst && IsSongModified() && AskSaveChanges() == 2) {
        EndOpenUnread(path);
        return false;
    }
    // Reading changes nothing of the program: a file that is refused leaves the current song as it was.
    io::LoadResult read = ReadSongFile(path, 0, FilterSet(filterType), true);
    if (!read.ok) {
        ReportUnreadable(path, read);
        return false;
    }
    auto& leftAt = read.song->GetSettings().currentPage;
    const int page = PageToOpenAt(leftAt);
    if (!leftAt) leftAt = 0;
    KeepMusicFolder(path);
    ShowOpenedSong(read, path, page);
    UpdateFileListAndAddToMenu(path.string());
    ShowLoadReport(read, kOpenReportLength);
    KeepBackupOfOpened(path);
    return true;
}

int QSFrameWindow::PageToOpenAt(std::optional<int> storedPage) const
{
    const auto config = m_context.Services().GetConfig();
    if (config && !config->GetBool("Preferences.OpenFilesAtLastLocation", true)) return 1;
    // A file that stores no page (a MIDI file, an older song file) starts at
    // its first: the page shown before belongs to another song.
    return storedPage.value_or(1);
}

void QSFrameWindow::KeepBackupOfOpened(const std::filesystem::path& path)
{
    const auto config = m_context.Services().GetConfig();
    if (config == nullptr || config->GetInt("Files.MakeBackup", 1) != 2) return;
    if (const auto backup = MakeBackupCopy(path); !backup) {
        m_interaction->MessageBox(
            ProductCaption, fmt::format("Unable to make a backup copy of {}: {}.", path.string(), backup.error().text),
            platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
}

void QSFrameWindow::EndOpenUnread(const std::filesystem::path& path)
{
    KeepMusicFolder(path);
    KeepBackupOfOpened(path);
    // The song shown stays, at the page it is shown at.
    const int page = PageToOpenAt(m_context.ViewSettings().GetCurrentPage());
    m_context.ViewSettings().SetZoomScale(1.0, 1);
    ShowFirstPage();
    if (auto* details = PageDetailsOf(m_context); details != nullptr && page > 1)
        details->GotoPage(OutputDeviceType::Screen, page);
}

void QSFrameWindow::TakeSong(const io::LoadResult& read)
{
    if (!read.song->GetTracks().empty()) read.song->SetCurrentTrack(read.song->GetTracks().front());
    ResetPageForNewSong();
    CurrentSongOf(m_context).TakeSong(read.song, read.definitions);
}

void QSFrameWindow::ShowOpenedSong(const io::LoadResult& read, const std::filesystem::path& path, int page)
{
    // The page is set before the load report's dialog can paint it, so it is built once.
    CurrentSongOf(m_context).OpenSong(read.song, read.definitions, page);
    m_context.SongTexts().SetSongFileName(path);
    m_context.ViewSettings().SetZoomScale(1.0, 1);
    m_notifier.Notify("File.Load", path.string());
    ShowSongReplaced();
    m_notifier.Notify("File.New", path.string());
    m_workWindow->GetPageWindow().horizontalScrollBar()->setValue(0);
    m_workWindow->GetPageWindow().verticalScrollBar()->setValue(0);
}

void QSFrameWindow::ShowFirstPage()
{
    m_context.ViewSettings().SetCurrentPage(1);
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    FitHeadWidthToLineGap(m_context.PageGeometry());
    auto& page = m_workWindow->GetPageWindow();
    page.verticalScrollBar()->setValue(0);
    page.Invalidate(true);
}

void QSFrameWindow::CMFileOpen()
{
    const auto path = m_interaction->ChooseOpenFile(SongFileRequest("Open Music File", false, MusicFolder()));
    if (!path.empty()) Open(path, FilterList::Default);
}

void QSFrameWindow::CMFileOpenSpecial()
{
    if (!RunFilterDialog(FilterList::FileIn, "Open Special")) return;
    const auto path = m_interaction->ChooseOpenFile(SongFileRequest("Open Music File", false, MusicFolder()));
    if (!path.empty()) Open(path, FilterList::FileIn);
}

std::filesystem::path QSFrameWindow::ChooseTemplate()
{
    const auto* folders = m_context.Services().GetFolderManager();
    return m_interaction->ChooseOpenFile(
        SongFileRequest("Choose Template File", false, folders ? folders->GetTemplateFolder() : MusicFolder()));
}

void QSFrameWindow::CMFileNew()
{
    if (IsSongModified() && AskSaveChanges() == 2) return;
    std::filesystem::path templateFile;
    const auto flags = m_context.Services().GetControlFlags();
    if (!flags || flags->useTemplates) {
        templateFile = ChooseTemplate();
        if (templateFile.empty()) return;
    } else if (const auto* folders = m_context.Services().GetFolderManager()) {
        templateFile = folders->GetDefaultTemplateFile();
    }
    const UndoRecordingPause off(UndoManagerOf(m_context));
    ForgetUndoHistory();
    if (auto* undo = UndoManagerOf(m_context)) undo->ResetOperation();
    // The new empty song comes first: a template that is missing or cannot be
    // read still leaves the user a song to write in.
    CurrentSongOf(m_context).InitNewSong();
    ResetPageForNewSong();
    m_workWindow->GetPageWindow().verticalScrollBar()->setValue(0);
    m_context.SongTexts().SetSongFileName({});
    m_notifier.Notify("File.New", "");
    if (!templateFile.empty()) LoadNewSongTemplate(templateFile);
    if (auto* undo = UndoManagerOf(m_context)) undo->ResetOperation();
    ShowSongReplaced();
    ShowFirstPage();
    m_notifier.Notify("File.New", "");
}

void QSFrameWindow::LoadNewSongTemplate(const std::filesystem::path& templateFile)
{
    std::error_code error;
    if (!std::filesystem::exists(templateFile, error)) {
        m_interaction->MessageBox(ProductCaption, fmt::format("Unable to find file {}", templateFile.string()),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return;
    }
    const io::LoadResult loaded = ReadSongFile(templateFile, 0, nullptr);
    if (loaded.ok) {
        TakeSong(loaded);
    } else {
        ReportUnreadable(templateFile, loaded, "The new song starts empty");
    }
}

void QSFrameWindow::LoadTemplateFile()
{
    const auto* folders = m_context.Services().GetFolderManager();
    const auto path = folders ? folders->GetDefaultTemplateFile() : std::filesystem::path{};
    if (path.empty()) {
        m_notifier.Notify("File.Load", "");
    } else if (std::error_code error; !std::filesystem::exists(path, error)) {
        m_notifier.Notify("File.Load", path.string());
        m_interaction->MessageBox(ProductCaption, fmt::format("Unable to find file {}", path.string()),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    } else {
        const io::LoadResult read = ReadSongFile(path, 0, nullptr);
        if (read.ok) {
            TakeSong(read);
            ShowSongReplaced();
        } else {
            ReportUnreadable(path, read, "The new song starts empty");
        }
        // The prototype gives the song its start, not its name: it stays "Untitled".
        m_notifier.Notify("File.Load", path.string());
    }
    FitHeadWidthToLineGap(m_context.PageGeometry());
}

void QSFrameWindow::CMMerge()
{
    if (m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    const auto path = m_interaction->ChooseOpenFile(SongFileRequest("Open Music File", false, MusicFolder()));
    if (path.empty()) return;
    KeepMusicFolder(path);
    Tick tick = 0;
    if (const auto* state = ViewStateOf(&m_context)) tick = std::max<Tick>(0, state->marker.tick);
    // Read where it was written, as a paste is: the merge moves it to the
    // tick. Read at the tick, the file's music would stand after the signs
    // each new stave starts with at 0, and the merge would move it as far again.
    const io::LoadResult read = ReadSongFile(path, 0, FilterSet(FilterList::Merge));
    if (!read.ok) {
        ReportUnreadable(path, read);
        return;
    }
    const auto song = SongOf(m_context);
    if (!song) return;
    // The merged file's settings become the song's, in the merge's step so
    // that Undo gives them back, and the definitions of the symbols and
    // chords it brings join the lists.
    song->StartNewOperation("Merge Song", 1);
    CurrentSongOf(m_context).TakeSongSettings(read.song->GetSettings());
    CurrentSongOf(m_context).AddSongDefinitions(read.definitions);
    // Held to the last tick a song can hold, as the merge itself holds each object.
    const Tick landing = static_cast<Tick>(std::min<std::int64_t>(TimeSigLanding(*read.song, tick), kLastKeyedTick));
    MergeSong(read.song.get(), song, landing, m_context.ViewSettings().GetCurrentPage(), &m_notifier,
              UndoManagerOf(m_context), MergeAddsFor(FilterList::Merge));
    ShowSongReplaced();
    ShowLoadReport(read, kMergeReportLength);
    ShowSongOnPlayer();
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    m_workWindow->GetPageWindow().Invalidate(false);
}

std::expected<void, Error> QSFrameWindow::MakeBackupCopy(const std::filesystem::path& path)
{
    auto backup = path;
    backup.replace_extension(".~" + path.extension().string().substr(path.has_extension() ? 1 : 0));
    const auto bytes = ReadRegularFile(path);
    if (!bytes) return ErrorResult(bytes.error().text);
    // Copied in place, a full disk left a backup of no bytes, or cut short
    // over the good one before it.
    return SafeFileWriter::Write(backup, [&bytes](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    });
}

bool QSFrameWindow::CMFileSave()
{
    const auto path = m_context.SongTexts().GetSongFileName();
    bool saved = false;
    if (path.empty()) {
        saved = SaveAs(kRevision);
    } else {
        // The song's file is kept whatever its kind, also when Save goes on to ask for a new name.
        const auto config = m_context.Services().GetConfig();
        std::error_code error;
        if ((!config || config->GetBool("Files.MakeBackup", true)) && std::filesystem::exists(path, error)) {
            // Asked before the save runs, so that this is read first and the
            // save's own failure, on a full disk, comes after it.
            if (const auto backup = MakeBackupCopy(path); !backup) {
                const auto text = fmt::format("Unable to make a backup copy of {}: {}.\nSave without a backup copy?",
                                              path.string(), backup.error().text);
                if (m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::YesNo,
                                              platform::MessageIcon::Warning) != platform::Answer::Yes) {
                    m_notifier.Notify("File.Save", "");
                    return false;
                }
            }
        }
        // Only the song format is saved in place; anything else is saved under a new name.
        saved =
            io::FileFormats::Standard().Find(path).isSongFormat ? WriteSongFile(path, kRevision) : SaveAs(kRevision);
    }
    m_notifier.Notify("File.Save", "");
    return saved;
}

std::filesystem::path QSFrameWindow::ChooseFileToWrite(const platform::FileRequest& request, bool needsReader)
{
    const auto& formats = io::FileFormats::Standard();
    for (;;) {
        const auto chosen = m_interaction->ChooseSaveFile(request);
        if (chosen.empty()) return chosen;
        auto path = chosen;
        if (const auto& format = formats.Find(path); !format.makeWriter || (needsReader && !format.makeReader))
            path += formats.SongFormat().extension;
        // The chooser asked about the name it gave, never about the one the extension makes.
        std::error_code error;
        if (path == chosen || !std::filesystem::exists(path, error)) return path;
        const auto text = fmt::format("{} already exists.\nDo you want to replace it?", path.string());
        if (m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::YesNo,
                                      platform::MessageIcon::Warning) == platform::Answer::Yes)
            return path;
    }
}

bool QSFrameWindow::SaveAs(int revision)
{
    // A name of a kind nothing writes is saved in the song format.
    const auto path = ChooseFileToWrite(SongFileRequest("Save Music File", true, MusicFolder()), false);
    if (path.empty()) return false;
    KeepMusicFolder(path);
    return WriteSongFile(path, revision);
}

bool QSFrameWindow::WriteSongFile(const std::filesystem::path& path, int revision)
{
    const auto song = SongOf(m_context);
    if (!song) return false;
    const io::FileFormat& format = io::FileFormats::Standard().Find(path);
    if (!format.makeWriter) return false;
    if (SafeFileWriter::IsWriteProtected(path)) {
        m_interaction->MessageBox(ProductCaption, "Unable to save " + path.string() + ": the file is write-protected",
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    const auto writer = format.makeWriter(&m_context, ProductCaption);
    writer->SetUserInteraction(m_interaction);
    bool written = false;
    {
        const BusyCursor busy;
        written = writer->SaveFile(song.get(), path, 0, revision, true, FilterSet(FilterList::Default));
    }
    if (!written) {
        const std::string why = writer->GetFailure();
        m_interaction->MessageBox(ProductCaption, "Unable to save " + path.string() + (why.empty() ? "" : ": " + why),
                                  platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    // An export leaves the song's own file and its unsaved changes as they are.
    if (format.isExport) return true;
    m_context.SongTexts().SetSongFileName(path);
    UpdateFileListAndAddToMenu(path.string());
    m_notifier.Notify("File.Load", path.string());
    if (auto* undo = UndoManagerOf(m_context)) undo->ResetOperation();
    return true;
}

void QSFrameWindow::CMSaveAsTemplate()
{
    const auto* folders = m_context.Services().GetFolderManager();
    // A template is a file that is both read and written; any other name is saved as a song file.
    const auto path = ChooseFileToWrite(
        SongFileRequest("Save Template File", true, folders ? folders->GetTemplateFolder() : MusicFolder()), true);
    if (!path.empty()) WriteSongFile(path, kRevision);
    m_notifier.Notify("File.Save", "");
}

QMenu* QSFrameWindow::FileMenu() const
{
    const auto actions = menuBar()->actions();
    return actions.isEmpty() ? nullptr : actions.front()->menu();
}

void QSFrameWindow::AddFilesToMenu() { m_recentFiles->AddFilesToMenu(FileMenu()); }

void QSFrameWindow::UpdateFileListAndAddToMenu(const std::string& path)
{
    m_recentFiles->UpdateFileListAndAddToMenu(FileMenu(), path);
}

void QSFrameWindow::CMOpenRecentFile(int place)
{
    const auto path = m_recentFiles->EntryAt(place);
    if (!path.empty()) Open(path, FilterList::Default);
}

void QSFrameWindow::AddFileCommands()
{
    m_recentFiles = std::make_unique<RecentFilesMenu>(m_context, [this](int id) { DispatchCommand(id); });
    m_commands.Add(24331, {"&New", "Ctrl+N", [this] { CMFileNew(); }, {}, true});
    m_commands.Add(116, {"Op&en Special...", "", [this] { CMFileOpenSpecial(); }, {}, true});
    m_commands.Add(110, {"&Merge...", "", [this] { CMMerge(); }, {}, true});
    m_commands.Add(32807, {"Save as Template...", "", [this] { CMSaveAsTemplate(); }});
    for (const int id : RecentFilesMenu::kCommandIds) {
        m_commands.Add(id, {"", "", [this, id] { CMOpenRecentFile(RecentFilesMenu::PlaceOfCommand(id)); }, {}, true});
    }
}

} // namespace qs
