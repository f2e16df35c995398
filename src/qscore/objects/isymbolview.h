#pragma once

#include <string>

namespace qs {

// What the page reads of a user symbol: the name its definition is found
// by, so that drawing it does not build against the score objects. The
// symbol answers it.
class ISymbolView {
public:
    virtual ~ISymbolView() = default;

    [[nodiscard]] virtual const std::string& GetSymbolName() const = 0;
};

} // namespace qs
