// The model takes ticks, staves and pitches, never points: placing and
// dropping an object where the mouse is are the tools' (tools/placing.h and
// the kinds' gestures), which read the point through the layout first.

#include "pointtakers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sourceroot.h"

namespace qs::architecture {
namespace {

// The score objects' functions that still take a point, each with why it may.
const std::map<std::string, std::string> kKnownPointTakers{
    {"Text::Text", "a text's place on the page is a value in page units that it keeps and the song file stores; "
                   "nothing reads it through the layout"},
    {"Text::SetPlacement", "the same value, set by the Edit Text dialog and by the text's drag"},
};

// Keeps the order and any repeats, so a comparison with a list also checks the order in which
// functions were found.
std::vector<std::string> FunctionsOf(const std::vector<PointTaker>& found)
{
    std::vector<std::string> functions;
    for (const auto& taker : found) functions.push_back(taker.function);
    return functions;
}

// Runs the scan on small headers written here, each holding near misses beside the real finds.
// Where only returns a point, Drop is protected, Hidden is private by a class's default, and Shape
// and Glyphs derive from no score object.
TEST(PointTakers, FindsPublicFunctionsOfScoreObjectsThatTakeAPointOrACursor)
{
    const std::vector<AreaSource> sources{
        ReadAreaSource("src/qscore/objects/musicobjectimpl.h", R"(#pragma once
namespace qs {
struct CursorPos;
class MusicObjectImpl : public std::enable_shared_from_this<MusicObjectImpl>, public IPersistable {
public:
    virtual void Place(const geom::Point<int>& point, Tick tick);
    std::expected<geom::Point<int>, Error> Where() const;
    void MoveTo(Tick tick, NotePitch pitch);
protected:
    bool Drop(const CursorPos& cursor);
};
} // namespace qs
)"),
        ReadAreaSource("src/qscore/markings/connector.h", R"(#pragma once
namespace qs {
template <class T>
class Connector : public MusicObjectImpl {
    void Hidden(geom::Point<int> p);
public:
    struct Shape {
        geom::Point<int> start;
        void Move(geom::Point<int> by);
    };
    Connector(const ScoreServices& services, geom::Point<int> at) : MusicObjectImpl(services) { Fill(at); }
    [[nodiscard]] int Height() const { return 0; }
    enum class Side { Above, Below };
};
class Glyphs {
public:
    static void Lay(geom::Point<int> p);
};
} // namespace qs
)"),
        ReadAreaSource("src/qscore/markings/slur.h", R"(#pragma once
namespace qs {
struct Slur final : Connector<Slur> {
    void Bend(const CursorPos& cursor, int part) override;
private:
    void Kept(const CursorPos& cursor);
};
} // namespace qs
)"),
        // Outside the model's areas, a class derived from a score object is not looked at.
        ReadAreaSource("src/qscore/tools/slurgestures.h",
                       "namespace qs { class SlurGestures : public Slur { public: void Drag(const CursorPos&); }; }"),
    };
    // Slur names Connector<Slur> as its base and is still found through Connector. SlurGestures
    // belongs to the set too, since the classes are gathered from all sources whatever their area.
    EXPECT_EQ(ScoreObjectClasses(sources),
              (std::set<std::string>{"MusicObjectImpl", "Connector", "Slur", "SlurGestures"}));
    // With tools left out of the areas, SlurGestures::Drag is not reported although its class is a
    // score object's.
    const auto found = FindPointTakers(sources, {"objects", "markings"});
    // Finds follow the order of the sources, then of the classes and functions within each. Bend
    // counts without an access label because a struct's members are public by default.
    EXPECT_EQ(FunctionsOf(found),
              (std::vector<std::string>{"MusicObjectImpl::Place", "Connector::Connector", "Slur::Bend"}));
    // Stops the test here when nothing was found, as front() on an empty vector is undefined.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().file, "src/qscore/objects/musicobjectimpl.h");
    EXPECT_EQ(found.front().line, 6);
}

// Holds the list and the code to each other in both directions: a function missing from the list
// fails, and so does an entry that no function matches any more.
TEST(PointTakers, NoScoreObjectTakesAPointBeyondTheKnownOnes)
{
    const auto found = FindPointTakers(ReadAreaSources(kSourceRoot), {"objects", "markings", "layout"});
    std::map<std::string, int> seen;
    for (const auto& taker : found) {
        // Keyed by class and function name alone, so overloads share one entry: a second Text
        // constructor taking a point would pass under "Text::Text".
        ++seen[taker.function];
        EXPECT_TRUE(kKnownPointTakers.contains(taker.function))
            << taker.file << ":" << taker.line << ": " << taker.function
            << " takes a page point or a cursor: let the tool read it through the layout and hand the model "
               "a tick, a stave and a pitch";
    }
    for (const auto& [function, reason] : kKnownPointTakers) {
        EXPECT_TRUE(seen.contains(function)) << function << " takes no point any more: strike it from the list";
    }
}

} // namespace
} // namespace qs::architecture
