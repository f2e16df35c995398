#pragma once

namespace qs {

// The kind of a key signature: the number of sharps plus 8, flats counted
// negative, so 1 is seven flats and 15 seven sharps. 0 means invalid.
enum class KeySigType : int {
    Invalid = 0,
    CFlatMajor = 1,
    GFlatMajor = 2,
    DFlatMajor = 3,
    AFlatMajor = 4,
    EFlatMajor = 5,
    BFlatMajor = 6,
    FMajor = 7,
    CMajor = 8,
    GMajor = 9,
    DMajor = 10,
    AMajor = 11,
    EMajor = 12,
    BMajor = 13,
    FSharpMajor = 14,
    CSharpMajor = 15,
};

} // namespace qs
