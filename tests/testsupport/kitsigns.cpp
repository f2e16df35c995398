/*
 * Builds signs, texts and staves for tests, filling in the constructor arguments that a test
 * doesn't choose. The functions fall into two groups: those named Make only return the new object
 * and leave filing to the test, while those named Add also put it in the services' song. Most of
 * the latter pass the new object through Filed; AddLyricAt takes the same steps itself, and
 * AddStaveWithItsSigns leaves both making and filing to StaveOperations. Results come back as base
 * class pointers, except for the stave, so callers need no sign's class.
 */
#include "testsupport/kitsigns.h"

#include "qscore/layout/stave.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/text.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/symbol.h"
#include "qscore/song/isong.h"

namespace qs::test {

std::shared_ptr<IPersistable> MakeTempoAt(const ScoreServices& services, Tick tick, int tempo)
{
    return MakeTempo(services, tick, tempo);
}

std::shared_ptr<IPersistable> MakeTimeSigAt(const ScoreServices& services, Tick tick, int numerator, int denominator,
                                            bool isAlternateDisplay)
{
    return MakeTimeSig(services, tick, numerator, denominator, isAlternateDisplay);
}

std::shared_ptr<IPersistable> MakeKeySigAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave,
                                           Tick tick, KeySigType type, int mode)
{
    // The constructor has a place for a track, which is left empty here; the stave and tick alone
    // say where the key signature stands.
    return std::make_shared<KeySig>(services, std::weak_ptr<Track>{}, stave, tick, type, mode);
}

std::shared_ptr<IPersistable> MakeClefAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave, Tick tick,
                                         ClefType type, int scalePercent)
{
    return std::make_shared<Clef>(services, stave, tick, type, scalePercent);
}

namespace {

// Hands back the object it was given, so that a caller can build, file and return in one
// expression. The song is locked just for this call; if it no longer exists, filing is skipped
// without an error and the object is still returned.
std::shared_ptr<MusicObjectImpl> Filed(const ScoreServices& services, std::shared_ptr<MusicObjectImpl> object)
{
    if (auto song = services.song.lock()) song->AddToList(object);
    return object;
}

} // namespace

std::shared_ptr<MusicObjectImpl> AddOrnamentAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave,
                                               Tick tick, NotePitch pitch, int characterCode,
                                               const std::shared_ptr<Track>& track)
{
    // The track comes last in this function's parameters because it may be left out, but goes
    // before the stave in the constructor. Without one, the ornament is made with a null track.
    return Filed(services, std::make_shared<Ornament>(services, track, stave, tick, pitch, characterCode));
}

std::shared_ptr<MusicObjectImpl> AddSymbolAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                             const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch,
                                             const std::string& name)
{
    // The kind is a constructor argument, so it has to be named here even though the class is
    // already Symbol.
    return Filed(services, std::make_shared<Symbol>(services, track, stave, tick, pitch, name, ObjectType::Symbol, 0));
}

std::shared_ptr<MusicObjectImpl> AddGuitarTabAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                                const std::shared_ptr<Stave>& stave, Tick tick, NotePitch pitch,
                                                const std::string& name)
{
    // The two flags turn on the chord's name and its grid.
    return Filed(services, std::make_shared<GuitarTab>(services, track, stave, tick, pitch, name, true, true,
                                                       ObjectType::GuitarTab));
}

std::shared_ptr<MusicObjectImpl> AddTextAt(const ScoreServices& services, const std::shared_ptr<Track>& track,
                                           geom::Point<int> where, int onPages, const std::string& text)
{
    // A default SharedFont leaves the text with a font of its own, and the final 0 aligns it left.
    // No stave or tick is given, since the page point and page number place a free text.
    return Filed(services, std::make_shared<Text>(services, track, where, onPages, text, SharedFont{}, 0));
}

// The cast is to a reference, so an object that is no Text throws std::bad_cast; there is no
// number that stands for failure.
int OnPagesOf(const IMusicObjectView& text) { return dynamic_cast<const Text&>(text).GetOnPages(); }

void SetXAdjust(MusicObjectImpl& object, double xAdjust) { object.SetXAdjust(xAdjust); }

std::shared_ptr<MusicObjectImpl> AddLyricAt(const ScoreServices& services, const std::shared_ptr<Stave>& stave,
                                            Tick tick, NotePitch pitch, const std::string& text)
{
    auto lyric =
        std::make_shared<Lyric>(services, std::weak_ptr<Track>{}, stave, tick, pitch, 0, text, SharedFont{}, 0);
    // The same rule as in Filed: without a song the lyric is returned unfiled.
    if (auto song = services.song.lock()) song->AddToList(lyric);
    return lyric;
}

std::shared_ptr<Stave> AddStaveWithItsSigns(const ScoreServices& services, const std::string& name)
{
    // Only the name is filled in, so everything else about the stave comes from the description's
    // defaults.
    StaveDescription description;
    description.name = name;
    const StaveOperations operations(services);
    const auto made = operations.CreateStave(ClefType::Treble, description);
    // Creating the stave and filing it are two steps. The result of the first holds more than the
    // stave, so it is passed on whole; filing made.stave alone would lose the rest.
    operations.FileNewStave(made);
    return made.stave;
}

} // namespace qs::test
