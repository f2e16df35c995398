#include <gtest/gtest.h>

#include "platform/midimessage.h"

namespace platform {
namespace {

TEST(MidiMessage, UnpacksOnlyTheBytesTheStatusNeeds)
{
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        std::uint32_t packed;
        Bytes expected;
    } cases[] = {
        {PackShortMessage(0x90, 60, 100), {0x90, 60, 100}}, // note on
        {PackShortMessage(0xC3, 12, 99), {0xC3, 12}},       // program change
        {PackShortMessage(0xD0, 64, 1), {0xD0, 64}},        // channel pressure
        {PackShortMessage(0xE1, 0, 64), {0xE1, 0, 64}},     // pitch wheel
        {PackShortMessage(0xF3, 5, 9), {0xF3, 5}},          // song select
        {PackShortMessage(0xF8, 1, 2), {0xF8}},             // clock
        {PackShortMessage(0xF0, 1, 2), {}},                 // system exclusive goes as a long message
        {PackShortMessage(0x40, 1, 2), {}},                 // a data byte is no status
    };
    for (const auto& c : cases) EXPECT_EQ(UnpackShortMessage(c.packed), c.expected) << std::hex << c.packed;
}

} // namespace
} // namespace platform
