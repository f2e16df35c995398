/*
 * Fills one key signature's table with the spelling of every MIDI key, when Spell first needs that
 * signature.
 */
#include "qscore/io/keyspellings.h"

namespace qs {

void KeySpellings::Work(const KeySigDetails& key)
{
    // The type isn't checked here: Spell calls this only once it is known to be below kKeyTypes.
    const auto type = static_cast<std::size_t>(key.type);
    auto& spellings = m_spellings[type];
    for (std::size_t each = 0; each < kMidiKeys; ++each) {
        spellings[each] = MidiPitchToNotePitch(key, static_cast<MidiPitch>(each));
    }
    m_worked.set(type);
}

} // namespace qs
