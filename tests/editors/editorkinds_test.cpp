/*
 * Hands editors objects of the wrong kind and checks that they turn them away. The objects come
 * from one helper, the editors are picked by object type or called directly, and a scripted dialog
 * handler counts its runs while answering Cancel. Since a cancelled dialog changes nothing either,
 * the count staying at 0 is what tells a refusal from a dialog that was opened and dismissed.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "qscore/editors/markings/clefeditor.h"
#include "qscore/editors/markings/endofsongeditor.h"
#include "qscore/editors/markings/keysigeditor.h"
#include "qscore/editors/markings/playmarkereditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/numberedregion.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "qscore/objects/objectfactory.h"
#include "testsupport/editors/markingeditorfixture.h"

namespace qs::test {
namespace {

// Each kind's editor is chosen by the kind, and finds its own kind in the
// object it is handed: another kind, even a close one, opens no dialog and
// changes nothing.
class EditorKindsTest : public MarkingEditorFixture {
protected:
    EditorKindsTest()
    {
        ui.SetDialogHandler([this](int, std::any&) {
            ++dialogRuns;
            return platform::Answer::Cancel;
        });
    }

    // One object of each kind an editor of its own edits, and a note.
    std::vector<std::shared_ptr<MusicObjectImpl>> OneOfEach()
    {
        // The list holds close relatives on purpose: two endings that differ in their type, and
        // four events built by the same factory call. An editor that checked only the broad family
        // would take its neighbour.
        return {AddEnding(ObjectType::RepeatRegion, 1),
                AddEnding(ObjectType::RepeatContinue, 2),
                AddRest(4),
                AddTimeSig(3, 4),
                AddSpace(stave),
                objectfactory::MakeEvent(Services(), ObjectType::Event, 0xB0),
                objectfactory::MakeEvent(Services(), ObjectType::ChannelPressure, 0xD0),
                objectfactory::MakeEvent(Services(), ObjectType::PitchWheel, 0xE0),
                objectfactory::MakeEvent(Services(), ObjectType::SysEx, 0xF0),
                AddNote({.tick = 0, .duration = 120, .stave = stave})};
    }
};

TEST_F(EditorKindsTest, AKindsEditorRefusesEveryOtherKind)
{
    const auto objects = OneOfEach();
    for (const auto& own : objects) {
        const auto editor = Editors().MakeEditor(own->GetObjectType());
        // A kind for which no editor is made is skipped here, but its object is still offered to
        // the other editors in the inner loop.
        if (!editor) continue;
        for (const auto& other : objects) {
            if (other->GetObjectType() == own->GetObjectType()) continue;
            EXPECT_FALSE(editor->Edit(other))
                << static_cast<int>(own->GetObjectType()) << " took " << static_cast<int>(other->GetObjectType());
        }
    }
    EXPECT_EQ(dialogRuns, 0);
}

TEST_F(EditorKindsTest, AKindsOwnDialogRefusesAnotherKind)
{
    const auto note = AddNote({.tick = 0, .duration = 120, .stave = stave});
    const auto ending = AddEnding(ObjectType::RepeatRegion, 1);
    // These functions are called without going through MakeEditor, so nothing has matched the kind
    // beforehand and each has to check the object itself.
    EXPECT_FALSE(dlg::EditClef(Editors(), *note));
    EXPECT_FALSE(dlg::EditKeySig(Editors(), *note));
    EXPECT_FALSE(dlg::EditEndOfSong(Editors(), *ending));
    EXPECT_FALSE(dlg::EditPlayMarker(Editors(), *note));
    EXPECT_FALSE(dlg::EditText(Editors(), *ending));
    EXPECT_EQ(dialogRuns, 0);
    // The ending still shows the number it was made with, so the refusals left it unchanged.
    EXPECT_EQ(ending->GetNumberToShow(), 1);
}

} // namespace
} // namespace qs::test
