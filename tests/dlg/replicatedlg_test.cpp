// The Replicate dialog takes a count of copies up to its bound and refuses more.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>
#include <vector>

#include "qscore/dlg/clipboard/replicatedlg.h"
#include "testsupport/scripteduserinteraction.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

// TryOk validates the field before it writes to args, and the dialog works on the caller's own
// args, so a refused value can be told from an accepted one by reading that record.
TEST(ReplicateDlgTest, TheCountIsHeldToItsBound)
{
    test::ScriptedUserInteraction ui;
    ReplicateArgs args{1, 2, 3};
    ReplicateDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    auto* count = dialog.findChild<QLineEdit*>("count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "3");

    // One past the bound, 1001 by the range in the message, draws exactly one message.
    count->setText(QString::number(kMostReplicateCopies + 1));
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"value must be in range 0 to 1000"});
    EXPECT_EQ(args.count, 3) << "the record is not read back";

    // The bound itself is still allowed, so the range includes both ends.
    count->setText(QString::number(kMostReplicateCopies));
    ASSERT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.count, kMostReplicateCopies);
    EXPECT_EQ(args.bars, 1);
}

} // namespace
} // namespace qs::dlg
