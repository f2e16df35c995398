#pragma once

#include "displaykit.h"
#include "partsobject.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/display/displaylist.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "recordingsurface.h"
#include "testsupport/testobjectplace.h"
#include <gtest/gtest.h>
#include <memory>

namespace qs::test {

// The fake roles with a song and a display list of them shown on a recording surface.
class DisplayListTest : public ::testing::Test, public DisplayKit {
protected:
    DisplayListTest()
    {
        list().SetSurface(&surface);
        list().SetRebuild(false);
        list().SetPartsMaker(&maker);
    }
    // The surface and the log go before the kit's song and context.
    ~DisplayListTest() override
    {
        list().SetSurface(nullptr);
        list().SetPartsMaker(nullptr);
        CurrentSongOf(context).SetSong(nullptr);
        song.reset();
    }

    DisplayList& list() { return m_list; }

    // Files an object in the song and puts its parts on the page; a page is
    // built in the order of its objects' ticks.
    std::shared_ptr<IMusicObjectView> Show(std::vector<std::pair<DisplayObjectType, geom::Point<int>>> shape,
                                           Tick tick = 0)
    {
        auto object = MakePartsObject(Services(), TestObjectPlace{tick, 30, 240});
        ShapeOf(*object).parts = std::move(shape);
        ShapeOf(*object).log = &log;
        song->AddToList(std::dynamic_pointer_cast<IPersistable>(object));
        auto parts = PartsMadeBy(object);
        list().GetObjects().insert(list().GetObjects().end(), parts.begin(), parts.end());
        return object;
    }
    // Adds the object to its song's selection.
    void Select(const std::shared_ptr<IMusicObjectView>& object)
    {
        song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(object));
    }

    void SetExtents(int flags)
    {
        auto flagsCopy = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flagsCopy->showObjectExtents = flags;
        context.Services().SetControlFlags(flagsCopy);
    }

    RecordingSurface surface;
    ShapePartsMaker maker;
    DrawLog log;

private:
    DisplayList m_list{&context, &notifier};
};

} // namespace qs::test
