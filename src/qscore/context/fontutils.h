#pragma once

#include <atomic>

namespace qs {

// Stored font heights become the heights given to a font descriptor through
// the conversion chosen at start-up from "Display.UseOldFonts".
class FontUtils {
public:
    using Conversion = int (*)(int);

    // h read as a height in pixels at 96 per inch: whole points, then fiftieths
    // of a millimetre, keeping its sign.
    static int ScreenConversion(int height);
    // h read as a point size: the negative (character) height in fiftieths of a millimetre.
    static int OldFontConversion(int height);

    // The current conversion; the screen one until another is selected.
    static int HeightConversion(int height);
    // true: the screen conversion, false: the old-font one. Returns the conversion now in force.
    static Conversion SelectHeightConversion(bool useScreenConversion);

private:
    static std::atomic<Conversion> s_current;
};

} // namespace qs
