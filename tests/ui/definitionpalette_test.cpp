// The symbol and guitar-chord palettes: a chosen name becomes the context's
// current definition and the note tool places objects of that name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "common/actiontype.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/markings/iguitartabview.h"
#include "qscore/objects/isymbolview.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/panes/guitartabpalette.h"
#include "qscore/panes/symbolpalette.h"
#include "ui/listpalettefixture.h"

namespace qs {
namespace {

// What tells the two palettes apart.
struct Kind {
    // OpenPalette finds the palette by this title, while the type picks the branch in the
    // fixture's helpers.
    const char* title;
    ObjectType type;
};

// Each test body runs once per Kind. The helpers hide which support list, current definition and
// view interface belong to the kind, so the bodies need few branches of their own.
class DefinitionPaletteTest : public test::ListPaletteFixture, public ::testing::WithParamInterface<Kind> {
protected:
    DefinitionPaletteTest()
    {
        // Two names differ in letter case alone, to tell an exact lookup from one that ignores
        // case. The order matters: Definition(0) is "Segno" and Definition(2) is "SEGNO".
        for (const char* name : {"Segno", "coda", "SEGNO"}) AddDefinition(name);
    }
    void AddDefinition(const std::string& name)
    {
        if (GetParam().type == ObjectType::Symbol) {
            auto symbol = std::make_shared<SymbolDefinition>();
            symbol->name = name;
            symbol->string = "S";
            symbol->font = "DejaVu Sans";
            symbol->pointSize = 20;
            // Goes straight into the support list and tells nobody, so a palette already open
            // shows the new name only after a refill or a notification.
            context.SupportLists().GetSymbols().push_back(symbol);
        } else {
            context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>(name, "", ""));
        }
    }
    DefinitionPalette& OpenPalette()
    {
        auto& palette = Show<DefinitionPalette>(GetParam().title);
        // The definitions were added without a notification, so the list is filled explicitly
        // before a test reads it.
        palette.Refill();
        return palette;
    }
    // The name of the context's current definition, "" for none.
    std::string CurrentName() const
    {
        if (GetParam().type == ObjectType::Symbol)
            return context.DialogMemory().GetCurrentSymbol() != nullptr
                       ? context.DialogMemory().GetCurrentSymbol()->name
                       : "";
        return context.DialogMemory().GetCurrentGuitarTab() != nullptr
                   ? context.DialogMemory().GetCurrentGuitarTab()->name
                   : "";
    }
    // The address of the current definition, null for none. The untyped pointer lets both kinds be
    // compared with Definition() by identity, which also separates entries whose names differ only
    // in case.
    const void* Current() const
    {
        if (GetParam().type == ObjectType::Symbol) return context.DialogMemory().GetCurrentSymbol();
        return context.DialogMemory().GetCurrentGuitarTab();
    }
    // The index counts in the order of adding, not in the sorted order of the palette's lines;
    // `at` throws if it is out of range.
    const void* Definition(std::size_t index) const
    {
        if (GetParam().type == ObjectType::Symbol) return context.SupportLists().GetSymbols().at(index).get();
        return context.SupportLists().GetGuitarTabs().at(index).get();
    }
    // The names carried by the placed objects of the palette's kind.
    std::vector<std::string> PlacedNames() const
    {
        std::vector<std::string> names;
        // Both lists are searched, so the tests need not know which one receives a symbol or a
        // guitar chord. Objects with neither view, such as the fixture's notes, add no name.
        for (const auto* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
            for (const auto& [key, object] : *list) {
                if (const auto* symbol = dynamic_cast<const ISymbolView*>(object.get()))
                    names.push_back(symbol->GetSymbolName());
                if (const auto* tab = dynamic_cast<const IGuitarTabView*>(object.get()))
                    names.push_back(tab->GetTabName());
            }
        }
        return names;
    }
};

TEST_P(DefinitionPaletteTest, AChosenNameIsPlacedOnThePageByTheNoteTool)
{
    auto& palette = OpenPalette();
    // The sort ignores case: byte order would give "SEGNO", "Segno", "coda". The two equal names
    // stand here in the order they were added.
    EXPECT_EQ(palette.GetList().Lines(), (std::vector<std::string>{"coda", "Segno", "SEGNO"}));
    ChooseLine(palette.GetList(), "coda");
    // No tool is chosen by hand; picking the line has to switch to the note tool itself.
    EXPECT_EQ(context.Ports().GetCurrentTool()->GetToolType(), static_cast<int>(MusicToolType::Note));
    EXPECT_EQ(frame->GetCurrentPalette(), &palette);
    EXPECT_EQ(CurrentName(), "coda");
    EXPECT_EQ(palette.GetList().ChosenLine(), "coda") << "the chosen line stays chosen";

    const QPoint at = PixelOfNote(720, 40);
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    // The whole list is compared, so one click must place exactly one object.
    EXPECT_EQ(PlacedNames(), (std::vector<std::string>{"coda"}));

    // Another tool takes the choice away; the current definition stays.
    context.Ports().SetCurrentTool(IMusicTool::kPointer);
    // The palette's choice and the context's current definition are separate state: changing tools
    // clears the first and leaves the second.
    EXPECT_EQ(palette.GetList().ChosenLine(), "");
    EXPECT_EQ(CurrentName(), "coda");
}

// Symbols are looked up letter case aside, guitar chords exactly; the placed
// object keeps the chosen line's own letters.
TEST_P(DefinitionPaletteTest, TheLookupOfTheChosenName)
{
    auto& palette = OpenPalette();
    ChooseLine(palette.GetList(), "SEGNO");
    // For "SEGNO", a lookup that ignores case stops at the first match, "Segno" at index 0. An
    // exact lookup passes over it and finds index 2.
    EXPECT_EQ(Current(), Definition(GetParam().type == ObjectType::Symbol ? 0 : 2));
    const auto first = palette.GetPrototype();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObjectType(), GetParam().type);

    // Choosing the same line again makes a new object.
    palette.ClearButtons();
    ChooseLine(palette.GetList(), "SEGNO");
    EXPECT_NE(palette.GetPrototype(), first);
    const QPoint at = PixelOfNote(480, 40);
    Move(at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
    // For symbols this differs from the definition found above: the definition is "Segno", but the
    // placed object is named "SEGNO" after the line.
    EXPECT_EQ(PlacedNames(), (std::vector<std::string>{"SEGNO"}));
}

TEST_P(DefinitionPaletteTest, ASongBringingANewDefinitionRefillsTheList)
{
    auto& palette = OpenPalette();
    ChooseLine(palette.GetList(), "coda");
    AddDefinition("Fine");
    // The notification is what makes the palette read the support list again; adding the
    // definition does not do so by itself.
    notifier.Notify(GetParam().type, ActionType::Added, "Fine");
    // "Fine" was appended last, so its place after "coda" shows that the refill sorts.
    EXPECT_EQ(palette.GetList().Lines(), (std::vector<std::string>{"coda", "Fine", "Segno", "SEGNO"}));
    // The refill also drops the chosen line, although "coda" is still in the list.
    EXPECT_EQ(palette.GetList().ChosenLine(), "");
}

TEST_P(DefinitionPaletteTest, AtItsSmallestTheListFillsThePaletteUnderTheTitleBar)
{
    auto& palette = OpenPalette();
    palette.resize(10, 10);
    // A request for 10 by 10 is held at the minimum size.
    EXPECT_EQ(palette.size(), QSize(150, 120));
    // The list ends at x = 2 + 144 = 146 and y = 18 + 98 = 116, which leaves 4 pixels free at the
    // right and at the bottom; the 18 above it are for the title bar.
    EXPECT_EQ(palette.GetList().geometry(), QRect(2, 18, 144, 98));
}

// The last argument names the two runs. Test names may not contain spaces, so the title "Guitar
// Chords" could not serve as one.
INSTANTIATE_TEST_SUITE_P(Palettes, DefinitionPaletteTest,
                         ::testing::Values(Kind{"Symbols", ObjectType::Symbol},
                                           Kind{"Guitar Chords", ObjectType::GuitarTab}),
                         [](const auto& info) { return info.param.type == ObjectType::Symbol ? "Symbols" : "Chords"; });

} // namespace
} // namespace qs
