// The main window's command table and the menus made from it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/eventtype.h"
#include "common/logger.h"
#include "common/playerstatus.h"
#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "platform/threadtimer.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/defaultmididevices.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/display/displaylist.h"
#include "qscore/page/pagewindow.h"
#include "qscore/panes/playwindow.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/undostepwatch.h"
#include "qscore/windows/frameresources.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/recentfilesmenu.h"
#include "qscore/windows/workwindow.h"

namespace qs {
namespace {

// The tool each tool command chooses; its menu item is checked while that tool is current.
struct ToolCommand {
    int id;
    // An ampersand marks the letter that Qt underlines and takes as the item's keyboard mnemonic,
    // so "T&ie" answers to i. A text without one, such as "Note", has no mnemonic.
    const char* text;
    MusicToolType tool;
};

// BuildCommandTable makes one command from each row. The check mark comes from comparing the row's
// tool with the current tool's number, so two rows with the same tool would be checked together.
// 583 lies inside the range that AddNoEffectCommands fills, which is why that loop steps round it.
constexpr ToolCommand kToolCommands[]{
    {364, "Pointer", MusicToolType::Pointer}, {583, "Note", MusicToolType::Note},
    {315, "T&ie", MusicToolType::Tie},        {355, "S&lur", MusicToolType::Slur},
    {333, "T&uplet", MusicToolType::Tuplet},  {314, "&Beam", MusicToolType::Beam},
    {512, "Zoom &In", MusicToolType::ZoomIn}, {660, "Lyric", MusicToolType::Lyric},
    {365, "Text", MusicToolType::Text},
};

// The note-value keys and the value each gives.
constexpr std::pair<int, NoteType> kNoteTypeCommands[]{
    {32782, NoteType::Breve},  {32784, NoteType::Minim},      {32786, NoteType::Crotchet},
    {32788, NoteType::Quaver}, {32790, NoteType::SemiQuaver},
};

// Commands 545 and 546 double and halve the division factor and clamp the result to these limits.
// From 1.0, doubling gives 2, then 4, then stays at 4, since the smaller of 4 and 8 is taken;
// halving gives 0.5, then 0.25, and stays there.
constexpr double kMaxDivisionFactor = 4.0;
constexpr double kMinDivisionFactor = 0.25;
// Unlike the division factor, the width factor is not clamped: a step that would leave the range
// 50 to 200 is refused whole. From 195 a step up would give 205, so the factor stays 195; from 60
// a step down gives 50, which is still accepted.
constexpr int kWidthFactorStep = 10;
constexpr int kMinWidthFactor = 50;
constexpr int kMaxWidthFactor = 200;

// None, Staccato, Staccatissimo, Martelato, Marcato, Tenuto and round again;
// any other accent starts the round at None.
Accent NextAccent(Accent accent)
{
    // Tenuto is caught here together with the values outside the round, so the addition below
    // starts only from None up to Marcato and cannot pass Tenuto.
    if (accent < Accent::None || accent >= Accent::Tenuto) return Accent::None;
    // Adding one relies on the enumerators having consecutive values in the order given above; a
    // new accent put between them joins the round.
    return static_cast<Accent>(static_cast<int>(accent) + 1);
}

// What the user must do before Space can act at the insertion marker; empty
// when the current tool can take the press there.
std::string WhatSpaceLacks(const IMusicTool* tool, geom::Point<int> marker)
{
    // With no tool nothing is reported as lacking, so the caller goes on to ClickAtMarker just as
    // it does for a tool that is ready.
    if (tool == nullptr) return {};
    // Only these two tools must have an object chosen beforehand. For the others HasDragObject is
    // not asked, and only the marker can be lacking.
    const bool placing = tool->GetToolType() == static_cast<int>(MusicToolType::Note) ||
                         tool->GetToolType() == static_cast<int>(MusicToolType::Marker);
    // This is tested before the marker, so a user who lacks both is told first to choose an
    // object, and hears about the marker at the next press.
    if (placing && !tool->HasDragObject()) {
        return "Nothing was placed: nothing is chosen to place. Choose it from a palette (the Notes palette for "
               "notes), then press Space.";
    }
    // The point (0, 0) stands for a marker that has not been set.
    if (marker == geom::Point<int>{0, 0}) {
        return "Nothing was placed: there is no insertion marker. Click the page with the pointer tool where it "
               "should go, then press Space.";
    }
    return {};
}

// The menu's items whose commands exist, without a separator at either end
// or two in a row.
std::vector<int> RunnableItems(const std::vector<int>& items, const CommandTable& commands)
{
    std::vector<int> kept;
    for (const int id : items) {
        if (id == kMenuSeparator) {
            // The test looks at what was kept, not at the previous entry of the table, so a
            // command left out between two separators does not leave them side by side. With 216
            // and 330 known and 999 unknown, the list separator, 216, separator, 999, separator,
            // 330, separator becomes 216, separator, 330, separator here.
            if (!kept.empty() && kept.back() != kMenuSeparator) kept.push_back(id);
        } else if (commands.Find(id)) {
            kept.push_back(id);
        } else {
            // A menu naming a command that does not exist is a slip in the tables.
            QS_LOG(error) << "menu item " << id << " names no command";
        }
    }
    // Removing one entry is enough, because the loop never keeps two separators in a row. The
    // check for an empty list comes first since back() on an empty vector is undefined.
    if (!kept.empty() && kept.back() == kMenuSeparator) kept.pop_back();
    return kept;
}

// Commands that wait while the player plays or records and while Auto Layout
// runs, whatever else their own enablers ask (the recent files too).
constexpr int kWaitWhileBusy[]{24331, 116, 24332, 110, 427, 463, 462, 518, 347,   424,  460,
                               352,   353, 354,   324, 319, 320, 220, 221, 24321, 24329};
// Commands on the selection: they wait as those above, and for a selection.
constexpr int kNeedSelection[]{216,   32808, 310, 311,   316,   317,   24323, 24326,
                               24322, 32806, 356, 32822, 32823, 32824, 32825};

// The command runs only while the condition holds as well as its own enabler.
void AddCondition(CommandTable& commands, int id, const std::function<bool()>& condition)
{
    // Works on a copy of the command, which then goes back under the same id with a wider enabler.
    // An id without a command is passed over silently, so a command has to be added before its
    // conditions.
    const auto* found = commands.Find(id);
    if (!found) return;
    auto command = *found;
    // The condition is asked first, and the command's own enabler only if it holds. A command
    // without an enabler of its own depends on the condition alone. Each further call wraps the
    // last result, so conditions add up: 427 gets notBusy both when it is added and from
    // kWaitWhileBusy.
    command.enabler = [condition, own = std::move(command.enabler)] { return condition() && (!own || own()); };
    commands.Add(id, std::move(command));
}

// Ids that no menu, key or button of this program names but others may send:
// they do nothing and stay enabled, all but 427, 530 and 531 with a check mark.
void AddNoEffectCommands(CommandTable& commands, const std::function<bool()>& notBusy)
{
    const auto nothing = [] {};
    const auto checked = [] { return true; };
    const auto alwaysChecked = [&](int id) { commands.Add(id, {"", "", nothing, {}, false, checked}); };
    alwaysChecked(421);
    // The range covers 109 ids and the loop adds 108 of them. 583 is left out because it is the
    // Note tool's command, which BuildCommandTable has already added with a real action and check
    // mark. An id chosen for a new command must stay out of this range or be excluded in the same
    // way.
    for (int id = 549; id <= 657; ++id) {
        if (id != 583) alwaysChecked(id);
    }
    commands.Add(427, {"", "", nothing, notBusy});
    commands.Add(530, {"", "", nothing});
    commands.Add(531, {"", "", nothing});
}

} // namespace

// Fills m_commands in two stages: first the commands with their own enablers, then the conditions
// that many of them share. The table has to be complete before BuildMenus runs, since menu items
// and keys whose id has no command by then are left out. The lambdas hold the window and ask it
// for the song, tool and player when they run, so they follow later changes of these.
void QSFrameWindow::BuildCommandTable()
{
    m_commands.SetPlayingCheck([this] { return m_context.Services().GetPlayerStatus() == PlayerStatus::Playing; });
    // The page is fetched at each run of a command rather than held by reference in the table.
    const auto page = [this]() -> PageWindow& { return m_workWindow->GetPageWindow(); };
    AddFileCommands();

    m_commands.Add(24310, {"E&xit", "", [this] { close(); }});
    m_commands.Add(24332, {"&Open...", "Ctrl+O", [this] { CMFileOpen(); }, {}, true});
    m_commands.Add(24333, {"&Save", "Ctrl+S", [this] { CMFileSave(); }});
    m_commands.Add(24334, {"Save &as...", "", [this] { SaveAs(77); }});
    m_commands.Add(32818, {"Export QS2/3...", "", [this] { SaveAs(74); }});
    m_commands.Add(662, {"Refresh", "Shift+F5", [this] { RebuildPage(); }});
    m_commands.Add(663, {"Zoom 100%", "", [this, page] {
                             m_context.ViewSettings().SetZoomScale(1.0, 1);
                             page().Invalidate(true);
                             page().horizontalScrollBar()->setValue(0);
                             page().verticalScrollBar()->setValue(0);
                         }});
    m_commands.Add(513, {"Zoom &Out", "", [page] { page().CmZoomOut(); }});
    m_commands.Add(514, {"Zoom Page &Width", "", [page] { page().CmZoomPageWidth(); }});
    m_commands.Add(515, {"&Zoom Page", "", [page] { page().CmZoomPage(); }});

    AddViewCommands();
    AddBarCommands();
    AddGotoCommands();
    AddStaveCommands();
    AddSettingsCommands();
    AddPrefsCommands();
    AddPrintCommands();
    AddMarkerCommands();
    AddNoteEntryCommands();
    AddEditCommands();
    AddUndoCommands();
    AddClipboardCommands();
    AddMetafileCommands();
    AddPaletteCommands();
    AddOrnamentCommands();
    // The song may be null, so it is tested before its select list is read. The loop over
    // kNeedSelection at the end of this method adds HasSelectionToEdit to this enabler, and both
    // must then hold.
    m_commands.Add(216, {"&Edit Selected...", "", [this] { CMEditSelected(); },
                         [this] {
                             const auto song = SongOf(m_context);
                             return song && !song->GetSelectList().IsEmpty();
                         },
                         true});

    const auto tool = [this](int type) { return [this, type] { m_context.Ports().SetCurrentTool(type); }; };
    for (const auto& [id, text, type] : kToolCommands) {
        const int number = static_cast<int>(type);
        // The mark is worked out whenever it is asked for, so it also follows a tool chosen
        // another way, for instance by Esc through 32798.
        m_commands.Add(id, {text, "", tool(number), {}, false, [this, number] { return CurrentToolType() == number; }});
    }
    m_commands.Add(32798, {"Pointer", "Esc", tool(1)});
    m_commands.Add(212, {"&Select...", "", [this] { CMSelect(); }});

    // The player: without devices (UseMidiDevices) its commands stay disabled.
    const auto play = [this](bool (IPlayWindowModel::*run)(Tick, Tick)) {
        // The member pointer lets one wrapper serve the song, track, stave and selection calls.
        // The model is tested when the command runs, not when the table is built, so
        // UseMidiDevices may be called later without building the table again.
        return [this, run] {
            m_context.Services().SetRecordMode(0);
            if (m_playModel) (m_playModel.get()->*run)(-1, -1);
        };
    };
    // Without a model this is false, not an error. Code that needs a player that exists and is at
    // rest must therefore ask idle, which tests the model as well.
    const auto playerBusy = [this] { return m_playModel && (m_playModel->IsPlaying() || m_playModel->IsRecording()); };
    // The current track, stave or selection plays; a second choice while the
    // player runs stops it, as the player bar's own buttons do.
    const auto playOrStop = [this, play, playerBusy](bool (IPlayWindowModel::*run)(Tick, Tick)) {
        return [this, start = play(run), playerBusy] {
            // A busy player implies that the model exists, so Stop needs no null check of its own.
            if (playerBusy()) {
                m_playModel->Stop();
            } else {
                start();
            }
        };
    };
    const auto hasPlayer = [this] { return m_playModel != nullptr; };
    const auto playing = [this] { return m_context.Services().GetPlayerStatus() == PlayerStatus::Playing; };
    const auto idle = [this, playerBusy] { return m_playModel && !playerBusy(); };
    const std::pair<int, Command> playerCommands[] = {
        {322,
         {"P&lay",
          "Ctrl+L",
          play(&IPlayWindowModel::PlaySong),
          [this] { return m_playModel && !m_playModel->IsRecording(); },
          false,
          {},
          [playing] { return playing() ? "&Stop" : "&Play"; }}},
        {330, {"Play &Current Track", "", playOrStop(&IPlayWindowModel::PlayTrack), hasPlayer}},
        {331, {"Play Curr&ent Stave", "", playOrStop(&IPlayWindowModel::PlayStave), hasPlayer}},
        {332,
         {"Play &Selection", "", playOrStop(&IPlayWindowModel::PlaySelection),
          [this, playerBusy] {
              // A busy player keeps this item enabled whatever is selected, since the same item
              // must be able to stop a run after the selection has been cleared. At rest it needs
              // a song with at least one selected object.
              const auto song = SongOf(m_context);
              return m_playModel && (playerBusy() || (song && song->GetSelectList().GetFirstObject() != nullptr));
          }}},
        {326,
         {"Pause",
          "Ctrl+U",
          [this] { m_playModel->Pause(); },
          [this, playing] { return m_playModel && playing(); },
          false,
          {},
          [this] { return m_playModel && m_playModel->IsPaused() ? "&Resume" : "&Pause"; }}},
        {323,
         {"&Record", "Ctrl+R",
          [this, idle] {
              m_context.Services().SetRecordMode(0);
              // idle is false without a model too, so this return also guards the use of
              // m_playModel below.
              if (!idle()) return;
              GetPlayWindow().UpdateFromCurrentSong();
              m_playModel->Record();
          },
          idle}},
        {324,
         {"S&tep Record", "Ctrl+T",
          [this, idle] {
              if (!idle()) return;
              // Mode 1 is set only once the player is known to be at rest, so a choice made during
              // a run does not change the mode under it. Record and the play commands set the mode
              // back to 0.
              m_context.Services().SetRecordMode(1);
              GetPlayWindow().UpdateFromCurrentSong();
              m_playModel->PreparePlayer();
          },
          idle}},
        {520, {"Pl&ayer", "", [this] { TogglePlayer(); }, {}, false, [this] { return !GetPlayWindow().isHidden(); }}},
        {327, {"Re&wind", "", [this] { m_playModel->Reposition(); }, [this] { return m_playModel != nullptr; }}},
    };
    for (const auto& [id, command] : playerCommands) m_commands.Add(id, command);

    const auto notBusy = [this] { return !IsBusy(); };
    AddNoEffectCommands(m_commands, notBusy);
    // These loops must stay behind every Add above, because AddCondition changes only commands
    // already in the table; 427, for one, is added just before by AddNoEffectCommands.
    for (const int id : kWaitWhileBusy) AddCondition(m_commands, id, notBusy);
    for (const int id : RecentFilesMenu::kCommandIds) AddCondition(m_commands, id, notBusy);
    for (const int id : kNeedSelection) AddCondition(m_commands, id, [this] { return HasSelectionToEdit(); });
}

void QSFrameWindow::AddViewCommands()
{
    const auto stepWidthFactor = [this](int step) {
        return [this, step] {
            const int factor = m_context.PageGeometry().GetWidthFactor() + step;
            // A refused step returns before RebuildPage, so the page is not laid out again for
            // nothing.
            if (factor < kMinWidthFactor || factor > kMaxWidthFactor) return;
            m_context.PageGeometry().SetWidthFactor(factor);
            RebuildPage();
        };
    };
    m_commands.Add(545, {"", "", [this] {
                             m_context.EditSettings().SetDivisionFactor(
                                 std::min(kMaxDivisionFactor, m_context.EditSettings().GetDivisionFactor() * 2));
                         }});
    m_commands.Add(546, {"", "", [this] {
                             m_context.EditSettings().SetDivisionFactor(
                                 std::max(kMinDivisionFactor, m_context.EditSettings().GetDivisionFactor() / 2));
                         }});
    m_commands.Add(547, {"", "", stepWidthFactor(-kWidthFactorStep)});
    m_commands.Add(548, {"", "", stepWidthFactor(kWidthFactorStep)});
    m_commands.Add(543, {"", "", [this] {
                             m_context.EditSettings().SetUseTriplets(!m_context.EditSettings().GetUseTriplets());
                             RebuildPage();
                         }});
    m_commands.Add(661, {"", "", [this] { Page().Invalidate(true); }});
    // The listener's "fliptickdisplay": positions in ticks or as bar:beat:tick; nothing is redrawn.
    m_commands.Add(32827, {"", "", [this] {
                               const auto flags = m_context.Services().GetControlFlags();
                               if (!flags) return;
                               // The flags are copied, changed and handed back as a new object, so
                               // code still holding the earlier one sees no change in it.
                               auto flipped = std::make_shared<ControlFlags>(*flags);
                               flipped->showBarBeatTick = !flipped->showBarBeatTick;
                               m_context.Services().SetControlFlags(std::move(flipped));
                           }});
    m_commands.Add(527, {"Page &Up", "", [this] { Page().ScrollPage(-1); }});
    m_commands.Add(528, {"Page &Down", "", [this] { Page().ScrollPage(1); }});
}

void QSFrameWindow::AddMarkerCommands()
{
    const auto previous = [this] { Page().MarkerPrevious(); };
    const auto next = [this] { Page().MarkerNext(); };
    m_commands.Add(523, {"", "", previous});
    m_commands.Add(32796, {"", "", previous});
    m_commands.Add(524, {"", "", next});
    m_commands.Add(32795, {"", "", next});
    m_commands.Add(525, {"", "", [this] { Page().MarkerUp(); }});
    m_commands.Add(526, {"", "", [this] { Page().MarkerDown(); }});
    // The current tool takes a click at the marker: that may change the song.
    m_commands.Add(32794, {"",
                           "",
                           [this] {
                               const auto lacking =
                                   WhatSpaceLacks(m_context.Ports().GetCurrentTool().get(), Page().GetMarkerPoint());
                               if (lacking.empty()) {
                                   Page().ClickAtMarker();
                               } else {
                                   m_interaction->MessageBox(ProductCaption, lacking, platform::MessageButtons::Ok,
                                                             platform::MessageIcon::Information);
                               }
                           },
                           {},
                           true});
    // Enter has no effect of its own.
    m_commands.Add(32797, {"", "", [] {}});
}

void QSFrameWindow::AddNoteEntryCommands()
{
    auto* properties = m_context.EditSettings().GetCurrentToolProperties();
    // The commands below capture this plain pointer, so the properties must live as long as the
    // command table. Without them none of this method's commands is added, including those that
    // use only the edit settings.
    if (!properties) return;
    for (const auto& [id, noteType] : kNoteTypeCommands) {
        m_commands.Add(id, {"", "", [properties, noteType] { properties->SetNoteType(noteType); }});
    }
    const auto nextNoteType = [properties] { properties->NextNoteType(); };
    m_commands.Add(2312, {"", "", nextNoteType});
    m_commands.Add(32792, {"", "", nextNoteType});
    m_commands.Add(32777,
                   {"", "", [properties] { properties->SetDot(CurrentToolProperties::NextDot(properties->dot)); }});
    m_commands.Add(32778,
                   {"", "", [properties] {
                        properties->SetSharpOrFlat(CurrentToolProperties::NextSharpOrFlat(properties->sharpOrFlat));
                    }});
    // The accent is read at each press, so the key walks on from the present value: Marcato
    // becomes Tenuto, and the next press gives None.
    m_commands.Add(32779, {"", "", [properties] { properties->SetAccent(NextAccent(properties->accent)); }});
    m_commands.Add(32781, {"", "", [properties] {
                               properties->SetHeadType(CurrentToolProperties::NextHeadType(properties->headType));
                           }});
    m_commands.Add(32773, {"", "", [this] {
                               m_context.EditSettings().SetShowHandles(!m_context.EditSettings().GetShowHandles());
                           }});
    // Any state other than Off counts as on here and is switched to Off.
    m_commands.Add(32776, {"", "", [this] {
                               m_context.EditSettings().SetSnap(
                                   m_context.EditSettings().GetSnap() == Snap::Off ? Snap::On : Snap::Off);
                           }});
    m_commands.Add(32774, {"", "", [this] {
                               m_context.EditSettings().SetDivisionsMatchNote(
                                   !m_context.EditSettings().GetDivisionsMatchNote());
                           }});
    m_commands.Add(32775, {"", "", [this] { TogglePlayNoteWhenDragging(); }});
    m_commands.Add(32804, {"", "", [this] { m_context.Services().SetupControlFlags(); }});
}

// Switching off works with any tool or none, while switching on depends on what the tool holds.
// The setting and the tool's MIDI output are kept in step: an open output is closed as soon as the
// setting goes off.
void QSFrameWindow::TogglePlayNoteWhenDragging()
{
    const auto tool = m_context.Ports().GetCurrentTool();
    if (m_context.EditSettings().GetPlayNoteWhenDragging()) {
        m_context.EditSettings().SetPlayNoteWhenDragging(false);
        if (tool && tool->GetMidiOutHandle()) tool->CloseMidiOutHandle();
        return;
    }
    // Switched on only while something is being placed or dragged; a note
    // gets its player at once.
    if (!tool || !tool->HasDragObject()) return;
    m_context.EditSettings().SetPlayNoteWhenDragging(true);
    // An output that is already open is kept, so a second one is not opened over it. For an object
    // that is not a note the setting goes on but no output is opened.
    if (tool->IsDragObjectNote() && !tool->GetMidiOutHandle()) tool->SetMidiOutHandle(OpenNotePlayer(false));
}

int QSFrameWindow::CurrentToolType() const
{
    const auto tool = m_context.Ports().GetCurrentTool();
    return tool ? tool->GetToolType() : 0;
}

PageWindow& QSFrameWindow::Page() const { return m_workWindow->GetPageWindow(); }

// Joins the item's text and its key with a tab, which Qt menus use to set the key in a column of
// its own. "&Save" with Ctrl+S bound gives "&Save", a tab and "Ctrl+S". An unknown id gives an
// empty text.
std::string QSFrameWindow::MenuText(int id) const
{
    const auto* command = m_commands.Find(id);
    if (!command) return {};
    // Only a key that runs the command is named: the one the command asks
    // for when the keys bind it, else the first that does.
    const auto keys = command->keyUnnamed ? std::vector<std::string>{} : KeysOf(id);
    std::string key = keys.empty() ? std::string{} : keys.front();
    // If the keys bound to a command are F5 and Shift+F5 and it asks for Shift+F5, that one is
    // shown although F5 comes first. If it asks for a key that is not bound, F5 is shown.
    if (std::ranges::find(keys, command->keys) != keys.end()) key = command->keys;
    const std::string text = command->currentText ? command->currentText() : command->text;
    return key.empty() ? text : text + "\t" + key;
}

void QSFrameWindow::UseMidiDevices(platform::IMidiDevices& devices)
{
    // The first devices given stay in use; a later call changes nothing.
    if (m_playModel) return;
    // The manager is made before the model, which receives a plain pointer to it. The devices
    // themselves are kept by address only and must outlive their use by this window.
    m_playDevices = std::make_unique<play::MidiDeviceManager>(devices);
    m_midiDevices = &devices;
    const auto showMessage = [this](const std::variant<int, std::string>& message, const std::string& caption,
                                    int style) {
        const auto* id = std::get_if<int>(&message);
        m_interaction->MessageBox(caption, id ? LoadProgramString(*id) : std::get<std::string>(message),
                                  platform::MessageButtons::Ok,
                                  style == 16 ? platform::MessageIcon::Error : platform::MessageIcon::None);
    };
    m_playModel = std::make_unique<PlayWindowModel>(
        showMessage,
        PlayWindowModel::Services{m_playDevices.get(), [] { return std::make_unique<platform::ThreadTimer>(); },
                                  [this](std::function<void()> call) {
                                      // The model's calls are queued to the window's own thread,
                                      // where its widgets may be touched, whichever thread they
                                      // come from. Qt drops a call still waiting when the window
                                      // is destroyed.
                                      QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
                                  }});
    m_playModel->SetContext(&m_context, &m_notifier);
    GetPlayWindow().SetModel(m_playModel.get());
    ResetDevicesWhenAsked(devices);
    // Keys act only through enabled items: the items follow each change of the run.
    m_connections.Keep(m_notifier.ConnectEvent([this](EventType type, int, int) {
        if (type != EventType::PlayRecordStateChanged) return;
        // Queued, so the items are refreshed from the event loop after the notification has
        // returned, and in the window's thread.
        QMetaObject::invokeMethod(
            this, [this] { UpdateEnablers(); }, Qt::QueuedConnection);
    }));
}

void QSFrameWindow::ResetDevicesWhenAsked(const platform::IMidiDevices& devices)
{
    const auto config = m_context.Services().GetConfig();
    if (!config || !config->GetBool("configure.mididevices", false)) return;
    const auto tell = [this](const std::string& text) {
        m_interaction->MessageBox(ProductCaption, text, platform::MessageButtons::Ok, platform::MessageIcon::None);
    };
    ResetMidiOutDeviceToDefault(m_context.Services(), devices, tell);
    ResetMidiInDeviceToDefault(m_context.Services(), devices, tell);
    m_interaction->MessageBox(
        ProductCaption,
        "MIDI devices have been configured to default values. If you are unable to record or play from Quillstave, "
        "you may need to choose the Configure Devices Option from the Play menu, and change settings. If you are "
        "still unable to Play or Record, use the Quillstave Diagnostic utility to identify devices on your system.",
        platform::MessageButtons::Ok, platform::MessageIcon::Information);
    // Cleared last, after both resets and the message, so the devices are reset once for each time
    // the setting is turned on.
    config->SetBool("configure.mididevices", false);
}

void QSFrameWindow::BuildMenus()
{
    const auto config = m_context.Services().GetConfig();
    // The editing menus are the default: they are used without a configuration and when the
    // setting is absent. Any other stored value selects the shorter choice of NoEditMenuData.
    const bool editing = !config || config->GetInt("Player.menuType", kEditMenuType) == kEditMenuType;
    for (const auto& menuData : editing ? MainMenuData() : NoEditMenuData()) {
        const auto items = RunnableItems(menuData.items, m_commands);
        // Tested before addMenu so that a menu with no runnable item does not appear as an empty
        // title.
        if (items.empty()) continue;
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuData.title));
        for (const int id : items) {
            if (id == kMenuSeparator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromStdString(MenuText(id)));
            action->setData(id);
            connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(id); });
            m_actions[id] = action;
        }
        // Enablers read live state such as the selection, which can change without UpdateEnablers
        // being called, so the items are brought up to date just before they are seen.
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateEnablers(); });
    }
    BuildAccelerators();
    UpdateEnablers();
}

void QSFrameWindow::BuildAccelerators()
{
    // One action per key, apart from the menus' items, so that a command with
    // several keys answers to each and no key is bound twice.
    for (const auto& accelerator : AcceleratorData()) {
        if (!m_commands.Find(accelerator.id)) {
            QS_LOG(error) << "key " << accelerator.keys << " names no command " << accelerator.id;
            continue;
        }
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromUtf8(accelerator.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(accelerator.id);
        const int id = accelerator.id;
        connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(id); });
        // Qt acts on a shortcut only when its action belongs to a widget; being a child of the
        // window settles ownership but does not bind the key.
        addAction(action);
        m_keyActions.emplace_back(action, accelerator.inEditFieldTable);
    }
}

void QSFrameWindow::SetAcceleratorTable(int table)
{
    const bool editField = table == kEditFieldAccelerators;
    // A disabled action lets its key through to the focused widget, so an edit field receives the
    // keys that are not in its table. With any other table all key actions are enabled again.
    for (const auto& [action, inEditFieldTable] : m_keyActions) action->setEnabled(!editField || inEditFieldTable);
}

void QSFrameWindow::UpdateEnablers()
{
    // While Auto Layout runs every item is disabled, the recent files too, whatever the enablers
    // say.
    const auto mayRun = [this](int id) { return !m_autoLayoutRunning && m_commands.IsEnabled(id); };
    if (m_recentFiles) m_recentFiles->UpdateEnablers(mayRun);
    for (const auto& [id, action] : m_actions) {
        action->setEnabled(mayRun(id));
        const auto* command = m_commands.Find(id);
        if (command && command->checked) {
            // Qt flips a checkable item by itself when it is clicked, so the mark is set again
            // from the command's real state. setChecked does not emit triggered, so this does not
            // run the command.
            action->setCheckable(true);
            action->setChecked(m_commands.IsChecked(id));
        }
        if (command && command->currentText) {
            action->setText(QString::fromStdString(MenuText(id)));
        }
    }
}

bool QSFrameWindow::DispatchCommand(int id)
{
    // Menus and keys both come through here, so this one test holds back every command chosen from
    // them during Auto Layout, even if its action is still enabled, as the key actions are.
    if (m_autoLayoutRunning) return false;
    const auto* command = m_commands.Find(id);
    if (command == nullptr || !command->changesSong) return m_commands.Dispatch(id);
    // A command that changed nothing (Quantise of notes already in place)
    // leaves no step to undo and the song as it was saved.
    const UndoStepWatch watch(UndoManagerOf(m_context));
    // The watch is made before the command so that it covers the step the command may open, and it
    // can judge whether that step is empty only afterwards. The result is therefore kept and
    // returned at the end.
    const bool ran = m_commands.Dispatch(id);
    (void)watch.DropIfEmpty();
    return ran;
}

} // namespace qs
