/*
 * Keeps each marker and its presence flag under one slot number, the index of its kind in kOrder,
 * so both are reached by kind.
 */
#include "qscore/song/songmarkers.h"

#include <algorithm>

#include "qscore/markings/playmarker.h"
#include "qscore/song/undorecords.h"

namespace qs {

SongMarkers::SongMarkers(const ScoreServices& services)
{
    for (std::size_t slot = 0; slot < kOrder.size(); ++slot) {
        m_markers[slot] = MakePlayMarker(services, -1, kOrder[slot]);
    }
    for (const auto& marker : m_markers) {
        GiveObjectId(*marker);
    }
}

std::size_t SongMarkers::Slot(PlayMarkerKind kind)
{
    // A kind not in kOrder gives 4, one past the last slot.
    return static_cast<std::size_t>(std::ranges::find(kOrder, kind) - kOrder.begin());
}

std::shared_ptr<PlayMarker> SongMarkers::GetMarkerById(int id) const
{
    // Presence flags are not consulted, since Song::PlaceMarker must find a marker that is not yet
    // placed.
    auto found = std::ranges::find_if(m_markers, [id](const auto& marker) { return marker->GetId() == id; });
    return found != m_markers.end() ? *found : nullptr;
}

const std::shared_ptr<PlayMarker>& SongMarkers::GetMarker(PlayMarkerKind kind) const
{
    // Slot 4 makes at() throw, whereas SetPlaced ignores it and IsPlaced answers false.
    return m_markers.at(Slot(kind));
}

void SongMarkers::SetPlaced(PlayMarkerKind kind, bool placed)
{
    const auto slot = Slot(kind);
    if (slot < m_placed.size()) {
        m_placed[slot] = placed;
    }
}

bool SongMarkers::IsPlaced(PlayMarkerKind kind) const
{
    const auto slot = Slot(kind);
    return slot < m_placed.size() && m_placed[slot];
}

// With IsPlaced asked first, an unlisted kind gives -1 and never reaches the throwing at().
Tick SongMarkers::GetPlacedTick(PlayMarkerKind kind) const { return IsPlaced(kind) ? GetMarker(kind)->GetTick() : -1; }

} // namespace qs
