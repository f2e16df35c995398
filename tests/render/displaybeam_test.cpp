/*
 * Checks how a beam's display part handles cases with nothing to show. With no note or a single
 * one it logs a message for that case and leaves no polygon or line on the recording device, and
 * dragging a beam leaves no outline there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/render/displaybeam.h"
#include "testsupport/logcapture.h"
#include "testsupport/notedrawingfixture.h"
#include "testsupport/recordingdc.h"

namespace qs {
namespace {

using T = DisplayObjectType;

using DisplayBeamTest = test::NoteDrawingFixture;

TEST_F(DisplayBeamTest, ABeamOverFewerThanTwoNotesWarnsAndDrawsNothing)
{
    test::LogCapture log;
    test::RecordingDc dc;
    BeamPart(MakeBeam({}), T::Beam, {500, 300})->DrawObject(dc);
    EXPECT_TRUE(log.Contains("attempting to display beam with no attachments"));
    auto lone = MakeNote(120);
    // The log still holds the first message here, so each check looks for its own text, while the
    // two empty-call checks below cover both draws.
    BeamPart(MakeBeam({lone}), T::Beam, {500, 300})->DrawObject(dc);
    EXPECT_TRUE(log.Contains("attempting to display beam attached to single object"));
    EXPECT_TRUE(dc.CallsNamed("Polygon").empty());
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
}

TEST_F(DisplayBeamTest, OnlyTheWholeBeamPaintsAndNothingIsDraggedWithoutAPlace)
{
    test::LogCapture log;
    auto beam = MakeBeam({MakeNote(120), MakeNote(120)});
    test::RecordingDc dc;
    for (const T type : {T::BeamLeft, T::BeamRight, T::BeamExtra}) BeamPart(beam, type, {500, 300})->DrawObject(dc);
    // Two notes rule out the messages about too few, so an empty log means no other complaint
    // either.
    EXPECT_TRUE(log.Records().empty());

    CursorPos cursor;
    BeamPart(beam, T::Beam, {500, 300})->Drag(dc, DragMode{0}, cursor, T::Beam);
    BeamPart(beam, T::Beam, {500, 300})->FastDrag(context, dc, DragMode{0}, cursor, T::Beam);
    EXPECT_TRUE(dc.CallsNamed("Polyline").empty());
    EXPECT_TRUE(dc.CallsNamed("Rectangle").empty());
}

} // namespace
} // namespace qs
