#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gsl/gsl>

#include "common/actiontype.h"
#include "common/error.h"
#include "common/geom/rect.h"
#include "common/geom/size.h"
#include "common/musictypes.h"
#include "common/progresstype.h"
#include "platform/iclipboard.h"
#include "qscleancore/keptconnections.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iprogresswindow.h"
#include "qscore/editors/clipboard/replicateargs.h"
#include "qscore/panes/ipalettehost.h"
#include "qscore/tools/tiewarningcallback.h"
#include "qscore/windows/commandtable.h"

class QAction;
class QMenu;
class QPageLayout;
class QPrinter;

namespace platform {
class IMidiDevices;
class IUserInteraction;
struct FileRequest;
} // namespace platform

namespace qs {

class Filter;
class INotifier;
class IPlayWindowModel;
class ISong;
class IPersistable;
class IUndo;
class IQSContext;
struct MergeAdds;
class IconWindow;
class PageWindow;
class RecentFilesMenu;
class RulerWindow;
class SongBars;
class StatusWindow;
class PlayWindow;
class WorkWindow;
struct PaneCommands;

namespace io {
struct LoadResult;
} // namespace io

namespace play {
class MidiDeviceManager;
} // namespace play

// The program's main window: it holds the work window with the page, turns
// the song's object changes into display work on the page, and keeps its
// placement in the settings.
class QSFrameWindow : public QMainWindow, public IFrameWindow, public IPaletteHost {
    Q_OBJECT

public:
    // The context must hold its notifier; both outlive the window. Questions
    // go through the given interaction (Qt's own when none is given).
    QSFrameWindow(IQSContext& context, std::string startFile, platform::IUserInteraction* interaction = nullptr);
    ~QSFrameWindow() override;

    [[nodiscard]] WorkWindow& GetWorkWindow() const { return *m_workWindow; }
    // The player bar, between the tool bar and the ruler.
    [[nodiscard]] PlayWindow& GetPlayWindow() const { return *m_playWindow; }
    [[nodiscard]] IconWindow& GetIconWindow() const { return *m_iconWindow; }
    [[nodiscard]] StatusWindow& GetStatusWindow() const { return *m_statusWindow; }
    [[nodiscard]] RulerWindow& GetRulerWindow() const { return *m_rulerWindow; }

    // Where the bars and the work window go in a client area of the width and
    // height: the tool bar, the player bar and the ruler, each while shown,
    // from the top down and a pixel past either side, so that only their lower
    // borders show; the status bar at the bottom and the work window between.
    struct PanePlaces {
        QRect toolBar;
        QRect player;
        QRect ruler;
        QRect work;
        QRect status;
    };
    [[nodiscard]] static PanePlaces PlacePanes(int width, int height, bool toolBarShown, bool playerShown,
                                               bool rulerShown);
    // Places the panes in the client area as PlacePanes says.
    void LayoutPanes();
    // View menu: the player bar, the ruler or the tool bar shown or hidden,
    // kept in the settings; the page takes the room.
    void TogglePlayer();
    void ToggleRuler();
    void ToggleToolBar();

    // IQSBaseWindow: a switched-off warning counts as answered yes.
    bool Warning(const std::string& text, CanDisableWarning canDisable, const std::function<bool()>& isEnabled,
                 const std::function<void(bool)>& setEnabled) override;
    // IFrameWindow: the object editors run through the window's user interaction.
    std::optional<bool> Edit(MusicObjectImpl& object, std::optional<DisplayObjectType> part) override;
    std::shared_ptr<platform::IMidiOutput> OpenNotePlayer(bool whenIdle) override;
    void ShowStringMessage(int stringId, int style) override;
    bool AskYesNo(const std::string& text) override;
    void ShowContextMenu(const MenuItems& items, geom::Point<int> pageDevicePoint) override;
    bool EditTrack(Track& track) override;

    // IPaletteHost: the current palette, and commands posted by panes (and,
    // as IFrameWindow, by the editing tools).
    void SetCurrentPalette(Palette* palette) override;
    [[nodiscard]] Palette* GetCurrentPalette() const override;
    void PostCommand(int id) override;

    // Edit Selected: every selected note in one dialog, one undo step; the page is rebuilt after.
    // A selection of lyrics only, or none, goes to Edit Selected Lyrics.
    void CMEditSelected();
    // Every selected lyric in one dialog, one undo step.
    void CMEditSelectedLyrics();

    // Stave and track commands: a new untitled stave of the kind, the current
    // stave deleted with what stands on it, a new untitled track, and a track
    // deleted with its objects; each one undo step. Nothing while playing.
    void CMAddStave(int commandId);
    void CMDeleteStave();
    void DeleteStave(const std::shared_ptr<Stave>& stave) override;
    void CMAddTrack();
    void MergeTrack(const std::shared_ptr<Track>& track) override;
    void DeleteTrack(const std::shared_ptr<Track>& track) override;

    // While set, object changes make no display work (bulk changes rebuild the page once instead).
    void SetDisplayMessagesSuppressed(bool suppressed);
    [[nodiscard]] bool GetDisplayMessagesSuppressed() const;

    // Plays through these devices (they outlive the window): the player
    // commands drive a play window model over them. Once only.
    void UseMidiDevices(platform::IMidiDevices& devices);
    // When the settings ask for it, chooses the default MIDI devices again
    // and says so, once.
    void ResetDevicesWhenAsked(const platform::IMidiDevices& devices);

    // Runs a command from any source when its enabler allows it; false when it
    // was dropped. While Auto Layout runs every command is dropped.
    bool DispatchCommand(int id);
    // Auto Layout runs, or the player plays or records: commands that change the song wait.
    [[nodiscard]] bool IsBusy() const;
    [[nodiscard]] bool IsAutoLayoutRunning() const { return m_autoLayoutRunning; }

    // Edit commands on the selection; each is one undo step and redraws the page once.
    void CMTieSelected();
    void CMSlurSelected();
    void CMBeamSelected();
    void CMTupletiseSelected();
    // Auto Layout...: the dialog, then the run over the selection on this
    // thread with its progress shown; a failure is reported.
    void CMAutoLayout();
    // Undo and Redo replay the newest step of their list and rebuild the page once after it.
    void CMUndo();
    void CMRedo();
    // Every object of the song selected, or none.
    void CMSelectAll();
    void CMDeselectAll();
    // Switches the player's auto repeat (a setting kept with the control flags) on or off.
    void CMAutoRepeat();
    // The player's outputs are closed; the next play opens them afresh.
    void CMResetDevices();
    // Clipboard: Copy puts the selection's song image and a picture of the
    // page on the system clipboard; Cut removes the selection only once they
    // are there. Paste merges the image at the insertion marker as one step
    // "Paste"; an image that cannot be read is refused and changes nothing.
    void CMCopy();
    void CMCut();
    void CMPaste();
    // The Paste Special filter edited first, then pasted through it.
    void CMPasteSpecial();
    // Replicate...: the dialog keeps its last values; Replicate pastes the
    // clipboard `count` times, each copy bars and beats after the one before,
    // as one step. False when nothing could be pasted.
    void CMReplicateDialog();
    bool CMReplicate(int bars, int beats, int count);
    // Ctrl+W: the page as an enhanced metafile, written to the file of
    // "MetaFile.WriteToFile" and "MetaFile.FileName" (asked for when it names
    // no folder here) or put on the clipboard with a picture beside it.
    void CMWriteMetaFile();
    // Copy Page: the page's metafile and picture on the clipboard, no song
    // image; a notice shows while the window takes no input.
    void CMCopyPage();
    // The filter-set dialog over the set of the type (7 lets the user choose);
    // true when the edited sets were taken.
    bool RunFilterDialog(int type, const std::string& caption);
    void CMCurrentFont();
    // Opens the document of the help folder with the system's viewer; a missing one is told.
    void OpenHelpDocument(const std::string& name);
    // The message of a help document that could not be shown; `why` follows "Error starting help".
    void ShowHelpFailure(const std::string& why);
    // Select...: selects the song's objects that match the Select dialog's choices.
    void CMSelect();
    [[nodiscard]] const CommandTable& GetCommands() const { return m_commands; }
    // Enables or greys each menu item by its command's enabler.
    void UpdateEnablers();
    // Table 1000 answers every key; table 133, while a text is typed in the
    // status bar, only the keys that type no character.
    void SetAcceleratorTable(int table);

    // File commands. Open reads the file as the new song and changes nothing
    // when it cannot; the saves answer whether the file was written.
    bool Open(const std::filesystem::path& path, int filterType);
    void CMFileOpen();
    bool CMFileSave();
    bool SaveAs(int revision);
    bool WriteSongFile(const std::filesystem::path& path, int revision);
    // 0 saved, 1 not to be saved, 2 cancelled or the save failed.
    int AskSaveChanges();
    [[nodiscard]] bool IsSongModified() const;
    // Empties the undo and redo lists; the song counts as unchanged.
    void ForgetUndoHistory();
    // Copies the file to the same name with ".~" before its extension, as a
    // song is written: beside it, then renamed over the backup before it. The
    // error says why it could not.
    static std::expected<void, Error> MakeBackupCopy(const std::filesystem::path& path);

    // The application name, " - edited - " while the song differs from the
    // one on disk, else " - ", and the file.
    void UpdateCaption();
    // Runs a settings command; when it changed a setting the song file keeps,
    // the song is one to save, though no undo step holds the change.
    void RunSongFileSettingsCommand(const std::function<bool()>& command);

    // New song from a chosen template (or the prototype song), Open with a
    // chosen filter set, Merge at the insertion marker, Save as Template.
    void CMFileNew();
    void CMFileOpenSpecial();
    void CMMerge();
    void CMSaveAsTemplate();
    // The chosen template; empty when the choice was cancelled.
    [[nodiscard]] std::filesystem::path ChooseTemplate();
    // The prototype song, read at start-up when no file was named.
    void LoadTemplateFile();
    // Recent files: place k (from 1) of the list opens that file.
    void CMOpenRecentFile(int place);
    void AddFilesToMenu();
    void UpdateFileListAndAddToMenu(const std::string& path);
    [[nodiscard]] RecentFilesMenu& GetRecentFiles() const { return *m_recentFiles; }

    // Page commands: the first page from its top, the last page (of music, or
    // of a text placed after it) from its bottom, and one page back or on.
    void CMGotoStart();
    void CMGotoEnd();
    void CMPreviousPage();
    void CMNextPage();
    // Go To: a page of the song, or the marker at the start of a bar.
    void CMGoto();

    // Settings commands: each opens its dialog and makes what is confirmed the program's.
    void CMDisplayPreferences();
    void CMUserPreferences();
    void CMLayout();
    void CMMidiDevices();
    void CMMetronome();
    // Information commands: the song's texts, the folders and files in use, the song's figures.
    void CMCompositionInfo();
    void CMShowDirectories();
    void CMShowStatistics();
    // MIDI Import...: how imported MIDI files become staves.
    void CMMidiImport();
    void CMAbout();
    // Printing: the song through the print dialog to any printer or a PDF
    // file, the printer's choice, and the paper and margins of the song.
    void CMPrint();
    void CMPrinterSetup();
    void CMPageSetup();
    // Print prints on the song's paper and margins.
    void GivePrinterSongPaper();

    // The saved rectangle pulled onto the work area: an empty intersection gives an empty rectangle.
    [[nodiscard]] static geom::Rect<int> FitToWorkArea(const geom::Rect<int>& saved, const geom::Rect<int>& workArea);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Command = CommandTable::Command;

    void BuildCommandTable();
    void BuildMenus();
    void BuildAccelerators();
    void AddViewCommands();
    void AddBarCommands();
    // Makes the bars around the work window and shows each as the settings say.
    void CreatePanes();
    // The panes' way to this window's commands.
    [[nodiscard]] PaneCommands MakePaneCommands();
    void TogglePane(QWidget& pane, const char* key);
    void AddMarkerCommands();
    void AddNoteEntryCommands();
    void AddGotoCommands();
    void AddStaveCommands();
    void AddEditCommands();
    void AddUndoCommands();
    void AddClipboardCommands();
    [[nodiscard]] bool CanPaste() const;
    // The insertion marker's tick, 0 when it is unset.
    [[nodiscard]] Tick MarkerTick() const;
    // Where a copy starts: the earliest selected object, or the marker when
    // "Modes.CopyUsingLowestSelectedBeat" is off.
    [[nodiscard]] Tick CopyStartTick() const;
    // The selection's image and pictures, the metafile only where the command may add it.
    bool CopyToClipboard(Tick from, bool metafileAsked);
    // The pictures beside a copied selection: when asked and
    // "MetaFile.UseCopyOperation" is set, the current page's, as Copy Page
    // puts them; otherwise a PNG of the part of the page the selection takes,
    // none when nothing selected is shown.
    [[nodiscard]] std::vector<platform::ClipboardItem> CopiedPictures(bool metafileAsked);
    // The current page as an enhanced metafile and a PNG of the same picture.
    [[nodiscard]] std::vector<platform::ClipboardItem> CurrentPagePictures();
    void AddMetafileCommands();
    // The metafile's picture frame in millimetres: the paper's, or "MetaFile.XSize" by "MetaFile.YSize".
    [[nodiscard]] geom::Size<int> MetafileSize() const;
    bool CopyPageToClipboard();
    bool WriteMetaFile();
    // The metafile's file; empty when the user cancelled the choice.
    [[nodiscard]] std::filesystem::path MetafilePath();
    // The song image on the clipboard; none when there is none, or when it is
    // too long, which the user is told.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ClipboardImage();
    io::LoadResult ReadClipboardImage(std::span<const std::uint8_t> image, int filterType, bool relativeToBar);
    void ReportUnpastable(const io::LoadResult& read);
    // Where music read to be merged with its earliest object at the landing
    // tick goes, so that a time signature it carries starts a bar of the song.
    [[nodiscard]] std::int64_t TimeSigLanding(const ISong& image, std::int64_t landing) const;
    // Merges a read image into the song at the tick, into the step the caller opened.
    void MergePasted(const io::LoadResult& read, Tick tick, int filterType);
    bool Paste(int filterType, Tick tick);
    void AddPaletteCommands();
    void AddOrnamentCommands();
    [[nodiscard]] const IUndo* UndoList() const;
    // A step waits on the undo (redo) list.
    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool CanRedo() const;
    void ReplayStep(void (ISong::*replay)());
    // Not busy, and the song has a selection.
    [[nodiscard]] bool HasSelectionToEdit() const;
    // Hands every warning of a song operation to this window's Warning.
    [[nodiscard]] WarningFunction ForwardingWarning();
    void AddSettingsCommands();
    void AddPrefsCommands();
    void AddPrintCommands();
    // The printer every printing command uses, made when first needed.
    QPrinter& Printer();
    // The last page of music, or of a text placed after it.
    [[nodiscard]] int LastScreenPage() const;
    // The last page and bar Go To reaches: the last page Next Page goes to,
    // and the last bar that page shows that starts before the last tick a
    // song holds. The bar lays every page out up to that page.
    [[nodiscard]] int LastGotoPage() const;
    [[nodiscard]] int LastGotoBar(const SongBars& bars) const;
    // Lays out the page for the screen; it becomes the current page.
    void LayOutScreenPage(int page);
    // Marks the page for building again and has it painted.
    void RebuildPage();
    void TogglePlayNoteWhenDragging();
    [[nodiscard]] int CurrentToolType() const;
    [[nodiscard]] PageWindow& Page() const;
    // The command's menu text with the key that runs it after a tab.
    [[nodiscard]] std::string MenuText(int id) const;
    void WireServices();
    void OpenStartSong();
    // The song read becomes the context's, with its file's settings and definitions.
    void TakeSong(const io::LoadResult& read);
    // The opened song becomes the context's, shown from the page given; the
    // undo history goes with the old song.
    void ShowOpenedSong(const io::LoadResult& read, const std::filesystem::path& path, int page);
    // Reads with the reader the file formats give the file's name; the
    // program changes only when the song read is taken. Some kinds are read
    // only to be opened.
    io::LoadResult ReadSongFile(const std::filesystem::path& path, Tick tick, const Filter* filter,
                                bool toOpen = false);
    // Tells why the file could not be read and what became of the song.
    void ReportUnreadable(const std::filesystem::path& path, const io::LoadResult& read,
                          const std::string& outcome = "The song is left as it was");
    // The template of a new song, over the empty song already made.
    void LoadNewSongTemplate(const std::filesystem::path& templateFile);
    void ShowLoadReport(const io::LoadResult& read, std::size_t limit);
    void ShowSongReplaced();
    // A run under way stops, and the player bar takes in the song's length
    // and markers, so that it reaches music a merge added past the old end.
    void ShowSongOnPlayer();
    void ResetPageForNewSong();
    // Page 1, shown from its top.
    void ShowFirstPage();
    // Cancelled at the second question about unsaved changes, Open reads
    // nothing and still ends as it does after a read: the backup of the file,
    // and the page shown afresh at full size.
    void EndOpenUnread(const std::filesystem::path& path);
    // The copy of an opened file that "Files.MakeBackup" 2 asks for.
    void KeepBackupOfOpened(const std::filesystem::path& path);
    // Where Open shows a song: the page it was left at, or its first page for
    // a file that stores none; page 1 unless the user wants the last place.
    [[nodiscard]] int PageToOpenAt(std::optional<int> storedPage) const;
    void AddFileCommands();
    [[nodiscard]] QMenu* FileMenu() const;
    [[nodiscard]] std::filesystem::path MusicFolder() const;
    // The name a save writes: the chooser's, with the song file's extension
    // added where its kind has no writer (or, for a template, no reader).
    // A file of the added name is asked about, No choosing again.
    [[nodiscard]] std::filesystem::path ChooseFileToWrite(const platform::FileRequest& request, bool needsReader);
    void KeepMusicFolder(const std::filesystem::path& file);
    [[nodiscard]] const Filter* FilterSet(int type) const;
    // The tracks and staves a merge through the filter set adds when the song
    // lacks them: those its "create" choices ask for (all, without a set).
    [[nodiscard]] MergeAdds MergeAddsFor(int type) const;
    void SetupWindow();
    void RestorePlacement();
    void SaveWindowState();
    // "Trimming undo list..." from the undo list's notice that a trim starts
    // until the one that it ended, a step shown for each record taken.
    void OnUndoTrim(ProgressType progress);
    // No display work for the object changes until the scope ends, whichever
    // way the command ends; the setting before it comes back.
    [[nodiscard]] gsl::final_action<std::function<void()>> SuppressDisplayChanges();

    IQSContext& m_context;
    INotifier& m_notifier;
    std::string m_startFile;
    platform::IUserInteraction* m_interaction;
    std::unique_ptr<platform::IUserInteraction> m_ownInteraction;
    // Holds the bars and the work window and lays them out by hand.
    QWidget* m_paneHost{nullptr};
    IconWindow* m_iconWindow{nullptr};
    StatusWindow* m_statusWindow{nullptr};
    RulerWindow* m_rulerWindow{nullptr};
    WorkWindow* m_workWindow;
    PlayWindow* m_playWindow{nullptr};
    QPointer<Palette> m_currentPalette;
    bool m_autoLayoutRunning{false};
    CommandTable m_commands;
    std::map<int, QAction*> m_actions;
    // The key actions, each with whether table 133 keeps it.
    std::vector<std::pair<QAction*, bool>> m_keyActions;
    std::unique_ptr<IProgressWindow> m_trimProgress;
    KeptConnections m_connections;
    std::unique_ptr<RecentFilesMenu> m_recentFiles;
    // The player: its devices and the play window model the player commands drive.
    std::unique_ptr<play::MidiDeviceManager> m_playDevices;
    platform::IMidiDevices* m_midiDevices{nullptr};
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<IPlayWindowModel> m_playModel;
    std::unique_ptr<platform::IClipboard> m_clipboard;
    // Replicate's values, kept between uses.
    dlg::ReplicateArgs m_replicateArgs;
};

// The main window the program's start-up shows.
[[nodiscard]] std::unique_ptr<QMainWindow> MakeMainFrame(IQSContext& context, const std::string& startFile,
                                                         platform::IUserInteraction* interaction = nullptr);

} // namespace qs
