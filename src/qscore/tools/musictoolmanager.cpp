#include "qscore/tools/musictoolmanager.h"

#include <utility>

#include <boost/signals2/connection.hpp>

#include "common/logger.h"
#include "common/messagetype.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/musictooltype.h"
#include "qscore/tools/musictoolfactory.h"

namespace qs {

MusicToolManager::MusicToolManager(IQSContext* context, INotifier* notifier, WarningFunction warning,
                                   MusicToolFactory factory)
    : m_context(context),
      m_notifier(notifier),
      m_warning(std::move(warning)),
      m_factory(std::move(factory))
{}

MusicToolManager::~MusicToolManager()
{
    // The connections go first, so that no notice reaches a tool being released.
    m_connections.DisconnectAll();
}

int MusicToolManager::GetCurrentToolType() const { return m_currentTool ? m_currentTool->GetToolType() : 0; }

void MusicToolManager::SetCurrentTool(int toolType)
{
    if (m_currentTool && m_currentTool->GetToolType() == toolType) return;
    auto tool = m_factory(m_context, m_notifier, m_warning, toolType);
    if (!tool) {
        QS_LOG(error) << "no tool numbered " << toolType << "; the current tool stays";
        return;
    }
    // The new tool is current before the old one goes, so whatever the old
    // one's release does finds a tool in place.
    std::swap(m_currentTool, tool);
    // The note player closes with the change even when someone still holds
    // the old tool, and dragged notes sound again only once the user asks.
    if (tool) {
        tool->CloseMidiOutHandle();
        if (m_context) m_context->EditSettings().SetPlayNoteWhenDragging(false);
    }
    tool.reset();
    m_currentTool->MakeCursor();
    if (m_notifier) m_notifier->Notify("Context.MusicTool", MusicToolTypeName(m_currentTool->GetToolType()));
}

void MusicToolManager::SetupConnections()
{
    if (!m_notifier || !m_connections.Empty()) return;
    const auto withTool = [this](auto action) {
        return [this, action](const auto&... args) {
            if (m_currentTool) action(*m_currentTool, args...);
        };
    };
    m_connections.Keep(
        m_notifier->ConnectKey("PageWindow.Scroll", false,
                               withTool([](IMusicTool& tool, const std::string& text) { tool.OnPageScroll(text); })));
    m_connections.Keep(m_notifier->ConnectSignal(
        SignalType::BeforePaint, withTool([](IMusicTool& tool) { tool.UpdateUserCursor(SignalType::BeforePaint); })));
    m_connections.Keep(m_notifier->ConnectSignal(
        SignalType::AfterPaint, withTool([](IMusicTool& tool) { tool.UpdateUserCursor(SignalType::AfterPaint); })));
    m_connections.Keep(m_notifier->ConnectPoint(
        MessageType::MarkerPoint,
        withTool([](IMusicTool& tool, const geom::Point<int>& point) { tool.SetTextPosition(point); })));
    m_connections.Keep(m_notifier->ConnectKey(
        "StatusEdit.Char", false, withTool([](IMusicTool& tool, const std::string& text) { tool.OnChar(text); })));
}

} // namespace qs
