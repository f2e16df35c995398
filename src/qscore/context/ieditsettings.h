#pragma once

#include "common/musictypes.h"
#include "qscore/base/snap.h"
#include "qscore/context/editmode.h"

namespace qs {

class CurrentToolProperties;

// How editing behaves: the snap and the divisions the mouse follows, the
// drag flags, the edit mode, the lengths of a new note and of a sounded
// dragged note, and the next note's properties.
class IEditSettings {
public:
    virtual ~IEditSettings() = default;

    // These setters announce "Context.<Name>" with the new value's text when it changes.
    virtual Snap GetSnap() const = 0;
    virtual void SetSnap(Snap snap) = 0;
    virtual bool GetDivisionsMatchNote() const = 0;
    virtual void SetDivisionsMatchNote(bool value) = 0;
    virtual bool GetAdjustNoteLengths() const = 0;
    virtual void SetAdjustNoteLengths(bool value) = 0;
    virtual bool GetPlayNoteWhenDragging() const = 0;
    virtual void SetPlayNoteWhenDragging(bool value) = 0;
    virtual bool GetShowHandles() const = 0;
    virtual void SetShowHandles(bool value) = 0;
    virtual bool GetUseTriplets() const = 0;
    virtual void SetUseTriplets(bool value) = 0;
    virtual double GetDivisionFactor() const = 0;
    virtual void SetDivisionFactor(double factor) = 0;

    virtual Tick GetTicksPerDivision() const = 0;
    // Announces "Context.TicksPerDivision".
    virtual void SetTicksPerDivision(Tick ticks) = 0;

    virtual bool GetDragOnlySelectedNotes() const = 0;
    virtual bool GetIsBulkMoving() const = 0;
    virtual void SetIsBulkMoving(bool value) = 0;

    virtual EditMode GetEditMode() const = 0;
    // Returns the mode it replaces.
    virtual EditMode SetEditMode(EditMode mode) = 0;

    // The MIDI output device on which editing sounds single notes.
    virtual int GetNotePlayerDevice() const = 0;

    virtual Tick GetCrotchetDuration() const = 0;
    virtual void SetCrotchetDuration(Tick ticks) = 0;
    virtual Tick GetDragNotePlayDuration() const = 0;
    virtual void SetDragNotePlayDuration(Tick ticks) = 0;

    virtual const CurrentToolProperties* GetCurrentToolProperties() const = 0;
    virtual CurrentToolProperties* GetCurrentToolProperties() = 0;
};

} // namespace qs
