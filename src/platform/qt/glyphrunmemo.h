#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "common/logfont.h"
#include "platform/qt/glyphruncache.h"

class QPaintDevice;

namespace platform::qt {

class QtTextMeasure;

// The texts one device context has drawn, by font: a page draws the same
// few signs in two or three fonts thousands of times, and the shared cache
// locks, copies its key and hashes a whole font record for each. Here the
// font drawn last is compared first and its few texts looked along.
class GlyphRunMemo {
public:
    // The text shaped in the font on the device, from the shared cache the
    // first time. The reference holds until the next call.
    const GlyphRunCache::Shaped& Find(const qs::LogFont& font, const QtTextMeasure& measure, const QPaintDevice* device,
                                      std::string_view text);

private:
    struct Text {
        std::string text;
        GlyphRunCache::Shaped shaped;
    };
    struct Font {
        qs::LogFont record;
        std::deque<Text> texts;
    };
    // Past this many texts it starts again, as free text may bring ever new words.
    static constexpr std::size_t kLimit = 512;

    Font& FontFor(const qs::LogFont& font);

    std::deque<Font> m_fonts;
    std::size_t m_last{0};
    std::size_t m_count{0};
};

} // namespace platform::qt
