#include "qscore/markings/crescendoregion.h"

#include "qscore/context/displayini.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

CrescendoRegion::CrescendoRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                 const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::CrescendoRegion)
{}

int CrescendoRegion::GetClassNumber() const { return 272; }

std::string CrescendoRegion::GetTypeName() const { return "CrescendoRegion"; }

std::shared_ptr<IUndoable> CrescendoRegion::CloneForUndo() const { return std::make_shared<CrescendoRegion>(*this); }

// A complete hairpin in every part, opening to the right.
void CrescendoRegion::Draw(platform::Dc& dc, geom::Point<int> point, const std::shared_ptr<IDisplayable>& displayObject,
                           Tick)
{
    const DisplayIni& settings = RegionStroke::Settings(*this);
    const auto stroke =
        RegionStroke::Begin(dc, *this, displayObject, RegionStroke::PenWidth(settings.crescendoLineThickness));
    if (!stroke) return;
    const int half = RegionStroke::PenWidth(settings.crescendoGap) / 2;
    stroke->Line({stroke->right, point.y - half}, {stroke->left, point.y}, {stroke->right, point.y + half});
}

} // namespace qs
