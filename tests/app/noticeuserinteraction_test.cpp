// The program's notices are shown without waiting, and each one once at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "app/noticeuserinteraction.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

int NoticesOnScreen()
{
    int shown = 0;
    for (auto* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) ++shown;
    return shown;
}

void CloseNotices()
{
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) box->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Play sent by a peer again and again, with nothing to play, must not open box
// after box: the notice on screen already says it.
TEST(NoticeUserInteractionTest, ANoticeAlreadyOnScreenIsNotShownAgain)
{
    NoticeUserInteraction ui;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ui.MessageBox("Quillstave", "There is no data to play", platform::MessageButtons::Ok,
                                platform::MessageIcon::Warning),
                  platform::Answer::Ok);
    }
    EXPECT_EQ(NoticesOnScreen(), 1);
    ui.MessageBox("Quillstave", "Another notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    EXPECT_EQ(NoticesOnScreen(), 2) << "another notice is shown beside it";

    CloseNotices();
    ASSERT_EQ(NoticesOnScreen(), 0);
    ui.MessageBox("Quillstave", "There is no data to play", platform::MessageButtons::Ok,
                  platform::MessageIcon::Warning);
    EXPECT_EQ(NoticesOnScreen(), 1) << "once closed, the notice is shown again";
    CloseNotices();
}

} // namespace
} // namespace qs
