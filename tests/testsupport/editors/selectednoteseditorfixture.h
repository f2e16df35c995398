#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/ipagegeometry.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/notes/selectednoteseditor.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs::test {

// Two selected notes that differ in pitch and velocity. The Edit Selected
// Notes editor's tests and its dialog's tests start from them.
class SelectedNotesEditorFixture : public ::testing::Test, public SongKit {
protected:
    SelectedNotesEditorFixture();

    bool EditWith(const std::function<void(dlg::EditSelectedArgs&)>& change,
                  platform::Answer answer = platform::Answer::Ok);

    // The record the dialog would show for the selection.
    dlg::EditSelectedArgs Built();

    ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> first;
    std::shared_ptr<Note> second;
    std::optional<std::string> lastRefusal;
};

} // namespace qs::test
