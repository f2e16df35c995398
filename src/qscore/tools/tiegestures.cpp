#include "qscore/tools/tiegestures.h"

#include "qscore/base/cursorpos.h"
#include "qscore/display/idisplayable.h"
#include "qscore/markings/tieimpl.h"

namespace qs {

void TieGestures::Start(MusicObjectImpl& object, const geom::Point<int>&, DisplayObjectType) const
{
    if (auto* connector = dynamic_cast<TieImpl*>(&object)) connector->OpenEditOperation(m_edit());
}

void TieGestures::Finish(MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor, NotePitch,
                         const std::shared_ptr<IDisplayable>& part) const
{
    auto* connector = dynamic_cast<TieImpl*>(&object);
    if (connector == nullptr || !part) return;
    connector->Tweak(device, cursor.dragPt, part->GetType(), false);
}

void TieGestures::LButtonDblClk(MusicObjectImpl& object, geom::Point<int>, DisplayObjectType) const
{
    if (auto* connector = dynamic_cast<TieImpl*>(&object)) connector->FlipInOperation(m_flip());
}

} // namespace qs
