/*
 * Keeps a guitar chord's name and its two show flags on top of the position, track and undo
 * handling of MusicObjectImpl. The dialog's edit arrives in ApplyEdit, which opens one operation
 * and then passes each value through its own setter. CopyFrom and RestoreUndoData bring a saved
 * state back.
 */
#include "qscore/markings/guitartab.h"

#include "qscore/base/middleline.h"
#include "qscore/base/pitchtype.h"

namespace qs {

namespace {

constexpr int kGuitarTabClassNumber = 334;

} // namespace

GuitarTab::GuitarTab(const ScoreServices& services, const std::weak_ptr<Track>& track,
                     const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, const std::string& tabName,
                     bool showName, bool showMatrix, ObjectType objectType)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, 0, MusicObjectLinks{}, false),
      m_tabName(tabName),
      m_showName(showName),
      m_showMatrix(showMatrix)
{}

// The empty track and stave references lock to null.
GuitarTab::GuitarTab(const ScoreServices& services, const std::string& tabName, ObjectType objectType)
    : GuitarTab(services, {}, {}, 0, 0, tabName, true, true, objectType)
{}

int GuitarTab::GetClassNumber() const { return kGuitarTabClassNumber; }

std::string GuitarTab::GetTypeName() const { return "GuitarTab"; }

std::shared_ptr<IUndoable> GuitarTab::CloneForUndo() const { return std::make_shared<GuitarTab>(*this); }

void GuitarTab::BuildUndoObject() { SaveUndoCopy(); }

void GuitarTab::CopyFrom(const IPersistable& other)
{
    // A reference cast throws std::bad_cast for another kind of object, before any field here has
    // changed.
    const auto& tab = dynamic_cast<const GuitarTab&>(other);
    m_tabName = tab.m_tabName;
    m_showName = tab.m_showName;
    m_showMatrix = tab.m_showMatrix;
    MusicObjectImpl::CopyFrom(other);
}

void GuitarTab::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    // The pointer cast gives null for a null copy or one of another kind, so the flag is true only
    // for a GuitarTab.
    RestoreFromCopy(saved, dynamic_cast<const GuitarTab*>(saved.get()) != nullptr, "unable to lock song.");
}

PitchType GuitarTab::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType GuitarTab::GetDisplayObjectType() const { return DisplayObjectType::GuitarTab; }

// A null name is taken as an empty one, since building a std::string from null is undefined.
void GuitarTab::SetTabName(const char* name) { EditField(std::string(name != nullptr ? name : ""), m_tabName); }

void GuitarTab::SetShowName(bool show) { EditField(show, m_showName); }

void GuitarTab::SetShowMatrix(bool show) { EditField(show, m_showMatrix); }

void GuitarTab::ApplyEdit(const Edit& edit)
{
    // When the operation does not start, none of the dialog's values are applied.
    if (!StartOperation("Edit Tab")) return;
    SetTabName(edit.tabName.c_str());
    SetTick(edit.tick);
    // The dialog counts from the middle line, so position 0 becomes kMiddleLinePitch and position
    // -2 becomes kMiddleLinePitch - 2.
    SetPitch(edit.position + kMiddleLinePitch);
    SetTrackFromName(edit.trackName);
    SetShowName(edit.showName);
    SetShowMatrix(edit.showMatrix);
}

} // namespace qs
