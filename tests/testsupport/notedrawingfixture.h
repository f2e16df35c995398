#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/display/displayobject.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/render/displaybeam.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboltext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

// Notes in a song on a red track, drawn part by part on a recording device
// with a line gap of 20 and heads 26 wide.
class NoteDrawingFixture : public ::testing::Test, public SongKit {
protected:
    static constexpr int kGap = 20;
    static constexpr int kHead = static_cast<int>(kGap * kHeadWidthPerLineGap);
    static constexpr Colour kRed{0x0000FF};

    NoteDrawingFixture()
    {
        context.PageGeometry().SetLineGap(kGap);
        FitHeadWidthToLineGap(context.PageGeometry());
        ShowSong();
        track = MakeTrack({.name = "t", .colour = static_cast<int>(kRed.value), .velocity = 100});
    }

    std::shared_ptr<Note> MakeNote(Tick duration, SharpOrFlat accidental = SharpOrFlat::None)
    {
        return SongKit::MakeNote({.pitch = 35, .duration = duration, .track = track, .accidental = accidental});
    }

    static std::shared_ptr<DisplayObject> Part(const std::shared_ptr<MusicObjectImpl>& object, DisplayObjectType type,
                                               geom::Point<int> position, geom::Rect<int> rect = {})
    {
        return std::dynamic_pointer_cast<DisplayObject>(
            DisplayObjectFactory::Create(position, rect, object, type, nullptr, -1, PainterOf(*object)));
    }

    // A beam's part as its renderer makes it.
    static std::shared_ptr<DisplayBeam> BeamPart(const std::shared_ptr<Beam>& beam, DisplayObjectType type,
                                                 geom::Point<int> position)
    {
        return std::make_shared<DisplayBeam>(position, geom::Rect<int>{}, beam, type, nullptr, -1, PainterOf(*beam));
    }

    void ChangeFlags(void (*change)(ControlFlags&))
    {
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        change(*flags);
        context.Services().SetControlFlags(flags);
    }

public:
    // The signs drawn, as (sign, where).
    struct Sign {
        SymbolIndex sign;
        geom::Point<int> at;
        friend bool operator==(const Sign&, const Sign&) = default;
    };
    static std::vector<Sign> Signs(const RecordingDc& dc)
    {
        std::vector<Sign> signs;
        for (const auto& call : dc.CallsNamed("TextOut")) {
            for (SymbolIndex sign : AllSymbolIndices()) {
                if (win::SymbolText(static_cast<int>(sign)) == call.text) {
                    signs.push_back({sign, call.points[0]});
                    break;
                }
            }
        }
        return signs;
    }

    struct Line {
        geom::Point<int> from;
        geom::Point<int> to;
        platform::Pen pen;
        friend bool operator==(const Line&, const Line&) = default;
    };
    // Lines drawn, with the pen of each.
    static std::vector<Line> Lines(const RecordingDc& dc)
    {
        std::vector<Line> lines;
        for (const auto& call : dc.CallsNamed("LineTo"))
            lines.push_back({call.points[0], call.points[1], call.state.pen});
        return lines;
    }

protected:
    std::shared_ptr<Track> track;
};

} // namespace qs::test
