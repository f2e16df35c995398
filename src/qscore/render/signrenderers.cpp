#include "qscore/base/classnumbers.h"
#include "qscore/render/clefrenderer.h"
#include "qscore/render/doublebarrenderer.h"
#include "qscore/render/endofsongrenderer.h"
#include "qscore/render/guitartabrenderer.h"
#include "qscore/render/keysigrenderer.h"
#include "qscore/render/lyricrenderer.h"
#include "qscore/render/ornamentrenderer.h"
#include "qscore/render/playmarkerrenderer.h"
#include "qscore/render/rendertable.h"
#include "qscore/render/repeatendrenderer.h"
#include "qscore/render/repeatstartrenderer.h"
#include "qscore/render/staverenderer.h"
#include "qscore/render/textrenderer.h"
#include "qscore/render/timesigrenderer.h"

namespace qs {

// The signs, texts and staves: clefs, signatures, bar marks, play markers,
// texts, lyrics, ornaments, guitar chords and the staves themselves.
void RegisterSignRenderers(RenderTable& table)
{
    static const ClefRenderer clef;
    static const KeySigRenderer keySig;
    static const TimeSigRenderer timeSig;
    static const PlayMarkerRenderer playMarker;
    static const EndOfSongRenderer endOfSong;
    static const DoubleBarRenderer doubleBar;
    static const RepeatStartRenderer repeatStart;
    static const RepeatEndRenderer repeatEnd;
    static const TextRenderer text;
    static const LyricRenderer lyric;
    static const OrnamentRenderer ornament;
    static const GuitarTabRenderer guitarTab;
    static const StaveRenderer stave;
    table.Add(classnumber::kClef, clef);
    table.Add(classnumber::kKeySig, keySig);
    table.Add(classnumber::kTimeSig, timeSig);
    table.Add(classnumber::kPlayMarker, playMarker);
    table.Add(classnumber::kEndOfSong, endOfSong);
    table.Add(classnumber::kDoubleBar, doubleBar);
    table.Add(classnumber::kRepeatStart, repeatStart);
    table.Add(classnumber::kRepeatEnd, repeatEnd);
    table.Add(classnumber::kText, text);
    table.Add(classnumber::kLyric, lyric);
    table.Add(classnumber::kOrnament, ornament);
    table.Add(classnumber::kGuitarTab, guitarTab);
    table.Add(classnumber::kStave, stave);
}

} // namespace qs
