/*
 * Builds markings through their concrete constructors and returns them as MusicObjectImpl
 * pointers, so callers need no concrete class. Most functions forward their values to one
 * constructor together with tick 0 and empty links to track or stave where the constructor takes
 * them. MakeRegion and MakeBarMark instead choose the class by object type, and both end in
 * RefuseKind for a type they don't handle. Values such as a time signature's numbers are passed on
 * without a check here.
 */
#include "qscore/markings/markingfactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "qscore/markings/clef.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"

namespace qs::markingfactory {

namespace {

// The Number pack lets one template serve both constructor shapes: it is empty for plain regions
// and holds one int for the kinds that show a number. The weak pointers are empty, so locking them
// gives null until the object is placed.
template <class Region, class... Number>
std::shared_ptr<MusicObjectImpl> Region0(const ScoreServices& services, Number... numberToShow)
{
    return std::make_shared<Region>(services, std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, Tick{0}, Tick{0},
                                    NotePitch{0}, numberToShow...);
}

// Being noreturn, this can end a switch default without a return value after it. The kind is
// printed as its enum number, after a text such as "not a region: object type".
[[noreturn]] void RefuseKind(const char* what, ObjectType kind)
{
    throw std::invalid_argument(fmt::format("not a {}: object type {}", what, static_cast<int>(kind)));
}

} // namespace

// The constructor takes a stave but no track, so only the stave link is passed empty.
std::shared_ptr<MusicObjectImpl> MakeClef(const ScoreServices& services, ClefType type, int scalePercent)
{
    return std::make_shared<Clef>(services, std::weak_ptr<Stave>{}, Tick{0}, type, scalePercent);
}

std::shared_ptr<MusicObjectImpl> MakeKeySig(const ScoreServices& services, KeySigType type)
{
    return std::make_shared<KeySig>(services, std::weak_ptr<Track>{}, std::weak_ptr<Stave>{}, Tick{0}, type, 0);
}

// A time signature is built from its tick alone, with neither track nor stave among the arguments.
std::shared_ptr<MusicObjectImpl> MakeTimeSig(const ScoreServices& services, int numerator, int denominator,
                                             bool isAlternateDisplay)
{
    return std::make_shared<TimeSig>(services, Tick{0}, numerator, denominator, isAlternateDisplay);
}

std::shared_ptr<MusicObjectImpl> MakeTempo(const ScoreServices& services, int tempo)
{
    return std::make_shared<Tempo>(services, Tick{0}, tempo);
}

std::shared_ptr<MusicObjectImpl> MakeOrnament(const ScoreServices& services, int characterCode)
{
    return std::make_shared<Ornament>(services, characterCode);
}

// No tick is passed here; the object type is given explicitly beside the tab name.
std::shared_ptr<MusicObjectImpl> MakeGuitarTab(const ScoreServices& services, const std::string& tabName)
{
    return std::make_shared<GuitarTab>(services, tabName, ObjectType::GuitarTab);
}

std::shared_ptr<MusicObjectImpl> MakePlayMarker(const ScoreServices& services, PlayMarkerKind kind)
{
    return std::make_shared<PlayMarker>(services, Tick{0}, kind);
}

// A new region kind needs its own case here, and must pass numberToShow on if its constructor
// takes one. For example, RepeatRegion with 2 is built with the 2, while PedalRegion with 2 drops
// it without an error.
std::shared_ptr<MusicObjectImpl> MakeRegion(const ScoreServices& services, ObjectType kind, int numberToShow)
{
    switch (kind) {
    case ObjectType::PedalRegion:
        return Region0<PedalRegion>(services);
    case ObjectType::PedalUpRegion:
        return Region0<PedalUpRegion>(services);
    case ObjectType::CrescendoRegion:
        return Region0<CrescendoRegion>(services);
    case ObjectType::DecrescendoRegion:
        return Region0<DecrescendoRegion>(services);
    case ObjectType::LowOctaveRegion:
        return Region0<LowOctaveRegion>(services);
    case ObjectType::HighOctaveRegion:
        return Region0<HighOctaveRegion>(services);
    case ObjectType::RepeatRegion:
        return Region0<RepeatRegion>(services, numberToShow);
    case ObjectType::RepeatContinue:
        return Region0<RepeatContinue>(services, numberToShow);
    case ObjectType::MultiBarRestRegion:
        return Region0<MultiBarRestRegion>(services, numberToShow);
    default:
        RefuseKind("region", kind);
    }
}

// Bar marks are points in time, so each constructor gets a single tick instead of the start and
// end ticks that regions take.
std::shared_ptr<MusicObjectImpl> MakeBarMark(const ScoreServices& services, ObjectType kind)
{
    switch (kind) {
    case ObjectType::DoubleBar:
        return std::make_shared<DoubleBar>(services, Tick{0});
    case ObjectType::RepeatStart:
        return std::make_shared<RepeatStart>(services, Tick{0});
    case ObjectType::RepeatEnd:
        return std::make_shared<RepeatEnd>(services, Tick{0});
    case ObjectType::EndOfSong:
        return std::make_shared<EndOfSong>(services, Tick{0});
    default:
        RefuseKind("bar mark", kind);
    }
}

// Despite the name this doesn't go through Region0: the constructor takes one tick and a stave,
// and no track, end tick or pitch.
std::shared_ptr<MusicObjectImpl> MakeScaleRegion(const ScoreServices& services, int factor, bool isRelative,
                                                 ScaleRegionAppliesTo appliesTo)
{
    return std::make_shared<ScaleRegion>(services, std::weak_ptr<Stave>{}, Tick{0}, factor, isRelative, appliesTo);
}

} // namespace qs::markingfactory
