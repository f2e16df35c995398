/*
 * Transposes a key by turning its type into a tonic, adding the semitones modulo 12 and reading
 * the new type from one of two spelling tables.
 */
#include "qscore/markings/keytransposition.h"

#include <array>

namespace qs {

namespace {

constexpr int kNoKey = 0;
constexpr int kCMajorType = static_cast<int>(KeySigType::CMajor);

// Key types by tonic pitch class, in the sharp and in the flat spelling.
constexpr std::array<int, 12> kSharpKeys{8, 15, 10, kNoKey, 12, kNoKey, 14, 9, kNoKey, 11, kNoKey, 13};
constexpr std::array<int, 12> kFlatKeys{8, 3, kNoKey, 5, kNoKey, 7, 2, kNoKey, 4, kNoKey, 6, 1};

int PositiveModulo(long long value, int modulus)
{
    // In C++ the remainder takes the sign of the value, so -7 stays -7 and needs 12 added to
    // become 5.
    const auto remainder = static_cast<int>(value % modulus);
    return remainder < 0 ? remainder + modulus : remainder;
}

} // namespace

KeySigType NormaliseKeySigType(KeySigType type)
{
    const auto value = static_cast<int>(type);
    return value >= 1 && value <= 15 ? type : KeySigType::CMajor;
}

int TonicPitchClass(KeySigType type)
{
    const int sharps = static_cast<int>(NormaliseKeySigType(type)) - kCMajorType;
    // Each sharp raises the tonic by seven semitones: three sharps give 21, hence 9.
    return PositiveModulo(7LL * sharps, 12);
}

KeySigType TransposeKeySigType(KeySigType type, int semitones, bool preferSharps)
{
    const auto tonic =
        static_cast<std::size_t>(PositiveModulo(static_cast<long long>(TonicPitchClass(type)) + semitones, 12));
    const int preferred = preferSharps ? kSharpKeys[tonic] : kFlatKeys[tonic];
    const int other = preferSharps ? kFlatKeys[tonic] : kSharpKeys[tonic];
    // No tonic is empty in both tables, so a key is always found. The preference matters only for
    // tonics 1, 6 and 11; tonic 1 is type 15 in sharps and 3 in flats.
    return static_cast<KeySigType>(preferred != kNoKey ? preferred : other);
}

KeySigDetails TransposeKeySigType(const KeySigDetails& key, const DeltaKeySig& delta)
{
    return {TransposeKeySigType(key.type, delta.semitones, delta.preferSharps), key.mode};
}

} // namespace qs
