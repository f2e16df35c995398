// The main window's settings and information commands: display, user and
// layout preferences, MIDI devices and metronome, MIDI import, the song's
// information, the folders in use, the song's figures and the About box.
#include <QtGlobal>

#include <utility>

#include "qscleancore/inotifier.h"
#include "qscore/context/displayini.h"
#include "qscore/context/foldermanager.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/settings/abouteditor.h"
#include "qscore/editors/settings/directorylist.h"
#include "qscore/editors/settings/displaypreferenceseditor.h"
#include "qscore/editors/settings/informationeditor.h"
#include "qscore/editors/settings/layouteditor.h"
#include "qscore/editors/settings/metronomeeditor.h"
#include "qscore/editors/settings/mididevicechoice.h"
#include "qscore/editors/settings/midifilepreferenceseditor.h"
#include "qscore/editors/settings/preferenceseditor.h"
#include "qscore/editors/settings/songstatistics.h"
#include "qscore/io/settingstowrite.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songnumbering.h"
#include "qscore/windows/busycursor.h"
#include "qscore/windows/metronometester.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/recentfilesmenu.h"

namespace qs {

// Fills the command table with handlers that run settings and information dialogs and then bring
// the window in line with the result. The dialogs that edit settings stored with the song go
// through RunSongFileSettingsCommand, which Page setup also uses and which marks the song changed
// only when those settings differ afterwards. User preferences instead refresh the recent files,
// the head width and the page, then send a notification. The remaining handlers mostly show
// information or pass the MIDI devices on.
void QSFrameWindow::AddPrefsCommands()
{
    m_commands.Add(136, {"Dis&play...", "", [this] { CMDisplayPreferences(); }});
    m_commands.Add(511, {"&User...", "", [this] { CMUserPreferences(); }});
    m_commands.Add(510, {"&Layout...", "", [this] { CMLayout(); }});
    // Looks at m_midiDevices each time it is asked, so devices that appear or go after
    // registration are taken into account.
    const auto hasDevices = [this] { return m_midiDevices != nullptr; };
    m_commands.Add(463, {"MIDI &Devices...", "", [this] { CMMidiDevices(); }, hasDevices});
    m_commands.Add(343, {"&Metronome...", "", [this] { CMMetronome(); }, hasDevices});
    m_commands.Add(517, {"&Composition Info...", "", [this] { CMCompositionInfo(); }, {}, true});
    m_commands.Add(518, {"Show Di&rectories...", "", [this] { CMShowDirectories(); }});
    m_commands.Add(519, {"Show &Statistics...", "", [this] { CMShowStatistics(); }});
    m_commands.Add(140, {"MIDI &Import...", "", [this] { CMMidiImport(); }});
    m_commands.Add(915, {"&About...", "", [this] { CMAbout(); }});
}

void QSFrameWindow::CMDisplayPreferences()
{
    const auto song = SongOf(m_context);
    DisplayIni* display = m_context.ViewSettings().GetDisplayIni();
    // The lambda below dereferences both, so neither may be null.
    if (!song || display == nullptr) return;
    RunSongFileSettingsCommand([&] {
        return dlg::RunDisplayPreferences(*m_interaction, *display, song->GetNumbering(),
                                          *m_context.Services().GetConfig());
    });
}

void QSFrameWindow::CMUserPreferences()
{
    // A false answer ends the command here, with menu, page and listeners left as they were.
    if (!dlg::RunUserPreferences(m_context, *m_interaction)) return;
    // The menu shows as many recent files as the list's new length.
    m_recentFiles->RemoveRecentFilesFromMenu(FileMenu());
    AddFilesToMenu();
    // RebuildPage only marks the page for its next paint, so the new head width is in place before
    // anything is drawn with it.
    FitHeadWidthToLineGap(m_context.PageGeometry());
    RebuildPage();
    m_notifier.Notify("Config.ImportantChange", "");
}

void QSFrameWindow::CMLayout()
{
    RunSongFileSettingsCommand([this] { return dlg::RunLayout(m_context, *m_interaction); });
}

// The command returns false when nothing was accepted, and then nothing is compared or redrawn.
void QSFrameWindow::RunSongFileSettingsCommand(const std::function<bool()>& command)
{
    const auto song = SongOf(m_context);
    if (!song) return;
    // std::pair deduces value types, so the earlier state stays a separate copy while the command
    // edits the song.
    const auto kept = [&] { return std::pair{io::SettingsToWrite(*song, m_context), song->GetNumbering()}; };
    const auto before = kept();
    if (!command()) return;
    // Accepting a dialog without altering anything gives equal pairs: the song isn't marked
    // changed, yet the page is still rebuilt.
    if (kept() != before) {
        if (auto* undo = UndoManagerOf(m_context)) undo->MarkChanged();
        UpdateCaption();
    }
    RebuildPage();
}

} // namespace qs

namespace qs {

void QSFrameWindow::CMMidiDevices()
{
    // The null test must stay first, as the call after it dereferences the devices.
    if (m_midiDevices == nullptr || !dlg::RunMidiDevices(m_context.Services(), *m_midiDevices, *m_interaction)) return;
    // Devices set up anew are tried again, also one nobody could hear.
    if (m_playDevices) m_playDevices->ForgetUnheardOutputs();
}

void QSFrameWindow::CMMetronome()
{
    if (m_midiDevices == nullptr) return;
    // Lives only until this method returns, so the dialog may use the pointer while it runs but
    // must not keep it.
    MetronomeTester tester(*m_midiDevices);
    (void)dlg::RunMetronome(m_context, *m_midiDevices, &tester, *m_interaction);
}

} // namespace qs

namespace qs {

void QSFrameWindow::CMCompositionInfo()
{
    // The texts are saved with the song: a change to them is an edit.
    if (dlg::RunInformation(m_context, *m_interaction)) UpdateCaption();
}

void QSFrameWindow::CMShowDirectories()
{
    io::FolderManager* folders = m_context.Services().GetFolderManager();
    // A cancelled choice shows the empty path the chooser gave.
    dlg::ListBoxArgs list = dlg::ListDirectories(m_context, [folders](const std::filesystem::path& expected) {
        // Without a folder manager the expected path is listed as it stands.
        return folders != nullptr ? folders->FindSupportFile(expected) : expected;
    });
    (void)dlg::RunTransferDialog(*m_interaction, dlg::kConfigurationDialogId, list);
}

void QSFrameWindow::CMShowStatistics()
{
    // Declared outside the block so that the figures outlive the busy cursor, which is gone before
    // the dialog opens.
    dlg::ListBoxArgs list;
    {
        const BusyCursor busy;
        list = dlg::ListSongStatistics(m_context);
    }
    (void)dlg::RunTransferDialog(*m_interaction, dlg::kStatisticsDialogId, list);
}

} // namespace qs

namespace qs {

void QSFrameWindow::CMMidiImport() { (void)dlg::RunMidiFilePreferences(m_context, *m_interaction); }

void QSFrameWindow::CMAbout()
{
    dlg::AboutArgs args = dlg::FillAboutArgs(*m_context.Services().GetConfig());
    // Set after FillAboutArgs, whose result replaces the whole structure. QT_VERSION_STR is the Qt
    // version compiled against, which can differ from the library loaded at run time.
    args.infoText = std::string("Built with Qt ") + QT_VERSION_STR;
    (void)dlg::RunTransferDialog(*m_interaction, dlg::kAboutDialogId, args);
}

} // namespace qs
