// Undo and Redo as the user reaches them: by key, with the step's caption in
// the Edit menu; the whole-song selection commands; and the player's repeat
// switch and device reset.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "common/progresstype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/dlg/autolayout/processdlg.h"
#include "qscore/objects/iundoable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using test::kRedo;
using test::kUndo;

constexpr int kDeselectAll = 211;
constexpr int kAutoRepeat = 329;
constexpr int kResetDevices = 462;

class FrameUndoCommandsTest : public test::FrameFixture {
protected:
    FrameUndoCommandsTest()
    {
        // The song as opened: building it left nothing to undo.
        song->ClearUndo();
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get(), 60000));
    }

    // The menu item of the command as the menu shows it when it opens.
    QAction* Item(int id)
    {
        frame->UpdateEnablers();
        for (auto* menu : frame->menuBar()->findChildren<QMenu*>()) {
            for (auto* action : menu->actions()) {
                if (action->data().toInt() == id) return action;
            }
        }
        ADD_FAILURE() << "no menu item " << id;
        return nullptr;
    }
    std::string Text(int id) { return Item(id)->text().toStdString(); }
    // The Edit menu opened as the user sees it, kept under shown/.
    void SaveEditMenuPicture(const std::string& name)
    {
        frame->UpdateEnablers();
        for (auto* menu : frame->menuBar()->findChildren<QMenu*>()) {
            if (menu->title() != "&Edit") continue;
            menu->popup(frame->mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            EXPECT_TRUE(menu->grab().save(QString::fromStdString(test::ShownPicture(name).string())));
            menu->hide();
            return;
        }
        ADD_FAILURE() << "no Edit menu";
    }
    bool Enabled(int id) { return Item(id)->isEnabled(); }

    [[nodiscard]] std::size_t NoteCount() const { return song->GetNoteList().size(); }
    [[nodiscard]] std::size_t SelectedCount() const { return song->GetSelectList().GetObjects().size(); }
};

TEST_F(FrameUndoCommandsTest, UndoAndRedoByKeyNameTheirStepInTheEditMenuAndRebuildThePage)
{
    EXPECT_EQ(Text(kUndo), "Undo\tCtrl+Z");
    EXPECT_EQ(Text(kRedo), "Redo\tCtrl+Y");
    EXPECT_FALSE(Enabled(kUndo)) << "nothing done yet";
    EXPECT_FALSE(Enabled(kRedo));

    SelectFirstNotes(3);
    QTest::keyClick(frame.get(), Qt::Key_Delete);
    ASSERT_EQ(NoteCount(), 13U);
    EXPECT_EQ(Text(kUndo), "Undo Clear\tCtrl+Z");
    EXPECT_TRUE(Enabled(kUndo));
    EXPECT_FALSE(Enabled(kRedo));
    SaveEditMenuPicture("edit_menu_undo_caption");

    DisplayListOf(context)->SetRebuild(false);
    QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NoteCount(), 16U);
    EXPECT_TRUE(DisplayListOf(context)->GetRebuild()) << "the page is built again once after the replay";
    EXPECT_FALSE(frame->GetDisplayMessagesSuppressed());
    EXPECT_EQ(Text(kRedo), "Redo Clear\tCtrl+Y");
    EXPECT_TRUE(Enabled(kRedo));
    EXPECT_EQ(Text(kUndo), "Undo\tCtrl+Z");
    EXPECT_FALSE(Enabled(kUndo));
    EXPECT_FALSE(frame->DispatchCommand(kUndo)) << "no step left to undo";

    QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(NoteCount(), 13U);
    EXPECT_EQ(Text(kUndo), "Undo Clear\tCtrl+Z");
    EXPECT_FALSE(Enabled(kRedo));
    // The second key of Undo does the same.
    QTest::keyClick(frame.get(), Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(NoteCount(), 16U);
}

// The replay of a step may take a while: the wait cursor stands while the
// objects come back and goes with the command.
TEST_F(FrameUndoCommandsTest, UndoAndRedoShowTheWaitCursorWhileTheyReplay)
{
    SelectFirstNotes(3);
    QTest::keyClick(frame.get(), Qt::Key_Delete);
    ASSERT_EQ(NoteCount(), 13U);
    std::vector<bool> waiting;
    const auto watch = notifier.ConnectPersistable([&](ActionType action, const IPersistable* /*object*/) {
        if (action != ActionType::Added && action != ActionType::Deleted) return;
        const auto* cursor = QApplication::overrideCursor();
        waiting.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    });
    for (const int command : {kUndo, kRedo}) {
        waiting.clear();
        ASSERT_TRUE(frame->DispatchCommand(command)) << command;
        ASSERT_FALSE(waiting.empty()) << command;
        EXPECT_EQ(waiting, std::vector<bool>(waiting.size(), true)) << command;
        EXPECT_FALSE(QApplication::overrideCursor()) << command;
    }
    EXPECT_EQ(NoteCount(), 13U);
}

// A trim the user asked to see shows "Trimming undo list..." over the main
// window while it runs, and the window goes when the trim ends.
TEST_F(FrameUndoCommandsTest, ATrimOfTheUndoListShowsItsProgressWindowWhileItRuns)
{
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->showUndoTrim = true;
    context.Services().SetControlFlags(std::move(flags));
    std::vector<std::string> shown;
    const auto watch = notifier.ConnectProgress([&](ProgressType progress) {
        if (progress != ProgressType::UndoTrimStep) return;
        const auto* window = frame->findChild<dlg::ProcessDlg*>();
        shown.push_back(window != nullptr && window->isVisible() ? window->TextLabel()->text().toStdString() : "");
    });
    IUndo& undo = undoManager.GetUndo();
    undo.SetLimit(20);
    const auto note = song->GetNoteList().begin()->second;
    const auto record = std::dynamic_pointer_cast<IUndoable>(std::const_pointer_cast<IPersistable>(note));
    ASSERT_NE(record, nullptr);
    for (int i = 0; i < 21; ++i) {
        undo.Register(nullptr, nullptr, "Step");
        undo.Register(record, nullptr, "");
    }
    ASSERT_FALSE(shown.empty()) << "the list was trimmed";
    EXPECT_EQ(shown, std::vector<std::string>(shown.size(), "Trimming undo list..."));
    EXPECT_EQ(frame->findChild<dlg::ProcessDlg*>(), nullptr);
}

TEST_F(FrameUndoCommandsTest, ANewSongOffersNothingToUndo)
{
    // As the program's first song, whose time signature and tempo are filed
    // while undo records, in no step of the user's.
    frame.reset();
    undoManager.Enable(true); // the window going took recording with it
    for (const Tick tick : {Tick{4000}, Tick{4240}})
        AddNote({.tick = tick, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    ASSERT_TRUE(undoManager.GetUndo().CanUndo());
    frame = std::make_unique<QSFrameWindow>(context, "", &interaction);
    EXPECT_FALSE(Enabled(kUndo));
    EXPECT_EQ(Text(kUndo), "Undo\tCtrl+Z");
    EXPECT_FALSE(frame->IsSongModified());
}

TEST_F(FrameUndoCommandsTest, SelectAllTakesEveryObjectAndDeselectAllNone)
{
    QTest::keyClick(frame.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_GE(SelectedCount(), NoteCount());
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto selectable = std::dynamic_pointer_cast<const ISelectable>(object);
        ASSERT_NE(selectable, nullptr);
        EXPECT_TRUE(song->GetSelectList().IsSelected(selectable.get()));
    }
    EXPECT_TRUE(frame->DispatchCommand(kDeselectAll));
    EXPECT_TRUE(song->GetSelectList().IsEmpty());
    EXPECT_FALSE(QApplication::overrideCursor()) << "the wait cursor goes with the command";
}

TEST_F(FrameUndoCommandsTest, AutoRepeatFlipsItsFlagUnderItsCheckMarkAndResetDevicesNeedsAPlayer)
{
    ASSERT_NE(context.Services().GetControlFlags(), nullptr);
    const bool before = context.Services().GetControlFlags()->playAutoRepeat;
    EXPECT_EQ(Item(kAutoRepeat)->isChecked(), before);
    for (const bool expected : {!before, before}) {
        EXPECT_TRUE(frame->DispatchCommand(kAutoRepeat));
        EXPECT_EQ(context.Services().GetControlFlags()->playAutoRepeat, expected);
        EXPECT_EQ(Item(kAutoRepeat)->isChecked(), expected);
    }
    EXPECT_EQ(Text(kResetDevices), "Reset &Devices");
    EXPECT_FALSE(Enabled(kResetDevices)) << "this window has no devices to play through";
}

} // namespace
} // namespace qs
