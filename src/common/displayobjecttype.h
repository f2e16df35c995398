#pragma once

#include <string>

namespace qs {

// The kind of a drawn part of a score object. Below 1000 a whole object,
// 1000 to 1999 a handle that is hit on its own, 2000 and above a decoration
// that hit tests skip.
enum class DisplayObjectType : int {
    Stave = 0,
    StaveObject = 2,
    Note = 10,
    Ornament = 11,
    PlayMarker = 12,
    Tie = 20,
    Beam = 30,
    Slur = 40,
    Triplet = 45,
    Lyric = 50,
    Text = 51,
    TimeSig = 60,
    KeySig = 61,
    MidiEvent = 70,
    GuitarTab = 80,
    Symbol = 85,
    Pad = 90,
    Jump = 100,
    Region = 110,
    RegionStart = 115,
    Tempo = 120,
    Space = 130,
    Clef = 131,
    ChannelPressure = 132,
    PitchWheel = 133,
    SysEx = 134,
    HiddenObject = 900,
    TieLeft = 1010,
    TieRight = 1011,
    BeamLeft = 1020,
    BeamRight = 1021,
    SlurLeft = 1030,
    SlurRight = 1031,
    PadEnd = 1040,
    StaveTitle = 1050,
    StaveShortTitle = 1051,
    NoteAccident = 1100,
    TripletLeft = 1140,
    TripletRight = 1141,
    SupRegion = 2010,
    RegionEnd = 2011,
    RegionTo = 2012,
    StaveClef = 2020,
    StaveBrace = 2021,
    StaveBar = 2023,
    BarNumber = 2024,
    NoteTail = 2030,
    NoteStem = 2031,
    NoteDot = 2033,
    NoteAccent = 2034,
    NoteLedgerLines = 2035,
    JumpExtra = 2040,
    TieExtra = 2050,
    SlurExtra = 2060,
    TripletExtra = 2070,
    BeamExtra = 2080,
    GuitarTabName = 2090,
    RegionThru = 2100,
};

// The enumerator's name; "Invalid" for any other value.
std::string DisplayObjectTypeName(DisplayObjectType type);

// A stored or computed part type made safe to compare with the bands: a named
// value stays as it is, except that a region's end and "to" parts become
// handles (1060 and 1080) so that they are hit-tested; anything else is 0.
DisplayObjectType ValidateDisplayObjectType(int value);

} // namespace qs
