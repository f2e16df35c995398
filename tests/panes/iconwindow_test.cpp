// The tool bar: its tool buttons choose tools and show the current one, a
// second click turns a connector tool over, and its command buttons post
// their commands unless the main window refuses them.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <vector>

#include "panes/panefixture.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/imusictool.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/iconwindow.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Runs a shown tool bar over the fixture's song and tools and checks it from outside. Tools are
// chosen through the context's ports or by a click on a button found by its id, and the tests then
// read back the current tool and the buttons' states. Commands() gives the bar a callback that
// appends to posted, which is how a command button's click is seen. Members of a derived class are
// destroyed first, so the bar goes while the fixture's context, notifier and tools still exist.
class IconWindowTest : public test::PaneFixture {
protected:
    IconWindowTest()
    {
        bar = std::make_unique<IconWindow>(context, notifier, Commands());
        bar->resize(760, IconWindow::kHeight);
        bar->show();
        // Lets the pending show and resize events reach the bar before a test reads its geometry.
        QApplication::processEvents();
    }

    [[nodiscard]] int CurrentTool() const { return context.Ports().GetCurrentTool()->GetToolType(); }
    // The id must belong to one of the bar's buttons, since the result is dereferenced at once.
    [[nodiscard]] int State(int id) const { return bar->FindButton(id)->GetState(); }
    // States 1 and 2 both count as pressed, so comparing the result with a list of one id also
    // proves that the other buttons are released.
    [[nodiscard]] std::vector<int> PressedButtons() const
    {
        std::vector<int> pressed;
        for (const auto& record : bar->GetButtons()) {
            if (record.button->GetState() != 0) pressed.push_back(record.id);
        }
        return pressed;
    }

    std::unique_ptr<IconWindow> bar;
};

TEST_F(IconWindowTest, ButtonsLieInFourGroupsWithGapsBetween)
{
    std::vector<int> lefts;
    for (const auto& record : bar->GetButtons()) lefts.push_back(record.button->geometry().left());
    // Buttons 36 wide touch within a group, and a new group starts 5 further on: 108 + 36 + 5 =
    // 149. The groups hold 4, 8, 4 and 4 buttons, and the last one ends at 699 + 36 = 735, inside
    // the 760 of the bar.
    EXPECT_EQ(lefts, (std::vector<int>{0,   36,  72,  108, 149, 185, 221, 257, 293, 329,
                                       365, 401, 442, 478, 514, 550, 591, 627, 663, 699}));
    for (const auto& record : bar->GetButtons()) {
        EXPECT_EQ(record.button->size(), QSize(36, 26));
        EXPECT_FALSE(record.button->toolTip().isEmpty()) << record.id;
    }
}

TEST_F(IconWindowTest, ASecondClickTurnsAConnectorToolOverAndBack)
{
    struct Case {
        int id;
        MusicToolType tool;
        MusicToolType inverted;
    };
    for (const auto& [id, tool, inverted] : {Case{2015, MusicToolType::Beam, MusicToolType::InvertedBeam},
                                             Case{2014, MusicToolType::Tie, MusicToolType::InvertedTie},
                                             Case{2018, MusicToolType::Slur, MusicToolType::InvertedSlur},
                                             Case{2012, MusicToolType::Tuplet, MusicToolType::InvertedTuplet}}) {
        SCOPED_TRACE(id);
        // Chosen through the port rather than by a click, so the first click below already finds
        // the tool current and turns it over.
        context.Ports().SetCurrentTool(static_cast<int>(tool));
        EXPECT_EQ(State(id), 1);
        bar->FindButton(id)->click();
        EXPECT_EQ(CurrentTool(), static_cast<int>(inverted));
        EXPECT_EQ(State(id), 2);
        bar->FindButton(id)->click();
        EXPECT_EQ(CurrentTool(), static_cast<int>(tool));
        EXPECT_EQ(State(id), 1);
        // The braces make a list of one element, the id itself. From the second round on this also
        // shows that the connector button of the round before was released.
        EXPECT_EQ(PressedButtons(), std::vector<int>{id});
    }
}

TEST_F(IconWindowTest, AConnectorButtonFromAnotherToolChoosesTheFormUsedLast)
{
    auto* properties = context.EditSettings().GetCurrentToolProperties();
    properties->lastTieTool = static_cast<int>(MusicToolType::InvertedTie);
    // The tie is remembered inverted and the slur plain, so a button that ignored the memory and
    // took one fixed form would fail one of the two halves.
    properties->lastSlurTool = static_cast<int>(MusicToolType::Slur);
    context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Pointer));
    bar->FindButton(2014)->click();
    EXPECT_EQ(CurrentTool(), static_cast<int>(MusicToolType::InvertedTie));
    EXPECT_EQ(PressedButtons(), std::vector<int>{2014});
    EXPECT_EQ(State(2014), 2);
    context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Pointer));
    bar->FindButton(2018)->click();
    EXPECT_EQ(CurrentTool(), static_cast<int>(MusicToolType::Slur));
}

TEST_F(IconWindowTest, TheButtonsFollowTheCurrentToolWhoeverChoseIt)
{
    EXPECT_TRUE(PressedButtons().empty());
    context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Lyric));
    EXPECT_EQ(PressedButtons(), std::vector<int>{2019});
    // The marker tool has no button: the lyric button stays pressed.
    context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Marker));
    EXPECT_EQ(PressedButtons(), std::vector<int>{2019});
    bar->FindButton(2006)->click();
    EXPECT_EQ(CurrentTool(), static_cast<int>(MusicToolType::ZoomIn));
    EXPECT_EQ(PressedButtons(), std::vector<int>{2006});
}

TEST_F(IconWindowTest, ACommandButtonPostsItsCommandAndPressesNothing)
{
    context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    bar->FindButton(2008)->click();
    bar->FindButton(4073)->click();
    EXPECT_EQ(posted, (std::vector<int>{545, 24331}));
    // The note tool's button, 2002, was pressed before the two clicks and is still the one pressed
    // after them.
    EXPECT_EQ(PressedButtons(), std::vector<int>{2002});
}

TEST_F(IconWindowTest, EveryButtonHasItsPicturesAndTheyAreShown)
{
    for (const auto& record : bar->GetButtons()) {
        for (const int bitmap : {record.bitmapUp, record.bitmapDown, record.bitmapAlternate}) {
            // A bitmap number of 0 means that the button has no picture for that state, so there
            // is nothing to look up.
            if (bitmap != 0) {
                EXPECT_TRUE(ButtonImages::Instance().Has(bitmap)) << bitmap;
            }
        }
    }
    for (const int state : {0, 1, 2}) {
        for (const auto& record : bar->GetButtons()) {
            // Buttons with tool type 0 keep their state. In the last round a button without an
            // alternate picture is set to 1 instead of 2.
            if (record.toolType != 0) record.button->SetState(state == 2 && record.bitmapAlternate == 0 ? 1 : state);
        }
        QImage picture(bar->size() * 2, QImage::Format_RGB32);
        // Twice the pixels at a ratio of 2 keeps the bar's own coordinates while drawing finer: a
        // width of 760 gives 1520 pixels.
        picture.setDevicePixelRatio(2);
        bar->render(&picture);
        EXPECT_TRUE(picture.save(
            QString::fromStdString(test::ShownPicture("toolbar_buttons_state_" + std::to_string(state)).string())));
    }
}

} // namespace
} // namespace qs
