// The panes' bitmap button: where its picture lies and which one it shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "qscore/panes/buttonimages.h"
#include "qscore/panes/hxjbitbutton.h"

namespace qs {
namespace {

constexpr int kButtonTestBlack = 64001;
constexpr int kButtonTestRed = 64002;

// The box a picture was drawn in: the bounds of the pixels of its colour.
QRect PictureBounds(const QImage& image, QColor colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class HXJBitButtonTest : public ::testing::Test {
protected:
    HXJBitButtonTest()
    {
        ButtonImages::Instance().Register(
            kButtonTestBlack, [](QPainter& painter, const QRectF& box) { painter.fillRect(box, Qt::black); });
        ButtonImages::Instance().Register(kButtonTestRed,
                                          [](QPainter& painter, const QRectF& box) { painter.fillRect(box, Qt::red); });
    }

    QWidget parent;
};

// The picture is centred across (to the whole pixel) and stands a margin
// below the top edge, whatever the button's height.
TEST_F(HXJBitButtonTest, ThePictureIsCentredAcrossAndAMarginBelowTheTop)
{
    struct Case {
        int width;
        int height;
        QRect box;
    };
    for (const auto& [width, height, box] :
         {Case{36, 26, QRect(3, 3, 30, 20)}, Case{37, 40, QRect(3, 3, 30, 20)}, Case{36, 22, QRect(3, 3, 30, 19)}}) {
        SCOPED_TRACE(::testing::Message() << width << " by " << height);
        HXJBitButton button(&parent, 1, 0, 0, width, height, kButtonTestBlack);
        EXPECT_EQ(PictureBounds(button.grab().toImage(), Qt::black), box);
    }
}

// A window that takes no input for a moment (Copy Page) leaves its buttons as they look.
TEST_F(HXJBitButtonTest, ADisabledButtonLooksAsItDoesEnabled)
{
    HXJBitButton button(&parent, 1, 0, 0, 36, 26, kButtonTestBlack);
    const QImage enabled = button.grab().toImage();
    parent.setEnabled(false);
    EXPECT_EQ(button.grab().toImage(), enabled);
}

TEST_F(HXJBitButtonTest, APressedStateWithoutItsOwnPictureShowsTheFirstOnThePressedFace)
{
    HXJBitButton button(&parent, 1, 0, 0, 36, 26, kButtonTestBlack, 0, kButtonTestRed);
    button.SetState(1);
    const QImage pressed = button.grab().toImage();
    EXPECT_EQ(PictureBounds(pressed, Qt::black), QRect(3, 3, 30, 20));
    EXPECT_EQ(pressed.pixelColor(0, 0), QColor(252, 196, 115)) << "the pressed face";
    button.SetState(2);
    EXPECT_EQ(PictureBounds(button.grab().toImage(), Qt::red), QRect(3, 3, 30, 20));
    button.SetState(0);
    EXPECT_EQ(button.grab().toImage().pixelColor(0, 0), QColor(207, 214, 229)) << "no frame when released";
}

} // namespace
} // namespace qs
