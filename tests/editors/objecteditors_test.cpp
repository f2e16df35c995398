#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "qscore/editors/markings/clefargs.h"
#include "qscore/editors/markings/endofsongeditor.h"
#include "qscore/editors/markings/keysigargs.h"
#include "qscore/editors/markings/tupletargs.h"
#include "qscore/editors/notes/accidentargs.h"
#include "qscore/editors/notes/editnoteargs.h"
#include "qscore/editors/objecteditors.h"
#include "qscore/editors/staves/editstaveargs.h"
#include "qscore/editors/staves/stavetitleargs.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/triplet.h"
#include "testsupport/editors/markingeditorfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

class ObjectEditorsTest : public MarkingEditorFixture {
protected:
    // The dialog the list opens for the part (the user cancels it), or none.
    std::optional<int> DialogFor(const std::shared_ptr<MusicObjectImpl>& object, DisplayObjectType part)
    {
        const auto before = ui.Prompts().size();
        const auto edited = dlg::EditObjectPart(Editors(), *object, part);
        if (!edited) return std::nullopt;
        EXPECT_FALSE(*edited) << "a cancelled dialog changes nothing";
        EXPECT_EQ(ui.Prompts().size(), before + 1);
        return ui.Prompts().back().dialogId;
    }
};

// Which dialog each part opens: a note's accidental and a stave's lines and
// titles have their own; the rest of a note, a tuplet, an end-of-song mark,
// a key signature and a clef open the dialog of the whole object; a stave's
// bar lines open none.
TEST_F(ObjectEditorsTest, EachPartOpensTheDialogTheListNames)
{
    const auto tuplet = AddTuplet();
    const auto note = AddNote({.tick = 960, .pitch = 35, .stave = stave});
    struct Case {
        std::string what;
        std::shared_ptr<MusicObjectImpl> object;
        DisplayObjectType part;
        std::optional<int> dialog;
    };
    const Case cases[] = {
        {"note head", note, DisplayObjectType::Note, dlg::kEditNoteDialogId},
        {"note accidental", note, DisplayObjectType::NoteAccident, dlg::kAccidentDialogId},
        {"tuplet", tuplet, DisplayObjectType::Triplet, dlg::kTupletDialogId},
        {"tuplet's end handle", tuplet, DisplayObjectType::TripletRight, dlg::kTupletDialogId},
        {"end of song", Add<EndOfSong>(1920), DisplayObjectType::Jump, dlg::kEndOfSongDialogId},
        {"key signature", AddKeySig(stave, 0, KeySigType::GMajor), DisplayObjectType::KeySig, dlg::kKeySigDialogId},
        {"clef", AddClef(stave, 960, ClefType::Bass, 80), DisplayObjectType::Clef, dlg::kClefDialogId},
        {"stave lines", stave, DisplayObjectType::Stave, dlg::kEditStaveDialogId},
        {"stave title", stave, DisplayObjectType::StaveTitle, dlg::kStaveTitleDialogId},
        {"stave short title", stave, DisplayObjectType::StaveShortTitle, dlg::kStaveTitleDialogId},
        {"stave bar line", stave, DisplayObjectType::StaveBar, std::nullopt},
    };
    for (const auto& each : cases) EXPECT_EQ(DialogFor(each.object, each.part), each.dialog) << each.what;
}

// The accidental's dialog applies to the note it belongs to, as one undo step.
TEST_F(ObjectEditorsTest, TheAccidentalsDialogEditsItsNote)
{
    const auto note = AddNote({.tick = 0, .pitch = 35, .stave = stave});
    const bool shown = note->GetShowAccidental();
    PlayUser<dlg::AccidentArgs>(dlg::kAccidentDialogId, platform::Answer::Ok,
                                [&](dlg::AccidentArgs& args) { args.showAccidental = !shown; });
    EXPECT_EQ(dlg::EditObjectPart(Editors(), *note, DisplayObjectType::NoteAccident), std::optional<bool>(true));
    EXPECT_EQ(note->GetShowAccidental(), !shown);
    EXPECT_EQ(UndoCaption(), "Edit Accidental");
}

} // namespace
} // namespace qs::test
