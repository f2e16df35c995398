// The display list's side of dragging the selection: the images while the
// mouse moves.
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/ipartowner.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/display/selectiondrag.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

// The dragged object gives one tick offset and one pitch offset, and both go to the selected parts
// taken along, so that these keep their places relative to each other. The method is const and yet
// fills m_dragImages, which lasts from one call to the next.
void DisplayList::DragSelectedObjects(platform::Dc& dc, const CursorPos& cursor, DeltaPitch delta,
                                      const std::shared_ptr<IDisplayable>& dragged) const
{
    if (!cursor.coord.isValid) return;
    QS_LOG(info) << fmt::format("mouseDownPt {},{} pt {},{}", cursor.mouseDownPt.x, cursor.mouseDownPt.y, cursor.pt.x,
                                cursor.pt.y);
    // The dragged part may be null. Past the return below it is not, which the comparison with the
    // gathered images relies on.
    const auto draggedObject = dragged ? dragged->GetMusicObject() : nullptr;
    const auto song = SongOf(m_context);
    if (!draggedObject || !song) return;
    const SelectionDrag values = SelectionDrag::Of(*draggedObject, cursor, delta);
    // Over its own stave the drag changes pitch, and each image stays on its object's stave. Over
    // another stave the images move to the target stave and keep their staff positions.
    const bool overOwnStave = draggedObject->GetStave() == values.target;
    const int selected = song->GetSelectList().GetCount();
    // The images are drawn twice for each move of the mouse: what they follow
    // is gathered once for the drag, not looked for again over the page.
    if (!m_dragImages || m_dragImages->dragged != dragged.get() || m_dragImages->mouseDown != cursor.mouseDownPt ||
        m_dragImages->generation != m_generation || m_dragImages->selected != selected) {
        // Built apart and moved into the member at the end, so the old images stand until the new
        // set is complete.
        DragImages images{dragged.get(), cursor.mouseDownPt, m_generation, selected, {}};
        const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
        for (const auto& part : m_displayObjects) {
            if (!part || !IsWholeObjectPart(*part)) continue;
            const auto* owner = part->GetOwner();
            if (owner == nullptr || !owner->IsSelected() || !values.TakesAlong(*owner, part->GetType())) continue;
            auto object = part->GetMusicObject();
            // Points into the part itself, so it is of use only while the part lives.
            auto* drawable = dynamic_cast<IDrawable*>(part.get());
            if (!object || drawable == nullptr) continue;
            const auto clef = ClefAt(*song, object->GetTick(), object->GetStave());
            // An object without a clef has no staff position to start from: it is logged and left
            // out, and the others are still gathered.
            if (!clef) {
                QS_LOG(error) << fmt::format("{}", clef.error().text);
                continue;
            }
            const PitchType type = object->GetGroup();
            // Worked out from the place the object has now, so that drawing only has to add the
            // offset.
            const DisplayPitch staffPosition = PitchUtils::NotePitchToDisplayPitch(*clef, type, object->GetPitch());
            images.parts.push_back({part, drawable, std::move(object), staffPosition, KeepsItsPitch(type)});
        }
        m_dragImages = std::move(images);
    }
    // Each image reads its object's clef: the clefs are gathered once for all.
    const bl::StaveSignLookups::ClefScope clefs(song->GetKeySigList());
    for (const DragImagePart& image : m_dragImages->parts) {
        const auto& object = image.object;
        // With a staff position of 3 and a pitch offset of 2, the image is drawn at 5 over its own
        // stave and at 3 over another. An image that keeps its pitch stays at 3 in both cases.
        const bool shifted = overOwnStave && !image.keepsPitch;
        const auto stave = overOwnStave ? object->GetStave() : values.target;
        const ScoreCoord coord{MovedTick(object->GetTick(), values.tickOffset), cursor.coord.ruler, stave,
                               shifted ? image.staffPosition + values.pitchOffset : image.staffPosition};
        image.drawable->FastDrag(*m_context, dc, static_cast<DragMode>(0),
                                 {cursor.mouseDownPt, cursor.dragPt, cursor.pt, coord}, image.part->GetType());
    }
}

} // namespace qs
