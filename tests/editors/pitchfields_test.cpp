/*
 * Covers the two conversions behind the pitch fields: PitchFromFields joins octave, note name and
 * accidental into a pitch, and FieldsFromMidiText splits a number or a signed change into those
 * fields. Input that fits neither form gives an empty result. The closing loop sends each MIDI
 * note through both and expects it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "qscore/editors/notes/pitchfields.h"

namespace qs::dlg {
namespace {

const KeySigDetails kCMajor{};

TEST(PitchFromFieldsTest, NamesAbsoluteRelativeAndMultiplePitchesAndRefusesTheRest)
{
    using Kind = FieldPitch::Kind;
    // An absolute pitch is (octave + 1) * 12 plus the letter and accidental: octave 4 with C sharp
    // gives 61. A signed note field turns the pair into a change, so "+1" and "+2" give 12 + 2 =
    // 14. Thus "-1" is an octave beside "C" but a change beside "-2".
    const struct {
        std::string octave;
        std::string note;
        SharpOrFlat accidental;
        std::optional<FieldPitch> pitch;
    } cases[] = {
        {"4", "C", SharpOrFlat::None, FieldPitch{Kind::Absolute, 60}},
        {"4", "c", SharpOrFlat::Sharp, FieldPitch{Kind::Absolute, 61}},
        {"0", "C", SharpOrFlat::None, FieldPitch{Kind::Absolute, 12}},
        {"-1", "C", SharpOrFlat::None, FieldPitch{Kind::Absolute, 0}},
        {"9", "G", SharpOrFlat::None, FieldPitch{Kind::Absolute, 127}},
        {"-1", "C", SharpOrFlat::Flat, std::nullopt}, // below the MIDI range
        {"9", "A", SharpOrFlat::None, std::nullopt},  // above it
        {"x", "C", SharpOrFlat::None, std::nullopt},
        {"4", "H", SharpOrFlat::None, std::nullopt},
        {"4", "", SharpOrFlat::None, std::nullopt},
        {"99999999999", "C", SharpOrFlat::None, std::nullopt},
        {"[multiple]", "C", SharpOrFlat::None, FieldPitch{Kind::Multiple, 0}},
        {"+1", "+2", SharpOrFlat::None, FieldPitch{Kind::Relative, 14}},
        {"-1", "-2", SharpOrFlat::None, FieldPitch{Kind::Relative, -14}},
        {"+1", "C", SharpOrFlat::None, std::nullopt},
        {"+11", "+0", SharpOrFlat::None, std::nullopt}, // 132 semitones
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PitchFromFields(kCMajor, c.octave, c.note, c.accidental), c.pitch) << c.octave << ' ' << c.note;
    }
}

TEST(FieldsFromMidiTextTest, SpellsNumbersUnderTheKeyAndSplitsChanges)
{
    EXPECT_EQ(FieldsFromMidiText(kCMajor, "60"), (MidiTextFields{"4", "C", 0, true, SharpOrFlat::None}));
    EXPECT_EQ(FieldsFromMidiText(kCMajor, "61"), (MidiTextFields{"4", "C", 0, true, SharpOrFlat::Sharp}));
    EXPECT_EQ(FieldsFromMidiText(kCMajor, "0"), (MidiTextFields{"-1", "C", 0, true, SharpOrFlat::None}));
    EXPECT_EQ(FieldsFromMidiText(kCMajor, "+14"), (MidiTextFields{"+1", "+2", 0, false, SharpOrFlat::None}));
    // Octaves and semitones share the sign: -13 becomes -1 and -1, not -2 and +11.
    EXPECT_EQ(FieldsFromMidiText(kCMajor, "-13"), (MidiTextFields{"-1", "-1", 0, false, SharpOrFlat::None}));
    for (const std::string bad : {"128", "-128", "abc", "", "6x"}) {
        EXPECT_FALSE(FieldsFromMidiText(kCMajor, bad).has_value()) << bad;
    }
    // Every MIDI note comes back through the fields.
    for (int midi = 0; midi <= 127; ++midi) {
        const auto fields = FieldsFromMidiText(kCMajor, std::to_string(midi));
        ASSERT_TRUE(fields);
        // The accidental must go back in with the texts: 60 and 61 both give "4" and "C", and only
        // the sharp tells them apart.
        const auto pitch = PitchFromFields(kCMajor, fields->octaveText, fields->noteText, fields->accidental);
        ASSERT_TRUE(pitch) << midi;
        EXPECT_EQ(pitch->value, midi);
    }
}

} // namespace
} // namespace qs::dlg
