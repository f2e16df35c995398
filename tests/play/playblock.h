#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "qscore/play/eventproxy.h"

namespace qs::test {

// A run's messages as short texts, "time:bytes" in hex, with "m" after the
// time for the metronome device: {"0:90 3c 60 00", "500:80 3c 00 00"}.
inline std::vector<std::string> MessageTexts(const std::vector<EventProxy>& block)
{
    std::vector<std::string> texts;
    for (const auto& proxy : block) {
        std::string text = fmt::format("{}{}:", proxy.m_time, proxy.m_deviceFlag ? "m" : "");
        for (std::size_t i = 0; i < proxy.m_bytes.size(); ++i) {
            text += fmt::format("{}{:02x}", i == 0 ? "" : " ", proxy.m_bytes[i]);
        }
        texts.push_back(text);
    }
    return texts;
}

} // namespace qs::test
