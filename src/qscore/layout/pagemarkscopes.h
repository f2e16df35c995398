#pragma once

#include "qscore/layout/pageobjectsscope.h"
#include "qscore/layout/stavepackingscope.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/layout/widthmarkscope.h"
#include "qscore/song/isong.h"

namespace qs {

// Held around a run that lays out pages one after another and files nothing
// meanwhile (going to a page, a printout): each line then reads the song's
// width marks, clefs and key signatures near it from what was gathered once,
// instead of searching the song's lists from an end, and each page its
// staves from one packing of them and its objects from one gathering of them
// by stave.
class PageMarkScopes {
public:
    explicit PageMarkScopes(const ISong& song)
        : m_widths(song.GetGlobalList()),
          m_signs(song.GetKeySigList()),
          m_packing(song.GetStaves()),
          m_objects(song)
    {}

private:
    WidthMarkScope m_widths;
    bl::StaveSignLookups::ClefScope m_signs;
    StavePackingScope m_packing;
    PageObjectsScope m_objects;
};

} // namespace qs
