// The floating palette: a click makes it current and remembers the one
// before, a drag keeps its title bar inside the work window, a double click
// hands the current place back, and a chosen object reaches the note tool.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/markings/iornamentview.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/palette.h"
#include "qscore/panes/prototype.h"
#include "qscore/windows/workwindow.h"
#include "toolfixture.h"

namespace qs {
namespace {

class TwoButtonPalette final : public Palette {
public:
    TwoButtonPalette(WorkWindow& parent, IQSContext& context, INotifier& notifier, IPaletteHost& host,
                     const std::string& title)
        : Palette(&parent, context, notifier, host, title, 0)
    {
        first = AddButton(1, 0, 0, 2185, 2186);
        second = AddButton(2, 1, 0, 2179, 2180);
        resize(GridSize(2, 1));
        parent.AdoptPalette(this);
        show();
    }
    void ClearButtons() override
    {
        for (auto* button : Buttons()) button->SetState(0);
    }
    using Palette::KeepConnection;

    HXJBitButton* first;
    HXJBitButton* second;

protected:
    void EvCommand(int id) override
    {
        ChooseObject(id == 1 ? *first : *second, markingfactory::MakeOrnament(PrototypeServices(Context()), 42));
    }
};

class PaletteTest : public test::ToolFixture {
protected:
    PaletteTest()
    {
        connection = notifier.ConnectKey("QSBaseWnd.CurrentPalette", false,
                                         [this](const std::string& name) { announced.push_back(name); });
    }
    TwoButtonPalette& Make(const std::string& title)
    {
        palettes.push_back(new TwoButtonPalette(frame->GetWorkWindow(), context, notifier, *frame, title));
        return *palettes.back();
    }
    static void ClickTitle(Palette& palette) { QTest::mouseClick(&palette, Qt::LeftButton, {}, QPoint(20, 5)); }

    std::vector<TwoButtonPalette*> palettes;
    std::vector<std::string> announced;
    boost::signals2::scoped_connection connection;
};

TEST_F(PaletteTest, AClickMakesThePaletteCurrentAndADoubleClickGivesThePlaceBack)
{
    auto& notes = Make("Notes");
    auto& rests = Make("Rests");
    ClickTitle(notes);
    EXPECT_EQ(frame->GetCurrentPalette(), &notes);
    ClickTitle(rests);
    EXPECT_EQ(frame->GetCurrentPalette(), &rests);
    // A second click on the current palette keeps what it remembered.
    ClickTitle(rests);
    EXPECT_EQ(announced, (std::vector<std::string>{"Notes", "Rests"}));

    QTest::mouseDClick(&rests, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(frame->GetCurrentPalette(), &notes);
    // Hiding the current palette leaves none current.
    notes.hide();
    EXPECT_EQ(frame->GetCurrentPalette(), nullptr);
    EXPECT_EQ(announced.back(), "");
}

// Minimising the main window hides every child and restoring shows it
// again; neither is the palette's own, so the current palette stays.
TEST_F(PaletteTest, MinimisingAndRestoringTheWindowKeepsTheCurrentPalette)
{
    auto& notes = Make("Notes");
    ClickTitle(notes);
    ASSERT_EQ(frame->GetCurrentPalette(), &notes);
    frame->showMinimized();
    QApplication::processEvents();
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(notes.isVisible());
    EXPECT_EQ(frame->GetCurrentPalette(), &notes);
    EXPECT_EQ(announced, std::vector<std::string>{"Notes"});
    // Its own hide still leaves none current.
    notes.hide();
    EXPECT_EQ(frame->GetCurrentPalette(), nullptr);
}

TEST_F(PaletteTest, ADragKeepsTheTitleBarInsideTheWorkWindow)
{
    auto& notes = Make("Notes");
    notes.move(100, 100);
    const QPoint grab(30, 6);
    QTest::mousePress(&notes, Qt::LeftButton, {}, grab);
    // Far above and to the left of the work window.
    QTest::mouseMove(&notes, grab + QPoint(-500, -500));
    EXPECT_EQ(notes.pos().y(), 0);
    EXPECT_EQ(notes.pos().x(), -grab.x());
    QTest::mouseRelease(&notes, Qt::LeftButton, {}, notes.mapFromGlobal(QCursor::pos()));
    // A drag is no click: nothing became current.
    EXPECT_EQ(frame->GetCurrentPalette(), nullptr);
}

TEST_F(PaletteTest, ChoosingAnObjectHandsItToTheNoteToolUntilAnotherToolIsChosen)
{
    auto& notes = Make("Notes");
    auto& rests = Make("Rests");
    notes.second->click();
    EXPECT_EQ(context.Ports().GetCurrentTool()->GetToolType(), static_cast<int>(MusicToolType::Note));
    EXPECT_EQ(frame->GetCurrentPalette(), &notes);
    EXPECT_EQ(notes.second->GetState(), 1);
    const auto placed = DragView();
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(AsOrnament(*placed), nullptr);

    // Another palette's choice releases this one's buttons and drops its listeners.
    int heard = 0;
    notes.KeepConnection(notifier.ConnectKey("Test.Key", false, [&heard](const std::string&) { ++heard; }));
    rests.first->click();
    EXPECT_EQ(notes.second->GetState(), 0);
    notifier.Notify("Test.Key", "");
    EXPECT_EQ(heard, 0);

    // Choosing the note tool again keeps the palette; any other tool drops it.
    context.Ports().SetCurrentTool(static_cast<int>(MusicToolType::Note));
    EXPECT_EQ(frame->GetCurrentPalette(), &rests);
    context.Ports().SetCurrentTool(IMusicTool::kPointer);
    EXPECT_EQ(frame->GetCurrentPalette(), nullptr);
    EXPECT_EQ(rests.first->GetState(), 0);
}

} // namespace
} // namespace qs
