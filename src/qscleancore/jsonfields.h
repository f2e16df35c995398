#pragma once

#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading the program's own JSON files (symbol map, user symbols): a member
// of the wrong type reads as an empty value rather than failing the file.
namespace qs {

// The parsed text, or the parser's message.
std::expected<nlohmann::json, std::string> ParseJsonText(std::string_view text);

// Whether an object has the member, whatever its type.
bool HasField(const nlohmann::json& object, std::string_view key);

// The member when it is an object or an array, else an empty one.
const nlohmann::json& ObjectField(const nlohmann::json& object, std::string_view key);
const nlohmann::json& ArrayField(const nlohmann::json& object, std::string_view key);

// A number member; 0 when missing or not a number.
double NumberField(const nlohmann::json& object, std::string_view key);

// A string member; empty when missing or not a string.
std::string StringField(const nlohmann::json& object, std::string_view key);

} // namespace qs
