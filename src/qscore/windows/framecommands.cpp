// The main window's command table and the menus made from it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <utility>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/page/pagewindow.h"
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
    m_commands.Add(216, {"&Edit Selected...", "", [this] { CMEditSelected(); },
                         [this] {
                             const auto song = m_context.GetSong();
                             return song && !song->GetSelectList().IsEmpty();
                         },
                         true});

    // Nothing plays yet: the player commands stay disabled.
    const auto noPlayer = [] { return false; };
    const std::pair<int, Command> playerCommands[] = {
        {322, {"P&lay", "Ctrl+L", [] {}, noPlayer}},
        {330, {"Play &Current Track", "", [] {}, noPlayer}},
        {331, {"Play Curr&ent Stave", "", [] {}, noPlayer}},
        {332, {"Play &Selection", "", [] {}, noPlayer}},
        {326, {"Pause", "", [] {}, noPlayer}},
        {323, {"&Record", "Ctrl+R", [] {}, noPlayer, true}},
        {324, {"S&tep Record", "Ctrl+T", [] {}, noPlayer, true}},
        {327, {"Re&wind", "", [] {}, noPlayer}},
    };
    for (const auto& [id, command] : playerCommands) m_commands.Add(id, command);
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
    for (const auto& [id, action] : m_actions) action->setEnabled(m_commands.IsEnabled(id));
}

bool QSFrameWindow::DispatchCommand(int id) { return m_commands.Dispatch(id); }

} // namespace qs
