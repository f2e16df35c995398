#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/error.h"
#include "qscore/base/scoreservices.h"
#include "qscore/markings/beamgeometry.h"
#include "qscore/markings/ibeamview.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

class IBeamGauge;
class Note;
class Ruler;

// The score object that joins notes by a beam across their stems. It knows its
// notes weakly, in time order (then pitch), and holds which side of the notes
// it lies on and the heights of its two ends.
class Beam final : public MusicObjectImpl, public IBeamView {
public:
    // orientation 1: above the notes; 0: below.
    Beam(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
         int leftPitch, int rightPitch, int orientation);
    Beam(const Beam& other) = default;

    [[nodiscard]] int GetListType() const override { return kExtrasList; }
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] int GetOrientation() const override { return m_orientation; }

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    void AddNote(const std::shared_ptr<ITieable>& note);
    // Files a run of notes at once, sorted once: the same notes in the same
    // order as adding them one at a time, without sorting the beam for each.
    void AddNotes(const std::vector<std::shared_ptr<ITieable>>& notes);
    void RemoveNote(const std::shared_ptr<ITieable>& note);
    void MoveNotesTo(const std::shared_ptr<Beam>& target);
    // Files a note again after its tick changed.
    void ResortNote(const std::shared_ptr<ITieable>& note);
    void SetOrientation(int orientation);
    // Both keep the end within 0 to 127; false when nothing changed.
    bool SetLeftPitch(int pitch);
    bool SetRightPitch(int pitch);
    // The end heights from the notes for the present orientation.
    void AutoBeam();
    // The (left, right) ends AutoBeam would leave were the beam on that side;
    // the beam stays as it is.
    [[nodiscard]] std::pair<int, int> AutoEnds(int orientation) const;
    // The ends from the notes and every note's stem turned to the side the beam
    // already lies on; only what changes is recorded and announced.
    void ReapplyOrientation();

    // --- editing, and selection ---
    // The first and last entries when both notes exist and do not stand
    // together as one chord: only then has the beam a slope to drag.
    [[nodiscard]] std::optional<std::pair<std::shared_ptr<ITieable>, std::shared_ptr<ITieable>>> DraggableEnds() const;
    // Moves the chosen ends by pitch steps (up for positive steps); then the
    // beam is pushed away from the notes wherever a stem would be shorter
    // than minStem pitch steps (half that under grace notes), measured on the
    // line that holds the beam (none: the ends move, nothing more). Nothing
    // for a beam without a slope to drag.
    void MoveEnds(int steps, bool left, bool right, const Ruler* ruler, int minStem, const IBeamGauge& gauge);
    // A beam follows any of its notes into the selection, whatever the filter.
    void SelectSpecial(const SelectFilter& filter) override;
    void SelectAttachedNotes();
    // Every note of the beam that still exists is selected.
    [[nodiscard]] bool CheckIfAllNotesSelected(bool checkConnectors) const override;

    [[nodiscard]] std::shared_ptr<ITieable> GetFirstTiedNote() const;
    void Disconnect() override;
    int DetachObject(const std::shared_ptr<ITieable>& keep, int value) override;
    int SplitAtObject(const std::shared_ptr<Stave>& keep, int value) override;
    void SetTrack(const std::shared_ptr<Track>& track) override;
    void SetStave(const std::shared_ptr<Stave>& stave) override;
    void UpdateBeam(ITieable* changed) override;
    [[nodiscard]] std::shared_ptr<ITieable> GetFirstAttached() const override;
    [[nodiscard]] bool IsLeftEndValid() const override;
    [[nodiscard]] bool IsRightEndValid() const override;

    [[nodiscard]] int GetLeftPitch() const { return m_leftPitch; }
    [[nodiscard]] int GetRightPitch() const { return m_rightPitch; }
    // The notes that still exist, in order.
    [[nodiscard]] std::vector<std::shared_ptr<ITieable>> GetNotes() const;
    // Every note reference, also those whose note no longer exists.
    [[nodiscard]] const std::vector<std::weak_ptr<ITieable>>& GetNoteLinks() const { return m_notes; }

    // --- what its place and parts on the page are measured from ---
    [[nodiscard]] BeamGeometry::NoteExtremes ScanNoteExtremes() const;
    [[nodiscard]] Counts CountNotes() const;
    [[nodiscard]] Ends GetEnds() const;
    // The notes still under the beam, in order; anything else under it is left out.
    [[nodiscard]] std::vector<std::shared_ptr<const INoteView>> GetDrawnNotes() const;
    // An end that is not a note is empty, with a warning logged.
    [[nodiscard]] ChordNotes GetChordNotes() const;

private:
    void SortNotes();
    void RemoveEntriesOf(const std::shared_ptr<ITieable>& note);
    // Moves out every note that matches; returns the code when fewer than two remain.
    template <class Pred>
    int ReleaseNotes(Pred shouldRelease, int fewCode);
    bool SetEndPitch(int pitch, int& end);
    [[nodiscard]] int Extension(const ITieable& first) const;
    [[nodiscard]] std::optional<std::pair<int, int>> SingleChordEnds(const ITieable& first, int left, bool top) const;
    // Lengthens the stem of the note to at least minStem pitch steps by moving
    // the nearer end or ends of the beam away from the notes.
    void PushClearOf(const Ruler& ruler, const ITieable& note, int minStem, const IBeamGauge& gauge);
    [[nodiscard]] std::vector<std::shared_ptr<ISelectable>> SelectableNotes() const;

    std::vector<std::weak_ptr<ITieable>> m_notes;
    int m_orientation;
    int m_leftPitch;
    int m_rightPitch;
};

} // namespace qs
