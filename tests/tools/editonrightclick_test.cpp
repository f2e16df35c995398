#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "qscore/markings/keysig.h"
#include "qscore/song/iselectlist.h"
#include "qscore/tools/editonrightclick.h"
#include "testsupport/kitsigns.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

class EditOnRightClickTest : public test::MarkingsFixture {
protected:
    EditOnRightClickTest()
    {
        for (int i = 0; i < 3; ++i) notes.push_back(AddNote({.tick = i * 240, .pitch = 35, .stave = stave}));
    }

    void RightClick(const std::shared_ptr<MusicObjectImpl>& object, DisplayObjectType part = DisplayObjectType::Note)
    {
        EditOnRightClick(context, object, part, {0, 0});
    }
    void Select(const std::shared_ptr<Note>& note) { song->GetSelectList().AddObject(note); }

    std::vector<std::shared_ptr<Note>> notes;
};

// An unselected object, or the only selected one, is edited alone, by the
// dialog for the part that was clicked; with other objects selected beside
// it the click is still about it alone.
TEST_F(EditOnRightClickTest, AnObjectNotAmongSeveralSelectedIsEditedByItsPart)
{
    RightClick(notes[0], DisplayObjectType::NoteAccident);
    Select(notes[1]);
    RightClick(notes[1]);
    Select(notes[2]);
    RightClick(notes[0]);
    using Edited = std::pair<const MusicObjectImpl*, DisplayObjectType>;
    const std::vector<Edited> expected{{notes[0].get(), DisplayObjectType::NoteAccident},
                                       {notes[1].get(), DisplayObjectType::Note},
                                       {notes[0].get(), DisplayObjectType::Note}};
    EXPECT_EQ(frame.editedParts, expected);
    EXPECT_TRUE(frame.postedCommands.empty());
    EXPECT_EQ(frame.editorRuns, 3); // the list took each, so no object edited itself
}

TEST_F(EditOnRightClickTest, OneOfSeveralSelectedPostsEditSelectedAndEditsNothingElse)
{
    Select(notes[0]);
    Select(notes[2]);
    RightClick(notes[2]);
    EXPECT_EQ(frame.postedCommands, std::vector<int>{216});
    EXPECT_TRUE(frame.editedParts.empty());
    EXPECT_EQ(frame.editorRuns, 0);
}

// Where the editors' list names no dialog the object's EditProperties runs:
// a key signature's asks the main window once more.
TEST_F(EditOnRightClickTest, WithoutADialogInTheListTheObjectEditsItself)
{
    const auto keySig = AddKeySig(stave, 0, KeySigType::GMajor);
    frame.editorAnswer = std::nullopt;
    RightClick(keySig, DisplayObjectType::KeySig);
    using Edited = std::pair<const MusicObjectImpl*, DisplayObjectType>;
    EXPECT_EQ(frame.editedParts, std::vector<Edited>(2, {keySig.get(), DisplayObjectType::KeySig}));
}

// A stave's dialogs open on a double click only; among several selected
// objects it still stands for the selection.
TEST_F(EditOnRightClickTest, AStaveAloneOpensNothing)
{
    RightClick(stave, DisplayObjectType::Stave);
    RightClick(stave, DisplayObjectType::StaveTitle);
    EXPECT_TRUE(frame.editedParts.empty());
    song->GetSelectList().AddObject(stave);
    Select(notes[0]);
    RightClick(stave, DisplayObjectType::Stave);
    EXPECT_EQ(frame.postedCommands, std::vector<int>{216});
}

// A lyric is edited by a double click; a right click on it alone neither
// opens its dialog nor edits it otherwise.
TEST_F(EditOnRightClickTest, ALyricAloneOpensNothing)
{
    const auto lyric = test::AddLyricAt(Services(), stave, 0, 20, "la");
    RightClick(lyric, DisplayObjectType::Lyric);
    song->GetSelectList().AddObject(lyric);
    RightClick(lyric, DisplayObjectType::Lyric);
    EXPECT_TRUE(frame.editedParts.empty());
    EXPECT_EQ(frame.editorRuns, 0);
    Select(notes[0]);
    RightClick(lyric, DisplayObjectType::Lyric);
    EXPECT_EQ(frame.postedCommands, std::vector<int>{216});
}

} // namespace
} // namespace qs
