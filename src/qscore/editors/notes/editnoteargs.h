#pragma once

#include <string>

#include "common/musictypes.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/editors/framework/comboboxdata.h"
#include "qscore/editors/notes/offsetlimit.h"

namespace qs::dlg {

inline constexpr int kEditNoteDialogId = 4015;

// The Edit Note dialog's record: the note's fields as the dialog shows them,
// then the lists of its combo boxes (after OK their selected texts are the
// values), then what the dialog needs to keep its pitch fields in step.
struct EditNoteArgs {
    std::string beat;
    std::string spareText;
    int playStartOffset{};
    int durationOffset{};
    double xOffset{}; // in the active units
    // The widest value the horizontal offset takes either way, in the units
    // shown: what the song file keeps, as the editor works it out.
    double largestXOffset{kOffsetLimit};
    bool detachBeam{};
    int velocity{};
    std::string channel;
    int octave{};
    int midiPitch{};
    int accidental{}; // the checked accidental button
    bool selectAttached{};
    bool stemDown{};
    bool headFlipped{};
    bool drumHead{};
    bool graceNote{};
    bool tripletNote{};
    bool hideTail{};
    std::string accent;
    std::string afterTouch;
    std::string track;
    std::string stave;
    int patch{};
    std::string noteLetter;
    std::string duration;

    ComboBoxData durationList;
    ComboBoxData patchList;
    ComboBoxData trackList;
    ComboBoxData staveList;
    ComboBoxData noteLetterList;
    ComboBoxData drumList;
    ComboBoxData accentList;
    ComboBoxData channelList;
    ComboBoxData octaveList;

    KeySigDetails key; // in force at the note, for every pitch conversion
    bool hasAttachments{};
    bool hasBeam{};     // Detach Beam is offered only then
    Tick crotchet{240}; // the Duration box takes up to 16 crotchets in ticks
};

} // namespace qs::dlg
