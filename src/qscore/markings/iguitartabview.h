#pragma once

#include <string>

namespace qs {

// What the page reads of a guitar chord: the name its definition is found
// by and which of its parts show, so that drawing it does not build against
// the markings. The chord answers it.
class IGuitarTabView {
public:
    virtual ~IGuitarTabView() = default;

    [[nodiscard]] virtual const std::string& GetTabName() const = 0;
    [[nodiscard]] virtual bool GetShowName() const = 0;
    [[nodiscard]] virtual bool GetShowMatrix() const = 0;
};

} // namespace qs
