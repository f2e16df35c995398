#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace qs {

class IMidiEventPlayer;
class IPlayer;
class PlayTimer;

// The three objects of a run that the timer's ticks use. The user-interface
// thread sets and releases them while ticks copy them on the timer thread,
// so both go through one lock; a tick's copy keeps them alive until it ends.
class PlayObjects {
public:
    struct Refs {
        std::shared_ptr<PlayTimer> timer;
        std::shared_ptr<IPlayer> player;
        std::shared_ptr<IMidiEventPlayer> eventPlayer;
    };

    void Set(Refs refs);
    [[nodiscard]] Refs Copy() const;
    void Release() { Set({}); }

private:
    mutable std::mutex m_mutex;
    Refs m_refs;
};

// One tick of the run held in the objects: what the timer calls.
void PlayTimerCallback(const PlayObjects& objects);

} // namespace qs
