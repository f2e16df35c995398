/*
 * Builds the main window around the work window and its page, and carries it from the first song
 * to closing. The constructor gives a default placement and makes the work window; SetupWindow
 * then wires the services, builds commands, panes and menus, applies the stored layout and opens
 * the start song last. Notifications come back as trim progress and caption updates. Closing
 * stores the settings before it asks about unsaved changes, and the destructor takes the wiring
 * down before the palettes go. The rest answers requests for messages, editors, a note player and
 * menus, with questions put through one user interaction.
 */
#include "qscore/windows/qsframewindow.h"

#include "qscore/context/controlflags.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/song/messagefromstrings.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <boost/signals2/connection.hpp>
#include <gsl/gsl>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "platform/iuserinteraction.h"
#include "platform/qt/qtuserinteraction.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/base/names/pathutils.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/storedgeometry.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/dlg/autolayout/processdlg.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/notes/selectednoteseditor.h"
#include "qscore/editors/objecteditors.h"
#include "qscore/editors/select/selectcommand.h"
#include "qscore/editors/texts/selectedlyricseditor.h"
#include "qscore/editors/warning/showwarning.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/playwindow.h"
#include "qscore/play/iplaywindowmodel.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/undolist.h"
#include "qscore/song/undorecordingpause.h"
#include "qscore/windows/recentfilesmenu.h"
#include "qscore/windows/workwindow.h"

namespace qs {
namespace {

// Runs in the constructor's initializer list, where m_notifier is a reference and needs a real
// object. A context without a notifier therefore throws before any part of the window is set up.
INotifier& NotifierOf(IQSContext& context)
{
    auto* notifier = context.Services().GetNotifier();
    if (!notifier) throw std::logic_error("the main window needs the context's notifier");
    return *notifier;
}

// QRect's own right() and bottom() lie one short of left plus width and top plus height, so the
// edges are worked out from the size: left 0 and width 100 give right 100, not 99.
geom::Rect<int> ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

} // namespace

QSFrameWindow::QSFrameWindow(IQSContext& context, std::string startFile, platform::IUserInteraction* interaction)
    : m_context(context),
      m_notifier(NotifierOf(context)),
      m_startFile(std::move(startFile)),
      m_interaction(interaction),
      m_workWindow(nullptr)
{
    setWindowTitle("QS");
    // A given interaction stays the caller's and m_ownInteraction stays empty. Otherwise the
    // window owns the one made here, and m_interaction points at whichever is in use.
    if (!m_interaction) {
        auto own = std::make_unique<platform::qt::QtUserInteraction>([this] { return this; });
        dlg::RegisterDialogs(*own);
        m_ownInteraction = std::move(own);
        m_interaction = m_ownInteraction.get();
    }
    // The default placement: the top left corner, three quarters of the
    // desktop's width and two thirds of its height.
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        // Whole-number division comes first, so sizes round down: a desktop of 1366 by 768 gives
        // 341 * 3 = 1023 by 256 * 2 = 512.
        setGeometry(desktop.left(), desktop.top(), desktop.width() / 4 * 3, desktop.height() / 3 * 2);
    }
    // The music fonts are set before the work window and the panes are made.
    if (const auto flags = m_context.Services().GetControlFlags())
        ButtonImages::Instance().SetMusicFonts(flags->musicFontName, flags->musicFontName2);
    m_paneHost = new QWidget(this);
    m_workWindow = new WorkWindow(m_context, m_notifier, *this, m_paneHost);
    setCentralWidget(m_paneHost);
    // Comes after the work window is made because the set-up restores the palette layout through
    // it.
    SetupWindow();
}

QSFrameWindow::~QSFrameWindow()
{
    // Cut first, so that no notification calls into a window that is being taken apart.
    m_connections.DisconnectAll();
    // The player bar outlives the model it drives by a little: it lets go first.
    GetPlayWindow().SetModel(nullptr);
    if (auto* undo = UndoManagerOf(m_context)) undo->Enable(false);
    // The port is cleared only while it still names this window; another frame window registered
    // since then keeps its place.
    if (m_context.Ports().GetFrameWindow() == this) m_context.Ports().SetFrameWindow(nullptr);
    // The palettes ask this window about the current palette as they go, so
    // they go while it is still whole.
    delete m_workWindow;
    m_workWindow = nullptr;
}

void QSFrameWindow::WireServices()
{
    m_context.SongTexts().SetAppName(ProductCaption);
    m_context.SongTexts().SetSongFileName({});
    m_context.Ports().SetFrameWindow(this);
    // Recording is paused until the method returns, so fitting the head width leaves no undo step.
    const UndoRecordingPause off(UndoManagerOf(m_context));
    FitHeadWidthToLineGap(m_context.PageGeometry());
}

// The order matters: the connections are made before the start song opens, so whatever its loading
// announces under the keys below refreshes the caption, and the undo lists are emptied before that
// song arrives.
void QSFrameWindow::SetupWindow()
{
    WireServices();
    BuildCommandTable();
    CreatePanes();
    BuildMenus();
    AddFilesToMenu();
    RestorePlacement();
    m_workWindow->RestorePaletteLayout();
    // What was recorded while the first song was made is no step of the
    // user's: left in the list, Undo would offer it and find nothing to undo.
    ForgetUndoHistory();
    m_connections.Keep(m_notifier.ConnectProgress([this](ProgressType progress) { OnUndoTrim(progress); }));
    // The caption follows once the change that was announced is complete:
    // a step that recorded nothing is taken back by then.
    for (const char* key : {"File.Load", "File.New", "File.Save", "StartNewOperation", kUndoStepDroppedKey}) {
        // Each key queues the update on the event loop with this window as its receiver; Qt drops
        // a queued call whose receiver has been destroyed.
        m_connections.Keep(m_notifier.ConnectKey(key, false, [this](const std::string&) {
            QMetaObject::invokeMethod(
                this, [this] { UpdateCaption(); }, Qt::QueuedConnection);
        }));
    }
    setAcceptDrops(true);
    OpenStartSong();
}

// The result is the part of the saved rectangle that lies on the work area, so a placement hanging
// over an edge comes back smaller. With a work area of (0, 0, 1920, 1040), a saved (1500, 100,
// 2300, 900) is cut to 420 by 800 and returned as (1500, 100, 1920, 900).
geom::Rect<int> QSFrameWindow::FitToWorkArea(const geom::Rect<int>& saved, const geom::Rect<int>& workArea)
{
    const geom::Rect<int> inside{std::max(saved.left, workArea.left), std::max(saved.top, workArea.top),
                                 std::min(saved.right, workArea.right), std::min(saved.bottom, workArea.bottom)};
    if (saved.IsEmpty() || inside.IsEmpty()) return {};
    const int w = inside.Width();
    const int h = inside.Height();
    int top = workArea.bottom - h < inside.top ? std::max(0, workArea.bottom - h) : std::max(inside.top, workArea.top);
    int left =
        workArea.right - w < inside.left ? std::max(0, workArea.right - w) : std::max(inside.left, workArea.left);
    top = std::max(top, workArea.top);
    left = std::max(left, workArea.left);
    return {left, top, left + w, top + h};
}

void QSFrameWindow::RestorePlacement()
{
    const auto config = m_context.Services().GetConfig();
    if (!config || !config->GetBool("Preferences.UseSavedLocation", false)) return;
    // The fallback is an empty rectangle, which FitToWorkArea answers with an empty one, so the
    // constructor's placement stays.
    const auto saved = ReadStoredRect(*config, "Layout.Main", {});
    const QRect savedQ(saved.left, saved.top, saved.Width(), saved.Height());
    // The screen under the rectangle's centre decides. When no screen is there, for example after
    // a monitor was unplugged, the primary screen is tried, and the placement counts only if it
    // overlaps that screen's work area.
    const QScreen* screen = QGuiApplication::screenAt(savedQ.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const auto fitted = FitToWorkArea(saved, ToRect(screen->availableGeometry()));
    // A placement that is empty or off every screen leaves the default one.
    if (fitted.IsEmpty()) return;
    setGeometry(fitted.left, fitted.top, fitted.Width(), fitted.Height());
}

void QSFrameWindow::SaveWindowState()
{
    const auto config = m_context.Services().GetConfig();
    if (!config) return;
    const Tick division = m_context.EditSettings().GetTicksPerDivision();
    // Stored as divisions to a crotchet rather than as ticks: a crotchet of 960 ticks with
    // divisions of 240 stores 4. The test above keeps a division of zero from being divided by.
    if (division > 0) config->SetInt("Limits.DivisionGap", m_context.EditSettings().GetCrotchetDuration() / division);
    // 3 is minimized, 2 maximized and 1 normal. Minimized is tested first because a window can be
    // both at once.
    config->SetInt("Modes.MainWindow", isMinimized() ? 3 : (isMaximized() ? 2 : 1));
    // Only a normal window stores its rectangle, so closing it maximized or minimized keeps the
    // last normal placement.
    if (!isMinimized() && !isMaximized()) config->SetRect("Layout.Main", ToRect(frameGeometry()));
    config->SetBool("Modes.Snap", m_context.EditSettings().GetSnap() == Snap::On);
    m_workWindow->SavePaletteLayout();
    m_context.ViewSettings().SaveColours();
    m_context.Services().SaveFilters();
}

void QSFrameWindow::OpenStartSong()
{
    // The first song is no step the user could take back.
    const UndoRecordingPause off(UndoManagerOf(m_context));
    if (m_startFile.empty()) {
        LoadTemplateFile();
    } else {
        Open(m_startFile, FilterList::FileIn);
    }
}

// Puts the application name, the edited mark and the file together; a changed song without a file
// name ends in " - edited - Untitled".
void QSFrameWindow::UpdateCaption()
{
    const auto name = m_context.SongTexts().GetSongFileName();
    const std::string file = name.empty() ? "Untitled" : AbbreviatePath(name.string());
    setWindowTitle(QString::fromStdString(m_context.SongTexts().GetAppName() +
                                          (IsSongModified() ? " - edited - " : " - ") + file));
}

void QSFrameWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted here. Any URL is accepted at this point;
    // dropEvent picks out the local files.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void QSFrameWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        // URLs that are no local files are passed over, and the first local file ends the loop: of
        // three files dropped, one is opened.
        if (!url.isLocalFile()) continue;
        Open(url.toLocalFile().toStdString(), FilterList::Default);
        break;
    }
    event->acceptProposedAction();
}

void QSFrameWindow::closeEvent(QCloseEvent* event)
{
    // The tool in use goes the ordinary way before the window does.
    m_context.Ports().SetCurrentTool(1);
    // Stored before the question about unsaved changes, so the settings are written even when the
    // user cancels and the window stays open.
    SaveWindowState();
    // A song whose save failed or was cancelled keeps the window open.
    if (IsSongModified() && AskSaveChanges() == 2) {
        event->ignore();
        return;
    }
    GetPlayWindow().CanClose();
    event->accept();
}

bool QSFrameWindow::Warning(const std::string& text, CanDisableWarning canDisable,
                            const std::function<bool()>& isEnabled, const std::function<void(bool)>& setEnabled)
{
    // The caption is the full window title, with the song's file and its edited mark, whereas
    // AskYesNo shows the product caption alone.
    const std::string caption = windowTitle().toStdString();
    // A plain message cannot be switched off: it is shown whatever the switch says, with only its Ok.
    if (canDisable == CanDisableWarning::No) {
        m_interaction->MessageBox(caption, text, platform::MessageButtons::Ok, platform::MessageIcon::None);
        return true;
    }
    return dlg::ShowWarning(*m_interaction, caption, text, isEnabled, setEnabled);
}

std::optional<bool> QSFrameWindow::Edit(MusicObjectImpl& object, std::optional<DisplayObjectType> part)
{
    return dlg::Edit({m_interaction, &m_context, &m_notifier}, object, part);
}

// Callers must be ready for null: it is returned until UseMidiDevices has supplied devices and,
// with whenIdle, while the player records or has MIDI input. Playing alone does not refuse. The
// device number is read from the settings at each call, so a changed choice applies from the next
// one.
std::shared_ptr<platform::IMidiOutput> QSFrameWindow::OpenNotePlayer(bool whenIdle)
{
    if (!m_playDevices) return nullptr;
    if (whenIdle && m_playModel && (m_playModel->IsRecording() || m_playModel->HasMidiInput())) return nullptr;
    return m_playDevices->OpenOutputDevice(m_context.EditSettings().GetNotePlayerDevice());
}

// The progress window exists only between the start and end notices. A step without a window is
// ignored, and a second start replaces the window already there.
void QSFrameWindow::OnUndoTrim(ProgressType progress)
{
    switch (progress) {
    case ProgressType::UndoTrimStarted: {
        auto window = std::make_unique<dlg::ProcessDlg>(this);
        window->show();
        window->SetText("Trimming undo list...");
        m_trimProgress = std::move(window);
        break;
    }
    case ProgressType::UndoTrimStep:
        if (m_trimProgress) m_trimProgress->Step();
        break;
    case ProgressType::UndoTrimEnded:
        m_trimProgress.reset();
        break;
    default:
        break;
    }
}

void QSFrameWindow::ShowStringMessage(int stringId, int style)
{
    ShowMessageFromStrings(*m_interaction, stringId, style);
}

bool QSFrameWindow::AskYesNo(const std::string& text)
{
    // Every answer but Yes counts as no, including whatever the interaction returns for a box that
    // was dismissed.
    return m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::YesNo,
                                     platform::MessageIcon::Question) == platform::Answer::Yes;
}

void QSFrameWindow::ShowContextMenu(const MenuItems& items, geom::Point<int> pageDevicePoint)
{
    // Not modal: the menu goes when a command is chosen or the user clicks elsewhere.
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [text, id] : items) {
        // An item with empty text stands for a separator, and its id is not used.
        if (text.empty()) {
            menu->addSeparator();
            continue;
        }
        auto* action = menu->addAction(QString::fromStdString(text));
        // The enabled state is settled once, while the menu is built. DispatchCommand asks the
        // enabler again on the click, so a command that became unavailable while the menu was open
        // is dropped.
        action->setEnabled(m_commands.IsEnabled(id));
        // The id is captured by value because the lambda runs after this method has returned, when
        // the caller's item list may be gone.
        connect(action, &QAction::triggered, this, [this, id = id] { (void)DispatchCommand(id); });
    }
    // The point counts from the corner of the page's viewport, while popup() wants screen
    // coordinates.
    const auto& viewport = *Page().viewport();
    menu->popup(viewport.mapToGlobal(QPoint(pageDevicePoint.x, pageDevicePoint.y)));
}

void QSFrameWindow::CMSelect() { (void)dlg::RunSelectCommand(*m_interaction, m_context); }

// Does nothing without a song or while the player plays. A selection that OnlyLyricsSelected
// accepts goes to the lyrics editor, any other to the notes editor.
void QSFrameWindow::CMEditSelected()
{
    const auto song = SongOf(m_context);
    if (!song || m_context.Services().GetPlayerStatus() == PlayerStatus::Playing) return;
    if (dlg::OnlyLyricsSelected(song->GetSelectList())) {
        CMEditSelectedLyrics();
        return;
    }
    const dlg::EditorContext editors{m_interaction, &m_context, &m_notifier};
    // When the editor reports false, the page is left as it is, with no rebuild.
    if (!dlg::SelectedNotesEditor(editors).Edit()) return;
    // Both calls are needed: the flag has the display objects made again from the edited notes,
    // and Invalidate gets the page painted.
    if (auto* list = DisplayListOf(m_context)) list->SetRebuild(true);
    m_workWindow->GetPageWindow().Invalidate(false);
}

// The flag lives in the page's updater alone; the window keeps no copy that could differ from it.
void QSFrameWindow::SetDisplayMessagesSuppressed(bool suppressed) { Page().Updater().SetSuppressed(suppressed); }

bool QSFrameWindow::GetDisplayMessagesSuppressed() const { return Page().Updater().IsSuppressed(); }

// The returned object has to be held for as long as the suppression should last, since its
// destructor restores the earlier setting, also when an exception leaves the scope. Scopes may
// nest: the inner one finds true and puts true back, and the outer one then restores the false it
// found. The updater is held by reference, so the page must outlive the scope.
gsl::final_action<std::function<void()>> QSFrameWindow::SuppressDisplayChanges()
{
    auto& updater = Page().Updater();
    const bool before = updater.IsSuppressed();
    updater.SetSuppressed(true);
    return gsl::finally(std::function<void()>([&updater, before] { updater.SetSuppressed(before); }));
}

// Returns the window as a plain QMainWindow, so start-up code needs no knowledge of QSFrameWindow.
// A null interaction is passed on, and the constructor then makes its own.
std::unique_ptr<QMainWindow> MakeMainFrame(IQSContext& context, const std::string& startFile,
                                           platform::IUserInteraction* interaction)
{
    return std::make_unique<QSFrameWindow>(context, startFile, interaction);
}

} // namespace qs
