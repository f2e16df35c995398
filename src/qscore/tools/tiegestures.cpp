/*
 * Reshapes or flips a curve between notes with the mouse. Starting a drag opens an undo step, the
 * drop measures the dragged part against the cursor and stores the new shape in that step, and a
 * double click flips the curve. Finish opens no step itself, so Start has to come first. An object
 * that is not a TieImpl is left alone.
 */
#include "qscore/tools/tiegestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/render/curvetweak.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/renderinput.h"

namespace qs {

void TieGestures::Start(IQSContext&, MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    if (auto* connector = dynamic_cast<TieImpl*>(&object)) connector->OpenEditOperation(m_edit());
}

void TieGestures::Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                         NotePitch, const std::shared_ptr<IDisplayable>& part) const
{
    auto* connector = dynamic_cast<TieImpl*>(&object);
    if (connector == nullptr || !part) return;
    const RenderInput* input = RenderInputOf(context);
    if (input == nullptr) return;
    const auto tweak = CurveTweak::Of(*connector, *input, device, cursor.dragPt, part->GetType());
    // A drop that could not be measured leaves the curve as it was.
    if (tweak && tweak->measured)
        connector->Reshape(part->GetType(), tweak->horizOffset, tweak->extent,
                           CurveLimits::Of(input->Services().GetConfig().get()));
}

void TieGestures::LButtonDblClk(IQSContext&, MusicObjectImpl& object, geom::Point<int>, DisplayObjectType) const
{
    if (auto* connector = dynamic_cast<TieImpl*>(&object)) connector->FlipInOperation(m_flip());
}

} // namespace qs
