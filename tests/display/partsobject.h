#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/geom/point.h"
#include "fakepart.h"
#include "qscore/display/ipartsmaker.h"

namespace qs {
class IMusicObjectView;
struct ScoreServices;
} // namespace qs

namespace qs::test {

struct TestObjectPlace;

// What a parts object's parts are made from: each part's type and place, an
// offset added to every x as they are made, the class number the object
// answers and the log its parts draw into.
struct PartsShape {
    std::vector<std::pair<DisplayObjectType, geom::Point<int>>> parts;
    int offset{0};
    // The test object's own until a test changes it.
    int classNumber{0};
    DrawLog* log{nullptr};
};

// A score object whose parts are given; each rebuild makes them afresh at the
// object's current offset so a refresh can be told from the old parts.
[[nodiscard]] std::shared_ptr<IMusicObjectView> MakePartsObject(const ScoreServices& services,
                                                                const TestObjectPlace& place);
// The shape of a parts object; std::invalid_argument for another object.
[[nodiscard]] PartsShape& ShapeOf(IMusicObjectView& object);
// Its parts as its shape makes them now.
[[nodiscard]] std::vector<std::shared_ptr<IDisplayable>> PartsMadeBy(const std::shared_ptr<IMusicObjectView>& object);

// Makes the parts of a parts object again, as render's maker does for a real kind.
class ShapePartsMaker final : public IPartsMaker {
public:
    std::vector<std::shared_ptr<IDisplayable>> MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                         OutputDeviceType) const override;
    // A page of parts objects is built in the order of their ticks.
    DrawOrder DrawOrderOf(const IDisplayable& part) const override;
};

} // namespace qs::test
