/*
 * Turns JSON text into a value and reads members from it without throwing on a missing member or
 * one of another type. Parsing reports failure as a returned message, shortened if it quotes a
 * long token. The field readers share one lookup and differ in the type they accept and the empty
 * value they fall back to.
 */
#include "qscleancore/jsonfields.h"

#include "common/supportfile.h"

namespace qs {

namespace {

// The parser's message quotes what it read last, which in a damaged file can
// be a string of megabytes: a message shows only its start.
std::string ShortParseMessage(std::string message)
{
    constexpr std::string_view kLastRead = "; last read: '";
    const auto quoted = message.find(kLastRead);
    if (quoted == std::string::npos || !message.ends_with('\'')) return message;
    const auto from = quoted + kLastRead.size();
    // Cuts out the text between the marker and the closing quote. With a message of 40 characters
    // and the 14-character marker at 20, from is 34 and the token is 40 - 1 - 34 = 5 characters
    // long.
    const std::string_view token = std::string_view(message).substr(from, message.size() - 1 - from);
    return message.substr(0, from) + QuoteLine(token) + "'";
}

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key)
{
    // A value that is no object counts as one without members, so callers may pass an array
    // element unchecked.
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

std::expected<nlohmann::json, std::string> ParseJsonText(std::string_view text)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return std::unexpected(ShortParseMessage(e.what()));
    }
}

bool HasField(const nlohmann::json& object, std::string_view key) { return Member(object, key) != nullptr; }

const nlohmann::json& ObjectField(const nlohmann::json& object, std::string_view key)
{
    // Static because a reference to it is returned, and a local object would be gone by then.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json* member = Member(object, key);
    return member != nullptr && member->is_object() ? *member : empty;
}

const nlohmann::json& ArrayField(const nlohmann::json& object, std::string_view key)
{
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* member = Member(object, key);
    return member != nullptr && member->is_array() ? *member : empty;
}

double NumberField(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* member = Member(object, key);
    // The type is tested first because get<double> throws for a value that is not a number.
    return member != nullptr && member->is_number() ? member->get<double>() : 0.0;
}

std::string StringField(const nlohmann::json& object, std::string_view key)
{
    const nlohmann::json* member = Member(object, key);
    return member != nullptr && member->is_string() ? member->get<std::string>() : std::string{};
}

} // namespace qs
