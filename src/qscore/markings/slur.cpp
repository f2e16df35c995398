#include "qscore/markings/slur.h"

#include "common/logger.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/iqscontext.h"
#include "qscore/song/isong.h"

namespace qs {

Slur::Slur(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, int orientation, int startGap,
           int endGap, int midOffset)
    : TieImpl(services, track, stave, first, last, orientation, startGap, endGap, midOffset, ObjectType::Slur,
              SharpOrFlat::None, MusicObjectFlags{})
{}

int Slur::GetClassNumber() const { return 325; }

std::string Slur::GetTypeName() const { return "Slur"; }

std::shared_ptr<IUndoable> Slur::CloneForUndo() const { return std::make_shared<Slur>(*this); }

void Slur::BuildUndoObject() { SaveUndoCopy(); }

void Slur::Disconnect() { UnlinkEnds(&ITieable::SetSlurRight, &ITieable::SetSlurLeft); }

int Slur::GetCurveHeight() const
{
    const int height = m_midOffset * GetLineGap() / 10;
    return GetOrientation() == 1 ? -height : height;
}

std::expected<geom::Point<int>, Error> Slur::GetBaseStartPos(OutputDeviceType device, DoubleDotted doubleDotted) const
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
    auto point = HeadPoint(end, device);
    if (!point) return point;
    const auto object = end.lock();
    const bool stemUp = object->GetStemOrientation() == StemOrientation::Up;
    if ((GetOrientation() == 1) == stemUp) {
        const auto stemEnd = object->GetTailEnd(device, doubleDotted);
        if (!stemEnd) return std::unexpected(stemEnd.error());
        point->y = *stemEnd;
    }
    point->y = HalfGapAway(point->y);
    return point;
}

} // namespace qs
