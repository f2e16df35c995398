// A length field takes, as it is typed and left, no wider value than the song
// file keeps in the unit shown: 51 in is refused on leaving the field, as a
// value beyond the field's own limit is, not first taken and then refused by
// OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstddef>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qscore/dlg/markings/ornamentdlg.h"
#include "qscore/dlg/notes/accidentdlg.h"
#include "qscore/dlg/notes/editnotedlg.h"
#include "qscore/dlg/texts/lyricdlg.h"
#include "qscore/dlg/texts/textdlg.h"
#include "qscore/editors/markings/ornamenteditor.h"
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/editors/notes/noteeditor.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "qscore/objects/note.h"
#include "testsupport/editors/markingdialogsfixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

class StoredLengthTyping : public test::MarkingDialogsFixture {
protected:
    StoredLengthTyping()
    {
        context.PageGeometry().SetActiveUnitsToQsUnits(1270.0);
        context.PageGeometry().SetActiveUnitName("inches");
        lyric = Add<Lyric>(piano, upper, 0, 30, 3, "la", SharedFont(LogFont{}), 1);
        text = Add<Text>(piano, geom::Point<int>{1000, 2025}, 0, "Fine", SharedFont(LogFont{}), 0);
        note = AddNote({.tick = 0, .pitch = 40, .duration = 240, .stave = upper, .track = piano});
    }

    // A length field of a dialog opened as its editor opens it, and the
    // dialog, which the field belongs to.
    struct Opened {
        std::shared_ptr<void> args;
        std::unique_ptr<TransferDialog> dialog;
        QLineEdit* field{};
    };
    template <typename Dialog, typename Args>
    Opened Open(Args filled, const char* fieldName)
    {
        auto args = std::make_shared<Args>(std::move(filled));
        auto dialog = std::make_unique<Dialog>(nullptr, *args, ui);
        dialog->SetupWindow();
        auto* field = fieldName != nullptr ? dialog->template findChild<QLineEdit*>(fieldName)
                                           : dialog->template findChild<QLineEdit*>();
        return {args, std::move(dialog), field};
    }

    std::vector<std::pair<const char*, std::function<Opened()>>> LengthFields()
    {
        return {
            {"symbol X offset",
             [this] { return Open<OrnamentDlg>(FillOrnamentArgs(*ornament, context, "Edit Symbol"), nullptr); }},
            {"lyric X offset", [this] { return Open<LyricDlg>(FillLyricArgs(*lyric, context), "xOffset"); }},
            {"text place", [this] { return Open<TextDlg>(FillTextArgs(*text, context), "horizontal"); }},
            {"accidental offset", [this] { return Open<AccidentDlg>(FillAccidentArgs(*note, context), nullptr); }},
            {"note X offset",
             [this] {
                 Opened opened = Open<EditNoteDlg>(FillEditNoteArgs(*note, context), nullptr);
                 opened.field = static_cast<EditNoteDlg&>(*opened.dialog).m_xOffset;
                 return opened;
             }},
        };
    }

    // Types the text over the field's own and leaves it with Tab: whether
    // the field let the focus go.
    bool TypeAndLeave(QLineEdit* field, const char* typed)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
        return !field->hasFocus();
    }

    std::shared_ptr<Lyric> lyric;
    std::shared_ptr<Text> text;
    std::shared_ptr<Note> note;
};

TEST_F(StoredLengthTyping, ALengthWiderThanTheFileKeepsIsRefusedAsItIsLeftWithItsRange)
{
    for (const auto& [name, open] : LengthFields()) {
        Opened opened = open();
        ASSERT_NE(opened.field, nullptr) << name;
        ASSERT_TRUE(test::ShowActive(*opened.dialog)) << name;
        const std::size_t before = ui.Texts().size();
        EXPECT_FALSE(TypeAndLeave(opened.field, "51")) << name << " took 51 in";
        ASSERT_EQ(ui.Texts().size(), before + 1) << name;
        EXPECT_NE(ui.Texts().back().find("25.8"), std::string::npos) << name << ": " << ui.Texts().back();
        EXPECT_FALSE(TypeAndLeave(opened.field, "-25.81")) << name;
        EXPECT_TRUE(TypeAndLeave(opened.field, "-25.8")) << name;
        EXPECT_EQ(ui.Texts().size(), before + 2) << name;
    }
}

TEST_F(StoredLengthTyping, TheBoundFollowsTheUnitShown)
{
    // In millimetres the file keeps more than the symbol's own 100.
    context.PageGeometry().SetActiveUnitsToQsUnits(50.0);
    context.PageGeometry().SetActiveUnitName("mm");
    Opened opened = LengthFields()[0].second();
    ASSERT_TRUE(test::ShowActive(*opened.dialog));
    EXPECT_TRUE(TypeAndLeave(opened.field, "100"));
    EXPECT_FALSE(TypeAndLeave(opened.field, "100.01"));
}

} // namespace
} // namespace qs::dlg
