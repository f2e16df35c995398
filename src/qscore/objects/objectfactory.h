#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/musictypes.h"
#include "common/objecttype.h"
#include "common/sharporflat.h"

namespace qs {

class MusicObjectImpl;
struct ScoreServices;
enum class Accent : std::uint8_t;
enum class HeadType : std::uint8_t;

// Fresh score objects on no track or stave, for a caller that
// hands an object on without reading it (a palette offering it to the note
// tool, which gives each copy it places its own place), so that it compiles
// without the objects' classes.
namespace objectfactory {

[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeNote(const ScoreServices& services, Tick duration, int orientation,
                                                        bool isHeadFlipped, HeadType headType, Accent accent,
                                                        SharpOrFlat accidental, int tripletFlag);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakePad(const ScoreServices& services, int padSpace);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeSymbol(const ScoreServices& services, const std::string& name);
// A MIDI event of the kind (Event, PitchWheel, ChannelPressure, SysEx) with
// its status byte alone; std::invalid_argument for another kind.
[[nodiscard]] std::shared_ptr<MusicObjectImpl> MakeEvent(const ScoreServices& services, ObjectType kind,
                                                         std::uint8_t status);

} // namespace objectfactory

} // namespace qs
