/*
 * Keeps a spacing change as three values, factor, relative flag and scope, on top of the common
 * data of a music object. Copying, comparing and restoring each combine these three with the work
 * of MusicObjectImpl, so a new value has to be added to CopyFrom and HoldsSameValues alike. The
 * three setters all go through EditField.
 */
#include "qscore/markings/scaleregion.h"

#include "common/logger.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kNoPitchConversion = 4;

} // namespace

// The track is passed empty, in keeping with GetTrack, which answers null, and SetTrack, which
// ignores its argument.
ScaleRegion::ScaleRegion(const ScoreServices& services, const std::weak_ptr<Stave>& stave, Tick tick, int factor,
                         bool isRelative, ScaleRegionAppliesTo appliesTo)
    : MusicObjectImpl(services, {}, stave, tick, -1, ObjectType::ScaleRegion, SharpOrFlat::None, MusicObjectFlags{}, 0,
                      0, 0, 0, 0, MusicObjectLinks{}, false),
      ScaleRegionSpacing(factor, isRelative, appliesTo)
{}

int ScaleRegion::GetListType() const { return kGlobalList; }

int ScaleRegion::GetClassNumber() const { return 322; }

std::string ScaleRegion::GetTypeName() const { return "ScaleRegion"; }

PitchType ScaleRegion::GetGroup() const { return static_cast<PitchType>(kNoPitchConversion); }

bool ScaleRegion::IsMovable() const { return false; }

DisplayObjectType ScaleRegion::GetDisplayObjectType() const { return DisplayObjectType::Region; }

bool ScaleRegion::IsStaveAttribute() const { return true; }

void ScaleRegion::BuildUndoObject() { SaveUndoCopy(); }

std::shared_ptr<IUndoable> ScaleRegion::CloneForUndo() const { return std::make_shared<ScaleRegion>(*this); }

void ScaleRegion::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    // An object of another type still hands over its common values above; the three spacing values
    // then stay as they were.
    if (const auto* region = dynamic_cast<const ScaleRegion*>(&other)) {
        m_factor = region->m_factor;
        m_isRelative = region->m_isRelative;
        m_appliesTo = region->m_appliesTo;
    }
}

bool ScaleRegion::HoldsSameValues(const MusicObjectImpl& other) const
{
    // The pointer form of the cast gives null for another type, so a mismatch compares as unequal
    // instead of throwing.
    const auto* twin = dynamic_cast<const ScaleRegion*>(&other);
    return twin != nullptr && twin->m_factor == m_factor && twin->m_isRelative == m_isRelative &&
           twin->m_appliesTo == m_appliesTo && HoldsSameCommonValues(other);
}

void ScaleRegion::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The cast serves only as a type test; it is false for a null pointer as well as for another
    // kind of object.
    RestoreFromCopy(saved, dynamic_cast<const ScaleRegion*>(saved.get()) != nullptr, "unable to lock song.");
}

std::shared_ptr<Track> ScaleRegion::GetTrack() const { return {}; }

void ScaleRegion::SetTrack(const std::shared_ptr<Track>&) {}

// The limit is applied before EditField, which therefore gets the value to be stored: -5 goes in
// as 0, 1 as 1.
void ScaleRegion::SetFactor(int factor) { EditField(factor < 1 ? 0 : factor, m_factor); }

void ScaleRegion::SetIsRelative(bool isRelative) { EditField(isRelative, m_isRelative); }

void ScaleRegion::SetAppliesTo(ScaleRegionAppliesTo appliesTo) { EditField(appliesTo, m_appliesTo); }

} // namespace qs
