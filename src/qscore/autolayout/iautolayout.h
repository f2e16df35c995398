#pragma once

#include <expected>
#include <functional>
#include <string>

#include "common/error.h"

namespace qs {

// The automatic layout engine: one run over the selected music.
class IAutoLayout {
public:
    virtual ~IAutoLayout() = default;

    // Runs the chosen steps; an error when the run could not be made.
    virtual std::expected<void, Error> Execute() = 0;
    // The slot hears the text of each step just before the step runs; it stays
    // connected for the engine's life.
    virtual void ConnectProgress(const std::function<void(const std::string&)>& slot) = 0;
};

} // namespace qs
