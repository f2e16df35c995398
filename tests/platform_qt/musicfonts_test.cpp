#include <gtest/gtest.h>

#include <fmt/format.h>

#include <QFontDatabase>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/utf8append.h"
#include "platform/qt/imagedc.h"
#include "platform/qt/qtfontregistry.h"
#include "platform_qt/shownimage.h"
#include "qscleancore/fontsymbolmap.h"

namespace platform::qt {
namespace {

constexpr int kLineGap = 100; // logical units, as the page has it
constexpr int kCell = 6 * kLineGap;
constexpr int kRow = 12 * kLineGap;
constexpr int kColumns = 12;

using qs::test::BuildDir;
using qs::test::DarkPixels;

// The character the program draws for a code: its low 8 bits, as a code point
// of the Latin-1 block or of the private block where symbol fonts keep them.
std::string SignText(int code, bool privateBlock)
{
    std::string text;
    qs::AppendUtf8(text, static_cast<char32_t>((privateBlock ? 0xF000 : 0) + (code & 0xFF)));
    return text;
}

// 1270 logical units to the inch, signs on their baseline over what is drawn.
void SetUpForSigns(Dc& dc, geom::Size<int> resolution)
{
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({1270, 1270});
    dc.SetViewportExt({resolution.cx, resolution.cy});
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextAlign(textalign::Baseline);
}

// A chord box as the guitar-tab display draws it: six columns of single
// characters, each centred on its string, the string marks, the nut, then
// each fret's finger row and line.
void DrawChordGrid(Dc& dc, geom::Point<int> p, int lineGap)
{
    qs::LogFont font;
    font.height = -(lineGap / 3) - 2;
    font.SetFaceName("QSW Guitar Tabs");
    const qs::LogFont previous = dc.SelectFont(font);
    const unsigned previousAlign = dc.SetTextAlign(textalign::Baseline | textalign::Center);
    const int d = lineGap / 3;
    const int c = 4 * d / 3;
    const std::string fretLine = "\xC3\xC5\xC5\xC5\xC5\xB4";
    const std::string rows[] = {"x..o.o",
                                "\xD5\xD1\xD1\xD1\xD1\xB8",
                                "\xB3\xB3\xB3\xB3\xFE\xB3",
                                fretLine,
                                "\xB3\xB3\xFE\xB3\xB3\xB3",
                                fretLine,
                                "\xB3\xFE\xB3\xB3\xB3\xB3",
                                fretLine};
    int y = p.y;
    for (const std::string& row : rows) {
        for (int s = 0; s < 6; ++s) {
            dc.TextOut({p.x - 3 * c + s * c + c / 2, y},
                       SignText(static_cast<unsigned char>(row[static_cast<std::size_t>(s)]), false));
        }
        y += d;
    }
    dc.SetTextAlign(previousAlign);
    dc.SelectFont(previous);
}

class MusicFonts : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"qswsymbols.ttf", "ru3symbols2.ttf", "qswguitartabs.ttf"}) {
            const auto id = m_registry.AddPrivateFont(BuildDir() / "fonts" / file);
            ASSERT_TRUE(id) << id.error().text;
            m_ids.push_back(*id);
        }
    }
    void TearDown() override
    {
        for (const int id : m_ids) m_registry.RemovePrivateFont(id);
    }

    QtFontRegistry m_registry;
    std::vector<int> m_ids;
};

TEST_F(MusicFonts, RegisterUnderTheirFamilyNames)
{
    const QStringList expected{"QSW Symbols", "RU3 Symbols2", "QSW Guitar Tabs"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(m_ids[static_cast<std::size_t>(i)]), QStringList{expected[i]});
    }
}

// Draws every sign of the symbol map on a stave of its own, as the page does:
// music font of character height 5.29 line gaps, baseline alignment. The
// picture is kept for a person to look at.
TEST_F(MusicFonts, EverySignDrawsSomething)
{
    const auto& map = qs::FontSymbolMap::Current();
    const int rows = static_cast<int>((map.size() + kColumns - 1) / kColumns);
    const geom::Size<int> resolution{300, 300};
    const int scale = resolution.cx; // device pixels per 1270 logical units
    QImage image(kColumns * kCell * scale / 1270, rows * kRow * scale / 1270, QImage::Format_RGB32);

    for (const bool privateBlock : {false, true}) {
        image.fill(Qt::white);
        {
            ImageDc dc(image, resolution);
            SetUpForSigns(dc, resolution);
            qs::LogFont font;
            font.height = -529; // 5.29 line gaps
            int i = 0;
            for (const auto& [symbol, entry] : map) {
                const int x = (i % kColumns) * kCell;
                const int middle = (i / kColumns) * kRow + kRow / 2;
                ++i;
                dc.SelectPen(Pen{PenStyle::Solid, 0, qs::Colour::FromRgb(150, 150, 255)});
                for (int line = -2; line <= 2; ++line) {
                    dc.MoveTo({x + 20, middle + line * kLineGap});
                    dc.LineTo({x + kCell - 20, middle + line * kLineGap});
                }
                font.SetFaceName(entry.fontName.empty() ? "QSW Symbols" : "RU3 Symbols2");
                dc.SelectFont(font);
                dc.TextOut({x + 2 * kLineGap, middle}, SignText(entry.index, privateBlock));
            }
        }
        int i = 0;
        for (const auto& [symbol, entry] : map) {
            const QRect cell((i % kColumns) * kCell * scale / 1270, (i / kColumns) * kRow * scale / 1270,
                             kCell * scale / 1270, kRow * scale / 1270);
            ++i;
            EXPECT_GT(DarkPixels(image, cell), 10)
                << qs::SymbolIndexToString(symbol) << (privateBlock ? " from the private block" : "");
        }
    }
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "symbols.png").string())));
}

// A bar of music drawn with the placement rules of the page (heads half a line
// gap below their point, stems and tails from the head's centre, clefs two
// line gaps below the middle line, accidentals a line gap before the head),
// for a person to check that the glyphs meet their stems and lines.
TEST_F(MusicFonts, SignsMeetTheirStemsAndLines)
{
    constexpr int g = kLineGap;
    constexpr int w = 130; // head width
    const geom::Size<int> resolution{300, 300};
    QImage image(62 * g * resolution.cx / 1270, 14 * g * resolution.cy / 1270, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        ImageDc dc(image, resolution);
        SetUpForSigns(dc, resolution);
        qs::LogFont font;
        font.height = -529;
        font.SetFaceName("QSW Symbols");
        dc.SelectFont(font);
        const int middle = 7 * g;
        dc.SelectPen(Pen{PenStyle::Solid, 0, qs::Colour{}});
        for (int line = -2; line <= 2; ++line) {
            dc.MoveTo({g / 2, middle + line * g});
            dc.LineTo({62 * g, middle + line * g});
        }
        const auto sign = [&](qs::SymbolIndex s, geom::Point<int> p) {
            dc.TextOut(p, SignText(qs::FontSymbolMap::Lookup(s).index, false));
        };
        sign(qs::SymbolIndex::TREBLECLEF, {g, middle + 2 * g});
        sign(qs::SymbolIndex::SHARP, {5 * g, middle + g / 2 - 2 * g}); // F sharp on the top line
        sign(qs::SymbolIndex::NUM4, {7 * g - 60, middle});
        sign(qs::SymbolIndex::NUM4, {7 * g - 60, middle + 2 * g});

        dc.SelectPen(Pen{PenStyle::Solid, 8, qs::Colour{}});
        struct NoteCase {
            qs::SymbolIndex head;
            qs::SymbolIndex tail;
            int steps; // staff steps above the middle line
            bool up;
            int stemEnd; // from the head's centre, downwards positive
        };
        const NoteCase notes[] = {
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::Undefined, -3, true, -7 * g / 2},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::QUAVERTAIL, -2, true, -7 * g / 2},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::SQUAVERTAIL, -1, true, -4 * g},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::DSQUAVERTAIL, 0, true, -9 * g / 2},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::HDSQUAVERTAIL, -4, true, -5 * g},
            {qs::SymbolIndex::MINIMHEAD, qs::SymbolIndex::Undefined, 4, false, 7 * g / 2},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::QUAVERTAIL_D, 3, false, 4 * g},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::SQUAVERTAIL_D, 2, false, 4 * g},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::DSQUAVERTAIL_D, 1, false, 9 * g / 2},
            {qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::HDSQUAVERTAIL_D, 5, false, 11 * g / 2},
            {qs::SymbolIndex::SEMIBREVEHEAD, qs::SymbolIndex::Undefined, -6, true, 0},
        };
        int x = 10 * g;
        for (const NoteCase& n : notes) {
            const geom::Point<int> p{x, middle - n.steps * g / 2};
            const geom::Point<int> h{p.x - w / 2 - (n.head == qs::SymbolIndex::SEMIBREVEHEAD ? g / 4 : 0), p.y + g / 2};
            sign(n.head, h);
            if (n.stemEnd != 0) {
                const int stemX = n.up ? p.x + (w / 2 - 4) : p.x - (w / 2 - 4);
                dc.MoveTo({stemX, p.y + (n.up ? -g / 10 : g / 10)});
                dc.LineTo({stemX, p.y + n.stemEnd});
            }
            if (n.tail != qs::SymbolIndex::Undefined) sign(n.tail, {p.x - w / 2, p.y + g / 2});
            x += 5 * g / 2;
        }
        const geom::Point<int> dotted{x, middle - g};
        sign(qs::SymbolIndex::FLAT, {dotted.x - w / 2 - g, dotted.y + g / 2});
        sign(qs::SymbolIndex::CROTCHETHEAD, {dotted.x - w / 2, dotted.y + g / 2});
        sign(qs::SymbolIndex::HEADDOT, {dotted.x - w / 2, dotted.y + g / 2});
        sign(qs::SymbolIndex::STACCATO, {dotted.x - w / 2, dotted.y + g / 2 + g});
        x += 3 * g;
        DrawChordGrid(dc, {x + 4 * g, middle - 3 * g}, 3 * g);
        x += 8 * g;
        // At the staff positions automatic layout gives them.
        for (const auto& [rest, position] :
             {std::pair{qs::SymbolIndex::SEMIBREVEREST, 37}, std::pair{qs::SymbolIndex::MINIMREST, 35},
              std::pair{qs::SymbolIndex::CROTCHETREST, 31}, std::pair{qs::SymbolIndex::QUAVERREST, 31},
              std::pair{qs::SymbolIndex::SQUAVERREST, 31}}) {
            sign(rest, {x, middle - (position - 35) * g / 2});
            x += 2 * g;
        }
    }
    EXPECT_GT(DarkPixels(image, image.rect()), 1000);
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "placement.png").string())));
}

// The ink of a sign's glyph, in logical units relative to the point it is
// drawn at: drawn alone on a clean image and scanned.
geom::Rect<int> InkAround(const qs::SymbolEntry& entry, int lineGap)
{
    const int resolution = 600;
    const int size = 16 * lineGap;
    QImage image(size * resolution / 1270, size * resolution / 1270, QImage::Format_RGB32);
    image.fill(Qt::white);
    const geom::Point<int> at{4 * lineGap, size / 2};
    {
        ImageDc dc(image, {resolution, resolution});
        SetUpForSigns(dc, {resolution, resolution});
        qs::LogFont font;
        font.height = -(529 * lineGap / 100);
        font.SetFaceName(entry.fontName.empty() ? "QSW Symbols" : "RU3 Symbols2");
        dc.SelectFont(font);
        dc.TextOut(at, SignText(entry.index, false));
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    const auto logical = [&](int pixels) { return pixels * 1270 / resolution; };
    return {logical(ink.left()) - at.x, logical(ink.top()) - at.y, logical(ink.right() + 1) - at.x,
            logical(ink.bottom() + 1) - at.y};
}

// Automatic layout writes a semibreve rest at the fourth line, a minim rest at
// the middle line and the shorter rests at the bottom line. Drawn there, each
// reads as engraved: the semibreve hangs from the fourth line, the minim
// stands on the middle line, and the shorter ones stand across the middle of
// the stave. The dotted rests of the palette keep their rest where the plain
// one is.
TEST_F(MusicFonts, RestsReadRightAtTheStavePositionsLayoutGivesThem)
{
    constexpr int g = kLineGap;
    constexpr int tolerance = g / 8;
    using S = qs::SymbolIndex;
    enum class Reads { HangsFromFourthLine, StandsOnMiddleLine, AcrossTheMiddle };
    const struct {
        std::vector<S> signs;
        int position;
        Reads reads;
    } cases[] = {
        {{S::SEMIBREVEREST, S::D_SEMIBREVEREST, S::DD_SEMIBREVEREST}, 37, Reads::HangsFromFourthLine},
        {{S::MINIMREST, S::D_MINIMREST, S::DD_MINIMREST}, 35, Reads::StandsOnMiddleLine},
        {{S::CROTCHETREST, S::D_CROTCHETREST, S::DD_CROTCHETREST, S::QUAVERREST, S::D_QUAVERREST, S::DD_QUAVERREST,
          S::SQUAVERREST, S::D_SQUAVERREST, S::DD_SQUAVERREST, S::DSQUAVERREST, S::D_DSQUAVERREST, S::DD_DSQUAVERREST,
          S::HDSQUAVERREST, S::D_HDSQUAVERREST, S::DD_HDSQUAVERREST},
         31,
         Reads::AcrossTheMiddle},
    };
    for (const auto& c : cases) {
        // From the middle line, downwards positive, as the page places a sign.
        const int drawnAt = -(c.position - 35) * g / 2;
        for (const S sign : c.signs) {
            SCOPED_TRACE(qs::SymbolIndexToString(sign));
            const geom::Rect<int> ink = InkAround(qs::FontSymbolMap::Lookup(sign), g).Offset(0, drawnAt);
            switch (c.reads) {
            case Reads::HangsFromFourthLine:
                EXPECT_NEAR(ink.top, -g, tolerance);
                EXPECT_LE(ink.bottom, 0); // its dot too stays in the space under the line
                break;
            case Reads::StandsOnMiddleLine:
                EXPECT_NEAR(ink.bottom, 0, tolerance);
                EXPECT_GE(ink.top, -g); // its dot too stays in the space above the line
                break;
            case Reads::AcrossTheMiddle:
                EXPECT_NEAR((ink.top + ink.bottom) / 2, 0, g);
                EXPECT_LT(ink.top, -g / 2);
                EXPECT_GT(ink.bottom, g / 2);
                break;
            }
        }
    }
}

// The window shows only what a drawing reports it drew: a sign whose ink
// reaches past the box reported would stay on the screen, or never reach it,
// where the page is drawn over it again. Every sign, at the sizes of the page
// on the screen, reports a box that holds all its ink.
TEST_F(MusicFonts, EverySignReportsABoxThatHoldsItsInk)
{
    for (const int lineGap : {100, 137, 250}) {
        for (const auto& [symbol, entry] : qs::FontSymbolMap::Current()) {
            SCOPED_TRACE(fmt::format("{} at line gap {}", qs::SymbolIndexToString(symbol), lineGap));
            const geom::Size<int> resolution{96, 96};
            QImage image(16 * lineGap * 96 / 1270, 16 * lineGap * 96 / 1270, QImage::Format_RGB32);
            image.fill(Qt::white);
            std::optional<geom::Rect<int>> reported;
            {
                ImageDc dc(image, resolution);
                SetUpForSigns(dc, resolution);
                qs::LogFont font;
                font.height = -(529 * lineGap / 100);
                font.SetFaceName(entry.fontName.empty() ? "QSW Symbols" : "RU3 Symbols2");
                dc.SelectFont(font);
                dc.TextOut({6 * lineGap, 8 * lineGap}, SignText(entry.index, false));
                reported = dc.GetDrawnBounds();
            }
            const QRect box = reported ? QRect(QPoint(reported->left, reported->top),
                                               QPoint(reported->right - 1, reported->bottom - 1))
                                       : QRect();
            QRect outside;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) != QColor(Qt::white).rgb() && !box.contains(x, y))
                        outside |= QRect(x, y, 1, 1);
                }
            }
            EXPECT_TRUE(outside.isEmpty())
                << "ink at " << outside.x() << "," << outside.y() << " size " << outside.width() << "x"
                << outside.height() << " outside the box " << box.x() << "," << box.y() << " size " << box.width()
                << "x" << box.height();
        }
    }
}

} // namespace
} // namespace platform::qt
