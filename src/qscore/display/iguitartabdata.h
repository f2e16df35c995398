#pragma once

#include <string>

namespace qs {

// What the page shows of a guitar chord: the chord it names in the guitar-tab
// list and which of its two parts, the name and the grid, are shown.
class IGuitarTabData {
public:
    virtual ~IGuitarTabData() = default;

    [[nodiscard]] virtual const std::string& GetTabName() const = 0;
    [[nodiscard]] virtual bool GetShowName() const = 0;
    [[nodiscard]] virtual bool GetShowMatrix() const = 0;
};

} // namespace qs
