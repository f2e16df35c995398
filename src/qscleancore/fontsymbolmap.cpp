/*
 * Keeps one shared table that says how each sign is drawn, and lets a JSON text replace it as a
 * whole. A load runs from file to text to a separate parsed map, which is moved over the shared
 * table only when it parsed and holds something. The lookups read that same table, so they see
 * either the built-in entries or the loaded ones, not a mix of both.
 */
#include "qscleancore/fontsymbolmap.h"

#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "common/supportfile.h"
#include "qscleancore/builtinsymbolmap.h"
#include "qscleancore/jsonfields.h"

namespace qs {

namespace {

std::string QuotedPath(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << path; // quoted, with backslash escapes
    return text.str();
}

std::unexpected<Error> LoadError(const std::filesystem::path& source, const std::string& reason)
{
    // The path and the reason go to the log as two lines, while the returned error joins them in
    // one text.
    QS_LOG(error) << "error loading file " << QuotedPath(source);
    QS_LOG(error) << reason;
    return ErrorResult(fmt::format("error loading file {}: {}", QuotedPath(source), reason));
}

} // namespace

FontSymbolMap::Map FontSymbolMap::MakeDefaultMap() { return BuiltinSymbolMap(); }

FontSymbolMap::Map& FontSymbolMap::Instance()
{
    // Built at the first call. The language guards this construction against threads racing for
    // it, but not the later assignments through the returned reference.
    static Map map = MakeDefaultMap();
    return map;
}

std::expected<FontSymbolMap::Map, std::string> FontSymbolMap::ParseMap(std::string_view text)
{
    auto root = ParseJsonText(text);
    if (!root) return std::unexpected(std::move(root.error()));
    Map map;
    // If either member is missing or has the wrong type, this walks an empty array and the result
    // is an empty map, not an error.
    for (const nlohmann::json& element : ArrayField(ObjectField(*root, "fontSymbolMap"), "symbolMap")) {
        // Name and index must be present, whatever their type. The offsets and the font name may
        // be left out and then read as 0 and as empty text.
        if (!HasField(element, "name") || !HasField(element, "index")) continue;
        const SymbolIndex symbol = SymbolIndexFromName(StringField(element, "name"));
        // Of two elements for the same sign the first counts.
        map.try_emplace(symbol, SymbolEntry{RoundHalfAwayFromZero(NumberField(element, "index")),
                                            RoundHalfAwayFromZero(NumberField(element, "xOffsetAsPercent")),
                                            RoundHalfAwayFromZero(NumberField(element, "yOffsetAsPercent")),
                                            StringField(element, "fontName")});
    }
    return map;
}

std::expected<std::size_t, Error> FontSymbolMap::LoadText(std::string_view text, const std::filesystem::path& source)
{
    auto map = ParseMap(text);
    if (!map) return LoadError(source, map.error());
    if (map->empty()) return 0;
    // The old entries are freed here, so pointers that Find gave out earlier end with them.
    Instance() = std::move(*map);
    return Instance().size();
}

std::expected<std::size_t, Error> FontSymbolMap::LoadFile(const std::filesystem::path& file)
{
    const auto text = ReadSupportFile(file);
    if (!text) return LoadError(file, text.error().text);
    return LoadText(*text, file);
}

SymbolEntry FontSymbolMap::Lookup(SymbolIndex symbol)
{
    const SymbolEntry* entry = Find(symbol);
    return entry != nullptr ? *entry : SymbolEntry{};
}

const SymbolEntry* FontSymbolMap::Find(SymbolIndex symbol)
{
    const Map& map = Instance();
    const auto it = map.find(symbol);
    return it == map.end() ? nullptr : &it->second;
}

const FontSymbolMap::Map& FontSymbolMap::Current() { return Instance(); }

void FontSymbolMap::Reset() { Instance() = MakeDefaultMap(); }

} // namespace qs
