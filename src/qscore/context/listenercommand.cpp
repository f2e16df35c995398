/*
 * Turns a received text into a ListenerCommand, trying the fixed word forms first and the JSON
 * parser last. The result starts out not valid and each recognised form sets the flag, so a text
 * that matches nothing falls through as refused. Arguments are passed on as unchecked text;
 * reading them as numbers is left to the caller.
 */
#include "qscore/context/listenercommand.h"

#include <nlohmann/json.hpp>

#include "common/parsehelpers.h"

namespace qs {
namespace {

constexpr std::string_view kPlayTickPrefix = "setplaytick:";

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The command number of the JSON form, as text: an integer or a string member "id".
std::string CommandId(const nlohmann::json& value)
{
    const auto id = value.find("id");
    if (id == value.end()) return {};
    if (id->is_number_integer()) return id->dump();
    if (id->is_string()) return id->get<std::string>();
    return {};
}

} // namespace

ListenerCommand ParseListenerCommand(const std::string& text, const std::function<void(std::string)>& onError)
{
    ListenerCommand result;
    const std::string command = Trim(text);
    if (command == "refresh" || command == "fliptickdisplay") {
        result.valid = true;
        result.hasMenuCommand = true;
        result.menuCommand = command == "refresh" ? 1 : 2;
        return result;
    }
    // The bare prefix without a tick fails the size test and goes on to the JSON parser, which
    // rejects it through onError.
    if (command.starts_with(kPlayTickPrefix) && command.size() > kPlayTickPrefix.size()) {
        result.valid = true;
        result.kind = 1;
        result.argument = command.substr(kPlayTickPrefix.size());
        return result;
    }
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(command);
    } catch (const nlohmann::json::exception& e) {
        if (onError) onError(e.what());
        return result;
    }
    if (value.is_object()) {
        const auto member = value.find("command");
        // is_string is tested before get because get would throw on another type, and this line is
        // outside the try block.
        if (member != value.end() && member->is_string() && member->get<std::string>() == "WM_COMMAND") {
            result.valid = true;
            // The command stays valid without a usable id; its argument is then empty.
            result.argument = CommandId(value);
        }
    }
    return result;
}

} // namespace qs
