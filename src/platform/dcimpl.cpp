/*
 * Keeps the drawing state of a device context and the stack of saved states. Most setters swap a
 * value into m_state and hand back the old one, while the mapping setters pass the call on to the
 * Mapping held there. Clip rectangles go through the mapping on their way in and back through it
 * on their way out. SaveDc and RestoreDc copy the state as a whole.
 */
#include "platform/dcimpl.h"

#include <utility>

namespace platform {
namespace {

template <typename T>
T Replace(T& slot, T value)
{
    return std::exchange(slot, std::move(value));
}

// Each masked part must equal one of the listed values, so a mix of bits that matches none of them
// is refused, as is a bit outside the masks. UpdateCp may be set or not.
bool IsValidAlignment(unsigned flags)
{
    const unsigned horizontal = flags & textalign::HorizontalMask;
    const unsigned vertical = flags & textalign::VerticalMask;
    const bool knownBits = (flags & ~(textalign::HorizontalMask | textalign::VerticalMask | textalign::UpdateCp)) == 0;
    const bool knownHorizontal =
        horizontal == textalign::Left || horizontal == textalign::Right || horizontal == textalign::Center;
    const bool knownVertical =
        vertical == textalign::Top || vertical == textalign::Bottom || vertical == textalign::Baseline;
    return knownBits && knownHorizontal && knownVertical;
}

} // namespace

DcImpl::DcImpl(geom::Size<int> resolution) { m_state.mapping = Mapping(resolution); }

Pen DcImpl::SelectPen(const Pen& pen) { return Replace(m_state.pen, pen); }
Brush DcImpl::SelectBrush(const Brush& brush) { return Replace(m_state.brush, brush); }
qs::LogFont DcImpl::SelectFont(const qs::LogFont& font) { return Replace(m_state.font, font); }
qs::Colour DcImpl::SetTextColour(qs::Colour colour) { return Replace(m_state.textColour, colour); }
qs::Colour DcImpl::SetBkColour(qs::Colour colour) { return Replace(m_state.bkColour, colour); }
BkMode DcImpl::SetBkMode(BkMode mode) { return Replace(m_state.bkMode, mode); }
Rop2 DcImpl::SetRop2(Rop2 rop) { return Replace(m_state.rop, rop); }

unsigned DcImpl::SetTextAlign(unsigned flags)
{
    // Refused flags leave the current alignment as it was.
    if (!IsValidAlignment(flags)) return kGdiError;
    return Replace(m_state.textAlign, flags);
}

std::optional<geom::Rect<int>> DcImpl::ToDevice(const geom::Rect<int>& rect) const
{
    const auto a = LPtoDP(rect.TopLeft());
    const auto b = LPtoDP(rect.BottomRight());
    if (!a || !b) return std::nullopt;
    // The mapping can reverse an axis, which swaps the corners; normalising puts them in order
    // again.
    return geom::Rect<int>{*a, *b}.Normalized();
}

void DcImpl::SelectClipRect(const std::optional<geom::Rect<int>>& rect)
{
    // Kept in device units, as a later change of mapping must not move the clip.
    m_state.deviceClip = rect ? ToDevice(*rect) : std::nullopt;
    // A rectangle that cannot be mapped becomes a default one, since leaving the optional empty
    // would mean no clip at all.
    if (rect && !m_state.deviceClip) m_state.deviceClip = geom::Rect<int>{};
}

std::optional<geom::Rect<int>> DcImpl::GetClipBox() const
{
    if (!m_state.deviceClip) return std::nullopt;
    const auto a = DPtoLP(m_state.deviceClip->TopLeft());
    const auto b = DPtoLP(m_state.deviceClip->BottomRight());
    // There is a clip but it has no logical form now, so the answer is a default rectangle and not
    // the empty optional, which would say that nothing clips.
    if (!a || !b) return geom::Rect<int>{};
    return geom::Rect<int>{*a, *b}.Normalized();
}

int DcImpl::SaveDc()
{
    m_saved.push_back(m_state);
    return GetSaveLevel();
}

bool DcImpl::RestoreDc(int level)
{
    const int count = GetSaveLevel();
    // With 3 states saved, -1 gives 3 + 1 - 1 = 3, the last one, and -3 gives 1; -4 gives 0 and is
    // refused below.
    const int target = level < 0 ? count + 1 + level : level;
    if (level == 0 || target < 1 || target > count) return false;
    // Copied before the resize, which destroys this entry together with the later ones.
    m_state = m_saved[static_cast<std::size_t>(target - 1)];
    m_saved.resize(static_cast<std::size_t>(target - 1));
    return true;
}

MapMode DcImpl::SetMapMode(MapMode mode) { return m_state.mapping.SetMapMode(mode); }
geom::Point<int> DcImpl::SetWindowOrg(geom::Point<int> origin) { return m_state.mapping.SetWindowOrg(origin); }
geom::Size<int> DcImpl::SetWindowExt(geom::Size<int> extent) { return m_state.mapping.SetWindowExt(extent); }
geom::Point<int> DcImpl::SetViewportOrg(geom::Point<int> origin) { return m_state.mapping.SetViewportOrg(origin); }
geom::Size<int> DcImpl::SetViewportExt(geom::Size<int> extent) { return m_state.mapping.SetViewportExt(extent); }

geom::Point<int> DcImpl::MoveTo(geom::Point<int> p) { return Replace(m_state.position, p); }

} // namespace platform
