/*
 * Drives a real page window over a small song and checks the pixels in its back buffer, the zoom
 * scale, the scroll bars, the play tracker and the marker. The fixture builds context, tools, song
 * and window in that order, and each case then changes settings, calls the window or sends
 * messages through the shared notifier. The usual pattern is to copy the buffer, act, and compare
 * the buffer with the copy, so drawing that is not undone exactly shows as a difference. Positions
 * sent from another thread wait in Qt's event queue, so those cases must run processEvents before
 * they look for a tracker.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/playerstatus.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/page/pagewindow.h"
#include "qscore/tools/basictool.h"
#include "qscore/tools/musictoolmanager.h"
#include "testsupport/logcapture.h"
#include "testsupport/offeredtool.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Page units are fiftieths of a millimetre: 210 mm by 297 mm gives 10500 by 14850. An inch is then
// 25.4 * 50 = 1270 units, the divisor used below to turn units into pixels.
constexpr geom::Size<int> kPaper{10500, 14850};
constexpr int kGap = 80;

// A song of two staves of crotchets, laid out on A4 in a page window of 700 by 500 pixels.
class PageWindowTest : public ::testing::Test, public test::SongKit {
protected:
    // The window is made last, when the context already holds its fonts, page size, tool manager
    // and song. Showing it and running the events lets the pending resize and paint happen before
    // a test body starts.
    PageWindowTest()
    {
        context.LoadFonts();
        context.EditSettings().SetCrotchetDuration(240);
        StartNewSong();
        SetPage(kGap, kPaper);
        context.ViewSettings().SetCurrentPage(1);
        context.KeepToolManager(&tools);
        auto track = AddTrack("Piano");
        auto treble = SongKit::AddStave("Right", 0, ClefType::Treble);
        auto bass = SongKit::AddStave("Left", 1, ClefType::Bass);
        for (int i = 0; i < 64; ++i) {
            // The pitches repeat, 30 to 37 on the upper stave and 20 to 24 on the lower, while the
            // ticks run on: the last note starts at 63 * 240 = 15120. That gives the display list
            // well over the hundred objects the first test asks for.
            AddNote({.tick = i * 240, .pitch = 30 + i % 8, .duration = 240, .stave = treble, .track = track});
            AddNote({.tick = i * 240, .pitch = 20 + i % 5, .duration = 240, .stave = bass, .track = track});
        }
        window = std::make_unique<PageWindow>(context, notifier);
        window->resize(700, 500);
        window->show();
        QApplication::processEvents();
    }
    // The window goes first, while the context and tools it works with still exist. The context
    // was given only the address of the tool manager, so that address is cleared before the member
    // itself is destroyed.
    ~PageWindowTest() override
    {
        window.reset();
        context.KeepToolManager(nullptr);
    }

    QRect Viewport() const { return window->viewport()->rect(); }
    // Counts the pixels that are not white, as a measure of how much has been drawn.
    int Marks(const QImage& image) const { return test::PixelsOtherThan(image, image.rect(), 0xFFFFFF); }

    // Must stay declared before the tool manager, whose initialiser calls its Factory(). Members
    // are built in the order of declaration and destroyed in reverse, so it also outlives the
    // manager.
    test::OfferedTool offered;
    MusicToolManager tools{&context, &notifier, {}, offered.Factory()};
    std::unique_ptr<PageWindow> window;
};

TEST_F(PageWindowTest, PaintsThePageAndOnlyCopiesItWhenNothingChanged)
{
    context.ViewSettings().SetZoomScale(0.8, 1);
    // A QImage copy() has its own pixels, so later painting in the window's buffer cannot change
    // the picture kept for comparison.
    const QImage first = window->BackBuffer().copy();
    EXPECT_GT(DisplayListOf(context)->GetCount(), 100);
    EXPECT_FALSE(DisplayListOf(context)->GetRebuild());
    EXPECT_GT(Marks(first), 1000);
    EXPECT_TRUE(window->grab().save(QString::fromStdString(test::ShownPicture("pagewindow_song").string())));
    // A paint of nothing new leaves the picture as it was.
    window->viewport()->update();
    QApplication::processEvents();
    EXPECT_EQ(window->BackBuffer(), first);
    EXPECT_EQ(tools.GetCurrentToolType(), 1);
}

TEST_F(PageWindowTest, APageNarrowerThanTheWindowStandsInItsMiddle)
{
    // At 96 dots per inch the page is about 794 pixels wide at full size, so about 238 at this
    // scale, which leaves a wide strip on both sides of it.
    context.ViewSettings().SetZoomScale(0.3, 1);
    test::RecordingDc dc(platform::Technology::RasterDisplay, {window->Resolution(), window->Resolution()},
                         {Viewport().width(), Viewport().height()});
    window->SetupDC(dc);
    const auto left = dc.LPtoDP({0, 0});
    const auto right = dc.LPtoDP({kPaper.cx, 0});
    ASSERT_TRUE(left && right);
    // Equal strips mean that the left edge is as far from 0 as the right edge is from the
    // viewport's width. Two pixels are allowed for rounding.
    EXPECT_NEAR(left->x, Viewport().width() - right->x, 2);
    EXPECT_GT(left->x, 50);
    // Now the page is about 1587 pixels wide at 96 dots per inch, more than the window holds.
    // There is nothing to centre, so its left edge must map to pixel 0.
    context.ViewSettings().SetZoomScale(2.0, 1);
    test::RecordingDc wide(platform::Technology::RasterDisplay, {window->Resolution(), window->Resolution()},
                           {Viewport().width(), Viewport().height()});
    window->SetupDC(wide);
    EXPECT_EQ(wide.LPtoDP({0, 0})->x, 0);
}

TEST_F(PageWindowTest, ZoomCommandsFitThePageAndIgnoreWhatHasNoSize)
{
    window->CmZoomPage();
    // The page height is rounded to whole pixels before the division, and the expected scale must
    // do the same to match. At 96 dots per inch, 14850 * 96 / 1270 = 1122.5 becomes 1123.
    const double pageHeight = std::lround(kPaper.cy * window->Resolution() / 1270.0);
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), Viewport().height() / pageHeight);
    EXPECT_EQ(window->ScrollPosition(), QPoint(0, 0));

    context.ViewSettings().SetZoomScale(1.0, 1);
    context.ViewSettings().SetZoomIncrement(1); // a step of nothing
    window->ZoomIn();
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), 1.0);
    context.ViewSettings().SetZoomIncrement(20);
    window->ZoomIn();
    // An increment of 20 is not a factor of 1.2: the scale is expected near 1.11, and the
    // tolerance of 0.02 rules 1.2 out.
    EXPECT_NEAR(context.ViewSettings().GetZoomScale(), 1.11, 0.02);
    const double zoomed = context.ViewSettings().GetZoomScale();
    // One unit wide and nothing high: a scale worked out from such a rectangle would divide by
    // zero or grow out of all bounds, so the call must leave the zoom alone.
    window->ZoomWindow({5000, 5000, 5001, 5000}); // less than a pixel
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), zoomed);
    window->ZoomWindow({2000, 2000, 4000, 3000});
    EXPECT_GT(context.ViewSettings().GetZoomScale(), zoomed);
    EXPECT_TRUE(std::isfinite(context.ViewSettings().GetZoomScale()));
    EXPECT_TRUE(window->grab().save(QString::fromStdString(test::ShownPicture("pagewindow_zoomed").string())));

    window->resize(0, 0);
    // Read after the resize, so that only the three zoom calls are judged. With no viewport to fit
    // the page into, they must keep the scale as it is.
    const double before = context.ViewSettings().GetZoomScale();
    window->CmZoomPage();
    window->CmZoomPageWidth();
    window->ZoomWindow({0, 0, 100, 100});
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), before);
}

TEST_F(PageWindowTest, APageOfNoSizeIsNeverMapped)
{
    // A page without width or height gives a fitting zoom nothing to divide by. The zoom commands
    // must then keep the scale, and the back buffer must still exist.
    context.PageGeometry().GetPageSize()->SetPaperSize({0, 0});
    window->Invalidate(true);
    const double before = context.ViewSettings().GetZoomScale();
    window->CmZoomPage();
    window->ZoomIn();
    window->CmZoomOut();
    window->ZoomWindow({100, 100, 900, 700});
    EXPECT_FALSE(window->BackBuffer().isNull());
    EXPECT_DOUBLE_EQ(context.ViewSettings().GetZoomScale(), before);
}

// An edit repaints its object's old place and its new one, not what lies
// between them: marks drawn on the buffer go only where the page is painted.
TEST_F(PageWindowTest, RepaintsTheInvalidatedPlacesAndNothingBetweenThem)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    const QImage clean = window->BackBuffer().copy();
    // In the top margin, where the page shows no music.
    const std::vector<geom::Rect<int>> places{{1500, 300, 2000, 700}, {4500, 300, 5000, 700}, {7500, 300, 8000, 700}};
    // The marks go straight onto the buffer and are not part of the song, so a repaint of their
    // place wipes them off. A mark that survives shows that its place was not painted.
    window->DrawOnPage([&places](platform::Dc& dc) {
        for (const auto& place : places) dc.FillRect(place, platform::Brush::Solid(Colour{0x0000FF}));
    });
    window->InvalidateLogicalRect(places[0]);
    // One rectangle around both places would run from 1500 to 8000 and take in the middle mark at
    // 4500 to 5000. The two must therefore be kept apart when they are repainted.
    window->InvalidateLogicalRect(places[2]);
    const QImage& painted = window->BackBuffer();
    // This DC maps page units as the window does, so it turns the centre of a place, such as
    // (1750, 500) for the first, into the pixel to look at.
    const auto measure = window->MakeMeasureDc();
    ASSERT_NE(measure, nullptr);
    const auto centre = [&measure](const geom::Rect<int>& place) {
        const auto point = measure->LPtoDP({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
        return QPoint(point->x, point->y);
    };
    for (const std::size_t repainted : {0U, 2U}) {
        EXPECT_EQ(painted.pixel(centre(places[repainted])), clean.pixel(centre(places[repainted])));
    }
    EXPECT_NE(painted.pixel(centre(places[1])), clean.pixel(centre(places[1])));
}

TEST_F(PageWindowTest, TheMarkerIsOneCrossThroughPaintsAndLeavesNothingWhenHidden)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    const QImage clean = window->BackBuffer().copy();
    std::vector<geom::Point<int>> announced;
    // Declared after the vector its slot writes to, so the connection is cut before the vector is
    // destroyed.
    boost::signals2::scoped_connection c =
        notifier.ConnectPoint(MessageType::MarkerPoint, [&](const geom::Point<int>& p) { announced.push_back(p); });
    window->PlaceMarker({3000, 3000});
    window->PlaceMarker({4000, 4000}); // already shown: nothing
    EXPECT_EQ(announced, (std::vector<geom::Point<int>>{{3000, 3000}}));
    const QImage marked = window->BackBuffer().copy();
    EXPECT_NE(marked, clean);
    // A repaint must put the page back and draw the marker exactly once. A marker left out or
    // drawn a second time over itself would differ from the first picture.
    window->Invalidate(false);
    EXPECT_EQ(window->BackBuffer(), marked);
    window->HideMarker();
    EXPECT_EQ(window->BackBuffer(), clean);
    window->PlaceMarker({0, 0}); // at the origin: shown, never drawn
    EXPECT_TRUE(window->IsMarkerShown());
    EXPECT_EQ(window->BackBuffer(), clean);
}

TEST_F(PageWindowTest, GuidesDrawnTwiceLeaveThePageAsItWas)
{
    const QImage clean = window->BackBuffer().copy();
    window->DrawHorizontalGuide(2500);
    // 20000 lies beyond the page width of 10500, so the guide is moved to a place within the
    // margins. Both calls must arrive at the same place, or the second could not remove what the
    // first drew.
    window->DrawVerticalGuide(20000); // held inside the margins
    EXPECT_NE(window->BackBuffer(), clean);
    // Drawing the same guide again takes it off, so callers have to pair their calls with equal
    // positions.
    window->DrawVerticalGuide(20000);
    window->DrawHorizontalGuide(2500);
    EXPECT_EQ(window->BackBuffer(), clean);
}

TEST_F(PageWindowTest, PlayTicksFromAnotherThreadMoveTheTrackerOnTheWindowsThread)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    (void)window->BackBuffer();
    std::thread player([this] {
        for (int tick = 0; tick <= 960; tick += 240) notifier.Notify("Play.Tick", std::to_string(tick));
    });
    // After the join all five ticks, 0 to 960, have been sent. That the tracker is still not drawn
    // shows the positions are waiting for the window's own thread.
    player.join();
    EXPECT_FALSE(window->IsTrackerDrawn()); // nothing drawn off the window's thread
    QApplication::processEvents();
    EXPECT_TRUE(window->IsTrackerDrawn());
    const auto rect = window->GetTrackerRect();
    EXPECT_GT(rect.left, 1000);
    EXPECT_GT(rect.bottom, rect.top);
    // Text that is no number must be survived without harm. The finish message comes from the
    // window's own thread and takes the tracker off at once, with no events run in between.
    notifier.Notify("Play.Tick", "not a tick");
    notifier.Notify("Play.Finish", "960");
    EXPECT_FALSE(window->IsTrackerDrawn());
}

// The tracker's height is read in the clef of the marker's stave: on a
// stave without one it draws nothing and keeps no position.
TEST_F(PageWindowTest, TheTrackerNeedsAClefOnTheMarkersStave)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    const auto bare = SongKit::AddStave("Bare", 2);
    ViewStateOf(&context)->marker.stave = bare;
    // Runs whatever the new stave has set waiting, so that the picture taken next differs later
    // only if the tracker draws.
    QApplication::processEvents();
    const QImage clean = window->BackBuffer().copy();
    test::LogCapture log;
    window->SetPlayTrackerPosBP(480);
    EXPECT_FALSE(window->IsTrackerDrawn());
    EXPECT_EQ(window->BackBuffer(), clean);
    EXPECT_TRUE(std::ranges::any_of(log.Records(), [](const auto& r) { return r.severity == logger::error; }));
    // The same position on a stave with a clef does draw, which shows that the missing clef was
    // the reason and not the tick.
    ViewStateOf(&context)->marker.stave = song->GetStaves().front();
    window->SetPlayTrackerPosBP(480);
    EXPECT_TRUE(window->IsTrackerDrawn());
}

TEST_F(PageWindowTest, HandlesShownAndHiddenAgainLeaveThePageAsItWas)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    // Starts from a known state without handles, whatever the default setting is.
    context.EditSettings().SetShowHandles(false);
    const QImage clean = window->BackBuffer().copy();
    context.EditSettings().SetShowHandles(true);
    const QImage handles = window->BackBuffer().copy();
    EXPECT_NE(handles, clean);
    context.EditSettings().SetShowHandles(false);
    EXPECT_EQ(window->BackBuffer(), clean) << "no handle is left on the page";
    // And again, with the handles' area painted anew in between.
    context.EditSettings().SetShowHandles(true);
    // The whole page is painted while the handles are on. They must come out as they did when
    // switched on, and switching them off afterwards must still remove them completely.
    window->Invalidate(false);
    EXPECT_EQ(window->BackBuffer(), handles);
    context.EditSettings().SetShowHandles(false);
    EXPECT_EQ(window->BackBuffer(), clean);
}

// Notes off the stave make their ledger lines first: the handles a rubber
// band draws stand where a paint of the whole page puts them, on the heads.
TEST_F(PageWindowTest, HandlesDrawnOnSelectingStandWhereAPaintPutsThem)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    const QImage clean = window->BackBuffer().copy();
    geom::Rect<int> everything{0, 0, kPaper.cx, kPaper.cy};
    DisplayListOf(context)->SelectObjectsInRect(everything);
    const QImage selected = window->BackBuffer().copy();
    // Without this the comparison below would prove nothing: if no handle were drawn, two equal
    // pictures of the plain page would pass.
    ASSERT_NE(selected, clean);
    window->Invalidate(false);
    EXPECT_EQ(window->BackBuffer(), selected);
}

TEST_F(PageWindowTest, AStoppedPlayerTakesItsTrackerOffAndLatePositionsDrawNoneAgain)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    const QImage clean = window->BackBuffer().copy();
    notifier.Notify(PlayerStatus::Playing);
    std::thread first([this] { notifier.Notify("Play.Tick", "480"); });
    first.join();
    QApplication::processEvents();
    ASSERT_TRUE(window->IsTrackerDrawn());
    EXPECT_NE(window->BackBuffer(), clean);
    // A position the timer sent just before the stop arrives after it.
    std::thread late([this] { notifier.Notify("Play.Tick", "720"); });
    late.join();
    // The stop is handled while the position 720 is still queued, as no events have run since it
    // was sent. Running them afterwards delivers the position to a stopped player, where it must
    // be dropped.
    notifier.Notify(PlayerStatus::Stopped);
    QApplication::processEvents();
    EXPECT_FALSE(window->IsTrackerDrawn());
    EXPECT_EQ(window->BackBuffer(), clean);
    // The next run draws it again.
    notifier.Notify(PlayerStatus::Playing);
    std::thread next([this] { notifier.Notify("Play.Tick", "240"); });
    next.join();
    QApplication::processEvents();
    EXPECT_TRUE(window->IsTrackerDrawn());
}

TEST_F(PageWindowTest, ARightClickSelectsThePointerUnlessSwitchedOff)
{
    // Starts from another tool than the pointer, so that the change to type 1 can be seen.
    tools.SetCurrentTool(4);
    QTest::mouseClick(window->viewport(), Qt::RightButton, {}, {200, 200});
    EXPECT_EQ(tools.GetCurrentToolType(), 1);

    // The flags are copied, changed and handed back as a new object, so the other settings keep
    // their values.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->rightButtonSetPointer = false;
    context.Services().SetControlFlags(flags);
    // The first click has already switched to the pointer, so the tool has to be chosen again
    // before the second.
    tools.SetCurrentTool(4);
    QTest::mouseClick(window->viewport(), Qt::RightButton, {}, {200, 200});
    EXPECT_EQ(tools.GetCurrentToolType(), 4) << "the press reaches no tool and keeps the tool";
}

// Counts the right button's calls that reach it.
class RightButtonCounter : public BasicTool {
public:
    RightButtonCounter(IQSContext* context, INotifier* notifier) : BasicTool(context, notifier, {}, 4) {}
    // Counts and answers in one step: the count is raised before the comparison, so even the first
    // call returns true.
    bool RButtonDown(platform::Dc&, geom::Point<int>, unsigned) override { return ++presses > 0; }
    bool RButtonDblClk(platform::Dc&, geom::Point<int>, unsigned) override { return ++doubleClicks > 0; }
    int presses{0};
    int doubleClicks{0};
};

TEST_F(PageWindowTest, ARightDoubleClickReachesTheToolWhenThePressIsSwitchedOff)
{
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->rightButtonSetPointer = false;
    context.Services().SetControlFlags(flags);
    const auto counter = offered.Choose(tools, std::make_shared<RightButtonCounter>(&context, &notifier));
    // The switch holds back only the press: the tool sees no press but one double click. It also
    // stays the current tool, as the pointer is not selected either.
    QTest::mouseDClick(window->viewport(), Qt::RightButton, {}, {200, 200});
    EXPECT_EQ(counter->presses, 0);
    EXPECT_EQ(counter->doubleClicks, 1);
    EXPECT_EQ(context.Ports().GetCurrentTool(), counter);
}

// The scroll settings of User Preferences: the units are device pixels per
// step of the bars and the line sizes are steps; arrows and wheels move the
// way they point, whatever the sign of a line size.
TEST_F(PageWindowTest, ScrollsByTheUnitsAndLineSizesOfTheSettings)
{
    // Makes the page larger than the window both ways, so that both bars have room for the steps
    // that follow.
    context.ViewSettings().SetZoomScale(2.0, 1);
    auto* h = window->horizontalScrollBar();
    auto* v = window->verticalScrollBar();
    ASSERT_GT(h->maximum(), 10);
    ASSERT_GT(v->maximum(), 10);
    EXPECT_EQ(h->singleStep(), 2);
    EXPECT_EQ(v->singleStep(), 2);
    EXPECT_TRUE(h->hasTracking());

    h->setValue(5);
    v->setValue(6);
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(h->value(), 7) << "the horizontal line size of -2 moves 2 the way the arrow points";
    EXPECT_EQ(v->value(), 8);
    h->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(h->value(), 5);
    // The wheel tilted right moves the page to the right as well.
    QWheelEvent tilt({100, 100}, window->viewport()->mapToGlobal(QPoint(100, 100)), {}, {-120, 0}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->viewport(), &tilt);
    // A notch of the wheel is 120 in Qt, and a negative horizontal angle moves to the right. With
    // three lines per notch the bar goes from 5 to 5 + 3 * 2 = 11.
    EXPECT_EQ(h->value(), 5 + QApplication::wheelScrollLines() * 2);
    h->setValue(7);

    // A scroll bar's maximum plus its page step is the full length it covers, here the page height
    // in steps. With units of 4 pixels the same page takes a quarter as many steps.
    const int pageHeight = v->maximum() + v->pageStep();
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->scrollerUnits = {1, 4};
    flags->scrollerLine = {3, 5};
    flags->scrollerUseTrackMode = false;
    context.Services().SetControlFlags(flags);
    // Sent after the new flags are in place, so that a window reading them on this message finds
    // the new values.
    notifier.Notify("Config.ImportantChange", "");
    EXPECT_EQ(window->ScrollPosition(), QPoint(7, 8)) << "a new unit keeps the page where it stood";
    EXPECT_NEAR(v->maximum() + v->pageStep(), pageHeight / 4, 1);
    EXPECT_FALSE(h->hasTracking());
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Across, 7 + 3 steps of 1 pixel make 10. Down, the bar stood at 8 / 4 = 2, goes 5 steps on to
    // 7, and 7 * 4 pixels make 28.
    EXPECT_EQ(window->ScrollPosition(), QPoint(10, 28)) << "one line is 5 units of 4 pixels";

    // One notch down the wheel: the system's lines, each of the line size.
    const int before = v->value();
    QWheelEvent wheel({100, 100}, window->viewport()->mapToGlobal(QPoint(100, 100)), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->viewport(), &wheel);
    EXPECT_EQ(v->value(), before + QApplication::wheelScrollLines() * 5);
}

TEST_F(PageWindowTest, TheMarkerStepsByWholeDivisionsAndNeverByNothing)
{
    context.ViewSettings().SetZoomScale(0.5, 1);
    (void)window->BackBuffer();
    const auto stave = song->GetStaves().front();
    context.EditSettings().SetTicksPerDivision(240);
    // The position is taken as given and not rounded to a division. Starting between 240 and 480
    // shows that the next step goes to the following multiple, 480, and not to 250 + 240 = 490.
    window->SetMarkerPosBP(250, 35, stave);
    auto& state = context.Ports().GetStateFactory()->GetState();
    state.marker.isValid = true;
    EXPECT_EQ(state.marker.tick, 250);
    window->MarkerNext();
    EXPECT_EQ(state.marker.tick, 480);
    window->MarkerPrevious();
    EXPECT_EQ(state.marker.tick, 240);
    window->SetMarkerPosBP(0, 35, stave);
    // There is no division before the start of the song, so the marker stays at 0 and does not go
    // negative.
    window->MarkerPrevious();
    EXPECT_EQ(state.marker.tick, 0);
    EXPECT_TRUE(window->IsMarkerShown());
}

TEST_F(PageWindowTest, AMarkerPutByTickOnALineIsAPlaceTheKeysMoveOnFrom)
{
    (void)window->BackBuffer();
    const auto stave = song->GetStaves().front();
    auto& state = context.Ports().GetStateFactory()->GetState();
    // Cleared first, so that the stave, the ruler and the valid flag checked below can only come
    // from the call that follows.
    state.marker = {};
    window->SetMarkerPosBP(480, 35, stave);
    EXPECT_EQ(state.marker.tick, 480);
    EXPECT_EQ(state.marker.stave.lock(), stave);
    EXPECT_TRUE(state.marker.isValid);
    EXPECT_NE(state.marker.ruler, nullptr);
}

TEST_F(PageWindowTest, AMarkerOnAStaveWithoutAClefStaysWhereItWas)
{
    (void)window->BackBuffer();
    const auto clefless = SongKit::AddStave("Clefless", 2);
    auto& state = context.Ports().GetStateFactory()->GetState();
    window->SetMarkerPosBP(240, 35, song->GetStaves().front());
    // A good position is set and remembered first. The refused one must change neither the tick
    // nor the point, so the two never disagree.
    const auto point = window->GetMarkerPoint();
    window->SetMarkerPosBP(480, 35, clefless);
    EXPECT_EQ(state.marker.tick, 240);
    EXPECT_EQ(window->GetMarkerPoint(), point);
}

TEST_F(PageWindowTest, MeasuresATextBoxFromItsBaselineAndAWiderTextWider)
{
    LogFont font;
    font.height = -400;
    font.SetFaceName("Liberation Serif");
    const auto narrow = window->MeasureTextBox(font, "i");
    const auto wide = window->MeasureTextBox(font, "Allegro moderato");
    ASSERT_TRUE(narrow && wide);
    // The box is measured from the start of the baseline, with y growing downwards: the letters
    // rise to a negative top, and parts below the line, such as the tail of a g, give a bottom of
    // zero or more.
    EXPECT_EQ(wide->left, 0);
    EXPECT_LT(wide->top, 0);
    EXPECT_GE(wide->bottom, 0);
    EXPECT_GT(wide->right, narrow->right);
}

TEST_F(PageWindowTest, GivesAMeasuringDcMappedInPageUnits)
{
    const auto dc = window->MakeMeasureDc();
    ASSERT_NE(dc, nullptr);
    // Page units are far finer than pixels: a page-wide span maps to a few hundred pixels.
    const auto origin = dc->LPtoDP({0, 0});
    const auto across = dc->LPtoDP({10000, 0});
    ASSERT_TRUE(origin && across);
    // The distance between the two points is compared and not the points themselves, as centring
    // or scrolling may move the page's origin away from pixel 0.
    EXPECT_GT(across->x - origin->x, 0);
    EXPECT_LT(across->x - origin->x, 10000);
}

} // namespace
} // namespace qs
