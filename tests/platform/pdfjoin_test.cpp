/*
 * Checks JoinPdfParts against small PDFs built in memory. QtShapedPdf writes a part, and PageTexts
 * reads a result the way a viewer does, from startxref through the table, trailer, catalogue and
 * page tree to the content streams, so a wrong offset or reference in the joined file shows up as
 * wrong text. Each part pairs a file with the positions its pages take in the joined document. The
 * last test feeds in damaged files and bad page indexes and expects an error text for each.
 */
#include "platform/pdfjoin.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

// A PDF in the shape Qt's engine writes: information, catalogue, page tree
// last, each page with a content stream whose length is an object of its
// own, and one subset font that every page uses.
std::string QtShapedPdf(const std::vector<std::string>& pageTexts, const std::string& subsetTag)
{
    std::string out = "%PDF-1.4\n%\xc3\xa2\xc3\xa3\n";
    std::map<int, std::size_t> offsets;
    const auto object = [&](int number, const std::string& body) {
        // The offset must be taken before the object is appended. Keying it by number lets objects
        // be written out of numeric order, as 3 is, while the table still lists them in order.
        offsets[number] = out.size();
        out += fmt::format("{} 0 obj\n{}endobj\n", number, body);
    };
    object(1, "<<\n/Title (A (nested) title 5 0 R)\n/Producer (test)\n>>\n");
    object(2, "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n");
    object(4, fmt::format("<< /Type /FontDescriptor\n/FontName /{}+Music\n>>\n", subsetTag));
    object(5, "<< /Type /Font\n/Subtype /Type0\n/BaseFont /Music\n/FontDescriptor 4 0 R\n>>\n");
    std::vector<int> kids;
    // Objects 1 to 5 are fixed, and each page then takes three numbers: two pages get 6, 7, 8 and
    // 9, 10, 11, which leaves next at 12.
    int next = 6;
    for (const std::string& text : pageTexts) {
        const int page = next++;
        const int contents = next++;
        const int length = next++;
        kids.push_back(page);
        object(page, fmt::format("<<\n/Type /Page\n/Parent 3 0 R\n/Contents {} 0 R\n/Resources << /Font << /F5 5 0 R "
                                 ">> >>\n/MediaBox [0 0 595 842]\n>>\n",
                                 contents));
        // Stream data that looks like references must stay as it is.
        const std::string data = fmt::format("BT /F5 12 Tf ({}) Tj ET 7 0 R\n", text);
        // The data ends in a newline that the length counts, so for the text "a" the length object
        // holds 29.
        object(contents, fmt::format("<<\n/Length {} 0 R\n>>\nstream\n{}endstream\n", length, data));
        object(length, fmt::format("{}\n", data.size()));
    }
    std::string kidList;
    for (const int kid : kids) kidList += fmt::format("{} 0 R\n", kid);
    // The page tree can only be written here, once the numbers of its pages are known.
    object(3, fmt::format("<<\n/Type /Pages\n/Kids \n[\n{}]\n/Count {}\n>>\n", kidList, kids.size()));
    const std::size_t xref = out.size();
    out += fmt::format("xref\n0 {}\n0000000000 65535 f \n", next);
    // A table entry is exactly 20 bytes, the space before the newline included; ObjectText relies
    // on that. A number that was never written makes at() throw.
    for (int number = 1; number < next; ++number) out += fmt::format("{:010} 00000 n \n", offsets.at(number));
    out += fmt::format("trailer\n<<\n/Size {}\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n{}\n%%EOF\n", next, xref);
    return out;
}

// The text of object `number`, found through the file's own table.
std::string ObjectText(const std::string& pdf, int number)
{
    // Skips the nine letters of the keyword and its newline.
    const std::size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 10));
    // The two searches step over the "xref" line and the line with the range, reaching entry 0.
    // This holds only for a table with a single section that starts at object 0.
    const std::size_t entry = pdf.find('\n', pdf.find('\n', xref) + 1) + 1 + static_cast<std::size_t>(number) * 20;
    const std::size_t offset = std::stoul(pdf.substr(entry, 10));
    return pdf.substr(offset, pdf.find("endobj", offset) - offset);
}

// Skips one separator after the key and lets stoi stop at the next blank: "/Contents 7 0 R" gives
// 7. The key must be present.
int ReferenceAfter(const std::string& text, const std::string& key)
{
    return std::stoi(text.substr(text.find(key) + key.size() + 1));
}

// What each page of the file shows, in page order.
std::vector<std::string> PageTexts(const std::string& pdf)
{
    const std::string catalog = ObjectText(pdf, ReferenceAfter(pdf.substr(pdf.rfind("trailer")), "/Root"));
    const std::string tree = ObjectText(pdf, ReferenceAfter(catalog, "/Pages"));
    std::vector<std::string> texts;
    std::size_t at = tree.find('[') + 1;
    // A reference counts only when it comes before the closing bracket; after the last one find
    // gives npos, which ends the loop. The tree must be flat, with the pages directly in its list.
    while (tree.find(" 0 R", at) < tree.find(']')) {
        const int page = std::stoi(tree.substr(at));
        const std::string contents = ObjectText(pdf, ReferenceAfter(ObjectText(pdf, page), "/Contents"));
        const std::size_t open = contents.find('(');
        // Ends at the first closing parenthesis, so page texts must not contain any.
        texts.push_back(contents.substr(open + 1, contents.find(')') - open - 1));
        at = tree.find(" 0 R", at) + 4;
    }
    return texts;
}

TEST(PdfJoin, PutsThePagesOfEveryPartInDocumentOrderInAFileThatReadsBackWhole)
{
    // The indexes interleave the parts: the first fills places 0, 2 and 4, the second 1 and 3.
    const std::vector<PdfPart> parts{{QtShapedPdf({"one", "three", "five"}, "QHHEAA"), {0, 2, 4}},
                                     {QtShapedPdf({"two", "four"}, "QHHEAA"), {1, 3}}};
    const auto joined = JoinPdfParts(parts);
    ASSERT_TRUE(joined.has_value()) << joined.error();
    EXPECT_EQ(PageTexts(*joined), (std::vector<std::string>{"one", "two", "three", "four", "five"}));
    EXPECT_NE(joined->find("/Count 5"), std::string::npos);

    // The joined file is in the same shape again: its table and tree hold up.
    const std::vector<PdfPart> again{{*joined, {0, 1, 2, 3, 4}}};
    const auto rejoined = JoinPdfParts(again);
    ASSERT_TRUE(rejoined.has_value()) << rejoined.error();
    EXPECT_EQ(PageTexts(*rejoined), PageTexts(*joined));
}

TEST(PdfJoin, KeepsStreamsStringsAndTheFirstPartsInformationAsTheyStand)
{
    // The first part goes on the second page, so the test tells part order, which decides the
    // information kept, from page order.
    const std::vector<PdfPart> parts{{QtShapedPdf({"a"}, "AAAAAA"), {1}}, {QtShapedPdf({"b"}, "AAAAAA"), {0}}};
    const auto joined = JoinPdfParts(parts);
    ASSERT_TRUE(joined.has_value()) << joined.error();
    EXPECT_EQ(PageTexts(*joined), (std::vector<std::string>{"b", "a"}));
    EXPECT_NE(joined->find("BT /F5 12 Tf (a) Tj ET 7 0 R\n"), std::string::npos);
    // The "5 0 R" lies within the string only if nested parentheses are counted; stopping at the
    // first closing one would take it for a reference.
    EXPECT_NE(joined->find("/Title (A (nested) title 5 0 R)"), std::string::npos);
    EXPECT_EQ(joined->find("/Title", joined->find("/Title") + 1), std::string::npos);
}

TEST(PdfJoin, GivesEachPartsFontSubsetsTheirOwnName)
{
    // Two parts may tag different subsets of a font alike; a reader that
    // goes by the name would take one part's glyphs for the other's.
    const std::vector<PdfPart> parts{{QtShapedPdf({"a"}, "QHHEAA"), {0}}, {QtShapedPdf({"b"}, "QHHEAA"), {1}}};
    const auto joined = JoinPdfParts(parts);
    ASSERT_TRUE(joined.has_value()) << joined.error();
    std::vector<std::string> names;
    for (std::size_t at = joined->find("/FontName /"); at != std::string::npos;
         at = joined->find("/FontName /", at + 1)) {
        // The search key is 11 characters long; the next seven are the six-letter tag and its plus
        // sign.
        names.push_back(joined->substr(at + 11, 7));
    }
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    EXPECT_EQ(names[0].back(), '+');
}

TEST(PdfJoin, RefusesPartsItCannotJoinWithAReason)
{
    const std::string good = QtShapedPdf({"a", "b"}, "QHHEAA");
    std::string shifted = good;
    // Everything from object 2 on moves by one byte, while the table and startxref keep the old
    // offsets.
    shifted.insert(shifted.find("2 0 obj"), "\n");
    std::string dangling = good;
    // Both texts are 15 characters long, so the offsets stay right and the reference is the only
    // damage. Entry 0 heads the free list and is never an object.
    dangling.replace(dangling.find("/Contents 7 0 R"), 15, "/Contents 0 0 R");
    std::string cut = good.substr(0, good.size() / 2);
    struct Case {
        const char* what;
        std::vector<PdfPart> parts;
    };
    const std::vector<Case> cases{
        {"nothing", {}},
        {"not a PDF", {{"GIF89a", {0}}}},
        {"cut short", {{cut, {0, 1}}}},
        {"objects not where the table says", {{shifted, {0, 1}}}},
        {"a reference to a missing object", {{dangling, {0, 1}}}},
        {"fewer page indexes than pages", {{good, {0}}}},
        {"a page given twice", {{good, {0, 0}}}},
        {"a page past the end", {{good, {0, 2}}}},
    };
    for (const Case& c : cases) {
        const auto joined = JoinPdfParts(c.parts);
        // This has to be an ASSERT, since error() may only be read when there is no value.
        ASSERT_FALSE(joined.has_value()) << c.what;
        EXPECT_FALSE(joined.error().empty()) << c.what;
    }
}

} // namespace
} // namespace platform
