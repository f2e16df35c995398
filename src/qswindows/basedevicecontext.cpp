/*
 * Remembers what a borrowed device context held before its first change of each kind, and puts it
 * back when the scope ends. A setter makes its change at once and keeps the device's answer only
 * if nothing of that kind is held yet, so Restore has one value per kind to write back.
 * make_basedevicecontext builds such a scope for music signs and hands it to the caller. The
 * device context is not owned and must outlive the scope.
 */
#include "qswindows/basedevicecontext.h"

#include <utility>

#include "common/logger.h"

namespace qs::win {

// Only the source's pointer is cleared; its saved values stay behind as copies. Restore returns at
// once on a null pointer, so just one of the two scopes writes them back.
BaseDeviceContext::BaseDeviceContext(BaseDeviceContext&& other) noexcept
    : m_dc(std::exchange(other.m_dc, nullptr)),
      m_brush(other.m_brush),
      m_pen(other.m_pen),
      m_font(other.m_font),
      m_textColour(other.m_textColour),
      m_bkMode(other.m_bkMode),
      m_rop(other.m_rop),
      m_textAlign(other.m_textAlign),
      m_clipSet(other.m_clipSet)
{}

BaseDeviceContext::~BaseDeviceContext() { Restore(); }

void BaseDeviceContext::Restore()
{
    if (m_dc == nullptr) return;
    if (m_brush) m_dc->SelectBrush(*m_brush);
    if (m_pen) m_dc->SelectPen(*m_pen);
    if (m_font) m_dc->SelectFont(*m_font);
    if (m_textColour) m_dc->SetTextColour(*m_textColour);
    if (m_bkMode) m_dc->SetBkMode(*m_bkMode);
    if (m_rop) m_dc->SetRop2(*m_rop);
    if (m_textAlign) m_dc->SetTextAlign(*m_textAlign);
    if (m_clipSet) {
        m_clipSet = false;
        m_dc->SelectClipRect(std::nullopt);
    }
}

void BaseDeviceContext::SelectPen(const platform::Pen& pen)
{
    if (m_dc == nullptr) return;
    const platform::Pen previous = m_dc->SelectPen(pen);
    // With pen A in place and then B and C selected, the first call answers A and the second B; B
    // is dropped, so A goes back.
    if (!m_pen) m_pen = previous;
}

void BaseDeviceContext::SelectBrush(const platform::Brush& brush)
{
    if (m_dc == nullptr) return;
    const platform::Brush previous = m_dc->SelectBrush(brush);
    if (!m_brush) m_brush = previous;
}

void BaseDeviceContext::SelectFont(const qs::LogFont& font)
{
    if (m_dc == nullptr) return;
    const qs::LogFont previous = m_dc->SelectFont(font);
    if (!m_font) m_font = previous;
}

void BaseDeviceContext::SetTextColour(qs::Colour colour)
{
    if (m_dc == nullptr) return;
    const qs::Colour previous = m_dc->SetTextColour(colour);
    if (!m_textColour) m_textColour = previous;
}

void BaseDeviceContext::SetBkMode(platform::BkMode mode)
{
    if (m_dc == nullptr) return;
    const platform::BkMode previous = m_dc->SetBkMode(mode);
    if (!m_bkMode) m_bkMode = previous;
}

void BaseDeviceContext::SetRop2(platform::Rop2 rop)
{
    if (m_dc == nullptr) return;
    const platform::Rop2 previous = m_dc->SetRop2(rop);
    if (!m_rop) m_rop = previous;
}

void BaseDeviceContext::SetTextAlign(unsigned flags, std::optional<unsigned> savedOverride)
{
    if (m_dc == nullptr) return;
    const unsigned previous = m_dc->SetTextAlign(flags);
    // After a failed call a later one can still record its answer. The override counts only when
    // this call is the one recorded.
    if (previous == platform::kGdiError || m_textAlign) return;
    m_textAlign = savedOverride.value_or(previous);
}

void BaseDeviceContext::SelectClipRect(const geom::Rect<int>& rect)
{
    if (m_dc == nullptr) return;
    m_dc->SelectClipRect(rect);
    m_clipSet = true;
}

BaseDeviceContext make_basedevicecontext(platform::Dc* dc, const std::optional<qs::LogFont>& musicFont,
                                         qs::OutputDeviceType deviceType)
{
    BaseDeviceContext scope(dc);
    if (!musicFont) {
        QS_LOG(error) << "Error selecting MusicFont. It is not yet initialised";
        // The scope still holds the device context, so changes the caller makes through it take
        // effect and are restored as usual.
        return scope;
    }
    scope.SelectFont(*musicFont);
    scope.SetBkMode(platform::BkMode::Transparent);
    // A metafile answers with its own idea of the alignment; what the page
    // drew with before is baseline.
    const bool metafile = deviceType == qs::OutputDeviceType::Metafile;
    scope.SetTextAlign(platform::textalign::Baseline,
                       metafile ? std::optional<unsigned>{platform::textalign::Baseline} : std::nullopt);
    // The class cannot be copied, so the scope is built in place or moved, and the restoring
    // happens once, at the end of the caller's scope.
    return scope;
}

} // namespace qs::win
