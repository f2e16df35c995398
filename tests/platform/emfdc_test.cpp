#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

#include "platform/emfdc.h"
#include "testsupport/fixedpitchtextmeasure.h"

namespace platform {
namespace {

using P = geom::Point<int>;
using R = geom::Rect<int>;

enum : std::uint32_t {
    kHeader = 1,
    kPolyline = 4,
    kEof = 14,
    kSetMapMode = 17,
    kMoveTo = 27,
    kSelectObject = 37,
    kExtCreatePen = 95,
    kDeleteObject = 40,
    kRectangle = 43,
    kLineTo = 54,
    kExtSelectClipRgn = 75,
    kExtCreateFont = 82,
    kExtTextOutW = 84,
    kPolygon16 = 86,
    kPolyline16 = 87,
};

struct EmfRecord {
    std::uint32_t type{};
    std::vector<std::uint8_t> data; // the whole record
    std::uint32_t U32(std::size_t offset) const
    {
        std::uint32_t v = 0;
        std::memcpy(&v, data.data() + offset, 4);
        return v;
    }
    std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
    std::int16_t I16(std::size_t offset) const
    {
        std::int16_t v = 0;
        std::memcpy(&v, data.data() + offset, 2);
        return v;
    }
};

// Splits a metafile into records, checking the framing a player relies on.
std::vector<EmfRecord> Parse(const std::vector<std::uint8_t>& bytes)
{
    std::vector<EmfRecord> records;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        EmfRecord record;
        std::memcpy(&record.type, bytes.data() + at, 4);
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        EXPECT_EQ(size % 4, 0u);
        EXPECT_GE(size, 8u);
        EXPECT_LE(at + size, bytes.size());
        if (size < 8 || at + size > bytes.size()) break;
        record.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        records.push_back(std::move(record));
        at += size;
    }
    EXPECT_EQ(at, bytes.size());
    return records;
}

std::vector<std::uint32_t> Types(const std::vector<EmfRecord>& records)
{
    std::vector<std::uint32_t> types;
    for (const auto& r : records) types.push_back(r.type);
    return types;
}

const EmfRecord* Find(const std::vector<EmfRecord>& records, std::uint32_t type)
{
    for (const auto& r : records)
        if (r.type == type) return &r;
    return nullptr;
}

class EmfDcTest : public ::testing::Test {
protected:
    // An A4 page, its frame in hundredths of a millimetre, drawn at two device units to a logical one.
    EmfDcTest() : dc(measure, {21000, 29700})
    {
        dc.SetMapMode(MapMode::Anisotropic);
        dc.SetWindowExt({10500, 14850});
        dc.SetViewportExt({21000, 29700});
    }

    qs::test::FixedPitchTextMeasure measure;
    EmfDc dc;
};

TEST_F(EmfDcTest, HeaderCountsAndBoundsDescribeTheWholeFile)
{
    dc.SelectBrush(Brush::Black());
    dc.Rectangle(R(1000, 2000, 3000, 2500));
    const auto bytes = dc.Finish();
    const auto records = Parse(bytes);
    ASSERT_GE(records.size(), 3u);
    const auto& header = records.front();
    EXPECT_EQ(header.type, kHeader);
    EXPECT_EQ(header.U32(4), 108u);
    EXPECT_EQ(header.U32(40), 0x464D4520u);
    EXPECT_EQ(header.U32(48), bytes.size());
    EXPECT_EQ(header.U32(52), records.size());
    EXPECT_EQ(records.back().type, kEof);
    EXPECT_EQ(records.back().U32(16), 20u);
    // Bounds in device units (hundredths of a millimetre) hold the rectangle.
    EXPECT_LE(header.I32(8), 2000);
    EXPECT_LE(header.I32(12), 4000);
    EXPECT_GE(header.I32(16), 6000);
    EXPECT_GE(header.I32(20), 5000);
    EXPECT_EQ(header.I32(16), 10499) << "the whole frame, paper included, in fiftieths of a millimetre";
    EXPECT_EQ(header.I32(20), 14849);
    EXPECT_EQ(header.I32(32), 20999); // frame
    EXPECT_EQ(dc.Finish(), bytes) << "finishing twice changes nothing";
    EXPECT_FALSE(dc.LineTo({1, 1}));
}

TEST_F(EmfDcTest, StateIsWrittenOnlyWhenADrawingNeedsIt)
{
    const int level = dc.SaveDc();
    dc.SelectPen({PenStyle::Solid, 10, qs::Colour{0x0000FF}});
    dc.SetTextColour(qs::Colour{0x00FF00});
    dc.RestoreDc(level);
    EXPECT_EQ(Types(Parse(EmfDc(measure, {100, 100}).Finish())), (std::vector<std::uint32_t>{kHeader, kEof}));

    const Pen red{PenStyle::Solid, 10, qs::Colour{0x0000FF}};
    dc.SelectPen(red);
    dc.MoveTo({0, 0});
    dc.LineTo({100, 0});
    dc.LineTo({100, 100}); // same pen, continuing line: no state, no move
    dc.SelectPen(Pen::Black());
    dc.LineTo({0, 100});
    const auto records = Parse(dc.Finish());
    const auto types = Types(records);
    const std::vector<std::uint32_t> drawing(types.begin() + 6, types.end() - 1);
    EXPECT_EQ(std::vector<std::uint32_t>(types.begin(), types.begin() + 2),
              (std::vector<std::uint32_t>{kHeader, kSetMapMode}));
    EXPECT_EQ(drawing,
              (std::vector<std::uint32_t>{kExtSelectClipRgn, kExtCreatePen, kSelectObject, 20 /* raster op */, kMoveTo,
                                          kLineTo, kLineTo, kExtCreatePen, kSelectObject, kDeleteObject, kLineTo}));
    const auto* pen = Find(records, kExtCreatePen);
    EXPECT_EQ(pen->U32(28), 0x10000u);  // geometric, solid
    EXPECT_EQ(pen->I32(32), 10);        // width
    EXPECT_EQ(pen->U32(40), 0x0000FFu); // red
    const auto* line = Find(records, kLineTo);
    EXPECT_EQ(line->I32(8), 100);
}

TEST_F(EmfDcTest, PointsBeyondSixteenBitsUseTheWideRecord)
{
    const std::vector<P> small{{0, 0}, {14850, 10500}};
    const std::vector<P> large{{0, 0}, {40000, 10}};
    dc.Polyline(small);
    dc.Polyline(large);
    const auto records = Parse(dc.Finish());
    const auto* narrow = Find(records, kPolyline16);
    const auto* wide = Find(records, kPolyline);
    ASSERT_TRUE(narrow && wide);
    EXPECT_EQ(narrow->U32(24), 2u);
    EXPECT_EQ(wide->I32(36), 40000);
}

TEST_F(EmfDcTest, TextIsWrittenAsUtf16WithAnAdvancePerUnit)
{
    qs::LogFont font;
    font.SetFaceName("QSW Symbols");
    font.height = -200;
    dc.SelectFont(font);
    dc.SetTextAlign(textalign::Baseline | textalign::UpdateCp);
    dc.MoveTo({500, 700});
    dc.TextOut({0, 0}, "Cl\xC3\xA9\xF0\x9D\x84\x9E"); // "Clé" and a G clef beyond the 16-bit range
    EXPECT_EQ(dc.GetCurrentPosition(), P(500 + 4 * 100, 700));
    const auto records = Parse(dc.Finish());

    const auto* created = Find(records, kExtCreateFont);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->data.size(), 8u + 4u + 320u);
    EXPECT_EQ(created->I32(12), -200);
    EXPECT_EQ(created->data[12 + 28], 'Q');

    const auto* text = Find(records, kExtTextOutW);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->I32(36), 500); // the reference point: the current position
    EXPECT_EQ(text->I32(40), 700);
    ASSERT_EQ(text->U32(44), 5u); // C, l, é and a surrogate pair
    const std::size_t chars = text->U32(48);
    EXPECT_EQ(text->data[chars + 4], 0xE9);
    EXPECT_EQ(text->data[chars + 6], 0x34); // high surrogate D834
    EXPECT_EQ(text->data[chars + 7], 0xD8);
    const std::size_t dx = text->U32(72);
    std::vector<std::uint32_t> advances;
    for (int i = 0; i < 5; ++i) advances.push_back(text->U32(dx + 4 * static_cast<std::size_t>(i)));
    EXPECT_EQ(advances, (std::vector<std::uint32_t>{100, 100, 100, 100, 0}));
}

// A reader lays text out in the face the metafile names, so it names the face
// the text was measured with: the free face standing in for a system one, and
// the screen's face where the record gives none.
TEST_F(EmfDcTest, AFontNamesTheFaceItsTextWasMeasuredWith)
{
    struct Case {
        const char* face;
        std::u16string written;
    };
    for (const auto& [face, written] :
         {Case{"", u"DejaVu Sans"}, Case{"Arial", u"Liberation Sans"}, Case{"QSW Symbols", u"QSW Symbols"}}) {
        SCOPED_TRACE(face);
        EmfDc page(measure, {21000, 29700});
        qs::LogFont font;
        font.SetFaceName(face);
        font.height = -120;
        page.SelectFont(font);
        page.TextOut({0, 0}, "1");
        const auto records = Parse(page.Finish());
        const auto* created = Find(records, kExtCreateFont);
        ASSERT_TRUE(created);
        std::u16string named;
        for (std::size_t at = 12 + 28; at + 1 < created->data.size(); at += 2) {
            const auto unit = static_cast<char16_t>(created->data[at] | (created->data[at + 1] << 8));
            if (unit == 0) break;
            named.push_back(unit);
        }
        EXPECT_TRUE(named == written);
    }
}

// The screen draws a pen of no width one pixel wide at any zoom; a reader
// would draw a hairline, so the pen goes as wide as a pixel of a 96 dots an
// inch screen: 13 page units on a page drawn at its paper size.
TEST_F(EmfDcTest, APenOfNoWidthIsWrittenAsWideAsAScreenPixel)
{
    EmfDc page(measure, {21000, 29700});
    page.SetMapMode(MapMode::Anisotropic);
    page.SetWindowExt({10500, 14850});
    page.SetViewportExt(page.GetDeviceSize());
    page.SelectPen(Pen::Black());
    page.MoveTo({0, 0});
    page.LineTo({100, 0});
    page.SelectPen({PenStyle::Dot, 4, qs::Colour{}});
    page.LineTo({100, 100});
    const auto records = Parse(page.Finish());
    std::vector<std::pair<std::uint32_t, std::int32_t>> pens;
    for (const auto& r : records)
        if (r.type == kExtCreatePen) pens.emplace_back(r.U32(28), r.I32(32));
    // Geometric pens, whose width every reader takes in logical units; the
    // pixel-wide line has flat ends, as on the screen.
    EXPECT_EQ(pens, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{0x10200, 13}, {0x10002, 4}}));
}

TEST_F(EmfDcTest, ClipIsWrittenInDeviceUnits)
{
    dc.SelectClipRect(R(100, 100, 200, 300));
    dc.Rectangle(R(0, 0, 1000, 1000));
    dc.SelectClipRect(std::nullopt);
    dc.Rectangle(R(0, 0, 1000, 1000));
    const auto records = Parse(dc.Finish());
    std::vector<const EmfRecord*> clips;
    for (const auto& r : records)
        if (r.type == kExtSelectClipRgn) clips.push_back(&r);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->I32(48), 200); // region rectangle: left, top, right, bottom
    EXPECT_EQ(clips[0]->I32(52), 200);
    EXPECT_EQ(clips[0]->I32(56), 400);
    EXPECT_EQ(clips[0]->I32(60), 600);
    EXPECT_EQ(clips[1]->U32(8), 0u) << "no region: clipping off";
}

} // namespace
} // namespace platform
