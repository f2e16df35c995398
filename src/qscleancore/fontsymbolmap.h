#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <map>
#include <string_view>

#include "common/error.h"
#include "qscleancore/symbolentry.h"
#include "qscleancore/symbolindex.h"

namespace qs {

// The process-wide map from each music sign to the character that draws it.
// It holds the built-in table from the start of the process; the start-up may
// replace it once from the symbol map file, before anything is drawn. It is
// read without a lock, so nothing may load a file while pages draw.
class FontSymbolMap {
public:
    using Map = std::map<SymbolIndex, SymbolEntry>;

    // The built-in table.
    static Map MakeDefaultMap();

    // Replaces the whole map from a symbol map file and returns the number of
    // entries now in force. A file without a usable entry leaves the map as it
    // was and gives 0. A file that cannot be read or is not JSON is logged,
    // leaves the map as it was and gives an error naming the file.
    static std::expected<std::size_t, Error> LoadFile(const std::filesystem::path& file);

    // The same from text already read; `source` names it in messages.
    static std::expected<std::size_t, Error> LoadText(std::string_view text, const std::filesystem::path& source);

    // The entries a map file's text holds, in the file's terms; empty when it
    // holds none, the parser's message when it is no JSON.
    static std::expected<Map, std::string> ParseMap(std::string_view text);

    // How a sign is drawn; a sign the map lacks draws as character 0 of the main font.
    static SymbolEntry Lookup(SymbolIndex symbol);
    // The same without a copy, for drawing sign after sign; null for a sign
    // the map lacks. Valid until the map is replaced.
    static const SymbolEntry* Find(SymbolIndex symbol);

    static const Map& Current();

    // Back to the built-in table.
    static void Reset();

private:
    static Map& Instance();
};

} // namespace qs
