#pragma once

#include "common/logfont.h"

namespace qs {

class IQSContext;
class IProgramServices;
class ControlFlags;

// The music fonts a page draws its signs with, made from the context's line
// gap and the font names of the settings. A font is a value here, so every
// caller asks for it when it draws and always gets the one that fits the
// line gap in force (grace notes change the line gap while they draw).
class PageFonts {
public:
    // The logical font of a music font for a character height.
    [[nodiscard]] static LogFont MakeSymbolLogFont(const char* face, int height);
    // The height that fits a line gap: 5.29 line gaps, halves away from zero.
    [[nodiscard]] static int SymbolHeight(int lineGap);

    // A music font of the face at a scale of the size that fits the line gap:
    // the brace stretched over its staves, the small signs under event labels.
    [[nodiscard]] static LogFont Scaled(const char* face, int lineGap, double scale);

    [[nodiscard]] static LogFont Music(const IQSContext& context);
    // The main music font made for a line gap, in the default face where
    // there are no services or they have no control flags yet.
    [[nodiscard]] static LogFont MusicFor(const IProgramServices* services, int lineGap);
    [[nodiscard]] static LogFont Second(const IQSContext& context);
    // The same from flags and a line gap already read.
    [[nodiscard]] static LogFont Second(const ControlFlags& flags, int lineGap);
    // The main music font at the song's grace font size, in percent of the
    // size that fits the line gap.
    [[nodiscard]] static LogFont Grace(const ControlFlags& flags, int lineGap, int graceFontPercent);
};

} // namespace qs
