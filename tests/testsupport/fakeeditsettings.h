/*
 * Holds the editing settings in public fields that the getters read and the setters overwrite, so
 * a test can prepare a state directly or through the interface with the same result. No setter
 * checks its value or adjusts another field, so related values have to be set one by one. Dragging
 * only selected notes and the note player's device have no setter here; a test changes them
 * through their fields.
 */
#pragma once

#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"

namespace qs::test {

// How editing behaves, as plain values that start as the program's context
// starts: snap on, no triplets or handles, division factor 1, a crotchet of
// 120 ticks, only selected notes dragged. Setters only store: nothing is
// announced.
class FakeEditSettings : public IEditSettings {
public:
    Snap GetSnap() const override { return snap; }
    void SetSnap(Snap value) override { snap = value; }
    bool GetDivisionsMatchNote() const override { return divisionsMatchNote; }
    void SetDivisionsMatchNote(bool value) override { divisionsMatchNote = value; }
    bool GetAdjustNoteLengths() const override { return adjustNoteLengths; }
    void SetAdjustNoteLengths(bool value) override { adjustNoteLengths = value; }
    bool GetPlayNoteWhenDragging() const override { return playNoteWhenDragging; }
    void SetPlayNoteWhenDragging(bool value) override { playNoteWhenDragging = value; }
    bool GetShowHandles() const override { return showHandles; }
    void SetShowHandles(bool value) override { showHandles = value; }
    bool GetUseTriplets() const override { return useTriplets; }
    void SetUseTriplets(bool value) override { useTriplets = value; }
    double GetDivisionFactor() const override { return divisionFactor; }
    void SetDivisionFactor(double factor) override { divisionFactor = factor; }

    Tick GetTicksPerDivision() const override { return ticksPerDivision; }
    void SetTicksPerDivision(Tick ticks) override { ticksPerDivision = ticks; }

    bool GetDragOnlySelectedNotes() const override { return dragOnlySelectedNotes; }
    bool GetIsBulkMoving() const override { return isBulkMoving; }
    void SetIsBulkMoving(bool value) override { isBulkMoving = value; }

    EditMode GetEditMode() const override { return editMode; }
    // Answers the mode being replaced, so a caller can put it back later: on a new fake the first
    // call returns Null, and passing that result in again restores the start.
    EditMode SetEditMode(EditMode mode) override
    {
        const EditMode previous = editMode;
        editMode = mode;
        return previous;
    }

    int GetNotePlayerDevice() const override { return notePlayerDevice; }

    Tick GetCrotchetDuration() const override { return crotchetDuration; }
    void SetCrotchetDuration(Tick ticks) override { crotchetDuration = ticks; }
    Tick GetDragNotePlayDuration() const override { return dragNotePlayDuration; }
    void SetDragNotePlayDuration(Tick ticks) override { dragNotePlayDuration = ticks; }

    // Both overloads point at the same member, so changes made through the second show through the
    // first. The pointer is never null and lasts as long as the fake.
    const CurrentToolProperties* GetCurrentToolProperties() const override { return &currentToolProperties; }
    CurrentToolProperties* GetCurrentToolProperties() override { return &currentToolProperties; }

    Snap snap{Snap::On};
    bool divisionsMatchNote{false};
    bool adjustNoteLengths{false};
    bool playNoteWhenDragging{false};
    bool showHandles{false};
    bool useTriplets{false};
    double divisionFactor{1.0};
    // Not worked out from the crotchet's 120 ticks or the division factor: it stays 0 until set,
    // so code that divides by it needs a value first.
    Tick ticksPerDivision{0};
    bool dragOnlySelectedNotes{true};
    bool isBulkMoving{false};
    EditMode editMode{EditMode::Null};
    // The default flags' device: they send every note to the player's device 0.
    int notePlayerDevice{0};
    Tick crotchetDuration{120};
    // Stored apart from crotchetDuration, and stays 0 when that changes.
    Tick dragNotePlayDuration{0};
    CurrentToolProperties currentToolProperties;
};

} // namespace qs::test
