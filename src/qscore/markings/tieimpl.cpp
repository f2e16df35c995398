/*
 * Common behaviour of the curves that join two objects: storing the shape, copying and undoing it,
 * following the ends into a selection and editing within limits. The ends are weak pointers, so
 * they are locked at each use and a vanished end is handled there. Shape setters meet in
 * SetLimited, which saves an undo copy, stores the clamped value and sends a refresh; the other
 * setters hand over to inherited edit helpers.
 */
#include "qscore/markings/tieimpl.h"

#include <algorithm>

#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

// A connector has no tick of its own and passes -1 to the base; GetEndTicks reads the ticks of its
// ends instead. The endGap and midOffset parameters are both ints, so a call that swaps them still
// compiles.
TieImpl::TieImpl(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
                 const std::weak_ptr<ITieable>& tieFrom, const std::weak_ptr<ITieable>& tieTo, int orientation,
                 int startGap, int endGap, int midOffset, ObjectType objectType, SharpOrFlat accidental,
                 MusicObjectFlags flags)
    : MusicObjectImpl(services, track, stave, -1, -1, objectType, accidental, flags, 0, 0, 0, 0, 0, MusicObjectLinks{},
                      false),
      m_orientation(orientation),
      m_startGap(startGap),
      m_midOffset(midOffset),
      m_endGap(endGap),
      m_tieFrom(tieFrom),
      m_tieTo(tieTo)
{}

int TieImpl::GetListType() const { return kExtrasList; }

DisplayObjectType TieImpl::GetDisplayObjectType() const { return DisplayObjectType::Tie; }

int TieImpl::GetOrientation() const { return m_orientation; }

std::shared_ptr<ITieable> TieImpl::GetFirstAttached() const { return m_tieFrom.lock(); }

bool TieImpl::IsLeftEndValid() const
{
    const auto from = m_tieFrom.lock();
    const auto to = m_tieTo.lock();
    // This compares pointers, so two ends that both return no stave count as matching.
    return from && to && from->GetStave() == to->GetStave();
}

bool TieImpl::IsRightEndValid() const
{
    const auto from = m_tieFrom.lock();
    const auto to = m_tieTo.lock();
    return from && to && from->GetTrack() == to->GetTrack();
}

void TieImpl::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    // A source that is not a connector supplies just the base values. The ends are copied as weak
    // pointers, so the copy refers to the same notes without keeping them alive.
    if (const auto* connector = dynamic_cast<const TieImpl*>(&other)) {
        m_orientation = connector->m_orientation;
        m_startGap = connector->m_startGap;
        m_midOffset = connector->m_midOffset;
        m_endGap = connector->m_endGap;
        m_startHorizOffset = connector->m_startHorizOffset;
        m_endHorizOffset = connector->m_endHorizOffset;
        m_tieFrom = connector->m_tieFrom;
        m_tieTo = connector->m_tieTo;
    }
}

void TieImpl::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // A null or foreign saved object makes the cast yield null, so the restore is told that the
    // type does not match.
    RestoreFromCopy(saved, dynamic_cast<const TieImpl*>(saved.get()) != nullptr, "unable to lock song.");
}

void TieImpl::SelectSpecial(const SelectFilter&)
{
    const auto song = LockSong();
    if (!song) return;
    auto& selection = song->GetSelectList();
    const auto isSelected = [&selection](const std::weak_ptr<ITieable>& end) {
        // An end that is gone locks to null, the cast stays null, and the end counts as not
        // selected.
        const auto object = std::dynamic_pointer_cast<ISelectable>(end.lock());
        return object && selection.IsSelected(object);
    };
    if (!isSelected(m_tieFrom) && !isSelected(m_tieTo)) return;
    const auto owner = weak_from_this().lock();
    // The new pointer shares ownership with the existing owner while pointing at the ISelectable
    // part. One built from this alone would start a second count and delete the object twice.
    if (owner) selection.AddObject(std::shared_ptr<ISelectable>(owner, static_cast<ISelectable*>(this)));
}

void TieImpl::FlipInOperation(const std::string& caption)
{
    const auto song = LockSong();
    if (!song) return;
    // The step is opened before the setter runs, so that the change is recorded in it.
    song->StartNewOperation(caption, 1);
    // Any value other than 1 turns into 1, so 1 gives 0 and 0 gives 1.
    SetOrientation(GetOrientation() == 1 ? 0 : 1);
    NotifyRefresh();
}

void TieImpl::OpenEditOperation(const std::string& caption)
{
    const auto song = LockSong();
    if (!song) return;
    song->StartNewOperation(caption, 1);
}

// The caller picks the setters, which lets ties and tuplets clear their different links with the
// same code. Each end is handled separately, so one that is gone does not stop the other from
// being cleared.
void TieImpl::UnlinkEnds(void (ITieable::*clearAtStart)(const std::shared_ptr<ITieable>&),
                         void (ITieable::*clearAtEnd)(const std::shared_ptr<ITieable>&))
{
    if (const auto first = m_tieFrom.lock()) ((*first).*clearAtStart)({});
    if (const auto last = m_tieTo.lock()) ((*last).*clearAtEnd)({});
}

std::optional<std::pair<Tick, Tick>> TieImpl::GetEndTicks() const
{
    const auto from = GetTieFrom();
    const auto to = GetTieTo();
    if (!from || !to) return std::nullopt;
    return std::pair{from->GetTick(), to->GetTick()};
}

void TieImpl::SetOrientation(int orientation) { EditField(orientation, m_orientation); }

void TieImpl::SetTieFrom(const std::shared_ptr<ITieable>& tieFrom) { EditReference(tieFrom, m_tieFrom); }

void TieImpl::SetTieTo(const std::shared_ptr<ITieable>& tieTo) { EditReference(tieTo, m_tieTo); }

void TieImpl::SetStartGap(int gap, const CurveLimits& limits) { SetLimited(gap, 0, limits.maxExtension, m_startGap); }

void TieImpl::SetEndGap(int gap, const CurveLimits& limits) { SetLimited(gap, 0, limits.maxExtension, m_endGap); }

void TieImpl::SetMidOffset(int offset, const CurveLimits& limits)
{
    SetLimited(offset, limits.minCurvature, limits.maxCurvature, m_midOffset);
}

void TieImpl::SetStartHorizOffset(int offset, const CurveLimits& limits)
{
    SetLimited(offset, -limits.maxOffset, limits.maxOffset, m_startHorizOffset);
}

void TieImpl::SetEndHorizOffset(int offset, const CurveLimits& limits)
{
    SetLimited(offset, -limits.maxOffset, limits.maxOffset, m_endHorizOffset);
}

// The comparison is with the value asked for, so a value beyond a limit always
// records a change, even when the clamped value is already stored.
void TieImpl::SetLimited(int value, int low, int high, int& field)
{
    if (IsTrackLocked() || field == value) {
        return;
    }
    // The copy has to be taken before the field is written, or undo would bring back the new
    // value.
    BuildUndoObject();
    // With limits 0 and 20, a value of 25 is stored as 20, -3 as 0 and 7 as 7.
    field = value > high ? high : std::max(value, low);
    NotifyRefresh();
}

} // namespace qs
