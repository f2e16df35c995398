/*
 * Sets up the Qt application and the music fonts for a test program, and gives widget tests
 * helpers for paths, for comparing pictures and for activating a window. The environment object is
 * handed to googletest during static initialisation; SetUp then runs before the tests and TearDown
 * after them. The font and picture paths both start from the build folder.
 */
#include "uisupport/uitestenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/qt/qtfontregistry.h"

namespace qs::test {

std::filesystem::path BuildFolder()
{
    // Without the variable the paths are relative to the current directory.
    const char* dir = std::getenv("QS_TEST_BUILD_DIR");
    return dir != nullptr ? dir : ".";
}

namespace {

// Widgets need an application object; the tests run on the offscreen
// platform, with the music fonts the build made.
class UiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps referring to argc and argv for its whole life, so they must outlive
        // this function.
        static int argc = 1;
        static char name[] = "test_ui";
        static char* argv[] = {name, nullptr};
        // Qt picks its platform when the application is built, so this must come first; a platform
        // chosen from outside is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QApplication>(argc, argv);
        m_fonts = std::make_unique<platform::qt::QtFontRegistry>();
        for (const char* file : {"qswsymbols.ttf", "ru3symbols2.ttf"}) {
            // A font that does not load is passed over, and only the loaded ones are noted for
            // removal.
            if (auto id = m_fonts->AddPrivateFont(FontsFolder() / file)) m_ids.push_back(*id);
        }
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: fonts, registry, application.
        for (const int id : m_ids) m_fonts->RemovePrivateFont(id);
        m_fonts.reset();
        m_application.reset();
    }

private:
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<platform::qt::QtFontRegistry> m_fonts;
    std::vector<int> m_ids;
};

// googletest takes ownership of the environment and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new UiEnvironment);

} // namespace

std::filesystem::path ShownPicture(const std::string& name)
{
    const auto folder = BuildFolder() / "shown";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

std::filesystem::path FontsFolder() { return BuildFolder() / "fonts"; }

int PixelsOtherThan(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    // Keeps pixel() in range; an area wholly outside the image leaves an empty rectangle, so the
    // count is 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The mask leaves out alpha: 0xFF102030 and 0x00102030 count as the same colour.
            if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) ++count;
        }
    }
    return count;
}

QRect ChangedArea(const QImage& before, const QImage& after)
{
    QRect changed;
    const QRect both = before.rect().intersected(after.rect());
    for (int y = both.top(); y <= both.bottom(); ++y) {
        for (int x = both.left(); x <= both.right(); ++x) {
            // The first differing pixel replaces the null rectangle and later ones widen it: (2,
            // 3) and (5, 4) give an area 4 wide and 2 high. Alpha counts here.
            if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

bool ShowActive(QWidget& window)
{
    if (window.isActiveWindow()) return true;
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace qs::test
