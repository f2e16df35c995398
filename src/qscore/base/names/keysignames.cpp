/*
 * Translates key signatures between their type, their names and their count of sharps or flats.
 * One table serves the name conversions, and its order, from seven flats to seven sharps, also
 * carries the arithmetic: the position of a key gives its type, and the type's distance from C
 * major gives its signs.
 */
#include "qscore/base/names/keysignames.h"

#include <array>
#include <climits>

namespace qs {

namespace {

struct KeyNames {
    std::string_view label;
    std::string_view major;
    std::string_view minor;
};

// Row i is key type i + 1.
constexpr std::array<KeyNames, 15> kKeys{{
    {"C flat Major/A flat Minor", "CFlat Major", "AFlat Minor"},
    {"G flat Major/E flat Minor", "GFlat Major", "EFlat Minor"},
    {"D flat Major/B flat Minor", "DFlat Major", "BFlat Minor"},
    {"A flat Major/F Minor", "AFlat Major", "F Minor"},
    {"E flat Major/C Minor", "EFlat Major", "C Minor"},
    {"B flat Major/G Minor", "BFlat Major", "G Minor"},
    {"F Major/D Minor", "F Major", "D Minor"},
    {"C Major/A Minor", "C Major", "A Minor"},
    {"G Major/E Minor", "G Major", "E Minor"},
    {"D Major/B Minor", "D Major", "B Minor"},
    {"A Major/F# Minor", "A Major", "FSharp Minor"},
    {"E Major/C# Minor", "E Major", "CSharp Minor"},
    {"B Major/G# Minor", "B Major", "GSharp Minor"},
    {"F# Major/D# Minor", "FSharp Major", "DSharp Minor"},
    {"C# Major/A# Minor", "CSharp Major", "ASharp Minor"},
}};

// The type of C major, which has no signs: type 10, D major, gives 10 - 8 = 2 sharps, and type 5,
// E flat major, gives -3.
constexpr int kSharpsOffset = 8;

bool IsValidKey(KeySigType type)
{
    const int value = static_cast<int>(type);
    return value >= 1 && value <= static_cast<int>(kKeys.size());
}

// The member pointer picks the column to search, so one scan serves all three kinds of name.
KeySigType FindKey(std::string_view name, std::string_view KeyNames::*column)
{
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].*column == name) return KeySigType{static_cast<int>(i) + 1};
    }
    return KeySigType::Invalid;
}

} // namespace

KeySigType KeySigTypeFromName(std::string_view name)
{
    for (const auto column : {&KeyNames::label, &KeyNames::major, &KeyNames::minor}) {
        const KeySigType found = FindKey(name, column);
        if (found != KeySigType::Invalid) return found;
    }
    // The table has no "Invalid" row, so that name also comes through the loop unfound and must be
    // told apart from unknown text here.
    return name == "Invalid" ? KeySigType::Invalid : KeySigType::CMajor;
}

std::string KeySigNameFromType(KeySigType type)
{
    if (!IsValidKey(type)) return "Invalid";
    return std::string(kKeys[static_cast<std::size_t>(type) - 1].label);
}

int SharpsFromKeySigType(KeySigType type)
{
    return IsValidKey(type) ? static_cast<int>(type) - kSharpsOffset : INT_MAX;
}

std::vector<KeySigType> KeySigTypesSharpsFirst()
{
    std::vector<KeySigType> types;
    // Types 8 to 15 run from C to C sharp major; the loop after it goes down from 7, F major, to
    // 1, C flat major, so the flats grow too.
    for (int value = kSharpsOffset; value <= static_cast<int>(kKeys.size()); ++value) {
        types.push_back(KeySigType{value});
    }
    for (int value = kSharpsOffset - 1; value >= 1; --value) types.push_back(KeySigType{value});
    return types;
}

} // namespace qs
