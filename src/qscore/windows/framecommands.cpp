// The main window's command table and the menus made from it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/eventtype.h"
#include "common/playerstatus.h"
#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "platform/threadtimer.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/page/pagewindow.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/windows/qsframewindow.h"
#include "qscore/windows/workwindow.h"

namespace qs {
namespace {

constexpr int kSeparator = 0;

struct MenuData {
    const char* title;
    std::vector<int> ids;
};

// The menus, top to bottom; commands not written yet are left out.
const std::vector<MenuData>& Menus()
{
    static const std::vector<MenuData> menus{
        {"&File", {24332, 24333, 24334, 32818, kSeparator, 24310}},
        {"&View", {662, 663, 512, 513, 514, 515}},
        {"&Tools", {364, 583, 314, 315, 355, 333, 660, 365}},
        {"P&layer", {322, 330, 331, 332, 326, 323, 324, 327}},
    };
    return menus;
}

} // namespace

void QSFrameWindow::BuildCommandTable()
{
    m_commands.SetPlayingCheck([this] { return m_context.GetPlayerStatus() == PlayerStatus::Playing; });
    const auto page = [this]() -> PageWindow& { return m_workWindow->GetPageWindow(); };

    m_commands.Add(24310, {"E&xit", "", [this] { close(); }});
    m_commands.Add(24332, {"&Open...", "Ctrl+O", [this] { CMFileOpen(); }, {}, true});
    m_commands.Add(24333, {"&Save", "Ctrl+S", [this] { CMFileSave(); }});
    m_commands.Add(24334, {"Save &as...", "", [this] { SaveAs(77); }});
    m_commands.Add(32818, {"Export QS2/3...", "", [this] { SaveAs(74); }});
    m_commands.Add(662, {"Refresh", "Ctrl+F5", [this, page] {
                             if (auto* list = m_context.GetDisplayList()) list->SetRebuild(true);
                             page().Invalidate(false);
                         }});
    m_commands.Add(663, {"Zoom 100%", "", [this, page] {
                             m_context.SetZoomScale(1.0, 1);
                             page().Invalidate(true);
                             page().horizontalScrollBar()->setValue(0);
                             page().verticalScrollBar()->setValue(0);
                         }});
    m_commands.Add(513, {"Zoom &Out", "", [page] { page().CmZoomOut(); }});
    m_commands.Add(514, {"Zoom Page &Width", "", [page] { page().CmZoomPageWidth(); }});
    m_commands.Add(515, {"&Zoom Page", "", [page] { page().CmZoomPage(); }});

    const auto tool = [this](int type) { return [this, type] { m_context.SetCurrentTool(type); }; };
    m_commands.Add(364, {"Pointer", "", tool(1)});
    m_commands.Add(583, {"Note", "", tool(2)});
    m_commands.Add(315, {"T&ie", "", tool(4)});
    m_commands.Add(355, {"S&lur", "", tool(6)});
    m_commands.Add(333, {"T&uplet", "", tool(8)});
    m_commands.Add(314, {"&Beam", "", tool(10)});
    m_commands.Add(512, {"Zoom &In", "", tool(12)});
    m_commands.Add(660, {"Lyric", "", tool(13)});
    m_commands.Add(365, {"Text", "", tool(14)});
    m_commands.Add(32798, {"Pointer", "Esc", tool(1)});

    // The player: without devices (UseMidiDevices) its commands stay disabled. Recording is not
    // available, so Record and Step Record stay disabled.
    const auto play = [this](bool (IPlayWindowModel::*run)(Tick, Tick)) {
        return [this, run] {
            m_context.SetRecordMode(0);
            if (m_playModel) (m_playModel.get()->*run)(-1, -1);
        };
    };
    const auto playing = [this] { return m_context.GetPlayerStatus() == PlayerStatus::Playing; };
    const auto idle = [this] { return m_playModel && !m_playModel->IsPlaying() && !m_playModel->IsRecording(); };
    const auto noRecorder = [] { return false; };
    const std::pair<int, Command> playerCommands[] = {
        {322,
         {"P&lay", "Ctrl+L", play(&IPlayWindowModel::PlaySong),
          [this] { return m_playModel && !m_playModel->IsRecording(); }, false,
          [playing] { return playing() ? "&Stop" : "P&lay"; }}},
        {330, {"Play &Current Track", "", play(&IPlayWindowModel::PlayTrack), idle}},
        {331, {"Play Curr&ent Stave", "", play(&IPlayWindowModel::PlayStave), idle}},
        {332,
         {"Play &Selection", "",
          [this] {
              m_context.SetRecordMode(0);
              if (m_playModel) m_playModel->PlaySelection(-1, -1);
          },
          [this, idle] {
              const auto song = m_context.GetSong();
              return idle() && song && song->GetSelectList().GetFirstObject() != nullptr;
          }}},
        {326,
         {"Pause", "Ctrl+U", [this] { m_playModel->Pause(); }, [this, playing] { return m_playModel && playing(); },
          false, [this] { return m_playModel && m_playModel->IsPaused() ? "&Resume" : "&Pause"; }}},
        {323, {"&Record", "Ctrl+R", [] {}, noRecorder, true}},
        {324, {"S&tep Record", "Ctrl+T", [] {}, noRecorder, true}},
        {327, {"Re&wind", "", [this] { m_playModel->Reposition(); }, [this] { return m_playModel != nullptr; }}},
    };
    for (const auto& [id, command] : playerCommands) m_commands.Add(id, command);
}

void QSFrameWindow::UseMidiDevices(platform::IMidiDevices& devices)
{
    if (m_playModel) return;
    m_playDevices = std::make_unique<play::MidiDeviceManager>(devices);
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
                                      QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
                                  }});
    m_playModel->SetContext(&m_context, &m_notifier);
    // Keys act only through enabled items: the items follow each change of the run.
    m_connections.emplace_back(m_notifier.ConnectEvent([this](EventType type, int, int) {
        if (type != EventType::PlayRecordStateChanged) return;
        QMetaObject::invokeMethod(
            this, [this] { UpdateEnablers(); }, Qt::QueuedConnection);
    }));
}

void QSFrameWindow::BuildMenus()
{
    for (const auto& menuData : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuData.title));
        for (const int id : menuData.ids) {
            if (id == kSeparator) {
                menu->addSeparator();
                continue;
            }
            const auto* command = m_commands.Find(id);
            if (!command) continue;
            QAction* action = menu->addAction(QString::fromStdString(command->text));
            // The shortcut is the key that really runs the command; the menu shows it.
            if (!command->keys.empty()) action->setShortcut(QKeySequence(QString::fromStdString(command->keys)));
            connect(action, &QAction::triggered, this, [this, id] { DispatchCommand(id); });
            m_actions[id] = action;
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateEnablers(); });
    }
    // Keys without a menu item.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, [this] { DispatchCommand(32798); });
    addAction(escape);
    UpdateEnablers();
}

void QSFrameWindow::UpdateEnablers()
{
    for (const auto& [id, action] : m_actions) {
        action->setEnabled(m_commands.IsEnabled(id));
        if (const auto* command = m_commands.Find(id); command && command->currentText) {
            action->setText(QString::fromStdString(command->currentText()));
        }
    }
}

bool QSFrameWindow::DispatchCommand(int id) { return m_commands.Dispatch(id); }

} // namespace qs
