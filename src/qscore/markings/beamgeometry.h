#pragma once

#include <memory>
#include <vector>

namespace qs {

class ITieable;

// Questions a beam asks about its notes to place itself: the ends, the
// extremes, the outer notes of the first and last chords (a chord being a run
// of notes at one tick) and the note sticking out furthest past the line
// through them. Notes that no longer exist are skipped, never end a scan.
class BeamGeometry {
public:
    using Notes = std::vector<std::weak_ptr<ITieable>>;
    using NotePtr = std::shared_ptr<ITieable>;

    struct NoteExtremes {
        NotePtr first;
        NotePtr last;
        NotePtr highest;
        NotePtr lowest;
    };

    [[nodiscard]] static NoteExtremes ScanNoteExtremes(const Notes& notes);
    [[nodiscard]] static NotePtr FirstChordHighest(const Notes& notes);
    [[nodiscard]] static NotePtr FirstChordLowest(const Notes& notes);
    [[nodiscard]] static NotePtr LastChordHighest(const Notes& notes);
    [[nodiscard]] static NotePtr LastChordLowest(const Notes& notes);
    // Compares unrounded distances from the line.
    [[nodiscard]] static NotePtr FurthestAboveLine(const Notes& notes);
    // Rounds the line to whole pitch steps before comparing.
    [[nodiscard]] static NotePtr FurthestBelowLine(const Notes& notes);
};

} // namespace qs
