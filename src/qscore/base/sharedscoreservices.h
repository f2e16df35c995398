#pragma once

#include <atomic>
#include <cstddef>

#include "qscore/base/scoreservices.h"

namespace qs {

// One pointer to a ScoreServices that every object built with the same
// services shares. A song holds a great many objects, all with the same
// song, notifier, undo manager and settings: each pays a pointer in place of
// the set, whose weak song reference alone is two.
//
// The shared sets are counted and found again by their value; a set goes when
// the last object holding it does. A set never changes once made: an object
// that moves to another song takes another set.
class SharedScoreServices {
public:
    explicit SharedScoreServices(const ScoreServices& services);
    SharedScoreServices(const SharedScoreServices& other) noexcept;
    SharedScoreServices& operator=(const SharedScoreServices& other) noexcept;
    ~SharedScoreServices();

    [[nodiscard]] const ScoreServices& Get() const { return m_shared->services; }
    // Whether both hold the very same set.
    [[nodiscard]] bool IsSameSet(const SharedScoreServices& other) const { return m_shared == other.m_shared; }

    struct Shared {
        ScoreServices services;
        std::atomic<std::size_t> holders{1};
    };

private:
    Shared* m_shared;
};

} // namespace qs
