#pragma once

#include <memory>
#include <string>

#include "common/musictypes.h"
#include "common/objecttype.h"

namespace qs {

class MusicObjectImpl;
struct ScoreServices;
enum class ClefType : int;
enum class KeySigType : int;
enum class PlayMarkerKind : int;
enum class ScaleRegionAppliesTo : int;

// Fresh signs on no track or stave at tick 0, for a caller that hands a sign
// on without reading it (a palette offering it to the note tool, which gives
// each copy it places its own place), so that it compiles without the
// signs' classes.
namespace markingfactory {

[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeClef(const ScoreServices& services, ClefType type, int scalePercent);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeKeySig(const ScoreServices& services, KeySigType type);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeTimeSig(const ScoreServices& services, int numerator,
                                                           int denominator, bool isAlternateDisplay);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeTempo(const ScoreServices& services, int tempo);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeOrnament(const ScoreServices& services, int characterCode);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeGuitarTab(const ScoreServices& services, const std::string& tabName);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakePlayMarker(const ScoreServices& services, PlayMarkerKind kind);
// A region of the kind (PedalRegion to MultiBarRestRegion) from tick 0 to 0
// at pitch 0; numberToShow is kept by the kinds that show one (repeat,
// repeat continue, multi-bar rest). std::invalid_argument for another kind.
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeRegion(const ScoreServices& services, ObjectType kind,
                                                          int numberToShow);
// A bar mark (DoubleBar, RepeatStart, RepeatEnd, EndOfSong);
// std::invalid_argument for another kind.
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeBarMark(const ScoreServices& services, ObjectType kind);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeScaleRegion(const ScoreServices& services, int factor,
                                                               bool isRelative, ScaleRegionAppliesTo appliesTo);

} // namespace markingfactory

} // namespace qs
