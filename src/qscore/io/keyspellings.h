#pragma once

#include <array>
#include <bitset>
#include <utility>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscore/base/pitchconversion.h"

namespace qs {

// How each key is spelt in each key signature, worked out once a load: a
// MIDI file spells every one of its note messages, and nearly all of them in
// the few keys the file gives. The spelling is MidiPitchToNotePitch's.
class KeySpellings {
public:
    using Spelling = std::pair<NotePitch, SharpOrFlat>;

    [[nodiscard]] Spelling Spell(const KeySigDetails& key, MidiPitch midi)
    {
        const auto type = static_cast<std::size_t>(key.type);
        if (type >= kKeyTypes || midi < 0 || static_cast<std::size_t>(midi) >= kMidiKeys) {
            return MidiPitchToNotePitch(key, midi);
        }
        if (!m_worked.test(type)) Work(key);
        return m_spellings[type][static_cast<std::size_t>(midi)];
    }

private:
    void Work(const KeySigDetails& key);

    static constexpr std::size_t kKeyTypes = 16;
    static constexpr std::size_t kMidiKeys = 128;

    std::bitset<kKeyTypes> m_worked;
    std::array<std::array<Spelling, kMidiKeys>, kKeyTypes> m_spellings{};
};

} // namespace qs
