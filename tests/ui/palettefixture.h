#pragma once

#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "qscleancore/inotifier.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/palette.h"
#include "qscore/windows/workwindow.h"
#include "ui/toolfixture.h"

namespace qs::test {

// The main window with its palettes and the current tool properties
// announcing their changes, as the program wires them.
class PaletteFixture : public ToolFixture {
protected:
    PaletteFixture() { context.GetCurrentToolProperties()->Connect(&context, &notifier); }
    ~PaletteFixture() override { context.GetCurrentToolProperties()->Connect(nullptr, nullptr); }

    CurrentToolProperties& Properties() { return *context.GetCurrentToolProperties(); }
    Palette& PaletteOf(const std::string& title)
    {
        auto* palette = frame->GetWorkWindow().FindPalette(title);
        EXPECT_NE(palette, nullptr) << title;
        return *palette;
    }
    // The palette shown by its command, as the user would before using it.
    Palette& Shown(const std::string& title)
    {
        auto& palette = PaletteOf(title);
        if (palette.isHidden()) frame->DispatchCommand(palette.GetToggleCommand());
        return palette;
    }
    static HXJBitButton& Button(Palette& palette, int id)
    {
        for (auto* button : palette.findChildren<HXJBitButton*>()) {
            if (button->GetId() == id) return *button;
        }
        ADD_FAILURE() << "no button " << id;
        return *palette.findChild<HXJBitButton*>();
    }
    // A click on the button, as the user gives it.
    static void Click(Palette& palette, int id)
    {
        auto& button = Button(palette, id);
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    }
    // The states of the buttons, in the order of the ids.
    static std::vector<int> States(Palette& palette, const std::vector<int>& ids)
    {
        std::vector<int> states;
        for (const int id : ids) states.push_back(Button(palette, id).GetState());
        return states;
    }
    // What the note tool would place now.
    template <class Object>
    std::shared_ptr<Object> Prepared()
    {
        const auto tool = context.GetCurrentTool();
        return tool ? std::dynamic_pointer_cast<Object>(tool->GetDragObject()) : nullptr;
    }
    // A click on the page where a note of the pitch at the tick would stand.
    void ClickOnPage(Tick tick, NotePitch pitch)
    {
        const QPoint at = PixelOfNote(tick, pitch);
        Move(at);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    }
};

} // namespace qs::test
