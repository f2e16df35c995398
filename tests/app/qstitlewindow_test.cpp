// The splash window shows the program's name and its whole version text.
#include <gtest/gtest.h>

#include <QImage>

#include "app/qstitlewindow.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Whether a pixel is dark enough to belong to the grey text, not to the light background.
bool IsText(QRgb pixel) { return qRed(pixel) < 170 && qGreen(pixel) < 170 && qBlue(pixel) < 170; }

TEST(QSTitleWindowTest, ShowsTheWholeVersionTextInsideTheWindow)
{
    QSTitleWindow splash;
    // It would close, and delete itself, once an event loop ran.
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage picture = splash.grab().toImage();
    ASSERT_EQ(picture.size(), QSize(QSTitleWindow::kWidth, QSTitleWindow::kHeight));
    picture.save(QString::fromStdString(test::ShownPicture("splash").string()));

    // The bottom line, inside the one-pixel frame.
    int rightmostText = -1;
    for (int y = 222; y < QSTitleWindow::kHeight - 1; ++y) {
        for (int x = QSTitleWindow::kWidth / 2; x < QSTitleWindow::kWidth - 1; ++x) {
            if (IsText(picture.pixel(x, y))) rightmostText = std::max(rightmostText, x);
        }
    }
    // The version text is there, and it ends before the edge rather than being cut by it.
    EXPECT_GT(rightmostText, QSTitleWindow::kWidth * 3 / 4);
    EXPECT_LT(rightmostText, QSTitleWindow::kWidth - 3);
}

} // namespace
} // namespace qs
