/*
 * Answers questions about a selection by walking its entries afresh for each one and keeping
 * nothing between calls. The tick, stave and note questions cast each entry to a score object and
 * pass over those that are none, while the summary asks every entry to add its own values. The
 * first object and the tick range are both read off the one range walk, so they agree on ties and
 * on which objects count.
 */
#include "qscore/song/selectionqueries.h"

#include <algorithm>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

namespace {

using ObjectPtr = SelectionQueries::ObjectPtr;

// Walks the score objects among the entries, in selection order.
template <class Visit>
void ForEachScoreObject(const SelectionQueries::Objects& objects, Visit visit)
{
    for (const auto& entry : objects) {
        if (auto object = std::dynamic_pointer_cast<MusicObjectImpl>(entry)) visit(object);
    }
}

bool HasTick(const ObjectPtr& object) { return object->GetTick() != -1; }

} // namespace

ObjectPtr SelectionQueries::FirstObject(const Objects& objects) { return ObjectRange(objects).second; }

// (latest, earliest): of equal ticks the latest is the last selected and the
// earliest the first selected.
std::pair<ObjectPtr, ObjectPtr> SelectionQueries::ObjectRange(const Objects& objects)
{
    ObjectPtr latest;
    ObjectPtr earliest;
    ForEachScoreObject(objects, [&](const ObjectPtr& object) {
        if (!HasTick(object)) return;
        // With ticks 5, 9, 9, 5 in selection order, >= moves the latest on to the second 9, while
        // the strict < below keeps the earliest at the first 5.
        if (!latest || object->GetTick() >= latest->GetTick()) latest = object;
        if (!earliest || object->GetTick() < earliest->GetTick()) earliest = object;
    });
    return {latest, earliest};
}

ObjectPtr SelectionQueries::FirstStaveObject(const Objects& objects)
{
    ObjectPtr first;
    ForEachScoreObject(objects, [&](const ObjectPtr& object) {
        // Having a stave is what counts here, not HasTick; of equal ticks the first selected
        // stays.
        if (!object->GetStave()) return;
        if (!first || object->GetTick() < first->GetTick()) first = object;
    });
    return first;
}

std::pair<int, int> SelectionQueries::TickRange(const Objects& objects)
{
    const auto [latest, earliest] = ObjectRange(objects);
    // One object with a tick sets both ends, so testing the latest covers the earliest too. A
    // selection wholly at tick 0 gives the same {0, 0} as one without ticks.
    if (!latest) return {0, 0};
    return {latest->GetTick(), earliest->GetTick()};
}

SelectionSummary SelectionQueries::Summary(const Objects& objects)
{
    SelectionSummary summary;
    for (const auto& entry : objects) entry->AddToSelectText(summary);
    return summary;
}

bool SelectionQueries::MoveBreaksAttachments(const Objects& objects, const std::shared_ptr<Stave>& target)
{
    const auto first = std::ranges::find_if(objects, [&target](const auto& selected) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(selected.get());
        return object != nullptr && object->IsNote() && object->GetStave() != target;
    });
    // Starts at the note found, not after it, and tests notes already on the target from there on:
    // with staves target, other, target the second and third are asked. When no note is off the
    // target, the range is empty and the answer false.
    return std::any_of(first, objects.end(), [](const auto& selected) {
        const auto* object = dynamic_cast<const MusicObjectImpl*>(selected.get());
        return object != nullptr && object->IsNote() && !object->CheckIfAllNotesSelected(false);
    });
}

} // namespace qs
