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
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/song/iundo.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A note with a sharp on a treble stave; the user's units are millimetres
// (three page units each). The accidental editor's tests and its dialog's
// tests start from it.
class AccidentalEditorFixture : public ::testing::Test, public SongKit {
protected:
    AccidentalEditorFixture();

    bool EditWith(const std::function<void(dlg::AccidentArgs&)>& change,
                  platform::Answer answer = platform::Answer::Ok);

    ScriptedUserInteraction ui;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Note> note;
};

} // namespace qs::test
