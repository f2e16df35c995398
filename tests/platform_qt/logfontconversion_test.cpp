/*
 * Checks how ToQFont turns a LogFont into a Qt font. The first test asks QFontInfo which family Qt
 * really resolves, so it needs the Liberation and DejaVu fonts installed; the second reads the
 * requested size, weight and slant from the QFont itself.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/qt/logfontconversion.h"

namespace platform::qt {
namespace {

TEST(LogFontConversion, OldSystemFacesResolveToInstalledMetricCompatibleFaces)
{
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"MS Shell Dlg", "DejaVu Sans"}, {"Small Fonts", "DejaVu Sans"},          {"", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        qs::LogFont font;
        font.SetFaceName(c.face);
        font.height = -40;
        EXPECT_EQ(QFontInfo(ToQFont(font)).family().toStdString(), c.family) << c.face;
    }
}

TEST(LogFontConversion, WeightAndStyleCarryOver)
{
    qs::LogFont font;
    font.SetFaceName("Arial");
    font.height = -40;
    font.weight = 700;
    font.italic = 1;
    const QFont converted = ToQFont(font);
    // The negative height of -40 comes out as a positive pixel size.
    EXPECT_EQ(converted.pixelSize(), 40);
    EXPECT_EQ(converted.weight(), QFont::Bold);
    EXPECT_TRUE(converted.italic());
}

} // namespace
} // namespace platform::qt
