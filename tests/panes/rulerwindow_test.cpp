// The ruler: the marks of the current line at the page's x, with bar numbers
// always and beat numbers where they have room, and a marker that follows
// the cursor's tick while the ruler is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <memory>
#include <vector>

#include "panes/panefixture.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/songdefinitions.h"
#include "qscore/panes/panebackground.h"
#include "qscore/panes/rulerwindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/logcapture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using Drawn = RulerWindow::DrawnMark;

// Notes that a paint reached the widget it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(bool& painted) : m_painted(painted) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) m_painted = true;
        return false;
    }

private:
    bool& m_painted;
};

class RulerWindowTest : public test::PaneFixture {
protected:
    RulerWindowTest()
    {
        context.Ports().SetPageWindow(&page);
        ruler = std::make_unique<RulerWindow>(context, notifier);
        ruler->resize(400, RulerWindow::kHeight);
        ruler->installEventFilter(&paints);
        ruler->show();
        WaitForPaint();
    }
    ~RulerWindowTest() override
    {
        ruler.reset();
        LayoutOf(context)->ClearRulers();
        context.Ports().SetPageWindow(nullptr);
    }

    // A line in 4/4 with a crotchet of 240 ticks, its marks given as (type, x, tick).
    void LayOutLine(const std::vector<RuleMark>& marks)
    {
        auto line = std::make_shared<Ruler>(LayoutOf(context), &notifier, 0, 400, stave, stave);
        for (const auto& mark : marks) line->AddRuleMark(mark);
        line->SetStartTick(marks.front().tick);
        line->SetEndTick(marks.back().tick);
        LayoutOf(context)->InsertRuler(line);
        LayoutOf(context)->SetCurrentRuler(line);
    }

    // Waits until the ruler has been painted; the deadline only bounds a hang.
    void WaitForPaint()
    {
        painted = false;
        EXPECT_TRUE(QTest::qWaitFor([this] { return painted; }, 60000));
    }

    test::FakePageWindow page;
    bool painted{false};
    PaintWatch paints{painted};
    std::unique_ptr<RulerWindow> ruler;
};

TEST_F(RulerWindowTest, WithoutALineTheRulerShowsOnlyItsBackground)
{
    EXPECT_TRUE(ruler->MarksToDraw().empty());
    const QImage picture = ruler->Picture();
    ASSERT_EQ(picture.size(), ruler->size());
    EXPECT_EQ(test::PixelsOtherThan(picture, picture.rect().adjusted(1, 1, -1, -1), kPaneBackground.rgb()), 0);
}

TEST_F(RulerWindowTest, BarsAreAlwaysNumberedAndBeatsWhereThereIsRoom)
{
    constexpr auto Bar = RuleMarkType::Bar;
    constexpr auto Division = RuleMarkType::Division;
    constexpr auto Triplet = RuleMarkType::Triplet;
    LayOutLine({{Bar, 10, 0},
                {Division, 40, 240},
                {Division, 60, 360},
                {Division, 80, 480},
                {Division, 90, 720},
                {Triplet, 95, 800},
                {Bar, 100, 960},
                {Division, 200, 1200}});
    WaitForPaint();
    EXPECT_EQ(ruler->MarksToDraw(), (std::vector<Drawn>{{10, Bar, "1"},
                                                        {40, Division, "2"},
                                                        // Between beats: a line, no number.
                                                        {60, Division, ""},
                                                        {80, Division, "3"},
                                                        // Too near the 3 for its number.
                                                        {90, Division, ""},
                                                        {95, Triplet, ""},
                                                        {100, Bar, "2"},
                                                        {200, Division, "2"}}));
    const QImage picture = ruler->Picture();
    EXPECT_TRUE(picture.save(QString::fromStdString(test::ShownPicture("ruler_window").string())));
    // Each mark's line is drawn below the labels.
    for (const int x : {10, 40, 60, 95, 200}) EXPECT_NE(picture.pixel(x, 20), kPaneBackground.rgb()) << x;
}

// An opened song's page is laid out when it is first painted; until then the
// ruler shows nothing of the line laid out for the song shown before.
TEST_F(RulerWindowTest, AnOpenedSongShowsNoMarksOfTheOldSongsLine)
{
    LayOutLine({{RuleMarkType::Bar, 10, 0}, {RuleMarkType::Division, 40, 240}, {RuleMarkType::Bar, 100, 960}});
    ASSERT_FALSE(ruler->MarksToDraw().empty());
    song = MakeSong();
    CurrentSongOf(context).OpenSong(song, {}, 1);
    EXPECT_TRUE(ruler->MarksToDraw().empty());
}

TEST_F(RulerWindowTest, TheMarkerFollowsTheCursorOnlyWhileTheRulerIsShown)
{
    LayOutLine({{RuleMarkType::Bar, 10, 0}, {RuleMarkType::Division, 50, 240}, {RuleMarkType::Bar, 90, 960}});
    WaitForPaint();
    const QImage before = ruler->Picture();
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 240, "Melody", 35});
    EXPECT_TRUE(ruler->IsMarkerShown());
    EXPECT_EQ(ruler->GetMarkerX(), 50);
    WaitForPaint();
    // Only the marker's own column changes.
    const QImage after = ruler->Picture();
    EXPECT_NE(after.pixel(50, 20), before.pixel(50, 20));
    EXPECT_EQ(after.copy(51, 0, 300, after.height()), before.copy(51, 0, 300, before.height()));
    // Moving it paints its old column as it was.
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 480, "Melody", 35});
    WaitForPaint();
    ASSERT_TRUE(ruler->IsMarkerShown());
    const int moved = ruler->GetMarkerX();
    EXPECT_GT(moved, 50);
    EXPECT_EQ(ruler->Picture().pixel(50, 20), before.pixel(50, 20));
    EXPECT_NE(ruler->Picture().pixel(moved, 20), before.pixel(moved, 20));
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 240, "Melody", 35});
    WaitForPaint();
    ruler->hide();
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 960, "Melody", 35});
    EXPECT_TRUE(ruler->IsMarkerShown());
    EXPECT_EQ(ruler->GetMarkerX(), 50);
    // A tick no line holds (paper with no line, or a page with none) leaves
    // the marker where it was, with the layout's reason in the log as an error.
    ruler->show();
    LayoutOf(context)->ClearRulers();
    test::LogCapture log;
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 480, "Melody", 35});
    EXPECT_EQ(ruler->GetMarkerX(), 50);
    ASSERT_EQ(log.Records().size(), 1U);
    EXPECT_EQ(log.Records().front().severity, logger::error);
}

// Any paint but the marker's own, wherever it falls (another window moved
// off the ruler, say), leaves the ruler without a marker until the cursor
// moves again.
TEST_F(RulerWindowTest, ARepaintTakesTheMarkerOffUntilTheCursorMoves)
{
    LayOutLine({{RuleMarkType::Bar, 10, 0}, {RuleMarkType::Division, 50, 240}, {RuleMarkType::Bar, 90, 960}});
    WaitForPaint();
    const QImage marks = ruler->Picture();
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 240, "Melody", 35});
    WaitForPaint();
    ASSERT_NE(ruler->Picture(), marks);
    for (const QRect exposed : {QRect(200, 0, 20, RulerWindow::kHeight), QRect(40, 0, 20, RulerWindow::kHeight)}) {
        notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 240, "Melody", 35});
        WaitForPaint();
        ruler->update(exposed);
        WaitForPaint();
        QApplication::processEvents();
        EXPECT_FALSE(ruler->IsMarkerShown()) << exposed.x();
        EXPECT_EQ(ruler->Picture(), marks) << exposed.x();
    }
}

} // namespace
} // namespace qs
