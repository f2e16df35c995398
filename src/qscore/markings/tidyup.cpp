/*
 * Clean-up passes over the beams in an object list: one places each beam where its first linked
 * note is, the other logs and erases beams with fewer than two links. A shared helper first
 * gathers the beams into a vector of owning pointers, so erasing from the list cannot upset the
 * loop or destroy the beam in hand.
 */
#include "qscore/markings/tidyup.h"

#include <memory>
#include <vector>

#include "common/logger.h"
#include "qscore/markings/beam.h"

namespace qs {

namespace {

std::vector<std::shared_ptr<Beam>> BeamsOf(const ObjectList& list)
{
    std::vector<std::shared_ptr<Beam>> beams;
    for (const auto& [key, object] : list) {
        if (object && object->GetObjectType() == ObjectType::Beam) {
            if (auto beam = std::dynamic_pointer_cast<Beam>(object)) beams.push_back(std::move(beam));
        }
    }
    return beams;
}

} // namespace

void TidyUp::FixBeamStavesAndTracks(ObjectList& list)
{
    for (const auto& beam : BeamsOf(list)) {
        const auto& links = beam->GetNoteLinks();
        const auto first = links.empty() ? nullptr : links.front().lock();
        // A beam with no links, or whose first note is gone, keeps its stave and track.
        if (!first) continue;
        beam->SetStave(first->GetStave());
        beam->SetTrack(first->GetTrack());
    }
}

int TidyUp::RemoveEmptyBeamsMutable(ObjectList& list)
{
    int removed = 0;
    for (const auto& beam : BeamsOf(list)) {
        const auto& links = beam->GetNoteLinks();
        // Entries are counted, not living notes, so two expired links still make two.
        if (links.size() >= 2) continue;
        const char* what = links.empty() ? "has no attachments" : "attached to only one note";
        QS_LOG(error) << "beam id " << beam->GetId() << " " << what << " pitch left " << beam->GetLeftPitch()
                      << " right " << beam->GetRightPitch() << " beat " << beam->GetTick();
        ++removed;
        const auto entry = list.FindObject(beam.get());
        if (entry != list.end()) list.erase(entry);
    }
    return removed;
}

} // namespace qs
