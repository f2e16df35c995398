#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/song/isong.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

using dlg::EditSession;

class EditSessionTest : public MarkingEditorFixture {
protected:
    std::shared_ptr<MultiBarRestRegion> rest = AddRest(4);
};

// No session starts while the song plays, unless the editor works while
// playing, nor without a user interaction to ask or a song to edit.
TEST_F(EditSessionTest, StartsOnlyWhenTheSongMayChangeNow)
{
    EXPECT_TRUE(EditSession::Start(Editors(), *rest));
    SetPlaying(true);
    EXPECT_FALSE(EditSession::Start(Editors(), *rest));
    EXPECT_FALSE(EditSession::Start(Editors(), song));
    EXPECT_TRUE(EditSession::Start(Editors(), *rest, true));
    SetPlaying(false);
    EXPECT_FALSE(EditSession::Start({nullptr, &context, &notifier}, *rest));
    EXPECT_FALSE(EditSession::Start(Editors(), std::shared_ptr<ISong>{}));
    const auto session = EditSession::Start(Editors(), song);
    ASSERT_TRUE(session);
    EXPECT_EQ(&session->Song(), song.get());
}

// What the edit applies is one undo step under the editor's caption.
TEST_F(EditSessionTest, AppliesInOneStepOfItsOwn)
{
    const auto session = EditSession::Start(Editors(), *rest);
    ASSERT_TRUE(session);
    session->Apply("Edit Multi-bar Rest", [&] {
        rest->SetNumberToShow(2);
        rest->SetNumberToShow(3);
    });
    EXPECT_EQ(rest->GetNumberToShow(), 3);
    EXPECT_EQ(UndoCaption(), "Edit Multi-bar Rest");
    song->Undo();
    EXPECT_EQ(rest->GetNumberToShow(), 4);
}

} // namespace
} // namespace qs::test
