#pragma once

#include <memory>
#include <vector>

#include "qscleancore/keptconnections.h"
#include "qscore/tools/musictoolfactory.h"
#include "qscore/tools/warningfunction.h"

namespace qs {

class IMusicTool;
class INotifier;
class IQSContext;

// Keeps the one current editing tool, builds a new one when another is
// chosen and passes the page's scroll, paint, marker and typing notices on
// to it. Tools are chosen by number (1 is the pointer).
class MusicToolManager {
public:
    MusicToolManager() = default;
    MusicToolManager(IQSContext* context, INotifier* notifier, WarningFunction warning,
                     MusicToolFactory factory = CreateMusicTool);
    MusicToolManager(const MusicToolManager&) = delete;
    MusicToolManager& operator=(const MusicToolManager&) = delete;
    ~MusicToolManager();

    [[nodiscard]] int GetCurrentToolType() const;
    [[nodiscard]] std::shared_ptr<IMusicTool> GetCurrentTool() const { return m_currentTool; }
    // Builds the tool of the number and announces "Context.MusicTool". The
    // current tool stays when it has that number already, and when no tool
    // has the number, so that a tool is always current.
    void SetCurrentTool(int toolType);
    // Connects the notices passed on to the current tool; once.
    void SetupConnections();

private:
    IQSContext* m_context{nullptr};
    INotifier* m_notifier{nullptr};
    std::shared_ptr<IMusicTool> m_currentTool;
    KeptConnections m_connections;
    WarningFunction m_warning;
    MusicToolFactory m_factory{CreateMusicTool};
};

} // namespace qs
