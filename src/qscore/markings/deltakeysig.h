#pragma once

namespace qs {

// A transposition as the Transpose command asks for it: the signed number of
// semitones (octaves included), the diatonic steps that go with it, and whether
// a key that can be spelt either way is written with sharps.
struct DeltaKeySig {
    int semitones{0};
    int steps{0};
    bool preferSharps{true};
};

} // namespace qs
