#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QRawFont>

#include "common/logfont.h"
#include "platform/qt/glyphruncache.h"

class QPaintDevice;

namespace platform::qt {

class QtTextMeasure;

// The texts one device context has drawn, by font: a page draws the same
// few signs in two or three fonts thousands of times, and the shared cache
// locks, copies its key and hashes a whole font record for each. Here the
// font drawn last is compared first and the text found by its own hash
// (a font of bar numbers holds hundreds).
class GlyphRunMemo {
public:
    // The text shaped in the font on the device, from the shared cache the
    // first time. The reference holds until the next call.
    const GlyphRunCache::Shaped& Find(const qs::LogFont& font, const QtTextMeasure& measure, const QPaintDevice* device,
                                      std::string_view text);
    // The same text with its fonts, measures and glyph positions scaled by
    // `scale`, and its positions rounded to whole units, for drawing with no
    // transform; null where a font cannot be had at the scaled size. The
    // pointer holds until the next call.
    const GlyphRunCache::Shaped* FindScaled(const qs::LogFont& font, const QtTextMeasure& measure,
                                            const QPaintDevice* device, std::string_view text, double scale);

private:
    struct Text {
        GlyphRunCache::Shaped shaped;
        // Made on first asking, for the one scale asked last.
        double scale{};
        std::optional<GlyphRunCache::Shaped> scaled;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Font {
        qs::LogFont record;
        std::unordered_map<std::string, Text, TextHash, std::equal_to<>> texts;
    };
    // Past this many texts it starts again, as free text may bring ever new words.
    static constexpr std::size_t kLimit = 512;

    Text& TextFor(const qs::LogFont& font, const QtTextMeasure& measure, const QPaintDevice* device,
                  std::string_view text);
    Font& FontFor(const qs::LogFont& font);
    std::optional<GlyphRunCache::Shaped> Scaled(const GlyphRunCache::Shaped& shaped, double scale);
    // One font at the scaled size for all the texts in it, so that signs held
    // back together still go in one run.
    QRawFont ScaledFont(const QRawFont& font, double scale);

    std::deque<Font> m_fonts;
    std::size_t m_last{0};
    std::size_t m_count{0};
    double m_fontScale{};
    std::vector<std::pair<QRawFont, QRawFont>> m_scaledFonts;
};

} // namespace platform::qt
