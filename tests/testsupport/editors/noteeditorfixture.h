#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/notes/noteeditor.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A crotchet at the second beat on a treble stave. The note editor's tests
// and the Edit Note dialog's tests start from it.
class NoteEditorFixture : public ::testing::Test, public SongKit {
protected:
    NoteEditorFixture();

    // Plays the user: the change is made to the record the dialog would show.
    bool EditWith(const std::function<void(dlg::EditNoteArgs&)>& change,
                  platform::Answer answer = platform::Answer::Ok);

    int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }

    ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> note;
    std::optional<std::string> lastRefusal;
    int initialVelocity{};
};

} // namespace qs::test
