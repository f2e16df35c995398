#pragma once

#include "fakepart.h"
#include "qscore/display/ipartsmaker.h"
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
    std::vector<std::shared_ptr<IDisplayable>> MakeParts()
    {
        std::vector<std::shared_ptr<IDisplayable>> parts;
        for (const auto& [type, position] : shape) {
            parts.push_back(std::make_shared<FakePart>(std::static_pointer_cast<IMusicObjectView>(shared_from_this()),
                                                       type, geom::Point<int>{position.x + offset, position.y}, log));
        }
        return parts;
    }

    std::vector<std::pair<DisplayObjectType, geom::Point<int>>> shape;
    int offset{0};
    int classNumber{kClassNumber};
    DrawLog* log{nullptr};
};

// Makes the parts of a PartsObject again, as render's maker does for a real kind.
class ShapePartsMaker final : public IPartsMaker {
public:
    std::vector<std::shared_ptr<IDisplayable>> MakeParts(const std::shared_ptr<IPartOwner>& object,
                                                         OutputDeviceType) const override
    {
        const auto shaped = std::dynamic_pointer_cast<PartsObject>(object);
        return shaped ? shaped->MakeParts() : std::vector<std::shared_ptr<IDisplayable>>{};
    }
};

} // namespace qs::test
