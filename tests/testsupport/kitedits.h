#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/base/accent.h"
#include "qscore/base/headtype.h"
#include "qscore/objects/aftertouch.h"

namespace qs {
class Note;
class Stave;
} // namespace qs

namespace qs::test {

// What a test changes of a kit note after making it, as the note's editors
// change it; an empty field is left as it is.
struct NoteEdits {
    // 1: stem up, 0: stem down.
    std::optional<int> orientation;
    std::optional<bool> headFlipped;
    std::optional<HeadType> headType;
    std::optional<Accent> accent;
    std::optional<bool> showAccidental;
    // 1 for a grace note.
    std::optional<int> graceType;
    std::optional<int> playTickOffset;
    std::optional<int> playDurationTickOffset;
    // 1 for the notes of a triplet.
    std::optional<int> tripletFlag;
    std::optional<bool> tailHidden;
    std::optional<std::vector<AfterTouch>> afterTouches;
};

// What a test changes of a kit stave, as the stave's editors and the page's
// layout change it; an empty field is left as it is.
struct StaveEdits {
    std::optional<int> number;
    std::optional<std::string> name;
    // A BraceType's number.
    std::optional<int> braceType;
    std::optional<bool> joinToLast;
    std::optional<bool> braceToLast;
    std::optional<bool> clefHidden;
    std::optional<bool> linesHidden;
    std::optional<int> spaceAbove;
    std::optional<int> spaceBelow;
    std::optional<bool> visible;
    std::optional<bool> printable;
    std::optional<int> screenOffset;
};

// Changes the note or stave, for a test that draws, lays out or plays it
// afterwards without building against their classes.
void EditNote(Note& note, const NoteEdits& edits);
void EditStave(Stave& stave, const StaveEdits& edits);

} // namespace qs::test
