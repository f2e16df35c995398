#pragma once

#include "fakepart.h"
#include "testsupport/testscoreobject.h"
#include <utility>
#include <vector>

namespace qs::test {

// A score object whose parts are given; each rebuild makes them afresh at the
// object's current offset so a refresh can be told from the old parts.
class PartsObject : public TestScoreObject {
public:
    using TestScoreObject::TestScoreObject;

    int GetClassNumber() const override { return classNumber; }
    std::vector<std::shared_ptr<IDisplayable>> CreateDisplayObjects(OutputDeviceType) override
    {
        std::vector<std::shared_ptr<IDisplayable>> parts;
        for (const auto& [type, position] : shape) {
            parts.push_back(std::make_shared<FakePart>(std::static_pointer_cast<MusicObjectImpl>(shared_from_this()),
                                                       type, geom::Point<int>{position.x + offset, position.y}, log));
        }
        return parts;
    }

    std::vector<std::pair<DisplayObjectType, geom::Point<int>>> shape;
    int offset{0};
    int classNumber{kClassNumber};
    DrawLog* log{nullptr};
};

} // namespace qs::test
