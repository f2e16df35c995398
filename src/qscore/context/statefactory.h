/*
 * Keeps one view state by value and hands out references to it, so a change made through one is
 * seen through all.
 */
#pragma once

#include "qscore/context/istatefactory.h"
#include "qscore/context/pageviewstate.h"

namespace qs {

// Owns the context's view state.
class StateFactory final : public IStateFactory {
public:
    [[nodiscard]] const PageViewState& GetState() const override { return m_state; }
    [[nodiscard]] PageViewState& GetState() override { return m_state; }

private:
    PageViewState m_state;
};

} // namespace qs
