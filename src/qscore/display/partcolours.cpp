/*
 * Sets the device context's colours for each part in turn, doing as little work as the run of
 * parts allows. Use resolves an owner when it differs from the last one, then Apply brings the
 * device context into line. The colours found on the device context at construction serve as the
 * base set for owners without a track colour.
 */
#include "qscore/display/partcolours.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/base/ipartowner.h"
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

bool PartColours::Use(const IPartOwner& owner)
{
    // Owners are compared by address, so consecutive parts of one object resolve once. Apply still
    // runs for each visible part, as the part before may have changed the colours.
    if (&owner != m_owner) Resolve(owner);
    if (m_visible) Apply(m_owners);
    return m_visible;
}

namespace {

// Whether the two link the same object, asked without taking it.
template <class Link, class Held>
bool SameObject(const Link& link, const Held& held)
{
    // Neither orders before the other exactly when both share one control block, which works even
    // for an expired link.
    return !link.owner_before(held) && !held.owner_before(link);
}

} // namespace

void PartColours::Resolve(const IPartOwner& owner)
{
    m_owner = &owner;
    m_visible = owner.IsShownOn(m_device);
    if (!m_visible) {
        m_songStands = false;
        m_crotchet = 0;
        // Forgetting the track makes the next visible owner look its colour up afresh.
        m_track.reset();
        m_colour.reset();
        return;
    }
    UseSong(owner.SongLink());
    UseTrack(owner);
}

void PartColours::UseSong(const std::weak_ptr<ISong>& link)
{
    if (m_song && SameObject(link, m_song)) return;
    m_song = link.lock();
    m_songStands = m_song != nullptr;
    m_crotchet = m_song ? m_song->GetCrotchetDuration() : 0;
}

void PartColours::UseTrack(const IPartOwner& owner)
{
    const std::weak_ptr<Track>& link = owner.TrackLink();
    if (m_track && SameObject(link, *m_track)) return;
    m_track = link;
    m_colour = owner.GetTrackColour(m_device);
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
