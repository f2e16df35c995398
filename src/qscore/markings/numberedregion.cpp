#include "qscore/markings/numberedregion.h"

namespace qs {

NumberedRegion::NumberedRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                               const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                               ObjectType objectType, int numberToShow)
    : RegionImpl(services, track, stave, tick, endTick, pitch, objectType),
      m_numberToShow(numberToShow)
{}

void NumberedRegion::CopyFrom(const IPersistable& other)
{
    RegionImpl::CopyFrom(other);
    if (const auto* region = dynamic_cast<const NumberedRegion*>(&other)) {
        m_numberToShow = region->m_numberToShow;
    }
}

void NumberedRegion::SetNumberToShow(int numberToShow) { EditField(numberToShow, m_numberToShow); }

} // namespace qs
