#pragma once

#include <memory>
#include <optional>

#include "qscore/base/scoreservices.h"
#include "qscore/base/stemorientation.h"
#include "testsupport/placedrenderer.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/testscoreobject.h"

namespace qs::test {

// A test object that stands where it is told on the page, as a placed note
// would: its head's x and y, its stem and the end of its stem. Without a
// head it cannot be placed and its renderer answers with the layout's error.
class PlacedScoreObject : public TestScoreObject {
public:
    struct Head {
        int x{};
        int y{};
        int stemEndY{};
        StemOrientation stem{StemOrientation::Up};
    };

    // Its own kind, which its renderer (PlacedRenderer) places.
    static constexpr int kClassNumber = 9003;

    PlacedScoreObject(const ScoreServices& services, const Place& place) : TestScoreObject(services, place)
    {
        PlacedRenderer::Install();
    }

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

    StemOrientation GetStemOrientation() const override { return head ? head->stem : StemOrientation::Up; }

    int GetClassNumber() const override { return kClassNumber; }

    std::optional<Head> head;
};

} // namespace qs::test
