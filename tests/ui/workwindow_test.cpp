// The work window keeps the palettes: their order, their places and whether
// they are shown in the settings, the commands that show, hide and cascade
// them, and the keys that reach them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <limits>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/storedgeometry.h"
#include "qscore/panes/palette.h"
#include "qscore/windows/palettetable.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

// A list palette that the user may resize down to a least size.
class ResizablePalette final : public Palette {
public:
    // The test never deletes what it creates here: the work window is handed to the base as
    // parent, and the palette adds itself to the window's list, so a caller needs only the new
    // expression.
    ResizablePalette(WorkWindow& parent, IQSContext& context, INotifier& notifier, IPaletteHost& host,
                     const std::string& title)
        : Palette(&parent, context, notifier, host, title, 0)
    {
        setMinimumSize(80, 60);
        resize(120, 150);
        // Adoption comes last, when the size is set, heard is built and virtual calls already
        // reach this class's overrides, so the work window may call back from inside it.
        parent.AdoptPalette(this);
    }
    void ClearButtons() override {}
    [[nodiscard]] bool IsResizable() const override { return true; }
    std::vector<std::string> heard;
    // Records the name before passing it to the base, so a test can check what was heard while the
    // palette goes on reacting as its base does.
    void OnSetCurrentPalette(const std::string& name) override
    {
        heard.push_back(name);
        Palette::OnSetCurrentPalette(name);
    }
};

class WorkWindowTest : public test::PaletteFixture {
protected:
    WorkWindowTest()
    {
        connection = notifier.ConnectKey("Config.ImportantChange", false, [this](const std::string&) { ++saves; });
    }
    WorkWindow& Work() { return frame->GetWorkWindow(); }
    ResizablePalette& AddList(const std::string& title)
    {
        // Hands back a reference to a heap object, because the palette must outlive this call
        // inside the work window.
        return *new ResizablePalette(Work(), context, notifier, *frame, title);
    }
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        for (const auto* palette : Work().GetPalettes()) titles.push_back(palette->GetTitle());
        return titles;
    }

    int saves{0};
    // Declared after saves and so destroyed before it. The connection is cut on destruction, and
    // the handler can't count into a member that is gone.
    boost::signals2::scoped_connection connection;
};

TEST_F(WorkWindowTest, WithNoSettingsEveryPaletteStartsHiddenAndItsCommandShowsItAtTheTopLeft)
{
    for (const auto* palette : Work().GetPalettes()) EXPECT_TRUE(palette->isHidden()) << palette->GetTitle();
    auto& notes = PaletteOf("Notes");
    ASSERT_TRUE(frame->DispatchCommand(411));
    EXPECT_TRUE(notes.isVisible());
    EXPECT_EQ(notes.geometry(), QRect(QPoint(0, 0), Palette::GridSize(2, 10)));
    // The default is the opposite of the expected value, so a key that was never written fails the
    // check instead of passing by its default. The checks for a hidden palette pass true for the
    // same reason.
    EXPECT_TRUE(config->GetBool("Layout.NotePalette.Visible", false));
    EXPECT_TRUE(frame->GetCommands().IsChecked(411));
    // One toggle gives one notice of a change: the count is 1 after showing and 2 after hiding.
    EXPECT_EQ(saves, 1);

    ASSERT_TRUE(frame->DispatchCommand(411));
    EXPECT_TRUE(notes.isHidden());
    EXPECT_FALSE(config->GetBool("Layout.NotePalette.Visible", true));
    EXPECT_FALSE(frame->GetCommands().IsChecked(411));
    EXPECT_EQ(saves, 2);
    // A double click on the palette runs the same command.
    frame->DispatchCommand(411);
    // The third toggle has just shown the palette again, so the double click has something to
    // hide.
    QTest::mouseDClick(&notes, Qt::LeftButton, {}, QPoint(20, 5));
    QApplication::processEvents();
    EXPECT_TRUE(notes.isHidden());
}

TEST_F(WorkWindowTest, AToggleWhosePaletteIsMissingIsGreyed)
{
    for (const auto& entry : PaletteTable()) {
        const bool exists = Work().FindPalette(entry.title) != nullptr;
        EXPECT_EQ(frame->GetCommands().IsEnabled(entry.toggleCommand), exists) << entry.title;
        // Dispatching tells by its result whether the command ran, so a greyed toggle must return
        // false as well as look disabled.
        EXPECT_EQ(frame->DispatchCommand(entry.toggleCommand), exists) << entry.title;
    }
    // The loop would also pass if no palette existed and all toggles were greyed; these three make
    // sure that both the lookup and the enabled case are really met.
    EXPECT_TRUE(Work().FindPalette("Notes") && Work().FindPalette("Rests") && Work().FindPalette("Time Signatures"));
}

TEST_F(WorkWindowTest, PalettesHearChangesInTheTableOrderWhateverOrderTheyCameIn)
{
    // A palette the table does not know comes last.
    auto& extra = AddList("Extra");
    std::vector<std::string> expected;
    for (const auto& entry : PaletteTable()) expected.emplace_back(entry.title);
    expected.emplace_back("Extra");
    // Comparing whole lists also catches a table entry with no palette and a palette listed twice,
    // not just a wrong order.
    EXPECT_EQ(Titles(), expected);
    Click(PaletteOf("Rests"), 2802);
    // The click makes Rests the current palette, and the added palette hears of it exactly once,
    // by title.
    EXPECT_EQ(extra.heard, (std::vector<std::string>{"Rests"}));
}

TEST_F(WorkWindowTest, TheLayoutIsRestoredFromTheSettingsAndSavedBack)
{
    auto& staves = PaletteOf("Staves");
    auto& notes = PaletteOf("Notes");
    auto& rests = PaletteOf("Rests");
    config->SetBool("Layout.NotePalette.Visible", true);
    config->SetPoint("Layout.NotePalette", {30, 40});
    // A fixed-size palette ignores stored corners.
    config->SetPoint("Layout.NotePalette.BottomRight", {500, 500});
    config->SetBool("Layout.StavePalette.Visible", true);
    config->SetPoint("Layout.StavePalette", {200, 10});
    config->SetPoint("Layout.StavePalette.BottomRight", {400, 210});
    // A hidden palette keeps its stored place but stays where it is.
    config->SetPoint("Layout.RestPalette", {99, 99});
    Work().RestorePaletteLayout();
    EXPECT_EQ(notes.geometry(), QRect(QPoint(30, 40), Palette::GridSize(2, 10)));
    // The stored corner lies just past the last pixel, so the size is a plain difference: 400 -
    // 200 wide and 210 - 10 high, giving 200 by 200.
    EXPECT_EQ(staves.geometry(), QRect(200, 10, 200, 200));
    EXPECT_TRUE(rests.isHidden());
    EXPECT_EQ(rests.pos(), QPoint(0, 0));

    // Moved after the restore, so that saving has to write where the palette is now and not the
    // 30, 40 it was read from.
    notes.move(12, 14);
    Work().SavePaletteLayout();
    EXPECT_EQ(config->GetPoint("Layout.NotePalette", {}), (geom::Point<int>{12, 14}));
    // Place plus size: the 2 by 10 grid is 74 by 280, so the corner is 86, 294. It replaces the
    // stored 500, 500 that the restore ignored.
    EXPECT_EQ(config->GetPoint("Layout.NotePalette.BottomRight", {}), (geom::Point<int>{12 + 74, 14 + 280}));
    EXPECT_FALSE(config->GetBool("Layout.RestPalette.Visible", true));
    // The hidden palette sits at 0, 0, yet saving leaves its stored 99, 99 alone; writing the
    // widget's position would lose the user's place.
    EXPECT_EQ(config->GetPoint("Layout.RestPalette", {}), (geom::Point<int>{99, 99}));
    EXPECT_EQ(config->GetPoint("Layout.StavePalette.BottomRight", {}), (geom::Point<int>{400, 210}));
}

TEST_F(WorkWindowTest, ARestoredPaletteTakesItsLeastSizeWhereItWasStoredAndCascadeBringsItBack)
{
    auto& staves = PaletteOf("Staves");
    auto& notes = PaletteOf("Notes");
    const QSize area = Work().size();
    config->SetBool("Layout.StavePalette.Visible", true);
    config->SetPoint("Layout.StavePalette", {-400, -300});
    // Gives a width of 5 and a height of -10, both below the least size, so the restore has to
    // fall back on that size without shifting the top left corner.
    config->SetPoint("Layout.StavePalette.BottomRight", {-395, -310});
    config->SetBool("Layout.NotePalette.Visible", true);
    // Measured from the work window's own size, so the point is outside it however large the
    // fixture makes the window.
    const QPoint beyond(area.width() + 500, area.height() + 500);
    config->SetPoint("Layout.NotePalette", {beyond.x(), beyond.y()});
    Work().RestorePaletteLayout();
    QApplication::processEvents();
    // expandedTo takes the larger value in each direction, so neither the palette's minimum nor
    // one grid column is undercut.
    EXPECT_EQ(staves.geometry(), QRect(QPoint(-400, -300), staves.minimumSize().expandedTo(Palette::GridSize(1, 0))));
    EXPECT_EQ(notes.pos(), beyond);
    ASSERT_TRUE(frame->DispatchCommand(410));
    EXPECT_EQ(staves.pos(), QPoint(50, 0));
    EXPECT_EQ(notes.pos(), QPoint(0, 0));
}

// The configuration is the user's file: any number may stand for a corner.
// Crossed corners at the ends of the range, and a corner at the far end with
// none opposite, give palettes within a bounded reach that save back as such.
TEST_F(WorkWindowTest, CornersAtTheEndsOfTheNumbersRangeGivePalettesWithinReach)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    for (const char* layout : {"StavePalette", "TrackPalette", "NotePalette"})
        config->SetBool(std::string("Layout.") + layout + ".Visible", true);
    config->SetPoint("Layout.StavePalette", {kLeast, kLeast});
    // The distance between these corners is 4294967295, more than an int holds, so the size can't
    // be had by subtracting them as plain ints.
    config->SetPoint("Layout.StavePalette.BottomRight", {kMost, kMost});
    config->SetPoint("Layout.TrackPalette", {kMost, kMost});
    config->SetPoint("Layout.NotePalette", {kMost, kLeast});
    config->SetPoint("Layout.NotePalette.BottomRight", {kLeast, kMost});
    Work().RestorePaletteLayout();
    // A QRect built from two points includes both, so a palette exactly at the limit still counts
    // as within reach.
    const QRect reach(QPoint(-kFarthestStoredCoordinate, -kFarthestStoredCoordinate),
                      QPoint(kFarthestStoredCoordinate, kFarthestStoredCoordinate));
    for (const char* title : {"Staves", "Tracks", "Notes"}) {
        const auto& palette = PaletteOf(title);
        EXPECT_TRUE(palette.isVisible()) << title;
        EXPECT_TRUE(reach.contains(palette.pos())) << title;
    }
    Work().SavePaletteLayout();
    const auto saved = config->GetPoint("Layout.StavePalette.BottomRight", {});
    // A sum of place and size that wrapped round would come out negative and fail here.
    EXPECT_GT(saved.x, 0);
    // The corner is place plus size, so it is allowed twice the limit that holds for the place
    // alone.
    EXPECT_LE(saved.x, kFarthestStoredCoordinate * 2);
}

TEST_F(WorkWindowTest, CascadeSkipsHiddenPalettesAndStartsItsSecondRunAtTheCorner)
{
    auto& tracks = PaletteOf("Tracks");
    frame->DispatchCommand(418);
    auto& symbols = PaletteOf("Symbols");
    auto& notes = PaletteOf("Notes");
    auto& rests = PaletteOf("Rests");
    frame->DispatchCommand(411);
    frame->DispatchCommand(414);
    // Both are moved off their cascade places first, so the positions checked below can only come
    // from the cascade.
    notes.move(300, 300);
    tracks.move(310, 310);
    ASSERT_TRUE(frame->DispatchCommand(410));
    // The cascade's step is the style's title bar height, asked of the style here because it
    // differs between styles.
    const int step = notes.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_EQ(tracks.pos(), QPoint(50, 0));
    EXPECT_EQ(notes.pos(), QPoint(0, 0));
    // Notes opens the run at the corner and Rests follows one step right and down. Tracks belongs
    // to the other run, which starts at 50, 0, and so doesn't push them along.
    EXPECT_EQ(rests.pos(), QPoint(step, step));
    EXPECT_TRUE(symbols.isHidden());
}

TEST_F(WorkWindowTest, TheFKeyFlipsTheStemThroughTheNotePaletteAndOReachesTheOrnamentPalette)
{
    ASSERT_TRUE(frame->DispatchCommand(32780));
    EXPECT_EQ(frame->GetCurrentPalette(), &PaletteOf("Notes"));
    EXPECT_EQ(Properties().orientation, 0);
    EXPECT_EQ(Button(PaletteOf("Notes"), 2112).GetState(), 1);
    frame->DispatchCommand(32780);
    EXPECT_EQ(Properties().orientation, 1);
    // The O key reaches the ornament palette once the key press is over.
    auto& ornaments = PaletteOf("Ornaments");
    ASSERT_TRUE(frame->DispatchCommand(32793));
    // Has to be checked before events are processed, since this is what shows that the change of
    // palette is put off and not made inside the dispatch.
    EXPECT_NE(frame->GetCurrentPalette(), &ornaments);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetCurrentPalette(), &ornaments);
}

TEST_F(WorkWindowTest, ThePaletteMenuOffersCascadeAndEveryToggle)
{
    QMenu* menu = nullptr;
    for (auto* action : frame->menuBar()->actions()) {
        // The text is compared with its mnemonic mark, as the action stores it.
        if (action->text() == "&Palette") menu = action->menu();
    }
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> texts;
    for (auto* action : menu->actions()) {
        if (!action->isSeparator()) texts.push_back(action->text().toStdString());
    }
    EXPECT_EQ(texts.front(), "&Cascade Palettes");
    // Cascade and 14 toggles, separators left out; a new toggle in this menu means raising the
    // number.
    EXPECT_EQ(texts.size(), 15U);
}

// For a person to look at: the three palettes side by side, some buttons
// pressed, over the page.
TEST_F(WorkWindowTest, ShowsTheNoteRestAndTimeSignaturePalettes)
{
    for (const int command : {411, 414, 416}) frame->DispatchCommand(command);
    // Notes stays at 0, 0 and is 74 wide, so starting the next palette at 90 leaves a gap of 16
    // between them.
    PaletteOf("Rests").move(90, 0);
    PaletteOf("Time Signatures").move(180, 0);
    for (const int id : {2106, 2103, 2100, 2116}) Click(PaletteOf("Notes"), id);
    Click(PaletteOf("Notes"), 2103);
    Click(PaletteOf("Time Signatures"), 2310);
    Click(PaletteOf("Rests"), 2805);
    QApplication::processEvents();
    // Checks that the picture could be written, not what it shows; that is left to the person
    // looking.
    EXPECT_TRUE(frame->grab().save(QString::fromStdString(test::ShownPicture("palettes_note_rest_timesig").string())));
}

} // namespace
} // namespace qs
