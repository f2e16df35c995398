#pragma once

#include <memory>
#include <optional>

#include "common/error.h"
#include "common/geom/rect.h"
#include "qscore/base/scoreservices.h"
#include "qscore/base/stemorientation.h"
#include "testsupport/songkit.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {

// A test object that says where it stands on the page, as a placed note
// would: its head's x and y, its stem and the end of its stem. Without a
// head it cannot be placed and answers with the layout's error.
class PlacedScoreObject : public TestScoreObject {
public:
    struct Head {
        int x{};
        int y{};
        int stemEndY{};
        StemOrientation stem{StemOrientation::Up};
    };

    using TestScoreObject::TestScoreObject;

    static std::shared_ptr<PlacedScoreObject> Make(const ScoreServices& services, Tick tick, std::optional<Head> head,
                                                   const std::shared_ptr<Stave>& stave = nullptr)
    {
        Place place{tick};
        place.stave = stave;
        auto object = std::make_shared<PlacedScoreObject>(services, place);
        object->head = head;
        return object;
    }
    // Made as above and filed in the kit's song.
    static std::shared_ptr<PlacedScoreObject> Filed(SongKit& kit, Tick tick, std::optional<Head> head)
    {
        auto object = Make(kit.Services(), tick, head);
        kit.song->AddToList(object);
        return object;
    }

    std::expected<int, Error> FindXPos() const override
    {
        if (!head) return ErrorResult("no rule mark for the tick");
        return head->x;
    }
    std::expected<int, Error> FindPos(OutputDeviceType) const override
    {
        if (!head) return ErrorResult("no rule mark for the tick");
        return head->y;
    }
    // From the head down to the stem's end, which is where a stem is taken to
    // end on an object that is no note (upward, a box upside down).
    geom::Rect<int> GetExtents() const override
    {
        if (!head) return TestScoreObject::GetExtents();
        return {0, 0, 0, head->stemEndY - head->y};
    }
    StemOrientation GetStemOrientation() const override { return head ? head->stem : StemOrientation::Up; }

    std::optional<Head> head;
};

} // namespace qs::test
