#pragma once

namespace qs {

class IQSContext;

// Song files before revision 75 store an ornament's offset with the width of
// its sign added, as the page's music font measures it on the page window.
// That width; 0 without a page window to measure on.
[[nodiscard]] int OrnamentGlyphWidth(const IQSContext* context, int characterCode);

} // namespace qs
