#include "qscore/panes/playbar.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <charconv>
#include <cstdlib>
#include <string>

#include <boost/signals2/connection.hpp>

#include "qscleancore/inotifier.h"

namespace qs {

PlayBar::PlayBar(INotifier& notifier, std::function<void(Tick)> showTick, std::function<void(Tick)> jumpTo,
                 QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent),
      m_showTick(std::move(showTick)),
      m_jumpTo(std::move(jumpTo))
{
    setObjectName("PlayBar");
    setRange(0, 0);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    m_tickConnection.Keep(notifier.ConnectKey("Play.Tick", false, [this](const std::string& value) {
        Tick tick = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), tick).ec != std::errc{}) return;
        QMetaObject::invokeMethod(
            this,
            [this, tick] {
                // The user's hand on the thumb wins over the player.
                if (!m_dragging) setValue(playbar::PositionOf(m_range, tick));
            },
            Qt::AutoConnection);
    }));
}

void PlayBar::UpdateRange(Tick length, Tick playFrom)
{
    m_length = length;
    m_range = playbar::RangeFor(length);
    const QSignalBlocker quiet(this);
    setRange(0, m_range.maximum);
    setSingleStep(m_range.lineStep);
    setPageStep(m_range.pageStep);
    setValue(playFrom < 0 ? 0 : playbar::PositionOf(m_range, playFrom));
    update();
}

void PlayBar::OnAction(int action)
{
    switch (action) {
    case SliderSingleStepAdd:
    case SliderSingleStepSub:
    case SliderPageStepAdd:
    case SliderPageStepSub:
        // The position is the one the step will give; the player stays where it is.
        if (!m_dragging && m_showTick) m_showTick(playbar::TickAt(m_range, sliderPosition(), m_length));
        break;
    case SliderToMinimum:
    case SliderToMaximum:
        EndScroll();
        break;
    default:
        break;
    }
}

void PlayBar::mousePressEvent(QMouseEvent* event)
{
    // Whatever part of the bar the button goes down on, the hand is on the bar till it comes up.
    if (event->button() == Qt::LeftButton) m_dragging = true;
    QScrollBar::mousePressEvent(event);
}

void PlayBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    // A scroll by the mouse, on the thumb, an arrow or the track, ends when the button comes up.
    if (event->button() == Qt::LeftButton) EndScroll();
}

void PlayBar::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint delta = event->angleDelta();
    m_wheelDelta += std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    const int steps = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0) return;
    m_wheelDelta -= steps * QWheelEvent::DefaultDeltasPerStep;
    // Turned toward the user, the wheel moves on through the song.
    for (int i = 0; i < std::abs(steps); ++i) triggerAction(steps > 0 ? SliderSingleStepSub : SliderSingleStepAdd);
    // With the button held on the bar its release ends the scroll.
    if (!m_dragging) EndScroll();
}

void PlayBar::EndScroll()
{
    m_dragging = false;
    if (m_jumpTo) m_jumpTo(playbar::TickAt(m_range, sliderPosition(), m_length));
}

} // namespace qs
