/*
 * Keeps the program's fixed texts (file dialog filters, tool hints, names of edits, error
 * messages) in one constant table and finds them by number. The table is built at compile time and
 * never changes, so a lookup needs no set-up call and no lock. LoadProgramString finds an entry by
 * binary search, which relies on the ids being in ascending order, and hands out a copy.
 * Placeholders such as %s are returned as they stand, for the caller to fill in.
 */
#include "common/stringtable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qs {

namespace {

// One row of the table. The text is a view of a string literal, which lives as long as the
// program, so nothing here owns or frees memory.
struct ProgramString {
    int id;
    std::string_view text;
};

// Sorted by id. Add entries in place as parts of the program need them.
constexpr std::array kStrings = std::to_array<ProgramString>({
    {1, "QSW (*.QSW)|*.qsw|MIDI Files (*.MID)|*.mid|Json Files (*.QSJSON)|*.qsjson|All Files (*.*)|*.*|"},
    {2, "QSW (*.QSW)|*.qsw|MIDI Files (*.MID)|*.mid|All Files (*.*)|*.*|"},
    {3, "qsw"},
    {24, "No valid midi devices found"},
    {27, "Number of first bar"},
    {28, "Number all bars"},
    {29, "Enable display of MIDI events"},
    {30, "Number only every nth bar"},
    {31, "Use square or round triplets"},
    {32, "Display cancellation key signatures before new key signatures"},
    {33, "Display matrix for all guitar tabs"},
    {34, "Do not display matrix for guitar tabs"},
    {35, "Display guitar tab matrix only where selected"},
    {36, "Edit Tie"},
    {37, "Edit Slur"},
    {38, "Edit Triplet"},
    {39, "Custom string for bar number display"},
    {40, "Skip numbering of first n bars."},
    {42, "Create a new file"},
    {43, "Open an existing file"},
    {44, "Save file"},
    {45, "Print"},
    {46, "Pointer tool"},
    {47, "New object tool"},
    {48, "Beam tool"},
    {49, "Tie tool"},
    {50, "Slur tool"},
    {51, "Tuplet tool"},
    {52, "Lyric tool"},
    {53, "Text tool"},
    {54, "Zoom in tool. Click on score to zoom in, drag rectangle to zoom window."},
    {55, "Zoom out"},
    {56, "Zoom to page width"},
    {57, "Zoom to page"},
    {58, "Larger ruler divisions"},
    {59, "Smaller ruler divisions"},
    {60, "Less space between notes globally"},
    {61, "Expand space between notes globally"},
    {62, "Go to previous page"},
    {63, "Go to next page"},
    {64, "Play sound when dragging notes"},
    {65, "Snap to ruler division"},
    {66, "Change ruler divisions to match note length"},
    {67, "Display handles"},
    {206, "Insufficient memory for new event"},
    {207, "Insufficient memory for new channel pressure"},
    {208, "Insufficient memory for new pitch wheel"},
    {209, "Insufficient memory for new after touch event"},
    {210, "Insufficient memory for new system exclusive event"},
    {211, "Insufficient memory for new note end"},
    {216, "Allocating Track."},
    {217, "Allocating Clefs."},
    {218, "Unable to create track block"},
    {219, "Unable to open track block"},
    {221, "Unable to create midi file"},
    {222, "Invalid Event."},
    {224, "(%lu) unknown meta event 0x%X"},
    {244, "Can't tie from that object."},
    {245, "Can't tie to that object."},
    {256, "Duplicate Tie."},
    {257, "Note Tie Left Not Stored."},
    {258, "Note Tie Right Not Stored."},
    {259, "Can't slur from that object."},
    {260, "Can't slur to that object."},
    {269, "Duplicate Slur."},
    {270, "Note Slur Left Not Stored."},
    {271, "Note Slur Right Not Stored."},
    {272, "Can't tripletise from that object."},
    {273, "Can't tripletise to that object."},
    {282, "Duplicate Triplet."},
    {283, "Note Triplet Left Not Stored."},
    {284, "Note Triplet Right Not Stored."},
    {285, "Can't beam from that object."},
    {286, "Can't beam to that object."},
    {296, "Duplicate Beam."},
    {298, "Song"},
    {300, "Can't undo"},
    {302, "Paste"},
    {303, "Add Stave"},
    {304, "Delete Stave"},
    {305, "Move Stave"},
    {313, "Edit Stave"},
    {314, "Edit Track"},
    {318, "Edit Text"},
    {320, "Edit Custom Space"},
    {321, "Edit Tab"},
    {322, "Edit Marker"},
    {324, "Edit Note"},
    {325, "Move Selected Objects"},
    {326, "Note out of range."},
    {334, "stave %s already exists"},
    {342, "No current track."},
    {343, "track %s already exists"},
    {344, "Unable to set timer"},
    {366, "Move Guitar Chord"},
    {371, "Move Lyric"},
    {374, "Add Text"},
    {375, "Flip Tie"},
    {376, "Flip Beam"},
    {377, "Move Beam"},
    {378, "Adjust Beam"},
    {381, "Edit Selected"},
    {432, "No valid MIDI output devices found"},
    {437, "Error %s %s %s"},
    {438, "No valid midi input devices found"},
    {448, "There is no data to play"},
    {ProductCaptionStringId, "Quillstave Vododava"},
    {454, "Load File"},
    {483, "SysEx (*.SYX)|*.syx|All Files (*.*)|*.*|"},
    {484, "syx"},
    {3614, "Display layout marks"},
    {3615, "MIDI event to display"},
    {3616, "Display only the selected MIDI event"},
    {3617, "Display all MIDI events"},
    {3619, "Number only the first bar"},
    {3622, "Interval for bar numbering"},
});

// The binary search would miss entries in a table out of order, so a misplaced row stops the
// build. This also covers the row whose id comes from the header: were ProductCaptionStringId
// changed from 453 to 500, it would stand before 454 and fail here. Equal neighbours still pass,
// so a repeated id is not caught; the lookup would then find only the first of the two.
static_assert(std::ranges::is_sorted(kStrings, {}, &ProgramString::id));

} // namespace

std::string LoadProgramString(int id)
{
    // Gives the first row whose id is not below the one asked for, which need not be a match: 24
    // finds row 24, 25 finds row 27, and 4000 runs past the last row, 3622, to the end.
    const auto it = std::ranges::lower_bound(kStrings, id, {}, &ProgramString::id);
    // The end must be ruled out before the row is looked at. The id is then compared, so that
    // asking for 25 does not return the text of 27. No row holds an empty text, so an empty result
    // means that the id is not in the table.
    return it != kStrings.end() && it->id == id ? std::string(it->text) : std::string();
}

} // namespace qs
