#pragma once

#include <bitset>
#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

// Number and text parsing shared by the whole program. The failures carry the
// texts users and logs have always seen for them, whatever runtime library we
// are built with.
namespace qs {

inline constexpr const char* kInvalidStoiArgument = "invalid stoi argument";
inline constexpr const char* kStoiOutOfRange = "stoi argument out of range";
inline constexpr const char* kInvalidStolArgument = "invalid stol argument";
inline constexpr const char* kStolOutOfRange = "stol argument out of range";
inline constexpr const char* kInvalidBitsetChar = "invalid bitset char";
inline constexpr const char* kInvalidMapKey = "invalid map<K, T> key";

// The characters the C library counts as white space.
inline constexpr std::string_view kWhiteSpace = " \f\n\r\t\v";

// The value of a digit in base 16 or below; 99 for a character that is no digit.
int DigitValue(char c);

// The integer at the start of a text, found as the C library finds it: leading
// white space, an optional sign, for base 16 an optional "0x", then digits.
// `digits` is empty when the text does not start with a number.
struct IntegerText {
    bool negative{false};
    std::string_view digits;
    std::size_t end{0}; // index just past the last digit; 0 when there is none
};
IntegerText ScanIntegerText(std::string_view text, int base = 10);

enum class IntParseError { NoNumber, OutOfRange };

struct IntPrefix {
    int value{0};
    std::size_t end{0};
};

// Reads an int from the start of the text; base 10 or 16.
std::expected<IntPrefix, IntParseError> ReadIntPrefix(std::string_view text, int base = 10);

// The throwing form: std::invalid_argument("invalid stoi argument") when the
// text does not start with a number, std::out_of_range("stoi argument out of
// range") when the number does not fit an int. `end`, when given, receives the
// index just past the number.
int StoiChecked(std::string_view text, std::size_t* end = nullptr, int base = 10);

// The same for a long of 32 bits, the width song ticks and the texts that
// hold them have always had: the failures say "stol" where StoiChecked's say
// "stoi".
int StolChecked(std::string_view text, std::size_t* end = nullptr, int base = 10);

// Like the C library's atoi, but without undefined behaviour: 0 when the text
// does not start with a number, the nearest int when it does not fit.
int ReadIntOrZero(std::string_view text);

[[noreturn]] void ThrowInvalidBitsetChar();
[[noreturn]] void ThrowInvalidMapKey();

// A bitset from a text of zeros and ones: at most N characters are read, the
// last of them being bit 0; any other character throws
// std::invalid_argument("invalid bitset char").
template <std::size_t N>
std::bitset<N> BitsetChecked(std::string_view text, char zero = '0', char one = '1')
{
    const std::size_t count = text.size() < N ? text.size() : N;
    std::bitset<N> bits;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[i];
        if (c == one) {
            bits.set(count - 1 - i);
        } else if (c != zero) {
            ThrowInvalidBitsetChar();
        }
    }
    return bits;
}

// The value under a key; a missing key throws std::out_of_range("invalid map<K, T> key").
template <class Map>
auto& MapAtChecked(Map& map, const typename Map::key_type& key)
{
    const auto it = map.find(key);
    if (it == map.end()) ThrowInvalidMapKey();
    return it->second;
}

// The text without white space at either end.
std::string_view TrimSpace(std::string_view text);

// The non-empty pieces of a text cut at every character of `separators`.
std::vector<std::string_view> SplitAny(std::string_view text, std::string_view separators);

} // namespace qs
