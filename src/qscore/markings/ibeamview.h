#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "qscore/markings/beamgeometry.h"

namespace qs {

class IMusicObjectView;
class INoteView;
class IPartOwner;
class ITieable;

// What the page reads of a beam to place, draw and drag it: the side of the
// notes it lies on, the heights of its ends and the notes under it, so that
// a reader compiles without the score objects' implementation. AsBeam finds
// it on anything that may be one.
//
// The beam answers through its own class, as a note answers INoteView: a
// song holds beams in numbers, and a second table pointer would make each of
// them bigger.
class IBeamView {
public:
    // Everything still under the beam, and how much of it can carry a beam.
    struct Counts {
        std::size_t objects{0};
        std::size_t beamable{0};
    };
    // The first and last objects under the beam.
    struct Ends {
        // Both exist.
        bool found{false};
        // They stand together at one tick and horizontal adjustment: the
        // beam stands over a single chord, drawn as one stem.
        bool oneChord{false};
        // The first is a grace note: the beam is drawn at grace size.
        bool isGrace{false};
    };
    // Where the beam's two ends lie: the first and last notes' x and the
    // heights of the ends' pitches.
    struct EndPoints {
        int firstX{0};
        int lastX{0};
        int leftY{0};
        int rightY{0};
    };
    // The highest and lowest notes of a beam over one chord.
    struct ChordNotes {
        std::shared_ptr<const INoteView> highest;
        std::shared_ptr<const INoteView> lowest;
    };

    // The beam as every score object answers, for what reads any kind.
    [[nodiscard]] const IMusicObjectView& Object() const;
    // 1: above the notes; 0: below.
    [[nodiscard]] int GetOrientation() const;
    [[nodiscard]] int GetLeftPitch() const;
    [[nodiscard]] int GetRightPitch() const;
    // The notes that still exist, in order.
    [[nodiscard]] std::vector<std::shared_ptr<ITieable>> GetNotes() const;
    // Every note reference, also those whose note no longer exists.
    [[nodiscard]] const std::vector<std::weak_ptr<ITieable>>& GetNoteLinks() const;
    [[nodiscard]] BeamGeometry::NoteExtremes ScanNoteExtremes() const;
    [[nodiscard]] Counts CountNotes() const;
    [[nodiscard]] Ends GetEnds() const;
    // The notes still under the beam, in order; anything else under it is left out.
    [[nodiscard]] std::vector<std::shared_ptr<const INoteView>> GetDrawnNotes() const;
    // An end that is not a note is empty, with a warning logged.
    [[nodiscard]] ChordNotes GetChordNotes() const;

protected:
    // Only a beam is one.
    IBeamView() = default;
    IBeamView(const IBeamView&) = default;
    IBeamView& operator=(const IBeamView&) = default;
    ~IBeamView() = default;
};

// The object as a beam, or null when it is of another kind.
[[nodiscard]] const IBeamView* AsBeam(const IPartOwner& object);
[[nodiscard]] const IBeamView* AsBeam(const ITieable& object);

} // namespace qs
