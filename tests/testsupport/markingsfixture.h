#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/actiontype.h"
#include "common/keysigtype.h"
#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscleancore/keptconnections.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/song/icurrentsong.h"
#include "testsupport/fakeframewindow.h"
#include "testsupport/fakepagewindow.h"
#include "testsupport/songkit.h"

namespace qs {
class KeySig;
class TimeSig;
} // namespace qs

namespace qs::test {

// The kit's song shown in its context, with a stave that has its clef at
// tick 0, the refresh and page-rebuild notices the objects send, and a fake
// main window that counts the editors run.
class MarkingsFixture : public ::testing::Test, public SongKit {
protected:
    static constexpr int kLineGap = 40;

    MarkingsFixture();
    // The windows go before the kit's context and song.
    ~MarkingsFixture() override;

    // Filed beside any clef already at the tick, as a test sets it up.
    std::shared_ptr<Clef> AddClef(const std::shared_ptr<Stave>& on, Tick tick, ClefType type, int scalePercent = 100);
    std::shared_ptr<KeySig> AddKeySig(const std::shared_ptr<Stave>& on, Tick tick, KeySigType type);
    std::shared_ptr<TimeSig> AddTimeSig(Tick tick, int numerator, int denominator, bool alternate = false);

    // A drop at the tick on the stave, as the pointer tool hands it over.
    static CursorPos DropAt(Tick tick, const std::shared_ptr<Stave>& on)
    {
        CursorPos cursor;
        cursor.coord = ScoreCoord{tick, nullptr, on, 35};
        return cursor;
    }

    void SetPlaying(bool playing) { notifier.Notify(playing ? PlayerStatus::Playing : PlayerStatus::Stopped); }
    int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }
    // The display list is marked to lay the page out again, and the page window told to paint it.
    bool PageRebuildAsked() const { return DisplayListOf(context)->GetRebuild() && m_rebuildNotices > 0; }

    FakeFrameWindow frame;
    FakePageWindow page;
    std::shared_ptr<Stave> stave;
    std::vector<const IPersistable*> refreshed;

private:
    KeptConnections m_connections;
    int m_rebuildNotices{0};
};

} // namespace qs::test
