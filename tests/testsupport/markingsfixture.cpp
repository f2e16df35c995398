/*
 * Shows the kit's song with fake windows in place, then starts listening for notices, then files
 * the first stave and its clef. Because of that order, notices sent while the song is first shown
 * are not recorded, while any sent by filing the stave and clef are.
 */
#include "testsupport/markingsfixture.h"

#include <boost/signals2/connection.hpp>

#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/timesig.h"

namespace qs::test {

MarkingsFixture::MarkingsFixture()
{
    context.PageGeometry().SetLineGap(kLineGap);
    context.Ports().SetFrameWindow(&frame);
    context.Ports().SetPageWindow(&page);
    ShowSong();
    m_connections.Keep(notifier.ConnectPersistable([this](ActionType action, const IPersistable* object) {
        // The pointers are kept without ownership, so an entry may outlive its object; comparing
        // addresses is fine, reading through them needs the object alive.
        if (action == ActionType::Refresh) refreshed.push_back(object);
    }));
    m_connections.Keep(notifier.ConnectSignal(SignalType::RebuildPage, [this] { ++m_rebuildNotices; }));
    stave = AddStave("Upper", 1);
    AddClef(stave, 0, ClefType::Treble);
}

MarkingsFixture::~MarkingsFixture()
{
    // The handlers capture this, so they go first and cannot run during the rest of the teardown.
    // The song and window ports are then cleared because the fake windows, as members here, are
    // destroyed before the context in the SongKit base.
    m_connections.DisconnectAll();
    CurrentSongOf(context).SetSong(nullptr);
    context.Ports().SetFrameWindow(nullptr);
    context.Ports().SetPageWindow(nullptr);
}

std::shared_ptr<Clef> MarkingsFixture::AddClef(const std::shared_ptr<Stave>& on, Tick tick, ClefType type,
                                               int scalePercent)
{
    auto clef = Make<Clef>(on, tick, type, scalePercent);
    song->AddToList(clef, ShouldDelete::No);
    return clef;
}

std::shared_ptr<KeySig> MarkingsFixture::AddKeySig(const std::shared_ptr<Stave>& on, Tick tick, KeySigType type)
{
    auto keySig = Make<KeySig>(on, tick, KeySigDetails{type, 0}, 0);
    song->AddToList(keySig, ShouldDelete::No);
    return keySig;
}

std::shared_ptr<TimeSig> MarkingsFixture::AddTimeSig(Tick tick, int numerator, int denominator, bool alternate)
{
    // A time signature takes no stave, only a tick, and is filed with AddToList's default instead
    // of an explicit ShouldDelete::No.
    auto timeSig = MakeTimeSig(Services(), tick, numerator, denominator, alternate);
    song->AddToList(timeSig);
    return timeSig;
}

} // namespace qs::test
