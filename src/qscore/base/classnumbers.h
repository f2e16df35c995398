/*
 * Fixes one integer per kind of score object, each distinct and rising down the list.
 * ClassNumberTable uses such a number directly as a vector index, so values have to stay
 * non-negative and small, and a gap costs one null pointer. Its Add throws std::logic_error when
 * two different entries come under one number, so a new kind needs a number not yet taken here.
 */
#pragma once

// The class number of each kind of score object (GetClassNumber), by which
// the kinds' records (program/everykind.cpp) and the tables built from them
// find a kind.
namespace qs::classnumber {

inline constexpr int kAfterTouch = 257;
inline constexpr int kBeam = 262;
inline constexpr int kChannelPressure = 270;
inline constexpr int kClef = 271;
inline constexpr int kCrescendoRegion = 272;
inline constexpr int kDecrescendoRegion = 273;
inline constexpr int kDoubleBar = 276;
inline constexpr int kEndOfSong = 277;
inline constexpr int kEvent = 278;
inline constexpr int kHighOctaveRegion = 284;
inline constexpr int kKeySig = 286;
inline constexpr int kLowOctaveRegion = 289;
inline constexpr int kLyric = 290;
inline constexpr int kPlayMarker = 292;
inline constexpr int kMultiBarRestRegion = 294;
inline constexpr int kNote = 299;
inline constexpr int kOrnament = 304;
inline constexpr int kPad = 306;
inline constexpr int kPedalRegion = 307;
inline constexpr int kPedalUpRegion = 308;
inline constexpr int kPitchWheel = 309;
inline constexpr int kRepeatStart = 313;
inline constexpr int kRepeatContinue = 314;
inline constexpr int kRepeatRegion = 315;
inline constexpr int kRepeatEnd = 316;
inline constexpr int kScaleRegion = 322;
inline constexpr int kSlur = 325;
inline constexpr int kStave = 329;
inline constexpr int kSymbol = 331;
inline constexpr int kSysEx = 333;
inline constexpr int kGuitarTab = 334;
inline constexpr int kTempo = 335;
inline constexpr int kText = 336;
inline constexpr int kTie = 338;
inline constexpr int kTimeSig = 340;
inline constexpr int kTrack = 341;
inline constexpr int kTriplet = 343;
// The highest number here: a ClassNumberTable with an entry for it grows to at least 352 places.
inline constexpr int kSong = 351;

} // namespace qs::classnumber
