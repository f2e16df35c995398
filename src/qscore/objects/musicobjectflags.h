#pragma once

namespace qs {

// The display flags every score object is made with.
struct MusicObjectFlags {
    // False: the object's display objects are not drawn (a stave: hidden).
    bool isVisible{true};
    // False: left out of printed output (a stave: not printed).
    bool isPrintable{true};
    // Kept, copied and exported; the track's own flag is what locks edits.
    bool isEditable{true};
};

} // namespace qs
