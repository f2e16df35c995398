/*
 * Makes the markings that the editor tests work on and runs the matching editor on them. The Add
 * functions place their objects at fixed ticks on the fixture's stave, except AddSpace, which
 * takes its stave from the caller. Edit then chooses the editor by the object's type, so one call
 * serves them all.
 */
#include "testsupport/editors/markingeditorfixture.h"

#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/timesig.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/note.h"

namespace qs::test {

bool MarkingEditorFixture::Edit(const std::shared_ptr<MusicObjectImpl>& object)
{
    const auto editor = Editors().MakeEditor(object->GetObjectType());
    // A kind with no editor gives false, the same result as an edit that returns false.
    return editor && editor->Edit(object);
}

std::shared_ptr<TimeSig> MarkingEditorFixture::AddTimeSig(int numerator, int denominator)
{
    return Add<TimeSig>(Tick{0}, numerator, denominator, false);
}

std::shared_ptr<Triplet> MarkingEditorFixture::AddTuplet(const std::shared_ptr<Track>& track)
{
    // The notes follow one another without a gap, from 0 to 360; the bracket is given only the
    // first and the last.
    const auto first = AddNote({.tick = 0, .duration = 120, .stave = stave, .track = track});
    AddNote({.tick = 120, .duration = 120, .stave = stave, .track = track});
    const auto last = AddNote({.tick = 240, .duration = 120, .stave = stave, .track = track});
    // With the default null track the weak pointer is empty and the bracket belongs to no track.
    return Add<Triplet>(std::weak_ptr<Track>(track), std::weak_ptr<Stave>(stave), first, last, SharpOrFlat::None,
                        MusicObjectFlags{}, 1, 15, 15, 20, 3);
}

std::shared_ptr<NumberedRegion> MarkingEditorFixture::AddEnding(ObjectType kind, int number,
                                                                const std::shared_ptr<Track>& track)
{
    // Every kind other than RepeatContinue falls through to a RepeatRegion.
    if (kind == ObjectType::RepeatContinue) {
        return Add<RepeatContinue>(std::weak_ptr<Track>(track), std::weak_ptr<Stave>(stave), Tick{960}, Tick{1920}, 35,
                                   number);
    }
    return Add<RepeatRegion>(std::weak_ptr<Track>(track), std::weak_ptr<Stave>(stave), Tick{960}, Tick{1920}, 35,
                             number);
}

std::shared_ptr<MultiBarRestRegion> MarkingEditorFixture::AddRest(int bars)
{
    // The region spans 960 to 8640 whatever bars says; only the count passed on changes.
    return Add<MultiBarRestRegion>(std::weak_ptr<Track>{}, std::weak_ptr<Stave>(stave), Tick{960}, Tick{8640}, 35,
                                   bars);
}

std::shared_ptr<ScaleRegion> MarkingEditorFixture::AddSpace(const std::shared_ptr<Stave>& on,
                                                            ScaleRegionAppliesTo appliesTo)
{
    return Add<ScaleRegion>(std::weak_ptr<Stave>(on), Tick{960}, 150, true, appliesTo);
}

} // namespace qs::test
