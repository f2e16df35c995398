#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qscore/base/cursorpos.h"
#include "qscore/markings/beam.h"
#include "testsupport/logcapture.h"
#include "testsupport/notedrawingfixture.h"

namespace qs {
namespace {

using T = DisplayObjectType;

class DisplayBeamTest : public test::NoteDrawingFixture {
protected:
    std::shared_ptr<Beam> Join(const std::vector<std::shared_ptr<Note>>& notes)
    {
        auto beam = Make<Beam>(track, std::weak_ptr<Stave>{}, 30, 30, 1);
        for (const auto& note : notes) {
            note->SetBeam(beam);
            beam->AddNote(note);
        }
        return beam;
    }
};

TEST_F(DisplayBeamTest, ABeamOverFewerThanTwoNotesWarnsAndDrawsNothing)
{
    test::LogCapture log;
    test::RecordingDc dc;
    BeamPart(Join({}), T::Beam, {500, 300})->DrawObject(dc);
    EXPECT_TRUE(log.Contains("attempting to display beam with no attachments"));
    auto lone = MakeNote(120);
    BeamPart(Join({lone}), T::Beam, {500, 300})->DrawObject(dc);
    EXPECT_TRUE(log.Contains("attempting to display beam attached to single object"));
    EXPECT_TRUE(dc.CallsNamed("Polygon").empty());
    EXPECT_TRUE(dc.CallsNamed("LineTo").empty());
}

TEST_F(DisplayBeamTest, OnlyTheWholeBeamPaintsAndNothingIsDraggedWithoutAPlace)
{
    test::LogCapture log;
    auto beam = Join({MakeNote(120), MakeNote(120)});
    test::RecordingDc dc;
    for (const T type : {T::BeamLeft, T::BeamRight, T::BeamExtra}) BeamPart(beam, type, {500, 300})->DrawObject(dc);
    EXPECT_TRUE(log.Records().empty());

    CursorPos cursor;
    BeamPart(beam, T::Beam, {500, 300})->Drag(dc, DragMode{0}, cursor, T::Beam);
    BeamPart(beam, T::Beam, {500, 300})->FastDrag(context, dc, DragMode{0}, cursor, T::Beam);
    EXPECT_TRUE(dc.CallsNamed("Polyline").empty());
    EXPECT_TRUE(dc.CallsNamed("Rectangle").empty());
}

} // namespace
} // namespace qs
