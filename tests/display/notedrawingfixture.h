/*
 * Sets up a song with one red track on a test context, and turns what a recording device captured
 * into values a test can compare. A test makes a note, wraps it in a display object with Part,
 * draws that on a RecordingDc and then asks Signs or Lines what came out. The context, song and
 * track are shared by the helpers, and the order in which the members are declared matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/display/displayobject.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/objects/note.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undomanager.h"
#include "qswindows/drawprimitives.h"
#include "qswindows/symboltext.h"
#include "testsupport/recordingdc.h"
#include "testsupport/testcontext.h"

namespace qs::test {

// Notes in a song on a red track, drawn part by part on a recording device
// with a line gap of 20 and heads 26 wide.
class NoteDrawingFixture : public ::testing::Test {
protected:
    static constexpr int kGap = 20;
    static constexpr int kHead = 26;
    // Red sits in the low byte of the colour value.
    static constexpr Colour kRed{0x0000FF};

    NoteDrawingFixture()
    {
        env.context.SetLineGap(kGap);
        env.context.SetHeadWidth(kHead);
        env.context.SetSong(song);
        track = MakeTrack(&env.context, song, &env.notifier, &undoManager, "t", 0, 0, "",
                          static_cast<int>(kRed.value), 0, 100, SharpOrFlat::None, true, true, true, 0);
    }
    // Members are destroyed in reverse order, so the song member goes before env. Clearing it here
    // keeps the context from referring to the song during that teardown.
    ~NoteDrawingFixture() override { env.context.SetSong(nullptr); }

    std::shared_ptr<Note> MakeNote(Tick duration, SharpOrFlat accidental = SharpOrFlat::None)
    {
        // The stave is an empty weak pointer, so these notes belong to a track but to no stave.
        return std::make_shared<Note>(&env.context, song, &env.notifier, &undoManager, track, std::weak_ptr<Stave>{},
                                      0, 35, accidental, duration);
    }

    static std::shared_ptr<DisplayObject> Part(const std::shared_ptr<MusicObjectImpl>& object, DisplayObjectType type,
                                               geom::Point<int> position, geom::Rect<int> rect = {})
    {
        // The result is null if the factory returns something other than a DisplayObject. The part
        // gets no ruler, and -1 in the last place.
        return std::dynamic_pointer_cast<DisplayObject>(
            DisplayObjectFactory::Create(position, rect, object, type, nullptr, -1));
    }

    // Changes a copy and then installs it, so whoever holds the earlier flags object sees no
    // change. The parameter is a plain function pointer, which a lambda converts to only if it
    // captures nothing.
    void ChangeFlags(void (*change)(ControlFlags&))
    {
        auto flags = std::make_shared<ControlFlags>(*env.context.GetControlFlags());
        change(*flags);
        env.context.SetControlFlags(flags);
    }

public:
    // The signs drawn, as (sign, where).
    struct Sign {
        SymbolIndex sign;
        geom::Point<int> at;
        friend bool operator==(const Sign&, const Sign&) = default;
    };
    // Finds the sign behind each text call by comparing its text with that of every symbol. Text
    // that matches no symbol is left out, so the result can be shorter than the list of calls.
    static std::vector<Sign> Signs(const RecordingDc& dc)
    {
        std::vector<Sign> signs;
        for (const auto& call : dc.CallsNamed("TextOut")) {
            for (SymbolIndex sign : AllSymbolIndices()) {
                if (win::SymbolText(static_cast<int>(sign)) == call.text) {
                    signs.push_back({sign, call.points[0]});
                    // The first match wins, so one call yields at most one sign even if two
                    // symbols had the same text.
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
        // A recorded LineTo holds both ends, the start in points[0] and the end in points[1],
        // along with the pen in use at the time.
        for (const auto& call : dc.CallsNamed("LineTo")) lines.push_back({call.points[0], call.points[1], call.state.pen});
        return lines;
    }

protected:
    // Keep this order: config takes the notifier's address from env, and the song's initialiser
    // uses env, undoManager and config, so all three must be built before it.
    TestContext env;
    UndoManager undoManager;
    Config config{&env.notifier};
    std::shared_ptr<Song> song = MakeSong(&env.context, &env.notifier, &undoManager, config, kDefaultCrotchetDuration);
    std::shared_ptr<Track> track;
};

} // namespace qs::test
