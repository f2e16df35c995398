#pragma once

#include <memory>
#include <string>

#include "common/musictypes.h"

namespace qs {

class IQSContext;
class INotifier;
class Stave;

// One line of music on the page: the staves it shows (every stave numbered
// from its first to its last stave), its height on the page and its ticks.
// Only what the staves need of it so far; the page layout fills in the rest.
class Ruler {
public:
    Ruler(IQSContext* context, INotifier* notifier, int topY, int bottomY, const std::shared_ptr<Stave>& firstStave,
          const std::shared_ptr<Stave>& lastStave);

    [[nodiscard]] int GetTopY() const { return m_topY; }
    [[nodiscard]] int GetBottomY() const { return m_bottomY; }
    [[nodiscard]] Tick GetStartTick() const { return m_startTick; }
    [[nodiscard]] Tick GetEndTick() const { return m_endTick; }
    void SetTicks(Tick startTick, Tick endTick);
    [[nodiscard]] std::shared_ptr<Stave> GetFirstStave() const { return m_firstStave.lock(); }
    [[nodiscard]] std::shared_ptr<Stave> GetLastStave() const { return m_lastStave.lock(); }
    // The numbers of the first and last stave shown; a stave that is gone counts as 0.
    [[nodiscard]] int GetFirstStaveNumber() const;
    [[nodiscard]] int GetLastStaveNumber() const;
    [[nodiscard]] bool ShowsStaveNumber(int staveNumber) const;

private:
    IQSContext* m_context;
    INotifier* m_notifier;
    int m_topY;
    int m_bottomY;
    Tick m_startTick{0};
    Tick m_endTick{0};
    std::weak_ptr<Stave> m_firstStave;
    std::weak_ptr<Stave> m_lastStave;
};

// "tick <start>, <end> y <top>, <bottom>".
[[nodiscard]] std::string FormatRuler(const Ruler& ruler);

} // namespace qs
