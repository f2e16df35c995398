#pragma once

#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "qscleancore/inotifier.h"
#include "qscore/context/currenttoolproperties.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/markings/iornamentview.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/objectpalette.h"
#include "qscore/panes/palette.h"
#include "qscore/song/isong.h"
#include "qscore/windows/workwindow.h"
#include "ui/toolfixture.h"

namespace qs::test {

// The main window with its palettes and the current tool properties
// announcing their changes, as the program wires them.
class PaletteFixture : public ToolFixture {
protected:
    PaletteFixture() { context.EditSettings().GetCurrentToolProperties()->Connect(&context.EditSettings(), &notifier); }
    ~PaletteFixture() override { context.EditSettings().GetCurrentToolProperties()->Connect(nullptr, nullptr); }

    // A symbol of one letter in a plain font, in the symbols list as the
    // support file would give it, for the tests that place one.
    void AddSymbol(const std::string& name, const std::string& letter)
    {
        auto symbol = std::make_shared<SymbolDefinition>();
        symbol->name = name;
        symbol->string = letter;
        symbol->font = "DejaVu Sans";
        symbol->pointSize = 20;
        context.SupportLists().GetSymbols().push_back(symbol);
    }
    CurrentToolProperties& Properties() { return *context.EditSettings().GetCurrentToolProperties(); }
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
    static void Click(const Palette& palette, int id)
    {
        auto& button = ButtonOf(palette, id);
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
        return std::dynamic_pointer_cast<Object>(DragObject());
    }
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
    std::shared_ptr<MusicObjectImpl> ToolObject() { return DragObject(); }
    // A click on the page where a note of the pitch at the tick would stand.
    void ClickOnPage(Tick tick, NotePitch pitch)
    {
        const QPoint at = PixelOfNote(tick, pitch);
        Move(at);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
    }
    // The signs of the list's ornaments, rests and dynamics, in list order.
    static std::vector<int> OrnamentSigns(const ObjectList& list)
    {
        std::vector<int> signs;
        for (const auto& [key, object] : list) {
            const auto* owner = dynamic_cast<const IPartOwner*>(object.get());
            if (const auto* ornament = owner ? AsOrnament(*owner) : nullptr)
                signs.push_back(ornament->GetCharacterCode());
        }
        return signs;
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
