/*
 * Saves and restores the ticks of a group of moved objects. CloneForUndo makes a second record
 * over the same object list and fills in the ticks, and RestoreUndoData hands such ticks back to
 * the song to file the objects again. Ticks and objects are matched by index alone, so the shared
 * list must keep its order.
 */
#include "qscore/song/shiftedobjects.h"

#include <algorithm>
#include <utility>

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/song.h"

namespace qs {

namespace {

std::optional<TickRange> RangeOf(const std::vector<Tick>& ticks)
{
    // minmax_element gives end iterators for an empty list, which must not be dereferenced.
    if (ticks.empty()) return std::nullopt;
    const auto [first, last] = std::ranges::minmax_element(ticks);
    return TickRange{*first, *last};
}

} // namespace

ShiftedObjects::ShiftedObjects(std::weak_ptr<Song> song, std::shared_ptr<const Objects> objects)
    : m_song(std::move(song)),
      m_objects(std::move(objects))
{}

std::shared_ptr<IUndoable> ShiftedObjects::CloneForUndo() const
{
    auto saved = std::make_shared<ShiftedObjects>(m_song, m_objects);
    saved->m_ticks.reserve(m_objects->size());
    for (const auto& object : *m_objects) saved->m_ticks.push_back(object->GetTick());
    return saved;
}

void ShiftedObjects::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    const auto* state = dynamic_cast<const ShiftedObjects*>(saved.get());
    const auto song = m_song.lock();
    // Does nothing for a foreign record, a song already gone, or a live record, whose empty ticks
    // do not match its objects.
    if (state == nullptr || !song || state->m_ticks.size() != m_objects->size()) return;
    song->MoveFiledInTime(*m_objects, state->m_ticks);
}

// The page is built again from the first tick either state holds, which is
// all a step's range is asked for.
std::optional<TickRange> ShiftedObjects::GetTickRange() const
{
    // A saved state answers from its ticks, the live record from where its objects stand now:
    // ticks 480, 0, 960 give 0 to 960.
    if (!m_ticks.empty()) return RangeOf(m_ticks);
    std::vector<Tick> now;
    now.reserve(m_objects->size());
    for (const auto& object : *m_objects) now.push_back(object->GetTick());
    return RangeOf(now);
}

} // namespace qs
