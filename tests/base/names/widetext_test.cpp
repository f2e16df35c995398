/*
 * Checks that UTF-16 and wchar_t text becomes UTF-8 of one to four bytes a character, and that
 * broken text throws.
 */
#include "qscore/base/names/widetext.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(WideToUtf8, EncodesEveryLengthAndCombinesSurrogates)
{
    EXPECT_EQ(qs::WideToUtf8(std::u16string_view{}), "");
    EXPECT_EQ(qs::WideToUtf8(u"A\u00e9\u20ac\U0001D11E"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
    EXPECT_EQ(qs::WideToUtf8(L"A\u00e9\u20ac\U0001D11E"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E");
}

TEST(WideToUtf8, InvalidSequencesRaiseRangeError)
{
    // A high surrogate alone, a low one before a letter, and a high one before a letter.
    const std::u16string lone[] = {{char16_t(0xD834)}, {char16_t(0xDD1E), u'a'}, {char16_t(0xD834), u'a'}};
    for (const auto& text : lone) {
        EXPECT_THROW(qs::WideToUtf8(text), std::range_error);
    }
    EXPECT_THROW(qs::WideToUtf8(std::wstring{wchar_t(0x110000)}), std::range_error);
    EXPECT_THROW(qs::WideToUtf8(std::wstring{wchar_t(0xDC00)}), std::range_error);
}
