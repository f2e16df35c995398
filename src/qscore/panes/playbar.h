#pragma once

#include <QScrollBar>

#include <functional>

#include "common/musictypes.h"
#include "qscleancore/keptconnections.h"
#include "qscore/play/playbararithmetic.h"

namespace qs {

class INotifier;

// The play bar: a scroll bar over the song's length whose thumb follows the
// player's "Play.Tick". Steps by the keys show their position in the
// read-out; a scroll by the mouse (the thumb, an arrow or the track) moves
// the player once, when the button comes up.
class PlayBar : public QScrollBar {
    Q_OBJECT

public:
    // showTick shows a position in the read-out; jumpTo moves the player.
    PlayBar(INotifier& notifier, std::function<void(Tick)> showTick, std::function<void(Tick)> jumpTo, QWidget* parent);

    // The song's end and the play-from marker (-1 when it is not set).
    void UpdateRange(Tick length, Tick playFrom);
    [[nodiscard]] const playbar::Range& GetRange() const { return m_range; }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Each step of the wheel is a line step that ends its scroll at once,
    // so the player follows the thumb.
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnAction(int action);
    void EndScroll();

    std::function<void(Tick)> m_showTick;
    std::function<void(Tick)> m_jumpTo;
    playbar::Range m_range;
    Tick m_length{0};
    bool m_dragging{false};
    // What a fine wheel has turned short of a whole step.
    int m_wheelDelta{0};
    KeptConnections m_tickConnection;
};

} // namespace qs
