// Drawing kept on a recording device context and played on another gives
// the picture drawn there directly, a page at a time.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform/recordingdc.h"

namespace platform {
namespace {

using P = geom::Point<int>;
using R = geom::Rect<int>;
using qt::ImageDc;

constexpr int kDpi = 150;

QImage WhiteImage()
{
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

qs::LogFont Face(const char* name, int height)
{
    qs::LogFont font;
    font.SetFaceName(name);
    font.height = height;
    return font;
}

// Fiftieths of a millimetre, as a page is drawn.
void MapPageUnits(Dc& dc)
{
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt({1270, 1270});
    dc.SetViewportExt({kDpi, kDpi});
}

// Something of every kind of call, laid out by what the device measures.
void DrawScene(Dc& dc)
{
    MapPageUnits(dc);
    dc.SetWindowOrg({-100, -100});
    dc.BeginBatch();
    dc.SelectPen({PenStyle::Solid, 12, qs::Colour::FromRgb(200, 30, 30)});
    dc.SelectBrush(Brush::Solid(qs::Colour::FromRgb(30, 120, 200)));
    dc.Rectangle(R(0, 0, 800, 500));
    dc.Ellipse(R(900, 0, 1600, 600));
    dc.RoundRect(R(1700, 0, 2400, 500), {150, 150});
    dc.Arc(R(2500, 0, 3200, 700), {3200, 350}, {2500, 350});
    const std::array<P, 4> line{P{0, 800}, P{600, 1100}, P{1200, 800}, P{1800, 1100}};
    dc.Polyline(line);
    const std::array<P, 7> curves{P{2000, 800},  P{2200, 600},  P{2600, 600}, P{2800, 800},
                                  P{2600, 1100}, P{2200, 1100}, P{2000, 800}};
    dc.Polygon(curves);
    const int level = dc.SaveDc();
    dc.SelectClipRect(R(0, 1300, 1500, 1500));
    dc.SelectPen(Pen::Black());
    dc.MoveTo({0, 1200});
    dc.LineTo({3000, 1600});
    dc.SelectFont(Face("Liberation Sans", -120));
    dc.SetTextColour(qs::Colour::FromRgb(0, 90, 0));
    dc.TextOut({100, 1250}, "Clipped");
    dc.RestoreDc(level);
    dc.EndBatch();
    dc.FillRect(R(0, 1700, 3000, 1750), Brush::Solid(qs::Colour::FromRgb(250, 200, 0)));
    // Text placed after a measured one, and text that moves the position.
    dc.SelectFont(Face("Liberation Serif", -150));
    dc.SetBkMode(BkMode::Transparent);
    const int width = dc.GetTextExtent("Andante ").cx;
    dc.TextOut({0, 1900}, "Andante ");
    dc.TextOut({width, 1900}, "cantabile");
    dc.SetTextAlign(textalign::Baseline | textalign::Left | textalign::UpdateCp);
    dc.MoveTo({0, 2400});
    dc.TextOut({}, "one ");
    dc.TextOut({}, "two");
    dc.SetTextAlign(textalign::Top | textalign::Left);
    dc.LineTo(dc.GetCurrentPosition() + P{0, -300});
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColour(qs::Colour::FromRgb(220, 220, 220));
    dc.ExtTextOut({0, 2600}, textout::Opaque | textout::Clipped, R(0, 2600, 600, 2750), "Opaque and cut");
    dc.SetRop2(Rop2::NotXorPen);
    dc.SelectPen({PenStyle::Dash, 0, qs::Colour{}});
    const std::array<P, 3> triangle{P{2000, 2000}, P{3000, 2000}, P{2500, 2700}};
    dc.Polygon(triangle);
}

// Every channel of every pixel alike.
void ExpectSamePicture(const QImage& direct, const QImage& replayed)
{
    ASSERT_EQ(direct.size(), replayed.size());
    int differing = 0;
    for (int y = 0; y < direct.height(); ++y) {
        for (int x = 0; x < direct.width(); ++x) differing += direct.pixel(x, y) != replayed.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

TEST(RecordingDcReplay, ReplayDrawsThePictureDrawnDirectly)
{
    QImage direct = WhiteImage();
    P position;
    {
        ImageDc dc(direct, {kDpi, kDpi});
        DrawScene(dc);
        position = dc.GetCurrentPosition();
    }
    QImage scratch = WhiteImage();
    QImage replayed = WhiteImage();
    {
        ImageDc model(scratch, {kDpi, kDpi});
        RecordingDc recording(model);
        EXPECT_EQ(recording.GetResolution(), model.GetResolution());
        EXPECT_EQ(recording.GetDeviceSize(), model.GetDeviceSize());
        DrawScene(recording);
        EXPECT_EQ(recording.GetCurrentPosition(), position) << "text moves it as on the device";
        ImageDc target(replayed, {kDpi, kDpi});
        recording.Replay(target);
        EXPECT_EQ(target.GetPen(), Pen::Black()) << "the target is left in its own state";
        EXPECT_EQ(target.GetMapMode(), MapMode::Text);
        EXPECT_EQ(target.GetSaveLevel(), 0);
    }
    EXPECT_EQ(scratch, WhiteImage()) << "the model only measures";
    ExpectSamePicture(direct, replayed);
}

// What a page leaves for the next: a saved state under it, another in force
// (pen, font, mapping, a clip set under another mapping, text moving the
// position) and an open batch.
void FirstPageState(Dc& dc)
{
    MapPageUnits(dc);
    dc.SaveDc();
    dc.SelectPen({PenStyle::Solid, 25, qs::Colour::FromRgb(200, 30, 30)});
    dc.SelectBrush(Brush::Null());
    dc.SelectFont(Face("Liberation Sans", -200));
    dc.SelectClipRect(R(0, 0, 2500, 2500));
    dc.SetWindowOrg({-300, -300});
    dc.SetTextAlign(textalign::Top | textalign::Left | textalign::UpdateCp);
    dc.SetBkMode(BkMode::Transparent);
    dc.MoveTo({100, 1000});
    dc.BeginBatch();
}

void SecondPage(Dc& dc)
{
    dc.SetViewportOrg({40, 40}); // the clip stays where it was set
    dc.Rectangle(R(0, 0, 3000, 800));
    dc.TextOut({}, "carried ");
    dc.TextOut({}, "on");
    dc.RestoreDc(1);
    dc.Ellipse(R(200, 2000, 2600, 3000));
    dc.EndBatch();
}

TEST(RecordingDcReplay, APageReplaysAloneFromTheStateItBeganIn)
{
    QImage direct = WhiteImage();
    {
        ImageDc dc(direct, {kDpi, kDpi});
        FirstPageState(dc);
        SecondPage(dc);
    }
    QImage scratch = WhiteImage();
    ImageDc model(scratch, {kDpi, kDpi});
    RecordingDc recording(model);
    FirstPageState(recording);
    recording.Rectangle(R(0, 0, 4000, 4000)); // the first page's own drawing
    // The second page is recorded on a tape used before, which keeps nothing of it.
    RecordingDc earlier(model);
    earlier.SelectFont(Face("Liberation Serif", -90));
    earlier.TextOut({0, 0}, "earlier");
    earlier.Polygon(std::array<P, 3>{P{0, 0}, P{900, 0}, P{0, 900}});
    const DcTape first = recording.TakePage(earlier.TakePage());
    SecondPage(recording);
    const DcTape second = recording.TakePage();
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_TRUE(recording.TakePage().IsEmpty()) << "a page begins with no calls";

    QImage alone = WhiteImage();
    {
        ImageDc target(alone, {kDpi, kDpi});
        second.Replay(target);
    }
    ExpectSamePicture(direct, alone);

    // A device that drew other pages before, and is in a state of its own.
    QImage after = WhiteImage();
    {
        ImageDc target(after, {kDpi, kDpi});
        target.SetMapMode(MapMode::LoMetric);
        target.SelectPen(Pen::Null());
        target.SelectClipRect(R(0, 0, 10, -10));
        target.SaveDc();
        target.SetTextAlign(textalign::Baseline | textalign::Right);
        second.Replay(target);
        EXPECT_EQ(target.GetSaveLevel(), 1) << "the device's own saved state is still there";
        EXPECT_EQ(target.GetMapMode(), MapMode::LoMetric);
        EXPECT_EQ(target.GetPen(), Pen::Null());
        EXPECT_EQ(target.GetTextAlign(), textalign::Baseline | textalign::Right);
    }
    ExpectSamePicture(direct, after);
}

} // namespace
} // namespace platform
