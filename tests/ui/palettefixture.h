#pragma once

#include <QTest>

#include <memory>
#include <stdexcept>
#include <vector>

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/objectpalette.h"
#include "qscore/song/isong.h"
#include "ui/toolfixture.h"

namespace qs::test {

// The main window with its palettes: one is shown, its buttons clicked as a
// user clicks them, and what it chose placed on the page.
class PaletteFixture : public ToolFixture {
protected:
    template <class PaletteClass>
    PaletteClass& Shown()
    {
        for (auto* palette : frame->GetWorkWindow().GetPalettes()) {
            if (auto* found = qobject_cast<PaletteClass*>(palette)) {
                found->show();
                QApplication::processEvents();
                return *found;
            }
        }
        ADD_FAILURE() << "no such palette in the work window";
        throw std::logic_error("palette missing");
    }
    static HXJBitButton& ButtonOf(const Palette& palette, int id)
    {
        for (auto* button : palette.findChildren<HXJBitButton*>()) {
            if (button->GetId() == id) return *button;
        }
        ADD_FAILURE() << "no button " << id;
        throw std::logic_error("button missing");
    }
    // Clicks the button as the mouse does.
    static void Click(const Palette& palette, int id) { QTest::mouseClick(&ButtonOf(palette, id), Qt::LeftButton); }
    // The ids of the palette's buttons shown pressed.
    static std::vector<int> Pressed(const Palette& palette)
    {
        std::vector<int> ids;
        for (auto* button : palette.findChildren<HXJBitButton*>()) {
            if (button->GetState() != 0) ids.push_back(button->GetId());
        }
        return ids;
    }
    // What the note tool places with each click on the page.
    std::shared_ptr<MusicObjectImpl> ToolObject()
    {
        const auto tool = context.GetCurrentTool();
        return tool ? tool->GetDragObject() : nullptr;
    }
    // A click on the page where a note of the pitch at the tick would stand.
    void ClickOnPage(Tick tick, NotePitch pitch)
    {
        const QPoint at = PixelOfNote(tick, pitch);
        Move(at);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
    }
    // The objects of the class in the list.
    template <class ObjectClass>
    static std::vector<std::shared_ptr<ObjectClass>> ObjectsIn(const ObjectList& list)
    {
        std::vector<std::shared_ptr<ObjectClass>> found;
        for (const auto& [key, object] : list) {
            if (auto typed = std::dynamic_pointer_cast<ObjectClass>(object)) found.push_back(typed);
        }
        return found;
    }
};

} // namespace qs::test
