/*
 * Checks the two links between a marking and its dialog. The first is MakeEditor, which picks an
 * editor class by the kind of object; only the type of the result is inspected, and nothing is
 * edited. The second is the dialog id, under which a registered dialog must open with its own
 * caption. Those dialogs are real modal Qt windows that block their caller, so the code that
 * closes each one is queued before the dialog is run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "dlg/markingeditorfixture.h"
#include "platform/qt/qtuserinteraction.h"
#include "qscore/dlg/multibarrestargs.h"
#include "qscore/dlg/multibarrestregioneditor.h"
#include "qscore/dlg/regionargs.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/dlg/repeatcontinueeditor.h"
#include "qscore/dlg/repeatregioneditor.h"
#include "qscore/dlg/scaleregionargs.h"
#include "qscore/dlg/scaleregioneditor.h"
#include "qscore/dlg/tempoargs.h"
#include "qscore/dlg/tempoeditor.h"
#include "qscore/dlg/timesigargs.h"
#include "qscore/dlg/timesigeditor.h"
#include "qscore/dlg/tripleteditor.h"
#include "qscore/dlg/tupletargs.h"

namespace qs::test {
namespace {

class MarkingEditorsTest : public MarkingEditorFixture {};

// The cast gives null both for a missing editor and for one of another class, so either makes the
// expectation fail without a crash. A class derived from Editor would pass too.
template <class Editor>
bool IsA(const std::unique_ptr<dlg::IEditor>& editor)
{
    return dynamic_cast<const Editor*>(editor.get()) != nullptr;
}

TEST_F(MarkingEditorsTest, EachKindGetsItsOwnEditor)
{
    const auto editors = Editors();
    EXPECT_TRUE(IsA<dlg::TimeSigEditor>(editors.MakeEditor(ObjectType::TimeSig)));
    EXPECT_TRUE(IsA<dlg::TempoEditor>(editors.MakeEditor(ObjectType::Tempo)));
    EXPECT_TRUE(IsA<dlg::TripletEditor>(editors.MakeEditor(ObjectType::Triplet)));
    EXPECT_TRUE(IsA<dlg::RepeatRegionEditor>(editors.MakeEditor(ObjectType::RepeatRegion)));
    EXPECT_TRUE(IsA<dlg::RepeatContinueEditor>(editors.MakeEditor(ObjectType::RepeatContinue)));
    EXPECT_TRUE(IsA<dlg::ScaleRegionEditor>(editors.MakeEditor(ObjectType::ScaleRegion)));
    EXPECT_TRUE(IsA<dlg::MultiBarRestRegionEditor>(editors.MakeEditor(ObjectType::MultiBarRestRegion)));
}

// Each dialog opens through the user interaction under its id with its caption.
TEST(MarkingEditorDialogsTest, AreRunnableByTheirIds)
{
    platform::qt::QtUserInteraction ui;
    dlg::RegisterDialogs(ui);
    std::vector<std::string> titles;
    // Arranges for the next dialog to close itself. The zero timer cannot fire until an event loop
    // runs, which is the dialog's own loop, and by then the dialog is the active modal widget. The
    // timer is single shot, so this has to be called again before each run.
    const auto closeNext = [&titles] {
        QTimer::singleShot(0, [&titles] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this callback, not the test around it.
            ASSERT_NE(dialog, nullptr);
            titles.push_back(dialog->windowTitle().toStdString());
            // Rejecting ends the dialog's loop, and the waiting RunTransferDialog then returns
            // Cancel.
            dialog->reject();
        });
    };
    dlg::TempoArgs tempo{"1:1:0", 120};
    dlg::TimeSigArgs timeSig{4, 4};
    dlg::TupletArgs tuplet{"3", "2", true};
    dlg::RegionArgs region{1};
    dlg::MultiBarRestArgs rest{4};
    dlg::ScaleRegionArgs space{100, false, 0, "1:1:0", {}};
    closeNext();
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kTempoDialogId, tempo), platform::Answer::Cancel);
    closeNext();
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kTimeSigDialogId, timeSig), platform::Answer::Cancel);
    closeNext();
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kTupletDialogId, tuplet), platform::Answer::Cancel);
    closeNext();
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kRegionDialogId, region), platform::Answer::Cancel);
    closeNext();
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kMultiBarRestDialogId, rest), platform::Answer::Cancel);
    closeNext();
    EXPECT_EQ(dlg::RunTransferDialog(ui, dlg::kScaleRegionDialogId, space), platform::Answer::Cancel);
    // The list grows by one caption per run, so its order shows which id opened which dialog.
    EXPECT_EQ(titles, (std::vector<std::string>{"Edit Tempo", "Time Signature", "Tuplet", "Repeat Region",
                                                "Multi-bar Rest", "Custom Space"}));
}

} // namespace
} // namespace qs::test
