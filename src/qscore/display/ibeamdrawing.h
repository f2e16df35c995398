#pragma once

#include <cstddef>
#include <expected>
#include <memory>
#include <vector>

#include "common/error.h"
#include "common/outputdevicetype.h"
#include "qswindows/chord.h"

namespace qs {

class INoteDrawing;

// A beam's drawing facts: the notes under it and where its line and ends lie.
// The beam answers them from its notes; its display part draws from them.
class IBeamDrawing {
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
        std::shared_ptr<const INoteDrawing> highest;
        std::shared_ptr<const INoteDrawing> lowest;
    };

    virtual ~IBeamDrawing() = default;

    // 1: the beam lies above the notes; 0: below.
    [[nodiscard]] virtual int GetOrientation() const = 0;
    [[nodiscard]] virtual Counts CountNotes() const = 0;
    [[nodiscard]] virtual Ends GetEnds() const = 0;
    // The notes still under the beam, in order; anything else under it is left out.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const INoteDrawing>> GetDrawnNotes() const = 0;
    // An end that is not a note is empty, with a warning logged.
    [[nodiscard]] virtual ChordNotes GetChordNotes() const = 0;
    // From the first note at the left end's pitch to the last at the right
    // end's; all zero, with the reason logged, when it cannot be measured.
    [[nodiscard]] virtual win::Chord GetBeamLine(OutputDeviceType device) const = 0;
    // The first failure to measure is the error.
    [[nodiscard]] virtual std::expected<EndPoints, Error> GetEndPoints(OutputDeviceType device) const = 0;
};

} // namespace qs
