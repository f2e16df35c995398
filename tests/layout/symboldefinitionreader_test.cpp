/*
 * Feeds JSON text to the symbol reader and checks which elements become symbol definitions, how
 * their values are converted and where errors go. A helper runs each text through a reader and
 * returns the symbols with the error messages. The last test merges two such lists, which ties the
 * reader's order and duplicates to the merge.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "qscore/layout/symboldefinitionreader.h"
#include "testsupport/logcapture.h"

namespace {

struct ReadResult {
    qs::SymbolDefinitions symbols;
    std::vector<std::string> errors;
};

ReadResult Read(const std::string& text)
{
    std::istringstream in(text);
    ReadResult result;
    // The handler writes into result by reference, so result has to be declared before the reader.
    const qs::SymbolDefinitionReader reader(in, [&](const std::string& m) { result.errors.push_back(m); });
    result.symbols = reader.GetSymbols();
    return result;
}

std::vector<std::string> Names(const qs::SymbolDefinitions& symbols)
{
    std::vector<std::string> names;
    // Joins name and text, so one comparison covers the order, the duplicates and the decoded
    // string.
    for (const auto& s : symbols) names.push_back(s->name + ":" + s->string);
    return names;
}

TEST(SymbolDefinitionReader, ReadsCompleteElementsInFileOrder)
{
    // Two elements are dropped without an error: noY, which lacks a field, and the bare 7. Fields
    // of the wrong type do not drop an element, and a repeated name is kept.
    const auto result = Read(R"({"quillstaveSymbolMap": [
        {"name": "segno", "font": "DejaVu Sans", "pointSize": 12.9, "string": "\u00a7x", "xOffset": -3.7, "yOffset": 4},
        {"name": "code", "font": "F", "pointSize": 10, "string": 65, "xOffset": 0, "yOffset": 0},
        {"name": "wide", "font": "F", "pointSize": 10, "string": 131137, "xOffset": 0, "yOffset": 0},
        {"name": "surrogate", "font": "F", "pointSize": 10, "string": 55296, "xOffset": 0, "yOffset": 0},
        {"name": "empty", "font": "F", "pointSize": 10, "string": "", "xOffset": 0, "yOffset": 0},
        {"name": "wrongtypes", "font": 3, "pointSize": "big", "string": [], "xOffset": null, "yOffset": {}},
        {"name": "noY", "font": "F", "pointSize": 10, "string": "a", "xOffset": 0},
        {"name": "code", "font": "G", "pointSize": 8, "string": "again", "xOffset": 1, "yOffset": 1},
        7
    ]})");
    EXPECT_TRUE(result.errors.empty());
    // 131137 keeps its low 16 bits (0x0041); a lone surrogate is no character.
    EXPECT_EQ(Names(result.symbols), (std::vector<std::string>{"segno:\u00a7x", "code:A", "wide:A", "surrogate:\uFFFD",
                                                               "empty:", "wrongtypes:", "code:again"}));
    const auto& segno = *result.symbols.front();
    EXPECT_EQ(segno.font, "DejaVu Sans");
    // Fractions are cut towards zero: 12.9 gives 12 and -3.7 gives -3, where rounding down would
    // give -4.
    EXPECT_EQ(segno.pointSize, 12);
    EXPECT_EQ(segno.xOffset, -3);
    EXPECT_EQ(segno.yOffset, 4);
    // Index 5 counts kept elements. A field of the wrong type reads as empty text or 0.
    const auto& wrong = *result.symbols[5];
    EXPECT_EQ(wrong.font, "");
    EXPECT_EQ(wrong.pointSize, 0);
}

TEST(SymbolDefinitionReader, NoListOrBadJson)
{
    EXPECT_TRUE(Read(R"({"symbols": []})").symbols.empty());
    EXPECT_TRUE(Read(R"({"symbols": []})").errors.empty());
    // The right key with an object in place of a list counts as no list.
    EXPECT_TRUE(Read(R"({"quillstaveSymbolMap": {"name": "x"}})").symbols.empty());

    const auto bad = Read(R"({"quillstaveSymbolMap": [)");
    EXPECT_TRUE(bad.symbols.empty());
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors.front().find("parse error"), std::string::npos);

    // Without a handler the message is logged rather than thrown.
    qs::test::LogCapture log;
    // The capture above must exist before the reader does, or the message would be missed.
    std::istringstream in("not json");
    const qs::SymbolDefinitionReader reader(in, nullptr);
    EXPECT_TRUE(reader.GetSymbols().empty());
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records().front().severity, logger::error);
}

TEST(MergeSymbolDefinitions, UserDefinitionReplacesTheFirstOfItsNameOrIsAdded)
{
    auto support = Read(R"({"quillstaveSymbolMap": [
        {"name": "a", "font": "F", "pointSize": 1, "string": "1", "xOffset": 0, "yOffset": 0},
        {"name": "b", "font": "F", "pointSize": 1, "string": "2", "xOffset": 0, "yOffset": 0},
        {"name": "a", "font": "F", "pointSize": 1, "string": "3", "xOffset": 0, "yOffset": 0}]})")
                       .symbols;
    const auto user = Read(R"({"quillstaveSymbolMap": [
        {"name": "a", "font": "F", "pointSize": 1, "string": "user", "xOffset": 0, "yOffset": 0},
        {"name": "B", "font": "F", "pointSize": 1, "string": "new", "xOffset": 0, "yOffset": 0}]})")
                          .symbols;
    // Changes the first list in place. The user's a takes the first a's position and leaves the
    // second one alone; B differs from b by case, so it is appended.
    qs::MergeSymbolDefinitions(support, user);
    EXPECT_EQ(Names(support), (std::vector<std::string>{"a:user", "b:2", "a:3", "B:new"}));
}

} // namespace
