#pragma once

namespace qs {

struct PageViewState;

// Hands out the view state that lives as long as the context.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;
    [[nodiscard]] virtual const PageViewState& GetState() const = 0;
    [[nodiscard]] virtual PageViewState& GetState() = 0;
};

} // namespace qs
