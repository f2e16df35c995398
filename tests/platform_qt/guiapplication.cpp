#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace {

// Fonts, images and widgets need an application object; the tests run on
// the offscreen platform, so none needs a display.
class GuiApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_platform_qt";
        static char* argv[] = {name, nullptr};
        // No display is needed, nor wanted, whoever starts the tests.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

} // namespace
