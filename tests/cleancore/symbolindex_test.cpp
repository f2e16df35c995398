/*
 * Checks the set of signs in both directions, from sign to name or key and back, then the filter
 * from character codes to signs and the built-in map from signs to their entries. The tests fix
 * exact totals, so a change to the set of signs also changes the numbers here.
 */
#include <gtest/gtest.h>

#include <set>

#include "qscleancore/builtinsymbolmap.h"
#include "qscleancore/symbolindex.h"

namespace {

using qs::SymbolIndex;

TEST(SymbolIndex, NamesAndKeys)
{
    EXPECT_EQ(qs::AllSymbolIndices().size(), 129u);
    EXPECT_EQ(qs::SymbolIndexToString(SymbolIndex::PLAYFROM), "PLAYFROM");
    EXPECT_EQ(qs::SymbolIndexToString(SymbolIndex::TimeSigCSplit), "TimeSigCSplit");
    EXPECT_EQ(qs::SymbolIndexToString(SymbolIndex{0}), "Undefined");
    // A code that belongs to no sign, such as 41, gets the same name as code 0 instead of an
    // error.
    EXPECT_EQ(qs::SymbolIndexToString(SymbolIndex{41}), "Undefined");
    EXPECT_EQ(qs::SymbolIndexToKey(SymbolIndex::DD_MINIMREST), "dd_minimrest");
    EXPECT_EQ(qs::SymbolIndexToKey(SymbolIndex::BarberShopBassClef), "barbershopbassclef");

    // Every sign's key and name lead back to it, whatever the letter case.
    std::set<std::string> keys;
    for (const SymbolIndex s : qs::AllSymbolIndices()) {
        // The set drops duplicates, so a final size of 129 shows that no two signs share a key.
        keys.insert(qs::SymbolIndexToKey(s));
        EXPECT_EQ(qs::SymbolIndexFromName(qs::SymbolIndexToKey(s)), s);
        EXPECT_EQ(qs::SymbolIndexFromName(qs::SymbolIndexToString(s)), s);
    }
    EXPECT_EQ(keys.size(), 129u);
    EXPECT_EQ(qs::SymbolIndexFromName("TrebleClef"), SymbolIndex::TREBLECLEF);
    EXPECT_EQ(qs::SymbolIndexFromName("orn26"), SymbolIndex::Undefined);
    EXPECT_EQ(qs::SymbolIndexFromName(""), SymbolIndex::Undefined);
}

TEST(SymbolIndex, DefaultCharKeepsOnlyTheGlyphCodes)
{
    // Each pair is the code given and the sign expected, with 0 for a code that is not kept: 40
    // stays 40 but 41 becomes 0, and -34 becomes 0 although 34 is kept.
    const std::pair<int, int> cases[] = {{34, 34}, {40, 40}, {41, 0},    {46, 0},    {62, 62}, {63, 0},
                                         {65, 65}, {82, 82}, {83, 0},    {99, 99},   {127, 0}, {141, 0},
                                         {157, 0}, {181, 0}, {190, 190}, {226, 226}, {227, 0}, {-34, 0}};
    for (const auto& [in, out] : cases) EXPECT_EQ(qs::SymbolIndexToDefaultChar(in), SymbolIndex{out}) << in;
}

TEST(BuiltinSymbolMap, EachSignByItsOwnCharacterExceptTheCentredAndSecondFontOnes)
{
    const auto map = qs::BuiltinSymbolMap();
    ASSERT_EQ(map.size(), 129u);
    EXPECT_EQ(map.at(SymbolIndex::MINIMREST), (qs::SymbolEntry{114, 0, 0, ""}));
    EXPECT_EQ(map.at(SymbolIndex::DD_CROTCHETREST), (qs::SymbolEntry{121, -50, 0, "RU3 Symbols2"}));
    EXPECT_EQ(map.at(SymbolIndex::ORN15), (qs::SymbolEntry{148, -50, 0, ""}));
    EXPECT_EQ(map.at(SymbolIndex::ORN25), (qs::SymbolEntry{148, -50, 0, "RU3 Symbols2"}));
    EXPECT_EQ(map.at(SymbolIndex::BarberShopTrebleClef), (qs::SymbolEntry{71, 0, 0, "RU3 Symbols2"}));
    int plain = 0;
    for (const auto& [symbol, entry] : map) {
        if (entry == qs::SymbolEntry{static_cast<int>(symbol), 0, 0, ""}) ++plain;
    }
    // 129 signs less these 118 leaves 11 whose entry differs from the plain form in at least one
    // field.
    EXPECT_EQ(plain, 118);
}

} // namespace
