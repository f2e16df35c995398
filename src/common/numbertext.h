#pragma once

#include <string>
#include <string_view>

// Checks and conversions of number texts typed into dialogs and editors.
namespace qs {

// Every character a decimal digit; true for the empty text.
bool IsDigits(std::string_view text);
// Every character a decimal digit and at least one of them not 0.
bool IsPositiveNumber(std::string_view text);

// The number with "+" in front of 0 and of positive numbers.
std::string SignedNumberText(int value);

// The int the text starts with, as StoiChecked reads it: throws
// std::invalid_argument("invalid stoi argument") or
// std::out_of_range("stoi argument out of range").
int ParseInt(std::string_view text);

// Two digits after the decimal point, whatever the locale.
std::string FormatDouble(double value);

// How a velocity text reads: a plain number (Plain), a signed change
// (Relative), a range "a-b" (Pair) or a range after a sign "+a-b" (SignedPair).
struct SignedFields {
    enum Kind : int { Plain = 0, Relative = 1, Pair = 2, SignedPair = 3 };

    int kind{Plain};
    int first{0};
    int second{0};

    friend bool operator==(const SignedFields&, const SignedFields&) = default;
};

// Throws as ParseInt does when a part is no number (the empty text included).
SignedFields ParseSignedFields(std::string_view text);

} // namespace qs
