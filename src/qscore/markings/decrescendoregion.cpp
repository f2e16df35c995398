#include "qscore/markings/decrescendoregion.h"

#include "qscore/context/displayini.h"
#include "qscore/markings/regionstroke.h"

namespace qs {

DecrescendoRegion::DecrescendoRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                     const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch)
    : RegionImpl(services, track, stave, tick, endTick, pitch, ObjectType::DecrescendoRegion)
{}

int DecrescendoRegion::GetClassNumber() const { return 273; }

std::string DecrescendoRegion::GetTypeName() const { return "DecrescendoRegion"; }

std::shared_ptr<IUndoable> DecrescendoRegion::CloneForUndo() const
{
    return std::make_shared<DecrescendoRegion>(*this);
}

// A complete hairpin in every part, opening to the left.
void DecrescendoRegion::Draw(platform::Dc& dc, geom::Point<int> point,
                             const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    const DisplayIni& settings = RegionStroke::Settings(*this);
    const auto stroke =
        RegionStroke::Begin(dc, *this, displayObject, RegionStroke::PenWidth(settings.diminuendoLineThickness));
    if (!stroke) return;
    const int half = RegionStroke::PenWidth(settings.diminuendoGap) / 2;
    stroke->Line({stroke->left, point.y - half}, {stroke->right, point.y}, {stroke->left, point.y + half});
}

} // namespace qs
