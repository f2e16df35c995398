#pragma once

#include <optional>
#include <string>

#include "common/sharporflat.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/editors/framework/multipleentry.h"

namespace qs::dlg {

// A pitch as the note dialogs' Octave, Note and accidental fields give it.
struct FieldPitch {
    enum class Kind { Absolute, Relative, Multiple };
    Kind kind{Kind::Absolute};
    // The MIDI note (0 to 127) or the change in semitones (-127 to 127); 0 for Multiple.
    int value{0};

    friend bool operator==(const FieldPitch&, const FieldPitch&) = default;
};

// The pitch the fields name under the key. A field starting with a sign makes
// the value relative (the note text's semitones plus twelve per octave),
// except an octave of "-1" beside a letter, which is the lowest octave.
// Otherwise "[multiple]" in either field gives Multiple, and an octave number
// with a letter C to B and the accidental give the MIDI note. Empty when a
// field is not valid or the pitch lies outside the MIDI range.
[[nodiscard]] std::optional<FieldPitch> PitchFromFields(const KeySigDetails& key, const std::string& octaveText,
                                                        const std::string& noteText, SharpOrFlat accidental);

// The Octave and Note fields for a MIDI text: for a number, its spelling
// under the key (absolute); for a signed change, the octaves and the
// remaining semitones, each with its sign.
struct MidiTextFields {
    std::string octaveText;
    std::string noteText;
    int step{0}; // C 0 to B 6; 0 for a change
    bool absolute{true};
    SharpOrFlat accidental{SharpOrFlat::None};

    friend bool operator==(const MidiTextFields&, const MidiTextFields&) = default;
};

// Empty when the text is no whole number or lies outside the MIDI range.
[[nodiscard]] std::optional<MidiTextFields> FieldsFromMidiText(const KeySigDetails& key, const std::string& text);

} // namespace qs::dlg
