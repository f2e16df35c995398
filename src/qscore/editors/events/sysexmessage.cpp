#include "qscore/editors/events/sysexmessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "common/parsehelpers.h"
#include "qscore/song/sysexchecksum.h"

namespace qs::dlg {

namespace {

constexpr std::uint8_t kDataBits = 0x7F;
constexpr unsigned kByteLimit = 0xFF;

bool HasHexPrefix(std::string_view token)
{
    return token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
}

std::optional<std::uint8_t> HexByte(std::string_view token)
{
    if (HasHexPrefix(token)) token.remove_prefix(2);
    if (token.empty()) return std::nullopt;
    unsigned value = 0;
    for (const char c : token) {
        const int digit = DigitValue(c);
        if (digit >= 16) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > kByteLimit) return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

// Bytes above 7F other than a leading F0 and a closing F7: the data bytes
// that a correction cuts to 7 bits.
std::size_t HighDataBytes(const SysExBytes& message)
{
    auto first = message.begin();
    auto last = message.end();
    if (first != last && *first == kSysExStart) ++first;
    if (first != last && *(last - 1) == kSysExEnd) --last;
    return static_cast<std::size_t>(std::count_if(first, last, [](std::uint8_t byte) { return byte > kDataBits; }));
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

} // namespace

std::string SysExMessageText(const SysExBytes& data)
{
    if (data.empty()) return {};
    std::string text = fmt::format("0x{:02x}", kSysExStart);
    for (const auto byte : data) text += fmt::format(";0x{:02x}", byte);
    return text;
}

std::string SysExFileText(const SysExBytes& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    for (const auto byte : bytes) text += fmt::format(" {:02X}", byte);
    return text;
}

std::expected<SysExBytes, std::string> ParseSysExMessage(std::string_view text)
{
    SysExBytes bytes;
    for (const std::string_view token : SplitAny(text, kSysExSeparators)) {
        const auto byte = HexByte(token);
        if (!byte) return std::unexpected(fmt::format("\"{}\" is not a hexadecimal byte (00 to FF)", token));
        bytes.push_back(*byte);
    }
    if (bytes.size() > kMaxSysExMessageBytes)
        return std::unexpected(
            fmt::format("The message has {} bytes; a message holds at most {}", bytes.size(), kMaxSysExMessageBytes));
    return bytes;
}

std::string SysExFramingProblem(const SysExBytes& message)
{
    if (message.empty()) return {};
    std::vector<std::string> problems;
    if (message.front() != kSysExStart) problems.emplace_back("it does not start with F0");
    if (message.size() < 2 || message.back() != kSysExEnd) problems.emplace_back("it does not end with F7");
    if (const std::size_t high = HighDataBytes(message); high > 0)
        problems.push_back(fmt::format("{} of its data bytes {} above 7F", high, high == 1 ? "is" : "are"));
    if (problems.empty()) return {};
    std::string sentence = "The system-exclusive message is not well formed: " + problems.front();
    for (std::size_t i = 1; i < problems.size(); ++i)
        sentence += (i + 1 == problems.size() ? " and " : ", ") + problems[i];
    return sentence + ".";
}

SysExBytes FixSysExFraming(SysExBytes message)
{
    if (message.empty()) return message;
    if (message.front() != kSysExStart) message.insert(message.begin(), kSysExStart);
    if (message.size() < 2 || message.back() != kSysExEnd) message.push_back(kSysExEnd);
    for (std::size_t i = 1; i + 1 < message.size(); ++i) message[i] &= kDataBits;
    return message;
}

SysExBytes SysExDataOf(const SysExBytes& message)
{
    if (!message.empty() && message.front() == kSysExStart) return {message.begin() + 1, message.end()};
    return message;
}

std::string AppendSysExChecksum(const std::string& text, const std::string& selection, int skip)
{
    const bool selected = !selection.empty();
    const std::string& examined = selected ? selection : text;
    if (examined.empty()) return text;
    const unsigned skipped = selected ? 0u : static_cast<unsigned>(std::max(skip, 0));
    const int checksum = ParseSysExHex(examined, kSysExSeparators, skipped);
    return fmt::format("{} {:02X}", Trimmed(text), checksum);
}

} // namespace qs::dlg
