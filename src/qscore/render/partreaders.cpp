/*
 * Lists the objects that must be made again along with a given beam or note, by following the
 * links between notes, beams and curves one step. Objects of other kinds give an empty list.
 */
#include "qscore/render/partreaders.h"

#include "qscore/base/ipartowner.h"
#include "qscore/markings/ibeamview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"

namespace qs {

namespace {

void AddLink(std::vector<std::shared_ptr<const IPartOwner>>& readers, const std::shared_ptr<ITieable>& link)
{
    // An empty link, or one whose object owns no parts, gives null here and is left out, so the
    // callers pass their links unchecked.
    if (auto owner = std::dynamic_pointer_cast<const IPartOwner>(link)) readers.push_back(std::move(owner));
}

void AddCurvesOn(std::vector<std::shared_ptr<const IPartOwner>>& readers, const ITieable& end)
{
    for (const auto& curve : {end.GetTieLeft(), end.GetTieRight(), end.GetSlurLeft(), end.GetSlurRight(),
                              end.GetTripletLeft(), end.GetTripletRight()})
        AddLink(readers, curve);
}

} // namespace

std::vector<std::shared_ptr<const IPartOwner>> PartReaders::Of(const IPartOwner& object)
{
    std::vector<std::shared_ptr<const IPartOwner>> readers;
    if (const IBeamView* beam = AsBeam(object)) {
        // Duplicates are kept: a curve that joins two notes of this beam is listed once from each
        // of them.
        for (const auto& note : beam->GetNotes()) {
            if (!note) continue;
            AddLink(readers, note);
            AddCurvesOn(readers, *note);
        }
        return readers;
    }
    // The links are reached through the tieable interface, so a note that lacks it has no readers.
    const auto* note = AsNote(object) != nullptr ? dynamic_cast<const ITieable*>(&object) : nullptr;
    if (note == nullptr) return readers;
    AddLink(readers, note->GetBeam());
    AddCurvesOn(readers, *note);
    return readers;
}

} // namespace qs
