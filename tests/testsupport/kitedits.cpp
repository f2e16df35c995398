/*
 * Applies an edit record to a note or stave by calling one setter for each filled field, in a
 * fixed order. What counts is whether the optional holds a value, not what the value is, so a
 * default record calls no setter at all. The setters run one by one, so whatever a setter sets off
 * happens before the later fields are applied.
 */
#include "testsupport/kitedits.h"

#include "qscore/layout/stave.h"
#include "qscore/objects/note.h"

namespace qs::test {

void EditNote(Note& note, const NoteEdits& edits)
{
    // Orientation 0 is a filled field and still reaches the setter, turning the stem down; only an
    // empty optional skips it.
    if (edits.orientation) note.SetOrientation(*edits.orientation);
    if (edits.headFlipped) note.SetHeadFlipped(*edits.headFlipped);
    if (edits.headType) note.SetHeadType(*edits.headType);
    if (edits.accent) note.SetAccent(*edits.accent);
    if (edits.showAccidental) note.SetShowAccidental(*edits.showAccidental);
    if (edits.graceType) note.SetGraceType(*edits.graceType);
    if (edits.playTickOffset) note.SetPlayTickOffset(*edits.playTickOffset);
    if (edits.playDurationTickOffset) note.SetPlayDurationTickOffset(*edits.playDurationTickOffset);
    if (edits.tripletFlag) note.SetTripletFlag(*edits.tripletFlag);
    if (edits.tailHidden) note.SetTailHidden(*edits.tailHidden);
    // An empty vector is a value too and is passed to the setter, while an empty optional leaves
    // the aftertouches alone.
    if (edits.afterTouches) note.SetAfterTouch(*edits.afterTouches);
}

void EditStave(Stave& stave, const StaveEdits& edits)
{
    if (edits.number) stave.SetStaveNumber(*edits.number);
    if (edits.name) stave.SetName(*edits.name);
    if (edits.braceType) stave.SetBraceType(*edits.braceType);
    if (edits.joinToLast) stave.SetJoinToLast(*edits.joinToLast);
    if (edits.braceToLast) stave.SetBraceToLast(*edits.braceToLast);
    if (edits.clefHidden) stave.SetClefHidden(*edits.clefHidden);
    if (edits.linesHidden) stave.SetLinesHidden(*edits.linesHidden);
    // A record holding only spaceAbove = 0 calls SetSpaceAbove(0) and nothing else here.
    if (edits.spaceAbove) stave.SetSpaceAbove(*edits.spaceAbove);
    if (edits.spaceBelow) stave.SetSpaceBelow(*edits.spaceBelow);
    if (edits.visible) stave.SetVisible(*edits.visible);
    if (edits.printable) stave.SetPrintable(*edits.printable);
    if (edits.screenOffset) stave.SetScreenOffset(*edits.screenOffset);
}

} // namespace qs::test
