#pragma once

#include <memory>

namespace qs {

class IConfig;
class IMidiEventPlayer;
class INotifier;

// The event player of a run: the devices with their reports, joined by a
// trace file when the debug settings ask for one (the devices hear each
// message before the trace writes it).
[[nodiscard]] std::shared_ptr<IMidiEventPlayer> MakeMidiEventPlayer(const IConfig& config, INotifier* notifier);

} // namespace qs
