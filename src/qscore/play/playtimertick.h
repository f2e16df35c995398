#pragma once

#include <memory>

namespace qs {

class IMidiEventPlayer;
class IPlayer;
class PlayTimer;

// Reasons of the stop report.
inline constexpr int kStopRequested = 11;
inline constexpr int kRecordEndPassed = 12;
inline constexpr int kEndPassed = 13;
inline constexpr int kEndPassedAfterRecording = 15;

// A run's natural end waits this long, so the last notes' releases are heard.
inline constexpr int kEndOfBlockPauseMs = 100;

// One tick of a run: advances the player's clock by its interval, raises the
// reports that are due and sends every message of the block that has fallen
// due. Ticks run one at a time.
void PlayTimerTick(const std::shared_ptr<IPlayer>& player, IMidiEventPlayer* eventPlayer, PlayTimer* timer);

} // namespace qs
