/*
 * Turns the Octave, Note and accidental fields of a note dialog into a MIDI note or a change in
 * semitones, and a MIDI text back into such fields. PitchFromFields looks first for a change, then
 * for "[multiple]", and only then reads an octave and a letter under the key. Both directions
 * count pitches in steps, seven to the octave, with C of octave -1 at 0.
 */
#include "qscore/editors/notes/pitchfields.h"

#include <fmt/format.h>

#include <string_view>

#include "common/numbertext.h"
#include "qscore/base/names/pitchletters.h"
#include "qscore/base/signedtext.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/song/notenameparts.h"

namespace qs::dlg {
namespace {

constexpr int kHighestMidi = 127;

bool StartsWithLetter(const std::string& text)
{
    if (text.empty()) return false;
    const char c = text.front();
    // Only the first character counts; a small letter becomes its capital by taking off 32, the
    // distance between the two in ASCII.
    return kPitchLetters.find(static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c)) != std::string_view::npos;
}

// A signed field asks for a change, except that "-1" beside a letter is the
// lowest octave, which the Octave list offers.
bool IsRelative(const std::string& octaveText, const std::string& noteText)
{
    if (IsSigned(noteText)) return true;
    return IsSigned(octaveText) && !(octaveText.front() == '-' && StartsWithLetter(noteText));
}

std::optional<FieldPitch> RelativePitch(const std::string& octaveText, const std::string& noteText)
{
    const auto octaves = WholeNumber(octaveText);
    const auto semitones = WholeNumber(noteText);
    if (!octaves || !semitones) return std::nullopt;
    // Octave "+1" with note "+2" gives 2 + 12 = 14 semitones. The range test comes before the cast
    // to int.
    const long long change = *semitones + 12LL * *octaves;
    if (change < -kHighestMidi || change > kHighestMidi) return std::nullopt;
    return FieldPitch{FieldPitch::Kind::Relative, static_cast<int>(change)};
}

} // namespace

std::optional<FieldPitch> PitchFromFields(const KeySigDetails& key, const std::string& octaveText,
                                          const std::string& noteText, SharpOrFlat accidental)
{
    // Tested first, because an octave of "+1" would otherwise be read below as octave 1.
    if (IsRelative(octaveText, noteText)) return RelativePitch(octaveText, noteText);
    if (octaveText == kMultipleEntry || noteText == kMultipleEntry) return FieldPitch{FieldPitch::Kind::Multiple, 0};
    const auto octave = WholeNumber(octaveText);
    if (!octave || *octave < -1 || *octave > 9 || noteText.empty()) return std::nullopt;
    const char letter = static_cast<char>(noteText.front() >= 'a' && noteText.front() <= 'z' ? noteText.front() - 32
                                                                                             : noteText.front());
    const int step = NoteLetterIndex(std::string_view(&letter, 1));
    if (step < 0) return std::nullopt;
    // Octave 4 with C gives 28 + 0 + 7 = 35; FieldsFromMidiText goes back with 35 / 7 - 1 = 4.
    const NotePitch pitch = 7 * static_cast<int>(*octave) + step + 7;
    const MidiPitch midi = NotePitchToMidiPitch(key, {pitch, accidental});
    if (midi < 0 || midi > kHighestMidi) return std::nullopt;
    return FieldPitch{FieldPitch::Kind::Absolute, midi};
}

std::optional<MidiTextFields> FieldsFromMidiText(const KeySigDetails& key, const std::string& text)
{
    const auto number = WholeNumber(text);
    if (!number) return std::nullopt;
    if (IsSigned(text)) {
        if (*number < -kHighestMidi || *number > kHighestMidi) return std::nullopt;
        // Division truncates toward zero, so both parts keep the sign: -14 splits into -1 octave
        // and -2 semitones, which RelativePitch adds up to -14 again.
        return MidiTextFields{SignedNumberText(static_cast<int>(*number / 12)),
                              SignedNumberText(static_cast<int>(*number % 12)), 0, false, SharpOrFlat::None};
    }
    if (*number < 0 || *number > kHighestMidi) return std::nullopt;
    const auto [pitch, accidental] = MidiPitchToNotePitch(key, static_cast<MidiPitch>(*number));
    const int step = pitch % 7;
    return MidiTextFields{fmt::format("{}", pitch / 7 - 1),
                          std::string(1, kPitchLetters[static_cast<std::size_t>(step)]), step, true, accidental};
}

} // namespace qs::dlg
