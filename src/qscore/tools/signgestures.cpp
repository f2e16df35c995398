#include "qscore/base/classnumbers.h"
#include "qscore/tools/clefgestures.h"
#include "qscore/tools/endofsonggestures.h"
#include "qscore/tools/gesturetable.h"
#include "qscore/tools/guitartabgestures.h"
#include "qscore/tools/jumpgestures.h"
#include "qscore/tools/keysiggestures.h"
#include "qscore/tools/lyricgestures.h"
#include "qscore/tools/ornamentgestures.h"
#include "qscore/tools/playmarkergestures.h"
#include "qscore/tools/stavegestures.h"
#include "qscore/tools/textgestures.h"
#include "qscore/tools/timesiggestures.h"

namespace qs {

// The signs, texts and staves; the double bar and the repeats move like
// every bar mark.
void RegisterSignGestures(GestureTable& table)
{
    static const ClefGestures clef;
    static const KeySigGestures keySig;
    static const TimeSigGestures timeSig;
    static const PlayMarkerGestures playMarker;
    static const JumpGestures barMark;
    static const EndOfSongGestures endOfSong;
    static const TextGestures text;
    static const LyricGestures lyric;
    static const OrnamentGestures ornament;
    static const GuitarTabGestures guitarTab;
    static const StaveGestures stave;
    table.Add(classnumber::kClef, clef);
    table.Add(classnumber::kKeySig, keySig);
    table.Add(classnumber::kTimeSig, timeSig);
    table.Add(classnumber::kPlayMarker, playMarker);
    table.Add(classnumber::kDoubleBar, barMark);
    table.Add(classnumber::kRepeatStart, barMark);
    table.Add(classnumber::kRepeatEnd, barMark);
    table.Add(classnumber::kEndOfSong, endOfSong);
    table.Add(classnumber::kText, text);
    table.Add(classnumber::kLyric, lyric);
    table.Add(classnumber::kOrnament, ornament);
    table.Add(classnumber::kGuitarTab, guitarTab);
    table.Add(classnumber::kStave, stave);
}

} // namespace qs
