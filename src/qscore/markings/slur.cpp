#include "qscore/markings/slur.h"

#include "common/logger.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/iqscontext.h"
#include "qscore/song/isong.h"

namespace qs {

Slur::Slur(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
           gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
           const std::weak_ptr<Stave>& stave, const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last,
           int orientation, int startGap, int endGap, int midOffset)
    : TieImpl(context, song, notifier, undoManager, track, stave, first, last, orientation, startGap, endGap, midOffset,
              ObjectType::Slur, SharpOrFlat::None, MusicObjectFlags{})
{
}

int Slur::GetClassNumber() const
{
    return 325;
}

std::string Slur::GetTypeName() const
{
    return "Slur";
}

std::shared_ptr<IUndoable> Slur::CloneForUndo() const
{
    return std::make_shared<Slur>(*this);
}

void Slur::BuildUndoObject()
{
    SaveUndoCopy();
}

void Slur::Disconnect()
{
    if (const auto first = m_tieFrom.lock()) {
        first->SetSlurRight({});
    }
    if (const auto last = m_tieTo.lock()) {
        last->SetSlurLeft({});
    }
}

void Slur::LButtonDblClk(geom::Point<int>, DisplayObjectType)
{
    if (!StartOperation("Flip Slur")) return;
    SetOrientation(GetOrientation() != 1 ? 1 : 0);
    NotifyRefresh();
}

void Slur::Start(const geom::Point<int>&, DisplayObjectType)
{
    StartOperation("Edit Slur");
}

int Slur::GetCurveHeight() const
{
    const int height = m_midOffset * GetLineGap() / 10;
    return GetOrientation() == 1 ? -height : height;
}

std::expected<geom::Point<int>, Error> Slur::GetBaseStartPos(OutputDeviceType device,
                                                             DoubleDotted doubleDotted) const
{
    return BasePosAt(m_tieFrom, device, doubleDotted);
}

std::expected<geom::Point<int>, Error> Slur::GetBaseEndPos(OutputDeviceType device, DoubleDotted doubleDotted) const
{
    return BasePosAt(m_tieTo, device, doubleDotted);
}

std::expected<geom::Point<int>, Error> Slur::BasePosAt(const std::weak_ptr<ITieable>& end, OutputDeviceType device,
                                                       DoubleDotted doubleDotted) const
{
    const auto object = end.lock();
    if (!object) return ErrorResult("the slur's end object no longer exists");
    const auto x = object->FindXPos();
    if (!x) return std::unexpected(x.error());
    auto y = object->FindPos(device);
    if (!y) return std::unexpected(y.error());
    const bool stemUp = object->GetStemOrientation() == StemOrientation::Up;
    const int headWidth = m_context->GetHeadWidth();
    int baseX = *x;
    if (object->IsHeadFlipped()) baseX += stemUp ? headWidth : -headWidth;
    const bool above = GetOrientation() == 1;
    if (above == stemUp) {
        y = object->GetTailEnd(device, doubleDotted);
        if (!y) return std::unexpected(y.error());
    }
    const int gap = GetLineGap();
    return geom::Point<int>{baseX, *y + (above ? gap / -2 : gap / 2)};
}

} // namespace qs
