#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/imagedc.h"
#include "platform/qt/qtfontregistry.h"
#include "qscleancore/fontsymbolmap.h"
#include "qscore/song/widetext.h"

namespace platform::qt {
namespace {

constexpr int kLineGap = 100;     // logical units, as the page has it
constexpr int kCell = 6 * kLineGap;
constexpr int kRow = 12 * kLineGap;
constexpr int kColumns = 12;

std::filesystem::path BuildDir()
{
    const char* dir = std::getenv("QS_TEST_BUILD_DIR");
    return dir != nullptr ? dir : ".";
}

// The character the program draws for a code: its low 8 bits, as a code point
// of the Latin-1 block or of the private block where symbol fonts keep them.
std::string SignText(int code, bool privateBlock)
{
    const auto point = static_cast<char16_t>((privateBlock ? 0xF000 : 0) + (code & 0xFF));
    return qs::WideToUtf8(std::u16string(1, point));
}

int DarkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++count;
    return count;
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
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(m_ids[static_cast<std::size_t>(i)]),
                  QStringList{expected[i]});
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
            dc.SetMapMode(MapMode::Anisotropic);
            dc.SetWindowExt({1270, 1270});
            dc.SetViewportExt({resolution.cx, resolution.cy});
            dc.SetBkMode(BkMode::Transparent);
            dc.SetTextAlign(textalign::Baseline);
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

} // namespace
} // namespace platform::qt
