/*
 * Each function makes one new object with make_shared and hands it back through the base class
 * pointer, keeping nothing between calls. The note, pad and symbol makers each forward to one
 * fixed class, while MakeEvent picks the class from its kind argument.
 */
#include "qscore/objects/objectfactory.h"

#include <stdexcept>

#include <fmt/format.h>

#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/symbol.h"
#include "qscore/objects/sysex.h"

namespace qs::objectfactory {

std::shared_ptr<MusicObjectImpl> MakeNote(const ScoreServices& services, Tick duration, int orientation,
                                          bool isHeadFlipped, HeadType headType, Accent accent, SharpOrFlat accidental,
                                          int tripletFlag)
{
    return std::make_shared<Note>(services, duration, orientation, isHeadFlipped, headType, accent, accidental,
                                  tripletFlag);
}

std::shared_ptr<MusicObjectImpl> MakePad(const ScoreServices& services, int padSpace)
{
    // Pad's constructor raises a negative width to 0, so a padSpace of -3 gives a pad of width 0
    // at tick 0.
    return std::make_shared<Pad>(services, Tick{0}, padSpace);
}

std::shared_ptr<MusicObjectImpl> MakeSymbol(const ScoreServices& services, const std::string& name)
{
    return std::make_shared<Symbol>(services, name, ObjectType::Symbol);
}

std::shared_ptr<MusicObjectImpl> MakeEvent(const ScoreServices& services, ObjectType kind, std::uint8_t status)
{
    switch (kind) {
    case ObjectType::Event:
        return std::make_shared<Event>(services, status);
    case ObjectType::PitchWheel:
        return std::make_shared<PitchWheel>(services, status);
    case ObjectType::ChannelPressure:
        return std::make_shared<ChannelPressure>(services, status);
    case ObjectType::SysEx:
        return std::make_shared<SysEx>(services, status);
    // Kinds such as ObjectType::Pad end here before any object is built, and the message carries
    // the kind's number.
    default:
        throw std::invalid_argument(fmt::format("not a MIDI event: object type {}", static_cast<int>(kind)));
    }
}

} // namespace qs::objectfactory
