#include "qscore/display/partcolours.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/display/idisplayowner.h"
#include "qswindows/drawprimitives.h"

namespace qs {

PartColours::PartColours(platform::Dc& dc)
    : m_dc(dc),
      m_device(platform::OutputDeviceTypeOf(dc)),
      m_baseText(dc.GetTextColour()),
      m_baseBrush(dc.GetBrush()),
      m_basePen(dc.GetPen())
{}

bool PartColours::Use(const IDisplayOwner& owner)
{
    if (&owner != m_owner) Resolve(owner);
    if (!m_visible) return false;
    if (m_colour)
        Apply(*m_colour, platform::Brush::Solid(*m_colour), win::SolidPen(1, *m_colour));
    else
        UseBase();
    return true;
}

void PartColours::Resolve(const IDisplayOwner& owner)
{
    m_owner = &owner;
    m_visible = owner.IsVisible();
    m_colour = m_visible ? owner.GetTrackColour(m_device) : std::nullopt;
    m_songStands = m_visible && !owner.GetSong().expired();
}

// A part may leave other colours behind; they are looked at, not trusted.
void PartColours::Apply(Colour text, const platform::Brush& brush, const platform::Pen& pen)
{
    if (m_dc.GetTextColour() != text) m_dc.SetTextColour(text);
    if (m_dc.GetBrush() != brush) m_dc.SelectBrush(brush);
    if (m_dc.GetPen() != pen) m_dc.SelectPen(pen);
}

} // namespace qs
