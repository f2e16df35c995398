/*
 * Carries out one timer tick under the play lock. The clock moves first, then record and end times
 * are checked against it, and last the due entries are sent. Passing one of those times is only
 * reported; the tick itself stops the timer and sets the stop flag just when the block of a run
 * that is not recording is used up.
 */
#include "qscore/play/playtimertick.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "qscore/play/imidieventplayer.h"
#include "qscore/play/iplayer.h"
#include "qscore/play/playblock.h"
#include "qscore/play/playmutexes.h"
#include "qscore/play/playtimer.h"

namespace qs {

namespace {

// The comparison is strict, so a tick exactly at the end time does not count as past it.
bool EndTimePassed(const IPlayer& player, int now) { return player.GetEndTime() > 0 && now > player.GetEndTime(); }

// A missing block does not count as used up, so a run that was stopped during a send is not ended
// a second time.
bool BlockUsedUp(IPlayer& player)
{
    const PlayBlock* block = player.GetBlock();
    return block != nullptr && block->AtEnd();
}

// The started and stopped flags are only read here, so a report is repeated on every tick until
// its receiver sets the flag.
void ReportRecording(IPlayer& player, IMidiEventPlayer& events, int now)
{
    if (!player.IsRecordingStarted()) {
        if (now > player.GetRecordStartTime()) {
            events.NotifyStartRecording();
        }
    } else if (!player.IsRecordingStopped()) {
        if (player.GetRecordEndTime() > player.GetRecordStartTime() && now > player.GetRecordEndTime()) {
            events.NotifyStopped(kRecordEndPassed, 0);
            // PlayTimerTick skips its own end handling for a recording run, so the end of the song
            // is reported from here.
            if (BlockUsedUp(player) || EndTimePassed(player, now)) {
                events.NotifyStopped(kEndPassed, 0);
            }
        }
    } else if (EndTimePassed(player, now)) {
        events.NotifyStopped(kEndPassedAfterRecording, 0);
    }
}

// The end time and the play time in one value, without overflow.
int EndReport(int endTime, int now)
{
    // An end time of 3 and a play time of 5 give 3 * 65536 + 5 = 196613.
    return static_cast<int>((static_cast<std::uint32_t>(endTime) << 16U) | static_cast<std::uint32_t>(now));
}

void SendDueEntries(IPlayer& player, IMidiEventPlayer& events, int now)
{
    // The block is read afresh for every entry: a report's listener may have
    // stopped the run and let the block go.
    for (PlayBlock* block = player.GetBlock(); block != nullptr && !block->AtEnd(); block = player.GetBlock()) {
        const PlayEntry& entry = block->Current();
        // A negative time counts by its size, so -30 falls due at 30. Widening first keeps the
        // lowest int from overflowing in abs.
        if (std::abs(static_cast<long long>(entry.time)) > now) {
            break;
        }
        // The cursor moves before the send, because the send may end with the block gone, and a
        // Stop made meanwhile then starts after this entry.
        block->Advance();
        if (entry.buffer) {
            events.SendLongMessage(entry.time, entry.device, entry.buffer->bytes);
        } else {
            events.SendShortMessage(entry.time, entry.device, entry.message, "");
        }
    }
}

} // namespace

void PlayTimerTick(const std::shared_ptr<IPlayer>& player, IMidiEventPlayer* eventPlayer, PlayTimer* timer)
{
    std::lock_guard lock(play::PlayMutex());
    if (eventPlayer == nullptr) {
        return;
    }
    if (!player || player->IsStopRequested()) {
        eventPlayer->NotifyStopped(kStopRequested, 0);
        return;
    }
    const int count = player->NextTickCount();
    if (const int reportInterval = player->GetReportInterval(); reportInterval > 0 && count % reportInterval == 0) {
        // Goes out before the clock moves, so a listener that asks for the time still gets the
        // previous tick's.
        eventPlayer->NotifyTick(0, 0);
    }
    const int now = player->AdvanceTime(player->GetInterval());
    if (player->IsRecording()) {
        ReportRecording(*player, *eventPlayer, now);
    } else if (EndTimePassed(*player, now)) {
        eventPlayer->NotifyStopped(kEndPassed, EndReport(player->GetEndTime(), now));
    }
    if (!player->IsPlayingSong()) {
        return;
    }
    SendDueEntries(*player, *eventPlayer, now);
    // A recording run goes on after its last entry, so the player can keep recording.
    if (BlockUsedUp(*player) && !player->IsRecording()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kEndOfBlockPauseMs));
        if (timer != nullptr) {
            timer->Stop();
        }
        // Set before the report, so a tick that still follows sends nothing more.
        player->SetStopRequested(true);
        eventPlayer->NotifyStopped(player->GetStartTick(), 0);
    }
}

} // namespace qs
