#pragma once

#include <memory>
#include <string>

#include "common/geom/point.h"
#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/ipersistable.h"

namespace qs {
class IMusicObjectView;
class MusicObjectImpl;
class Stave;
class Track;
struct ScoreServices;
} // namespace qs

namespace qs::test {

// Tempo marks, time signatures and key signatures for a test that files or lists them and
// then asks the song or the bar arithmetic about them, so that it compiles
// without the signs' classes.
[[nodiscard]] std::shared_ptr<IPersistable> MakeTempoAt(const ScoreServices& services, Tick tick, int tempo);
// The alternate display draws 4/4 and 2/2 as their signs.
[[nodiscard]] std::shared_ptr<IPersistable> MakeTimeSigAt(const ScoreServices& services, Tick tick, int numerator,
                                                          int denominator, bool isAlternateDisplay = false);
// Of no track, in the key's major mode or, with mode 1, its minor.
[[nodiscard]] std::shared_ptr<IPersistable> MakeKeySigAt(const ScoreServices& services,
                                                         const std::shared_ptr<Stave>& stave, Tick tick,
                                                         KeySigType type, int mode = 0);

// At its usual size, or drawn at the scale in percent (a file may hold any).
[[nodiscard]] std::shared_ptr<IPersistable> MakeClefAt(const ScoreServices& services,
                                                       const std::shared_ptr<Stave>& stave, Tick tick, ClefType type,
                                                       int scalePercent = 100);

// An ornament (or, by its character code, a rest) at the place, filed in the
// services' song.
std::shared_ptr<MusicObjectImpl> AddOrnamentAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave,
                                               Tick tick, NotePitch pitch, int characterCode,
                                               const std::shared_ptr<Track>& track = {});
// A user symbol of the name, and a guitar chord of the name with its name and
// grid shown, at the place, filed in the services' song.
std::shared_ptr<MusicObjectImpl> AddSymbolAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                             const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch,
                                             const std::string& name);
std::shared_ptr<MusicObjectImpl> AddGuitarTabAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                                const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch,
                                                const std::string& name);
// A free text in its own font, aligned left, where the page point says and
// on the pages the number names, filed in the services' song.
std::shared_ptr<MusicObjectImpl> AddTextAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                           geom::Point<int> where, int onPages, const std::string& text);
// The pages a free text is on, as its record stores them.
[[nodiscard]] int OnPagesOf(const IMusicObjectView& text);
// Moves a sign sideways from its place, in page units.
void SetXAdjust(MusicObjectImpl& object, double xAdjust);

// A lyric of no track and its own font at the place, aligned left, filed in
// the services' song.
std::shared_ptr<MusicObjectImpl> AddLyricAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave,
                                            Tick tick, NotePitch pitch, const std::string& text);

// A treble stave as the Add Stave command makes and files it in the services'
// song, with its own clef and key signature.
std::shared_ptr<Stave> AddStaveWithItsSigns(const ScoreServices& services, const std::string& name);

} // namespace qs::test
