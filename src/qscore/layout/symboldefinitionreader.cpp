/*
 * Turns the JSON text of a stream into symbol definitions while the reader is being constructed.
 * The whole stream becomes one string and is parsed; each element of the symbol array must then
 * have its required members before its values are converted, and those that pass are appended in
 * file order. A parse failure ends the work with an empty list.
 */
#include "qscore/layout/symboldefinitionreader.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

#include "common/logger.h"
#include "common/rounding.h"
#include "common/utf8append.h"
#include "qscleancore/jsonfields.h"

namespace qs {

namespace {

constexpr std::array<std::string_view, 6> kRequired{"name", "font", "pointSize", "string", "xOffset", "yOffset"};

int TruncatedField(const nlohmann::json& element, std::string_view key)
{
    return TruncateToInt(NumberField(element, key));
}

// One character as UTF-8. Codes that are no character (UTF-16 surrogates)
// become the replacement character.
std::string CharacterText(std::uint16_t code)
{
    // Both bounds count as surrogates: 0xD800 and 0xDFFF become 0xFFFD, while 0xD7FF and 0xE000
    // pass unchanged.
    const std::uint32_t c = code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code;
    std::string text;
    AppendUtf8(text, c);
    return text;
}

// A number is the code of one single character; anything else is the text.
std::string SymbolText(const nlohmann::json& element)
{
    const nlohmann::json& value = element.at("string");
    // The cast keeps the low 16 bits, so 65601 (0x10041) gives the same character as 65, the
    // letter A.
    if (value.is_number()) return CharacterText(static_cast<std::uint16_t>(TruncatedField(element, "string")));
    return StringField(element, "string");
}

std::shared_ptr<SymbolDefinition> ReadDefinition(const nlohmann::json& element)
{
    // This runs before any conversion because at() in SymbolText throws when the key is missing.
    for (const std::string_view key : kRequired) {
        if (!HasField(element, key)) return nullptr;
    }
    auto definition = std::make_shared<SymbolDefinition>();
    definition->name = StringField(element, "name");
    definition->font = StringField(element, "font");
    definition->string = SymbolText(element);
    definition->pointSize = TruncatedField(element, "pointSize");
    definition->xOffset = TruncatedField(element, "xOffset");
    definition->yOffset = TruncatedField(element, "yOffset");
    return definition;
}

} // namespace

SymbolDefinitionReader::SymbolDefinitionReader(std::istream& in, const ErrorHandler& onError)
{
    // istreambuf_iterator hands over raw characters, so white space inside the symbols' strings is
    // kept.
    ReadSymbols(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), onError);
}

void SymbolDefinitionReader::ReadSymbols(const std::string& text, const ErrorHandler& onError)
{
    const auto root = ParseJsonText(text);
    if (!root) {
        // Without a handler the message must still reach someone.
        if (onError) {
            onError(root.error());
        } else {
            QS_LOG(error) << root.error();
        }
        return;
    }
    for (const nlohmann::json& element : ArrayField(*root, "quillstaveSymbolMap")) {
        if (auto definition = ReadDefinition(element)) m_symbols.push_back(std::move(definition));
    }
}

} // namespace qs
