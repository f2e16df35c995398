#include "qscore/panes/playbar.h"

#include <charconv>
#include <string>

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
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { m_dragging = true; });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { EndScroll(); });
    m_tickConnection = notifier.ConnectKey("Play.Tick", false, [this](const std::string& value) {
        Tick tick = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), tick).ec != std::errc{}) return;
        QMetaObject::invokeMethod(
            this,
            [this, tick] {
                // The user's hand on the thumb wins over the player.
                if (!m_dragging) setValue(playbar::PositionOf(m_range, tick));
            },
            Qt::AutoConnection);
    });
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

void PlayBar::EndScroll()
{
    m_dragging = false;
    if (m_jumpTo) m_jumpTo(playbar::TickAt(m_range, sliderPosition(), m_length));
}

} // namespace qs
