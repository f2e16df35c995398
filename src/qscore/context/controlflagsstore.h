#pragma once

#include <memory>
#include <mutex>

#include "qscore/context/controlflags.h"

namespace qs {

struct ScoreServices;

// The control flags in force. A changed record replaces the whole one, so a
// reader on another thread keeps the consistent copy it took. The program's
// services keep one store for the program's life; score objects read it
// through the pointer their score services hold.
class ControlFlagsStore {
public:
    ControlFlagsStore();

    [[nodiscard]] std::shared_ptr<const ControlFlags> Get() const;
    // Raises std::invalid_argument for null flags.
    void Set(std::shared_ptr<const ControlFlags> flags);

private:
    // A mutex, not std::atomic<std::shared_ptr>: g++ 12's load lets its lock
    // go without release ordering, so a reader's copy is not ordered before
    // the next store.
    mutable std::mutex m_mutex;
    std::shared_ptr<const ControlFlags> m_flags;
};

// The flags the store holds now; every flag at its default without a store
// (an object built on its own, as a test does). Never null.
[[nodiscard]] std::shared_ptr<const ControlFlags> ControlFlagsOf(const ControlFlagsStore* store);
[[nodiscard]] std::shared_ptr<const ControlFlags> ControlFlagsOf(const ScoreServices& services);

} // namespace qs
