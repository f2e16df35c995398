#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/glyphruncache.h"
#include "platform/qt/imagedc.h"
#include "platform/qt/printerdc.h"
#include "platform/qt/qttextmeasure.h"
#include "platform_qt/shownimage.h"
#include "testsupport/tempfolder.h"

namespace platform::qt {
namespace {

using qs::test::DarkPixels;

using P = geom::Point<int>;
using R = geom::Rect<int>;

QImage WhiteImage(int width = 200, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool IsWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Fiftieths of a millimetre, as the page is drawn: 1270 to the inch.
void MapPageUnits(Dc& dc)
{
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({1270, 1270});
    dc.SetViewportExt({dc.GetResolution().cx, dc.GetResolution().cy});
}

qs::LogFont Face(const char* name, int height)
{
    qs::LogFont font;
    font.SetFaceName(name);
    font.height = height;
    return font;
}

// One page drawn by `draw` into a PDF at the printer's high resolution,
// mapped in page units.
template <class Draw>
void PrintPdf(const std::filesystem::path& file, Draw&& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
    PrinterDc dc(printer);
    EXPECT_TRUE(dc.IsValid());
    MapPageUnits(dc);
    draw(dc);
}

// The drawing operators of such a page, unpacked.
template <class Draw>
std::string PdfPageContents(const std::filesystem::path& file, Draw&& draw)
{
    PrintPdf(file, draw);
    std::ifstream in(file, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch contents;
    if (!std::regex_search(pdf, contents, std::regex("/Contents ([0-9]+) 0 R"))) return {};
    const std::size_t object = pdf.find("\n" + contents[1].str() + " 0 obj\n");
    const std::size_t start = pdf.find("stream\n", object) + 7;
    const std::size_t end = pdf.find("endstream", start);
    if (object == std::string::npos || end == std::string::npos) return {};
    // Four bytes of the size the data unpacks to: none given, the buffer grows.
    QByteArray packed(4, '\0');
    packed.append(pdf.data() + start, static_cast<qsizetype>(end - start));
    return qUncompress(packed).toStdString();
}

// The lines of the page contents that end in one of the operators.
std::vector<std::string> Operations(const std::string& contents, const std::vector<std::string>& operators)
{
    std::vector<std::string> found;
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        for (const auto& op : operators) {
            if (line.size() > op.size() && line.ends_with(" " + op)) found.push_back(line);
        }
    }
    return found;
}

TEST(ImageDc, NotXorDrawingTwiceGivesBackThePicture)
{
    QImage image = WhiteImage();
    {
        ImageDc dc(image);
        dc.SelectBrush(Brush::Solid(qs::Colour::FromRgb(200, 30, 30)));
        dc.Ellipse(R(20, 20, 120, 90)); // something under the drag image
    }
    const QImage before = image.copy();
    ImageDc dc(image);
    MapPageUnits(dc);
    dc.SetRop2(Rop2::NotXorPen);
    dc.SelectBrush(Brush::Null());
    dc.SelectPen({PenStyle::Dot, 0, qs::Colour::FromRgb(12, 26, 80)});
    const std::vector<P> lines{{100, 100}, {1500, 900}, {300, 2000}};
    auto draw = [&] {
        dc.Rectangle(R(50, 50, 1200, 1100));
        dc.Polyline(lines);
        dc.MoveTo({0, 1300});
        dc.LineTo({2500, 1300});
    };
    draw();
    EXPECT_NE(image, before);
    draw();
    EXPECT_EQ(image, before);
}

TEST(ImageDc, ShapesLandWhereTheMappingPutsThem)
{
    QImage image = WhiteImage();
    ImageDc dc(image);
    MapPageUnits(dc);
    dc.SetViewportOrg({10, 20});
    dc.SelectPen(Pen::Null());
    dc.SelectBrush(Brush::Black());
    dc.Rectangle(R(0, 0, 635, 1270)); // half an inch by one inch: 48 by 96 pixels at (10, 20)
    EXPECT_FALSE(IsWhite(image, 12, 22));
    EXPECT_FALSE(IsWhite(image, 55, 113));
    EXPECT_TRUE(IsWhite(image, 62, 60));
    EXPECT_TRUE(IsWhite(image, 30, 120));
    EXPECT_TRUE(IsWhite(image, 8, 60));
}

TEST(ImageDc, DrawsNothingOutsideTheClip)
{
    QImage image = WhiteImage();
    ImageDc dc(image);
    dc.SelectClipRect(R(50, 50, 100, 100));
    dc.SelectBrush(Brush::Black());
    dc.Rectangle(R(0, 0, 200, 200));
    dc.FillRect(R(0, 0, 200, 200), Brush::Black());
    EXPECT_FALSE(IsWhite(image, 75, 75));
    EXPECT_TRUE(IsWhite(image, 40, 75));
    EXPECT_TRUE(IsWhite(image, 120, 120));
}

TEST(ImageDc, TextStaysUprightAndHangsBelowItsTopWhenTheYAxisRunsUp)
{
    QImage image = WhiteImage(300, 200);
    ImageDc dc(image);
    dc.SetMapMode(MapMode::LoMetric); // y runs upwards: device y = -logical y * 96 / 254
    dc.SetViewportOrg({0, 100});
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(Face("Liberation Sans", -100)); // 10 mm high letters
    dc.SetTextAlign(textalign::Top | textalign::Left);
    dc.TextOut({50, 0}, "HHHH");
    EXPECT_GT(DarkPixels(image, QRect(15, 100, 120, 40)), 100) << "the letters hang below the reference point";
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 300, 98)), 0);
}

// A text is shaped once for each font, size and resolution, and drawn from
// the shaped glyphs after that, on the same pixels.
TEST(ImageDc, TextIsShapedOnceForEachFontSizeAndResolution)
{
    GlyphRunCache& cache = GlyphRunCache::Shared();
    cache.Clear();
    const auto draw = [](int height, int dotsPerMetre) {
        QImage image = WhiteImage(300, 200);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        ImageDc dc(image);
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont(Face("Liberation Sans", height));
        dc.SetTextAlign(textalign::Baseline | textalign::Left);
        dc.TextOut({20, 120}, "Hg");
        return image;
    };
    struct Case {
        int height;
        int dotsPerMetre;
        std::size_t shaped; // texts in the cache after drawing
    };
    QImage first;
    for (const Case& c : {Case{-40, 3780, 1}, Case{-40, 3780, 1}, Case{-60, 3780, 2}, Case{-40, 11811, 3}}) {
        const QImage image = draw(c.height, c.dotsPerMetre);
        EXPECT_EQ(cache.Size(), c.shaped) << c.height << " " << c.dotsPerMetre;
        EXPECT_GT(DarkPixels(image, QRect(0, 0, 300, 200)), 50);
        if (first.isNull()) {
            first = image;
        } else if (c.shaped == 1) {
            EXPECT_EQ(image, first) << "drawn again from the shaped glyphs";
        }
    }
    // The glyphs sit on the baseline as drawText puts them: "H" above, "g" below.
    EXPECT_GT(DarkPixels(first, QRect(0, 80, 300, 40)), 20);
    EXPECT_GT(DarkPixels(first, QRect(0, 121, 300, 15)), 5);
    EXPECT_EQ(DarkPixels(first, QRect(0, 0, 300, 60)), 0);
}

// One device context going back and forth between fonts and texts draws
// each as a fresh one would: what it keeps of the texts it drew is kept by
// font, and the mapping it works out is worked out again when it changes.
TEST(ImageDc, TextsInTurnsOfFontsAndMappingsDrawAsOnFreshDevices)
{
    struct Step {
        const char* face;
        int height;
        const char* text;
        int scale; // viewport extent over a window extent of 100
    };
    const std::vector<Step> steps{{"Liberation Sans", -30, "Hg", 100},  {"Liberation Serif", -30, "Hg", 100},
                                  {"Liberation Sans", -50, "Hg", 100},  {"Liberation Sans", -30, "ab", 100},
                                  {"Liberation Serif", -30, "ab", 150}, {"Liberation Sans", -30, "Hg", 100}};
    const auto draw = [](Dc& dc, const Step& step, int y) {
        dc.SetMapMode(MapMode::Anisotropic);
        dc.SetWindowExt({100, 100});
        dc.SetViewportExt({step.scale, step.scale});
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont(Face(step.face, step.height));
        dc.SetTextAlign(textalign::Baseline | textalign::Left);
        dc.TextOut({10, y}, step.text);
    };
    QImage together = WhiteImage(300, 500);
    {
        ImageDc dc(together);
        for (std::size_t i = 0; i < steps.size(); ++i) draw(dc, steps[i], 40 + 50 * static_cast<int>(i));
    }
    QImage apart = WhiteImage(300, 500);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ImageDc dc(apart);
        draw(dc, steps[i], 40 + 50 * static_cast<int>(i));
    }
    EXPECT_GT(DarkPixels(together, QRect(0, 0, 300, 500)), 200);
    EXPECT_EQ(together, apart);
}

TEST(ImageDc, CellAndCharacterHeightsFollowTheSignOfTheFontHeight)
{
    QImage image = WhiteImage();
    ImageDc dc(image);
    dc.SelectFont(Face("Liberation Serif", 400));
    const auto cell = dc.GetTextMetrics();
    EXPECT_NEAR(cell.height, 400, 2);
    dc.SelectFont(Face("Liberation Serif", -400));
    const auto character = dc.GetTextMetrics();
    EXPECT_GT(character.height, 400);
    EXPECT_NEAR(character.height - character.internalLeading, 400, 2);
}

TEST(ImageDc, KnowsTheDeviceAreaItDrewOn)
{
    QImage image = WhiteImage();
    ImageDc dc(image);
    EXPECT_FALSE(dc.GetDrawnBounds());
    MapPageUnits(dc);
    dc.SetViewportOrg({10, 10});
    dc.SelectPen(Pen::Null());
    dc.SelectBrush(Brush::Black());
    dc.Rectangle(R(0, 0, 1270, 635)); // 96 by 48 pixels at (10, 10)
    dc.SelectClipRect(R(0, 0, 2540, 1270));
    dc.Ellipse(R(0, 0, 5000, 5000)); // clipped to (10, 10)-(202, 106), the image ends at 200
    const auto drawn = dc.GetDrawnBounds();
    ASSERT_TRUE(drawn);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!IsWhite(image, x, y)) {
                ASSERT_TRUE(drawn->Contains({x, y})) << x << "," << y;
            }
    EXPECT_LE(drawn->left, 10);
    EXPECT_LE(drawn->bottom, 108) << "the clip bounds what was touched";
    dc.ResetDrawnBounds();
    EXPECT_FALSE(dc.GetDrawnBounds());
    // A paint of a known area keeps none.
    dc.KeepDrawnBounds(false);
    dc.Rectangle(R(0, 0, 1270, 635));
    dc.MoveTo({0, 0});
    dc.LineTo({1270, 635});
    dc.TextOut({0, 0}, "A");
    EXPECT_FALSE(dc.GetDrawnBounds());
}

// Level and upright lines no wider than a pixel (stems, ledger and stave
// lines) come out as one crisp row or column of the pen's own colour, ends
// included, whether held back in a batch or drawn at once; anything else
// stays white.
TEST(ImageDc, ThinLevelAndUprightLinesFillWholePixels)
{
    const qs::Colour red = qs::Colour::FromRgb(200, 30, 30);
    struct Case {
        const char* what;
        int scale; // logical units to a pixel
        int penWidth;
        Rop2 rop;
        P from;
        P to;
        std::optional<R> clip;
        QRect pixels;
        QRgb colour;
    };
    const Case cases[] = {
        {"a hairline ends flat",
         1,
         0,
         Rop2::CopyPen,
         {20, 50},
         {120, 50},
         {},
         QRect(20, 50, 100, 1),
         qRgb(200, 30, 30)},
        {"a pixel-wide pen's square cap reaches half a pixel",
         1,
         1,
         Rop2::CopyPen,
         {20, 50},
         {120, 50},
         {},
         QRect(20, 50, 101, 1),
         qRgb(200, 30, 30)},
        {"drawn upwards", 1, 0, Rop2::CopyPen, {60, 130}, {60, 30}, {}, QRect(60, 30, 1, 100), qRgb(200, 30, 30)},
        {"under a mapping, a pen of half a pixel",
         2,
         1,
         Rop2::CopyPen,
         {41, 201},
         {41, 61},
         {},
         QRect(20, 30, 1, 71),
         qRgb(200, 30, 30)},
        {"shorter than a pixel", 4, 0, Rop2::CopyPen, {40, 41}, {41, 41}, {}, QRect(10, 10, 1, 1), qRgb(200, 30, 30)},
        {"in the fixed colour", 1, 0, Rop2::White, {20, 50}, {120, 50}, {}, QRect(20, 50, 100, 1), qRgb(255, 255, 255)},
        {"cut at the clip",
         1,
         0,
         Rop2::CopyPen,
         {20, 50},
         {120, 50},
         R(0, 0, 70, 200),
         QRect(20, 50, 50, 1),
         qRgb(200, 30, 30)},
    };
    for (const auto& c : cases) {
        for (const bool batched : {false, true}) {
            QImage image = WhiteImage();
            // White on grey, to be seen.
            if (c.rop == Rop2::White) image.fill(qRgb(128, 128, 128));
            const QRgb ground = image.pixel(0, 0);
            ImageDc dc(image);
            dc.SetMapMode(MapMode::Anisotropic);
            dc.SetWindowExt({c.scale, c.scale});
            dc.SetViewportExt({1, 1});
            if (c.clip) dc.SelectClipRect(*c.clip);
            if (batched) dc.BeginBatch();
            dc.SetRop2(c.rop);
            dc.SelectPen({PenStyle::Solid, c.penWidth, red});
            dc.MoveTo(c.from);
            dc.LineTo(c.to);
            if (batched) dc.EndBatch();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb expected = c.pixels.contains(x, y) ? c.colour : ground;
                    ASSERT_EQ(image.pixel(x, y), expected)
                        << c.what << (batched ? ", batched" : "") << " at " << x << "," << y;
                }
            }
            const auto drawn = dc.GetDrawnBounds();
            ASSERT_TRUE(drawn) << c.what;
            EXPECT_EQ(QRect(drawn->left, drawn->top, drawn->Width(), drawn->Height()), c.pixels) << c.what;
        }
    }
}

// Slanted, wider, dashed or inverting lines are stroked as before.
TEST(ImageDc, OtherLinesAreStrokedAsBefore)
{
    const auto draw = [](Pen pen, Rop2 rop, P to) {
        QImage image = WhiteImage();
        ImageDc dc(image);
        dc.SetRop2(rop);
        dc.SelectPen(pen);
        dc.MoveTo({20, 50});
        dc.LineTo(to);
        return image;
    };
    const qs::Colour black{};
    EXPECT_GT(DarkPixels(draw({PenStyle::Solid, 3, black}, Rop2::CopyPen, {120, 50}), QRect(20, 48, 100, 5)), 250)
        << "three pixels wide";
    EXPECT_GT(DarkPixels(draw({PenStyle::Solid, 0, black}, Rop2::CopyPen, {120, 90}), QRect(100, 70, 30, 30)), 5)
        << "slanted";
    EXPECT_LT(DarkPixels(draw({PenStyle::Dash, 0, black}, Rop2::CopyPen, {120, 50}), QRect(20, 49, 100, 3)), 90)
        << "dashed";
    QImage image = draw({PenStyle::Solid, 0, black}, Rop2::NotXorPen, {120, 50});
    {
        ImageDc dc(image);
        dc.SetRop2(Rop2::NotXorPen);
        dc.SelectPen({PenStyle::Solid, 0, black});
        dc.MoveTo({20, 50});
        dc.LineTo({120, 50});
    }
    EXPECT_EQ(image, WhiteImage()) << "inverting twice gives the picture back";
}

TEST(ImageDc, SavedPixelsPutBackRestoreThePicture)
{
    QImage image = WhiteImage();
    ImageDc dc(image);
    const auto saved = dc.GetPixels(R(10, 10, 60, 40));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 50);
    dc.FillRect(R(0, 0, 100, 100), Brush::Black());
    EXPECT_TRUE(dc.PutPixels(*saved, {10, 10}));
    EXPECT_TRUE(IsWhite(image, 10, 10));
    EXPECT_TRUE(IsWhite(image, 59, 39));
    EXPECT_FALSE(IsWhite(image, 60, 40));
    EXPECT_FALSE(dc.PutPixels(PixelBlock{4, 4, {}}, {0, 0})) << "a block whose pixels do not match its size";
}

TEST(PrinterDc, MeasuresTextAsTheScreenDoesAndWritesAPdf)
{
    const qs::test::TempFolder folder;
    const auto file = folder / "page.pdf";
    const qs::LogFont font = Face("Liberation Sans", -212);
    const std::string text = "Allegro ma non troppo";

    QImage image = WhiteImage();
    ImageDc screen(image);
    MapPageUnits(screen);
    screen.SelectFont(font);
    const auto onScreen = screen.GetTextExtent(text);

    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file.string()));
        PrinterDc dc(printer);
        ASSERT_TRUE(dc.IsValid());
        EXPECT_EQ(dc.GetTechnology(), Technology::RasterPrinter);
        MapPageUnits(dc);
        dc.SelectFont(font);
        EXPECT_EQ(dc.GetTextExtent(text), onScreen);
        dc.SetRop2(Rop2::NotXorPen); // no raster operations on paper: drawn plainly
        dc.TextOut({500, 500}, text);
        dc.Rectangle(R(500, 1000, 5000, 2000));
        EXPECT_FALSE(dc.GetPixels(R(0, 0, 10, 10)));
    }
    std::ifstream in(file, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
}

// A row of signs crossed by lines of their colour, as a page's heads and
// stems are: drawn in one batch the signs go together, and the picture is
// the one drawn call by call but for a step of rounding where they overlap.
void DrawSignsAndStems(Dc& dc, int count)
{
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(Face("Liberation Sans", -40));
    dc.SetTextAlign(textalign::Baseline | textalign::Left);
    dc.SelectPen({PenStyle::Solid, 2, qs::Colour{}});
    for (int i = 0; i < count; ++i) {
        const int x = 20 + 28 * (i % 13);
        const int y = 60 + 60 * (i / 13 % 3);
        dc.TextOut({x, y}, i % 2 == 0 ? "Hg" : "Q");
        dc.MoveTo({x + 5, y - 40});
        dc.LineTo({x + 5, y + 20});
    }
}

TEST(ImageDc, SignsDrawnInABatchLookAsDrawnOneByOne)
{
    const auto draw = [](bool batched) {
        QImage image = WhiteImage(400, 220);
        ImageDc dc(image);
        if (batched) dc.BeginBatch();
        DrawSignsAndStems(dc, 39);
        if (batched) dc.EndBatch();
        return image;
    };
    const QImage oneByOne = draw(false);
    const QImage batched = draw(true);
    EXPECT_GT(DarkPixels(oneByOne, oneByOne.rect()), 1000);
    EXPECT_LE(LargestDifference(oneByOne, batched), 2);
}

// What comes later in another colour lies over the signs held back, and
// signs after it lie over it; the pixels read in the middle of a batch hold
// the signs drawn before.
TEST(ImageDc, ABatchKeepsTheOrderOfColoursAndItsPixelsCanBeRead)
{
    QImage image = WhiteImage(300, 200);
    ImageDc dc(image);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(Face("Liberation Sans", -60));
    dc.SetTextAlign(textalign::Top | textalign::Left);
    dc.BeginBatch();
    dc.TextOut({10, 10}, "HHHH");
    const auto read = dc.GetPixels(R(0, 0, 300, 100));
    ASSERT_TRUE(read);
    EXPECT_GT(std::ranges::count_if(read->pixels, [](std::uint32_t p) { return qRed(p) < 128; }), 100);
    dc.FillRect(R(0, 0, 300, 100), Brush::White());
    dc.TextOut({160, 110}, "HHHH");
    dc.SelectPen(Pen::Null());
    dc.SelectBrush(Brush::Solid(qs::Colour::FromRgb(0, 0, 255)));
    dc.Rectangle(R(0, 100, 150, 200));
    dc.EndBatch();
    EXPECT_EQ(DarkPixels(image, QRect(0, 0, 300, 100)), 0) << "the white fill covers the first signs";
    EXPECT_GT(DarkPixels(image, QRect(150, 100, 150, 100)), 100) << "signs after the fill are drawn";
    EXPECT_EQ(image.pixel(50, 150), qRgb(0, 0, 255)) << "the blue rectangle lies over the second signs";
}

// The same signs in a PDF: a batch writes them as a few runs of glyphs
// rather than a text object, a font and a colour for each one.
TEST(PrinterDc, ABatchOfSignsMakesAMuchSmallerPdf)
{
    const qs::test::TempFolder folder;
    const auto print = [&folder](bool batched) {
        const auto file = folder / (batched ? "batched.pdf" : "one-by-one.pdf");
        PrintPdf(file, [batched](Dc& dc) {
            dc.SetBkMode(BkMode::Transparent);
            dc.SelectFont(Face("Liberation Sans", -120));
            dc.SetTextAlign(textalign::Baseline | textalign::Left);
            if (batched) dc.BeginBatch();
            // Fifty signs a row, thirty rows down an A4 page.
            for (int i = 0; i < 1500; ++i) dc.TextOut({200 + 180 * (i % 50), 300 + 450 * (i / 50)}, "Q");
            if (batched) dc.EndBatch();
        });
        return std::filesystem::file_size(file);
    };
    const auto oneByOne = print(false);
    const auto batched = print(true);
    EXPECT_LT(batched * 2, oneByOne) << batched << " bytes batched, " << oneByOne << " one by one";
}

// On paper lines, shapes and signs go in whole device units with no
// transform of their own: the page's points are short integers, however
// thin the pen, and only the page itself sets a transform.
TEST(PrinterDc, APageIsWrittenInWholeDeviceUnitsUnderTheOneTransformOfThePage)
{
    const qs::test::TempFolder folder;
    const std::string contents = PdfPageContents(folder / "page.pdf", [](Dc& dc) {
        dc.BeginBatch();
        dc.SelectPen({PenStyle::Solid, 0, qs::Colour{}}); // a hairline
        dc.SelectBrush(Brush::Black());
        dc.Rectangle(R(500, 1000, 5000, 2000));
        const std::vector<P> crescent{{2000, 3000}, {2400, 2200}, {3200, 2200}, {3600, 3000},
                                      {3200, 2470}, {2400, 2470}, {2000, 3000}};
        dc.Polygon(crescent);
        const std::vector<P> beam{{500, 4000}, {1700, 3800}, {1700, 3900}, {500, 4100}};
        dc.Polygon(beam);
        dc.SelectPen({PenStyle::Solid, 5, qs::Colour{}});
        for (int x = 500; x < 5000; x += 900) {
            dc.MoveTo({x, 5000});
            dc.LineTo({x, 6000});
        }
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont(Face("Liberation Sans", -120));
        dc.SetTextAlign(textalign::Baseline | textalign::Left);
        for (int x = 500; x < 5000; x += 900) dc.TextOut({x + 13, 5500}, "Q");
        dc.EndBatch();
    });
    ASSERT_FALSE(contents.empty());
    // 1200 dots to 1270 page units: (500, 1000) to (5000, 2000) is (472.4, 944.9) to (4724.4, 1889.8).
    EXPECT_NE(contents.find("472 945 4252 945 re"), std::string::npos) << contents;
    const auto points = Operations(contents, {"m", "l", "c", "re", "Td"});
    EXPECT_GT(points.size(), 15U);
    for (const auto& point : points) EXPECT_EQ(point.find('.'), std::string::npos) << point;
    EXPECT_EQ(Operations(contents, {"cm"}).size(), 1U) << contents;
    // The wide pen's width is the device's: five page units.
    std::smatch width;
    ASSERT_TRUE(std::regex_search(contents, width, std::regex("\n([1-9][0-9.]*) w ")));
    EXPECT_NEAR(std::stod(width[1].str()), 5 * 1200.0 / 1270, 0.001);
}

// A curve made of many short edges, as ties and slurs are, goes to paper
// with the points that shape it at the printer's resolution, not every one:
// a printout of thousands of ties stays small and quick to compress.
TEST(PrinterDc, ACurveOfManyEdgesIsWrittenWithThePointsThatShapeIt)
{
    std::vector<P> tie;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double a = std::numbers::pi * i / steps;
        tie.push_back({static_cast<int>(1000 + 300 - 300 * std::cos(a)), static_cast<int>(2000 - 60 * std::sin(a))});
    }
    for (int i = steps; i >= 0; --i) {
        const double a = std::numbers::pi * i / steps;
        tie.push_back({static_cast<int>(1000 + 300 - 300 * std::cos(a)), static_cast<int>(2000 - 48 * std::sin(a))});
    }
    const qs::test::TempFolder folder;
    const std::string contents = PdfPageContents(folder / "tie.pdf", [&tie](Dc& dc) {
        dc.SelectBrush(Brush::Black());
        dc.Polygon(tie);
    });
    const auto points = Operations(contents, {"m", "l"});
    EXPECT_GT(points.size(), 8U) << contents;
    EXPECT_LT(points.size(), tie.size() / 2) << contents;
}

// Text cut at a rectangle is cut only where the rectangle crosses its
// glyphs; around them the clip would change nothing, and none is set.
TEST(ImageDc, TextIsClippedWhereTheRectangleCrossesItsGlyphs)
{
    struct Case {
        R rect;
        bool cuts;
    };
    const auto draw = [](Dc& dc, const std::optional<R>& clip) {
        dc.SetBkMode(BkMode::Transparent);
        dc.SelectFont(Face("Liberation Sans", -60));
        dc.SetTextAlign(textalign::Baseline | textalign::Left);
        if (clip)
            dc.ExtTextOut({20, 100}, textout::Clipped, *clip, "HHgg");
        else
            dc.TextOut({20, 100}, "HHgg");
    };
    QImage whole = WhiteImage();
    {
        ImageDc dc(whole);
        draw(dc, std::nullopt);
    }
    const qs::test::TempFolder folder;
    for (const Case& c :
         {Case{R(10, 40, 190, 130), false}, Case{R(10, 40, 70, 130), true}, Case{R(10, 40, 190, 100), true}}) {
        QImage image = WhiteImage();
        {
            ImageDc dc(image);
            draw(dc, c.rect);
        }
        const QRect rect(c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height());
        EXPECT_EQ(image == whole, !c.cuts) << c.rect.right << "," << c.rect.bottom;
        QImage outside = image;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) outside.setPixel(x, y, qRgb(255, 255, 255));
        EXPECT_EQ(DarkPixels(outside, outside.rect()), 0) << "nothing is drawn outside the rectangle";

        const std::string contents = PdfPageContents(folder / "clipped.pdf", [&draw, &c](Dc& dc) { draw(dc, c.rect); });
        EXPECT_EQ(contents.find(" n\n") != std::string::npos, c.cuts) << contents;
    }
}

// Signs and lines held back keep the mapping they came in: a batch across
// changes of it draws the page drawn call by call.
TEST(ImageDc, ABatchAcrossChangesOfTheMappingLooksAsDrawnOneByOne)
{
    const auto draw = [](bool batched) {
        QImage image = WhiteImage(400, 300);
        ImageDc dc(image);
        if (batched) dc.BeginBatch();
        for (int i = 0; i < 3; ++i) {
            dc.SetMapMode(MapMode::Anisotropic);
            dc.SetWindowExt({100, 100});
            dc.SetViewportExt({100 + 25 * i, 100 + 25 * i});
            dc.SetViewportOrg({10 * i, 30 * i});
            DrawSignsAndStems(dc, 5);
        }
        if (batched) dc.EndBatch();
        return image;
    };
    const QImage oneByOne = draw(false);
    EXPECT_GT(DarkPixels(oneByOne, oneByOne.rect()), 500);
    EXPECT_LE(LargestDifference(oneByOne, draw(true)), 2);
}

// A text is measured as the screen's measure does, drawn or not.
TEST(ImageDc, MeasuresTextsAsTheScreenMeasureDoes)
{
    QImage image = WhiteImage();
    ImageDc dc(image);
    const QtTextMeasure measure;
    for (const auto& font : {Face("Liberation Sans", -40), Face("Liberation Serif", 300), Face("DejaVu Sans", -12)}) {
        dc.SelectFont(font);
        for (const char* text : {"", "Hg", "Allegro ma non troppo", "Fl\xc3\xbcgel"}) {
            EXPECT_EQ(dc.GetTextExtent(text), measure.GetTextExtent(font, text)) << text;
            dc.TextOut({0, 0}, text);
            EXPECT_EQ(dc.GetTextExtent(text), measure.GetTextExtent(font, text)) << text << ", drawn";
        }
    }
}

} // namespace
} // namespace platform::qt
