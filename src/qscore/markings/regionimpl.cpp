#include "qscore/markings/regionimpl.h"

#include <algorithm>
#include <typeinfo>

#include "common/logger.h"
#include "qscore/base/iscoresettings.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kTrebleOffsetPitch = 1;

} // namespace

RegionImpl::RegionImpl(const ScoreServices& services, const std::weak_ptr<Track>& track,
                       const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                       ObjectType objectType)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, 0, MusicObjectLinks{}, false),
      m_endTick(endTick)
{}

PitchType RegionImpl::GetGroup() const { return static_cast<PitchType>(kTrebleOffsetPitch); }

void RegionImpl::BuildUndoObject() { SaveUndoCopy(); }

DisplayObjectType RegionImpl::GetDisplayObjectType() const { return DisplayObjectType::Region; }

void RegionImpl::SetTick(const std::string&, const std::string&) {}

void RegionImpl::SetTick(Tick tick)
{
    if (IsTrackLocked()) {
        return;
    }
    const Tick length = m_endTick - m_tick;
    BuildUndoObject();
    MusicObjectImpl::SetTick(tick);
    SetEndTick(m_tick + length);
}

// A copy placed from the palette's prototype (start and end at 0) spans the
// minimum span from where it lands; left at its prototype's end, it ran back
// from its start to the start of the song.
void RegionImpl::MoveBeforeFiling(Tick from)
{
    m_endTick = std::max(m_tick + GetMinimumSpan(), m_endTick + (m_tick - from));
}

void RegionImpl::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    if (const auto* region = dynamic_cast<const RegionImpl*>(&other)) {
        m_endTick = region->m_endTick;
    }
}

void RegionImpl::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, saved && typeid(*saved) == typeid(*this), "unable to lock song.");
}

void RegionImpl::SetEndTick(Tick endTick)
{
    if (IsTrackLocked()) {
        return;
    }
    const Tick end = std::max(m_tick + GetMinimumSpan(), endTick);
    if (end == m_endTick) {
        return;
    }
    BuildUndoObject();
    m_endTick = end;
    NotifyRefresh();
}

// Read at the moment of each change, as the display settings stand then.
Tick RegionImpl::GetMinimumSpan() const
{
    const IScoreSettings* settings = Services().settings;
    return settings != nullptr ? settings->MinimumRegionSpan() : IScoreSettings::kDefaultMinimumRegionSpan;
}

} // namespace qs
