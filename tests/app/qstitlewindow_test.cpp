// The splash window shows the program's name, its notice at its place and
// its whole version text.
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
    int leftmostText = QSTitleWindow::kWidth;
    int rightmostText = -1;
    for (int y = QSTitleWindow::kTextTop; y < QSTitleWindow::kHeight - 1; ++y) {
        for (int x = 1; x < QSTitleWindow::kWidth - 1; ++x) {
            if (!IsText(picture.pixel(x, y))) continue;
            leftmostText = std::min(leftmostText, x);
            rightmostText = std::max(rightmostText, x);
        }
    }
    // The notice starts at its place; the version text is there, and it ends
    // before the edge rather than being cut by it.
    EXPECT_GE(leftmostText, QSTitleWindow::kNoticeX);
    EXPECT_LE(leftmostText, QSTitleWindow::kNoticeX + 2);
    EXPECT_GT(rightmostText, QSTitleWindow::kWidth * 3 / 4);
    EXPECT_LT(rightmostText, QSTitleWindow::kWidth - 3);
}

} // namespace
} // namespace qs
