#include "qscore/markings/tie.h"

namespace qs {

namespace {

constexpr int kTieClassNumber = 338;

} // namespace

Tie::Tie(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
         const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, int orientation, int startGap,
         int endGap, int midOffset)
    : TieImpl(services, track, stave, first, last, orientation, startGap, endGap, midOffset, ObjectType::Tie,
              SharpOrFlat::None, MusicObjectFlags{})
{}

int Tie::GetClassNumber() const { return kTieClassNumber; }

std::string Tie::GetTypeName() const { return "Tie"; }

std::shared_ptr<IUndoable> Tie::CloneForUndo() const { return std::make_shared<Tie>(*this); }

void Tie::BuildUndoObject() { SaveUndoCopy("attempting to lock song"); }

void Tie::Disconnect() { UnlinkEnds(&ITieable::SetTieRight, &ITieable::SetTieLeft); }

int Tie::GetCurveHeight() const
{
    const int height = GetLineGap() * m_midOffset / 10;
    return m_orientation == 1 ? -height : height;
}

std::expected<geom::Point<int>, Error> Tie::GetBaseStartPos(OutputDeviceType device, DoubleDotted) const
{
    return BesideHead(m_tieFrom, device);
}

std::expected<geom::Point<int>, Error> Tie::GetBaseEndPos(OutputDeviceType device, DoubleDotted) const
{
    return BesideHead(m_tieTo, device);
}

std::expected<geom::Point<int>, Error> Tie::BesideHead(const std::weak_ptr<ITieable>& end,
                                                       OutputDeviceType device) const
{
    auto point = HeadPoint(end, device);
    if (point) point->y = HalfGapAway(point->y);
    return point;
}

} // namespace qs
