#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/colour.h"
#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/musictypes.h"
#include "platform/pen.h"
#include "qscleancore/symbolindex.h"
#include "qscore/context/headwidth.h"
#include "qscore/objects/sharporflat.h"
#include "testsupport/songkit.h"

namespace qs {
class DisplayBeam;
class DisplayObject;
class IMusicObjectView;
struct ControlFlags;
} // namespace qs

namespace qs::test {

class RecordingDc;

// Notes in a song on a red track, drawn part by part on a recording device
// with a line gap of 20 and heads 26 wide.
class NoteDrawingFixture : public ::testing::Test, public SongKit {
protected:
    static constexpr int kGap = 20;
    static constexpr int kHead = static_cast<int>(kGap * kHeadWidthPerLineGap);
    static constexpr Colour kRed{0x0000FF};

    NoteDrawingFixture();

    std::shared_ptr<Note> MakeNote(Tick duration, SharpOrFlat accidental = SharpOrFlat::None);

    // A part of the object as its kind's painter draws it.
    static std::shared_ptr<DisplayObject> Part(const std::shared_ptr<IMusicObjectView>& object, DisplayObjectType type,
                                               geom::Point<int> position, geom::Rect<int> rect = {});
    static std::shared_ptr<DisplayObject> Part(const std::shared_ptr<Note>& note, DisplayObjectType type,
                                               geom::Point<int> position, geom::Rect<int> rect = {});

    // A beam's part as its renderer makes it.
    static std::shared_ptr<DisplayBeam> BeamPart(const std::shared_ptr<Beam>& beam, DisplayObjectType type,
                                                 geom::Point<int> position);

    void ChangeFlags(void (*change)(ControlFlags&));

public:
    // The signs drawn, as (sign, where).
    struct Sign {
        SymbolIndex sign;
        geom::Point<int> at;
        friend bool operator==(const Sign&, const Sign&) = default;
    };
    static std::vector<Sign> Signs(const RecordingDc& dc);

    struct Line {
        geom::Point<int> from;
        geom::Point<int> to;
        platform::Pen pen;
        friend bool operator==(const Line&, const Line&) = default;
    };
    // Lines drawn, with the pen of each.
    static std::vector<Line> Lines(const RecordingDc& dc);

protected:
    std::shared_ptr<Track> track;
};

} // namespace qs::test
