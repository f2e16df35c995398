/*
 * Checks the shared map from music signs to font symbols: it starts as the built-in table, and a
 * JSON text or file with usable entries replaces it whole. A load answers with the number of
 * entries kept, or with an error when the file can't be read or parsed; zero entries and errors
 * both leave the map as it was. Since the map is static, the fixture resets it after each test so
 * that no test sees another's entries.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "qscleancore/builtinsymbolmap.h"
#include "qscleancore/fontsymbolmap.h"
#include "testsupport/filebytes.h"
#include "testsupport/logcapture.h"
#include "testsupport/tempfolder.h"

namespace {

using qs::FontSymbolMap;
using qs::SymbolEntry;
using qs::SymbolIndex;

class FontSymbolMapTest : public ::testing::Test {
protected:
    void TearDown() override { FontSymbolMap::Reset(); }
};

TEST_F(FontSymbolMapTest, StartsWithTheBuiltInTable)
{
    EXPECT_EQ(FontSymbolMap::Current(), qs::BuiltinSymbolMap());
    EXPECT_EQ(FontSymbolMap::Lookup(SymbolIndex::MINIMREST), (SymbolEntry{114, 0, 0, ""}));
    EXPECT_EQ(FontSymbolMap::Lookup(SymbolIndex::DD_CROTCHETREST), (SymbolEntry{121, -50, 0, "RU3 Symbols2"}));
    // 63 has no entry: Lookup falls back to an empty one, while Find gives null and so tells a
    // missing sign from one stored empty.
    EXPECT_EQ(FontSymbolMap::Lookup(SymbolIndex{63}), SymbolEntry{});
    ASSERT_NE(FontSymbolMap::Find(SymbolIndex::DD_CROTCHETREST), nullptr);
    EXPECT_EQ(*FontSymbolMap::Find(SymbolIndex::DD_CROTCHETREST), FontSymbolMap::Lookup(SymbolIndex::DD_CROTCHETREST));
    EXPECT_EQ(FontSymbolMap::Find(SymbolIndex{63}), nullptr);
}

TEST_F(FontSymbolMapTest, AFileReplacesTheWholeMap)
{
    // Numbers round to the nearest whole, so 71.5 becomes 72 and -49.5 becomes -50. Names ignore
    // case and the first entry for a sign wins, so SHARP with index 1 is dropped. An unknown name
    // is filed under Undefined, a wrongly typed field reads as its default, and an entry with a
    // name alone is skipped.
    const auto loaded = FontSymbolMap::LoadText(R"({"fontSymbolMap": {"defaultFontName": "X", "symbolMap": [
        {"name": "CrotchetHead", "index": 71.5, "xOffsetAsPercent": -49.5, "yOffsetAsPercent": 2.4},
        {"name": "sharp", "index": 300, "fontName": "Other"},
        {"name": "SHARP", "index": 1},
        {"name": "nosuchsign", "index": 5},
        {"name": "flat", "index": "wrong type", "xOffsetAsPercent": [], "fontName": 7},
        {"name": "natural"},
        {"index": 9},
        "not an object"
    ]}})",
                                                "map.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, 4u);
    const FontSymbolMap::Map expected{
        {SymbolIndex::Undefined, {5, 0, 0, ""}},
        {SymbolIndex::CROTCHETHEAD, {72, -50, 2, ""}},
        {SymbolIndex::SHARP, {300, 0, 0, "Other"}},
        {SymbolIndex::FLAT, {0, 0, 0, ""}},
    };
    EXPECT_EQ(FontSymbolMap::Current(), expected);
    // Signs the file does not name are gone: they draw as nothing.
    EXPECT_EQ(FontSymbolMap::Lookup(SymbolIndex::MINIMREST), SymbolEntry{});
}

TEST_F(FontSymbolMapTest, AFileWithoutUsableEntriesKeepsTheMap)
{
    qs::test::LogCapture log;
    for (const char* text : {R"({"fontSymbolMap": {"symbolMap": []}})", R"({"other": 1})", "[1, 2]",
                             R"({"fontSymbolMap": {"symbolMap": [{"name": "sharp"}]}})"}) {
        const auto loaded = FontSymbolMap::LoadText(text, "map.json");
        ASSERT_TRUE(loaded) << text;
        EXPECT_EQ(*loaded, 0u) << text;
        EXPECT_EQ(FontSymbolMap::Current(), qs::BuiltinSymbolMap()) << text;
    }
    // Only a damaged file is an error; one without signs is no news.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(FontSymbolMapTest, DamagedOrMissingFileIsReportedAndKeepsTheMap)
{
    qs::test::TempFolder folder;
    const auto damaged = folder / "damaged.json";
    // The sharp entry is complete but the array and both outer objects stay open, so a parse that
    // stops halfway must not apply what it has read.
    qs::test::WriteFileBytes(damaged, R"({"fontSymbolMap": {"symbolMap": [{"name": "sharp", "index": 1})");
    qs::test::LogCapture log;

    const auto result = FontSymbolMap::LoadFile(damaged);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().text.find(damaged.string()), std::string::npos);
    const auto records = log.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, "error loading file \"" + damaged.string() + "\"");
    EXPECT_EQ(records[0].severity, logger::error);
    EXPECT_NE(records[1].message.find("parse error"), std::string::npos);

    // Hostile nesting is parsed and freed without exhausting the stack.
    const std::string deep =
        R"({"fontSymbolMap": {"symbolMap": )" + std::string(200000, '[') + std::string(200000, ']') + "}}";
    EXPECT_EQ(FontSymbolMap::LoadText(deep, "deep.json"), 0u);

    EXPECT_FALSE(FontSymbolMap::LoadFile(folder / "missing.json"));
    // A folder exists as a path but holds no text to read, so it must fail as a missing file does.
    EXPECT_FALSE(FontSymbolMap::LoadFile(folder.Path()));
    EXPECT_EQ(FontSymbolMap::Current(), qs::BuiltinSymbolMap());
}

TEST_F(FontSymbolMapTest, ShippedMapFileAgreesWithTheBuiltInTable)
{
    const char* buildDir = std::getenv("QS_TEST_BUILD_DIR");
    // Checked first because building a path from a null pointer is undefined; the runner has to
    // set the variable.
    ASSERT_NE(buildDir, nullptr);
    const auto loaded = FontSymbolMap::LoadFile(std::filesystem::path(buildDir) / "support/ru3symbols_fontmap.json");
    ASSERT_TRUE(loaded) << loaded.error().text;
    EXPECT_EQ(FontSymbolMap::Current(), qs::BuiltinSymbolMap());
}

} // namespace
