#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/select/selectcommand.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"

namespace qs::test {

// Two tracks on two staves; the melody climbs one staff step per beat from
// the B below middle C (staff step 34) to the E above it (37). The
// Select command's tests and the Select dialog's tests start from it.
class SelectFixture : public ::testing::Test, public SongKit {
protected:
    // The Select dialog's accidentals by index.
    static constexpr int kFl = 0, kSh = 1, kNat = 2, kDblFl = 3, kDblSh = 4;

    SelectFixture();

    [[nodiscard]] dlg::SelectArgs Args() const { return dlg::MakeSelectArgs({}, *song, context); }

    void UseMidiComparison(bool on)
    {
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->useMidiForNoteComparison = on;
        context.Services().SetControlFlags(flags);
    }

    [[nodiscard]] bool Selected(const std::shared_ptr<Note>& note) const;

    ScriptedUserInteraction ui;
    std::shared_ptr<Track> piano;
    std::shared_ptr<Track> organ;
    std::shared_ptr<Stave> upper;
    std::shared_ptr<Stave> lower;
    std::vector<std::shared_ptr<Note>> melody;
    std::shared_ptr<Note> bass;
};

} // namespace qs::test
