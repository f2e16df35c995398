#pragma once

#include <functional>
#include <istream>
#include <string>

#include "qscore/context/symboldefinition.h"

namespace qs {

// Reads a user-symbol file ("symbols.json") when constructed. Elements that
// lack one of the six members are left out silently; text that is not JSON
// goes to the error handler with the parser's message and gives no symbols.
class SymbolDefinitionReader {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    SymbolDefinitionReader(std::istream& in, const ErrorHandler& onError);

    // The definitions in file order, duplicates included.
    const SymbolDefinitions& GetSymbols() const { return m_symbols; }

private:
    void ReadSymbols(const std::string& text, const ErrorHandler& onError);

    SymbolDefinitions m_symbols;
};

} // namespace qs
