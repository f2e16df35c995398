#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "qscleancore/inotifier.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/itextview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"
#include "qscore/tools/lyrictool.h"
#include "qscore/windows/qsframewindow.h"
#include "ui/commandids.h"
#include "ui/toolfixture.h"

namespace qs {
namespace {

using test::kDeleteTrack;
using test::kLyricTool;
using test::kTextTool;

class LyricToolTest : public test::ToolFixture {
protected:
    LyricToolTest()
    {
        song->SetCurrentTrack(track);
        connection = notifier.ConnectKey("LyricTool.EditText", false,
                                         [this](const std::string& text) { announced.push_back(text); });
    }

    // What the status bar's edit box sends after each key.
    void Type(const std::string& text) { notifier.Notify(std::string("StatusEdit.Char"), text); }
    std::vector<std::shared_ptr<const IMusicObjectView>> Lyrics() const
    {
        std::vector<std::shared_ptr<const IMusicObjectView>> lyrics;
        for (const auto* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
            for (const auto& [key, entry] : *list) {
                auto object = std::dynamic_pointer_cast<const IMusicObjectView>(entry);
                if (object && object->GetObjectType() == ObjectType::Lyric) lyrics.push_back(std::move(object));
            }
        }
        return lyrics;
    }
    // The words of a lyric or a text.
    static const std::string& WordsOf(const IMusicObjectView& object) { return AsLyric(object)->GetText(); }
    // The song's free texts of these words.
    std::vector<std::shared_ptr<const IMusicObjectView>> TextsOf(const std::string& words) const
    {
        std::vector<std::shared_ptr<const IMusicObjectView>> found;
        for (const auto& entry : song->GetTextList()) {
            auto object = std::dynamic_pointer_cast<const IMusicObjectView>(entry);
            if (dynamic_cast<const ITextView*>(object.get()) != nullptr && WordsOf(*object) == words)
                found.push_back(std::move(object));
        }
        return found;
    }
    // Under the stave at the note's tick, where the mouse has come to rest.
    QPoint BelowStave(Tick tick)
    {
        const QPoint at =
            PixelOfNote(tick, PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, 27));
        Move(at);
        return at;
    }

    std::vector<std::string> announced;
    boost::signals2::scoped_connection connection;
};

TEST_F(LyricToolTest, TypedSyllablesAreStoredAtConsecutivePositions)
{
    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kLyricTool));
    ASSERT_TRUE(tool);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(480));
    ASSERT_TRUE(tool->IsEditing());
    EXPECT_EQ(announced, std::vector<std::string>{"begin"});
    const QImage before = Page().BackBuffer().copy();
    Type("l");
    Type("la");
    EXPECT_NE(Page().BackBuffer(), before);
    tool->EditNext();
    Type("lo");
    SaveShown("lyrictool_typing");
    tool->AcceptEdit();
    EXPECT_EQ(announced, (std::vector<std::string>{"begin", "end"}));
    const auto lyrics = Lyrics();
    ASSERT_EQ(lyrics.size(), 2U);
    EXPECT_EQ(WordsOf(*lyrics[0]), "la");
    EXPECT_EQ(WordsOf(*lyrics[1]), "lo");
    EXPECT_EQ(lyrics[0]->GetTick(), 480);
    EXPECT_GT(lyrics[1]->GetTick(), 480);
    EXPECT_EQ(UndoCaption(), "Add Lyric");
    SaveShown("lyrictool_stored");
    song->Undo();
    EXPECT_EQ(UndoCaption(), "Add Lyric");
    song->Undo();
    EXPECT_TRUE(Lyrics().empty());
}

// The syllable shows on the page as it is typed, drawn as the kind draws it:
// a longer text covers more of the page than a shorter one.
TEST_F(LyricToolTest, TheSyllableBeingTypedShowsOnThePage)
{
    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kLyricTool));
    ASSERT_TRUE(tool);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(480));
    Type("l");
    const QImage one = Page().BackBuffer().copy();
    Type("lalala");
    EXPECT_NE(Page().BackBuffer(), one);
    Type("l");
    EXPECT_EQ(Page().BackBuffer(), one);
    tool->CancelEdit();
}

// Typed as a user types: into the status bar's edit box, each syllable after
// Tab starting from an empty box.
TEST_F(LyricToolTest, EachSyllableTypedAfterTabIsStoredAsTyped)
{
    struct Case {
        const char* first;
        const char* second;
    };
    for (const auto& [first, second] : {Case{"la", "la"}, Case{"Hel", "lo"}}) {
        ChooseTool(kLyricTool);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(480));
        auto& box = frame->GetStatusWindow().GetEdit();
        ASSERT_TRUE(box.isVisible());
        QTest::keyClicks(&box, first);
        QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_EQ(box.text(), "") << first;
        QTest::keyClicks(&box, second);
        if (std::string(first) == "Hel") SaveShown("lyrictool_second_syllable");
        QTest::keyClick(&box, Qt::Key_Return);
        const auto lyrics = Lyrics();
        ASSERT_EQ(lyrics.size(), 2U) << first;
        EXPECT_EQ(WordsOf(*lyrics[0]), first);
        EXPECT_EQ(WordsOf(*lyrics[1]), second);
        EXPECT_EQ(UndoCaption(), "Add Lyric");
        song->Undo();
        song->Undo();
        ASSERT_TRUE(Lyrics().empty());
    }
}

// Space with these tools is a click at the insertion marker: typing starts
// there, and the zoom tool zooms one step in.
TEST_F(LyricToolTest, SpaceStartsTypingAtTheMarkerAndZoomsWithTheZoomTool)
{
    constexpr int kSpace = 32794, kZoomTool = 12;
    // The marker put below the stave by a click, the syllable begun there dropped.
    ChooseTool(kLyricTool);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(480));
    ChooseTool(IMusicTool::kPointer);
    ASSERT_NE(Page().GetMarkerPoint(), (geom::Point<int>{0, 0}));
    for (const int type : {kLyricTool, kTextTool}) {
        auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(type));
        ASSERT_TRUE(tool);
        ASSERT_TRUE(frame->DispatchCommand(kSpace)) << type;
        ASSERT_TRUE(tool->IsEditing()) << type;
        Type("Hel");
        tool->AcceptEdit();
        ChooseTool(IMusicTool::kPointer);
    }
    const auto lyrics = Lyrics();
    ASSERT_EQ(lyrics.size(), 1U);
    EXPECT_EQ(lyrics[0]->GetTick(), 480);
    EXPECT_EQ(TextsOf("Hel").size(), 1U);

    ChooseTool(kZoomTool);
    ASSERT_TRUE(frame->DispatchCommand(kSpace));
    EXPECT_GT(context.ViewSettings().GetZoomScale(), 1.0);
    EXPECT_TRUE(interaction.Texts().empty());
}

TEST_F(LyricToolTest, EscapeOrAnEmptyTextStoresNothing)
{
    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kLyricTool));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(720));
    Type("ah");
    tool->CancelEdit();
    EXPECT_FALSE(tool->IsEditing());
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(960));
    Type("a");
    Type("");
    tool->AcceptEdit();
    EXPECT_TRUE(Lyrics().empty());
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());
}

// The grey beside the paper is no place in the score: a click there, level
// with the first line, begins no syllable and no text, and what is typed
// after it is stored nowhere; a syllable being typed stays open.
TEST_F(LyricToolTest, NothingIsBegunBesideThePaper)
{
    const QPoint besidePaper(PixelOf({0, 0}).x() - 10, BelowStave(480).y());
    ASSERT_GE(besidePaper.x(), 0) << "the window shows grey left of the paper";
    for (const int type : {kLyricTool, kTextTool}) {
        auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(type));
        ASSERT_TRUE(tool);
        Move(besidePaper);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, besidePaper);
        EXPECT_FALSE(tool->IsEditing()) << type;
        EXPECT_TRUE(announced.empty()) << type;
        Type("la");
        tool->AcceptEdit();
        ChooseTool(IMusicTool::kPointer);
        announced.clear();
    }
    EXPECT_TRUE(Lyrics().empty());
    EXPECT_TRUE(TextsOf("la").empty());
    EXPECT_TRUE(undoManager.GetUndo().IsUndoListEmpty());

    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kLyricTool));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(720));
    Type("la");
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, besidePaper);
    EXPECT_TRUE(tool->IsEditing());
    tool->AcceptEdit();
    const auto lyrics = Lyrics();
    ASSERT_EQ(lyrics.size(), 1U);
    EXPECT_EQ(WordsOf(*lyrics[0]), "la");
    EXPECT_EQ(lyrics[0]->GetTick(), 720);
}

// A click beside the paper while a syllable or a text is being typed leaves
// it open and gives it the keys back: what is typed on the keyboard next, and
// Enter, go to it.
TEST_F(LyricToolTest, TypingGoesOnAfterAClickBesideThePaper)
{
    frame->activateWindow();
    Settle();
    const QPoint besidePaper(PixelOf({0, 0}).x() - 10, BelowStave(480).y());
    const auto* field = frame->findChild<QLineEdit*>("StatusEdit");
    ASSERT_NE(field, nullptr);
    for (const int type : {kLyricTool, kTextTool}) {
        auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(type));
        ASSERT_TRUE(tool);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, type == kLyricTool ? BelowStave(480) : QPoint{200, 40});
        ASSERT_EQ(QApplication::focusWidget(), field) << type;
        QTest::keyClicks(QApplication::focusWidget(), "qq");
        Move(besidePaper);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, besidePaper);
        ASSERT_TRUE(tool->IsEditing()) << type;
        EXPECT_EQ(QApplication::focusWidget(), field) << type;
        QTest::keyClicks(QApplication::focusWidget(), "rs");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(tool->IsEditing()) << type;
        ChooseTool(IMusicTool::kPointer);
    }
    const auto lyrics = Lyrics();
    ASSERT_EQ(lyrics.size(), 1U);
    EXPECT_EQ(WordsOf(*lyrics[0]), "qqrs");
    EXPECT_EQ(TextsOf("qqrs").size(), 1U);
}

// Begun with no current track, a syllable goes on the song's first track.
TEST_F(LyricToolTest, ALyricGoesOnTheFirstTrackWhenNoneIsCurrent)
{
    song->SetCurrentTrack({});
    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kLyricTool));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(480));
    Type("la");
    tool->AcceptEdit();
    const auto lyrics = Lyrics();
    ASSERT_EQ(lyrics.size(), 1U);
    EXPECT_EQ(lyrics[0]->GetTrack(), track);
}

TEST_F(LyricToolTest, ALyricIsNotStoredOnALockedTrack)
{
    track->SetEditable(false);
    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kLyricTool));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, BelowStave(480));
    Type("la");
    tool->AcceptEdit();
    EXPECT_TRUE(Lyrics().empty());
}

TEST_F(LyricToolTest, TheTextToolStoresItsTextWithTabAsWithEnter)
{
    auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kTextTool));
    ASSERT_TRUE(tool);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, {200, 40});
    ASSERT_TRUE(tool->IsEditing());
    Type("Allegro");
    tool->EditNext();
    EXPECT_EQ(announced, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(UndoCaption(), "Add Text");
    EXPECT_EQ(TextsOf("Allegro").size(), 1U);
    SaveShown("texttool_stored");
}

// A text begun with no current track goes on the song's first track, so that
// a save keeps it; in a song whose last track was deleted it is not placed.
TEST_F(LyricToolTest, ATextGoesOnTheFirstTrackAndWithoutTracksIsNotPlaced)
{
    const auto typeText = [this](const std::string& typed) {
        auto tool = std::dynamic_pointer_cast<LyricTool>(ChooseTool(kTextTool));
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, {200, 40});
        Type(typed);
        tool->AcceptEdit();
        ChooseTool(IMusicTool::kPointer);
        const auto found = TextsOf(typed);
        return found.empty() ? nullptr : found.back();
    };
    song->SetCurrentTrack({});
    const auto kept = typeText("Allegro");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetTrack(), track);

    song->SetCurrentTrack(track);
    ASSERT_TRUE(frame->DispatchCommand(kDeleteTrack));
    ASSERT_TRUE(song->GetTracks().empty());
    const auto caption = UndoCaption();
    EXPECT_EQ(typeText("Presto"), nullptr);
    EXPECT_EQ(UndoCaption(), caption);
}

} // namespace
} // namespace qs
