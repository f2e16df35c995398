/*
 * Draws a row of music signs across a five-line stave into an image, then counts the dark pixels
 * around each sign to see that it left ink. Drawing uses logical units, 1270 to the inch, and the
 * pixel checks convert them with kResolution. The fonts are registered before drawing and removed
 * once the picture is saved.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform/qt/qtfontregistry.h"
#include "platform_qt/shownimage.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/symboldrawing.h"

namespace qs::win {
namespace {

constexpr int kLineGap = 100; // logical units
// The width given to each sign: 500 units, or 78 pixels.
constexpr int kCell = 5 * kLineGap;
constexpr int kResolution = 200;

using qs::test::BuildDir;
using qs::test::DarkPixels;

qs::LogFont MusicFont(const char* face)
{
    qs::LogFont font;
    font.height = -529; // 5.29 line gaps
    font.SetFaceName(face);
    return font;
}

// A stave of signs drawn as the page draws them: through a music-font scope,
// each sign shifted by its offset from the symbol map. The picture is kept for
// a person to look at.
TEST(DrawSymbolOnImage, DrawsSignsOfBothMusicFontsOnAStave)
{
    platform::qt::QtFontRegistry registry;
    std::vector<int> ids;
    for (const char* file : {"qswsymbols.ttf", "ru3symbols2.ttf"}) {
        const auto id = registry.AddPrivateFont(BuildDir() / "fonts" / file);
        ASSERT_TRUE(id) << id.error().text;
        ids.push_back(*id);
    }

    const std::vector<qs::SymbolIndex> signs{qs::SymbolIndex::TREBLECLEF,   qs::SymbolIndex::SHARP,
                                             qs::SymbolIndex::CROTCHETHEAD, qs::SymbolIndex::MINIMHEAD,
                                             qs::SymbolIndex::MINIMREST,    qs::SymbolIndex::ORN25};
    const int width = static_cast<int>(signs.size()) * kCell;
    const int height = 8 * kLineGap;
    // Six cells make 3000 units, so the image is 472 pixels wide, and its height of 800 units
    // makes 125.
    QImage image(width * kResolution / 1270, height * kResolution / 1270, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the lives of the scope and the device context before the pixels are
        // counted and the image saved.
        platform::qt::ImageDc dc(image, {kResolution, kResolution});
        test::MapLogicalInches(dc, kResolution);
        const int middle = height / 2;
        // Five lines, one gap apart, centred on y 400: from 200 to 600.
        for (int line = -2; line <= 2; ++line) {
            dc.MoveTo({0, middle + line * kLineGap});
            dc.LineTo({width, middle + line * kLineGap});
        }
        const BaseDeviceContext scope =
            make_basedevicecontext(&dc, MusicFont("QSW Symbols"), qs::OutputDeviceType::Screen);
        for (std::size_t i = 0; i < signs.size(); ++i) {
            const auto offset = GetSymbolOffset(dc, MusicFont("QSW Symbols"), signs[i], qs::OutputDeviceType::Screen);
            // The middle of the cell plus the sign's own offset: the second sign starts from 500 +
            // 250 = 750.
            const int x = static_cast<int>(i) * kCell + kCell / 2 + offset.cx;
            DrawSymbol(dc, signs[i], {x, middle + offset.cy}, MusicFont("RU3 Symbols2"));
        }
    }
    for (std::size_t i = 0; i < signs.size(); ++i) {
        // Multiplies before dividing, so rounding does not add up from cell to cell: the third
        // starts at pixel 157, not at 2 * 78 = 156.
        const int left = static_cast<int>(i) * kCell * kResolution / 1270;
        // With a cell 78 pixels wide, the count must pass 5 * 78 + 20 = 410.
        const QRect cell(left, 0, kCell * kResolution / 1270, image.height());
        // The stave lines alone give 5 rows of dark pixels; a sign adds more.
        EXPECT_GT(DarkPixels(image, cell), 5 * cell.width() + 20) << qs::SymbolIndexToString(signs[i]);
    }

    // Saving an image does not create missing folders, so this comes first.
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "drawsymbol.png").string())));
    for (const int id : ids) registry.RemovePrivateFont(id);
}

} // namespace
} // namespace qs::win
