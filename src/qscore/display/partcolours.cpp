#include "qscore/display/partcolours.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/display/idisplayowner.h"
#include "qscore/song/isong.h"
#include "qswindows/drawprimitives.h"

namespace qs {

PartColours::PartColours(platform::Dc& dc, const PageSettings* settings)
    : m_dc(dc),
      m_settings(settings),
      m_device(platform::OutputDeviceTypeOf(dc)),
      m_base{dc.GetTextColour(), dc.GetBrush(), dc.GetPen()},
      m_owners(m_base)
{}

bool PartColours::Use(const IDisplayOwner& owner)
{
    if (&owner != m_owner) Resolve(owner);
    if (m_visible) Apply(m_owners);
    return m_visible;
}

void PartColours::Resolve(const IDisplayOwner& owner)
{
    m_owner = &owner;
    m_visible = owner.IsVisible();
    m_colour = m_visible ? owner.GetTrackColour(m_device) : std::nullopt;
    const auto song = m_visible ? owner.GetSong().lock() : nullptr;
    m_songStands = song != nullptr;
    m_crotchet = song ? song->GetCrotchetDuration() : 0;
    m_owners = m_colour ? Set{*m_colour, platform::Brush::Solid(*m_colour), win::SolidPen(1, *m_colour)} : m_base;
}

// A part may leave other colours behind; they are looked at, not trusted.
void PartColours::Apply(const Set& set)
{
    if (m_dc.GetTextColour() != set.text) m_dc.SetTextColour(set.text);
    if (m_dc.GetBrush() != set.brush) m_dc.SelectBrush(set.brush);
    if (m_dc.GetPen() != set.pen) m_dc.SelectPen(set.pen);
}

} // namespace qs
