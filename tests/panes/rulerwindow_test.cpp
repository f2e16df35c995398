// The ruler: the marks of the current line at the page's x, with bar numbers
// always and beat numbers where they have room, and a marker that follows
// the cursor's tick while the ruler is shown.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <vector>

#include "panes/panefixture.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/panes/panebackground.h"
#include "qscore/panes/rulerwindow.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/logcapture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using Drawn = RulerWindow::DrawnMark;

class RulerWindowTest : public test::PaneFixture {
protected:
    RulerWindowTest()
    {
        context.Ports().SetPageWindow(&page);
        ruler = std::make_unique<RulerWindow>(context, notifier);
        ruler->resize(400, RulerWindow::kHeight);
        ruler->show();
        QApplication::processEvents();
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
        auto line = std::make_shared<Ruler>(&context, &notifier, 0, 400, stave, stave);
        for (const auto& mark : marks) line->AddRuleMark(mark);
        line->SetStartTick(marks.front().tick);
        line->SetEndTick(marks.back().tick);
        LayoutOf(context)->InsertRuler(line);
        LayoutOf(context)->SetCurrentRuler(line);
    }

    test::FakePageWindow page;
    std::unique_ptr<RulerWindow> ruler;
};

TEST_F(RulerWindowTest, WithoutALineTheRulerShowsOnlyItsBackground)
{
    EXPECT_TRUE(ruler->MarksToDraw().empty());
    const QImage picture = ruler->Picture();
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

TEST_F(RulerWindowTest, TheMarkerFollowsTheCursorOnlyWhileTheRulerIsShown)
{
    LayOutLine({{RuleMarkType::Bar, 10, 0}, {RuleMarkType::Division, 50, 240}, {RuleMarkType::Bar, 90, 960}});
    const QImage before = ruler->Picture();
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 240, "Melody", 35});
    EXPECT_TRUE(ruler->IsMarkerShown());
    EXPECT_EQ(ruler->GetMarkerX(), 50);
    // Only the marker's own column changes.
    const QImage after = ruler->Picture();
    EXPECT_NE(after.pixel(50, 20), before.pixel(50, 20));
    EXPECT_EQ(after.copy(51, 0, 300, after.height()), before.copy(51, 0, 300, before.height()));
    ruler->hide();
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 960, "Melody", 35});
    EXPECT_TRUE(ruler->IsMarkerShown());
    EXPECT_EQ(ruler->GetMarkerX(), 50);
    // A tick no line holds (paper with no line, or a page with none) leaves
    // no marker; that is usual, not an error for the log.
    ruler->show();
    LayoutOf(context)->ClearRulers();
    test::LogCapture log;
    notifier.Notify(MessageType::CursorLocation, CursorLocation{1, false, 480, "Melody", 35});
    EXPECT_EQ(ruler->GetMarkerX(), 50);
    for (const auto& record : log.Records()) EXPECT_LT(record.severity, logger::warning) << record.message;
}

} // namespace
} // namespace qs
