// The JSON export's fields of notes, MIDI events, pads and user symbols.
#include <fmt/format.h>

#include "qscore/base/accent.h"
#include "qscore/base/headtype.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/io/jsontext.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/objects/symbol.h"

namespace qs {

// The note's after-touch messages share the map with its named fields, each under its tick as a
// text: pressure 64 at tick 480 becomes "480": "64". A number can't clash with the names set
// above, but two messages at one tick do share a name, hence emplace, which leaves an existing
// member alone.
JsonProperties::Map JsonProperties::OfNote(const MusicObjectImpl& object)
{
    return WithFields<Note>(OfScoreObject(object), object, [](const Note& note, Map& json) {
        json["duration"] = std::to_string(note.GetDuration());
        json["velocity"] = std::to_string(note.GetVelocity());
        json["patch"] = std::to_string(note.GetPatch());
        // Any orientation but 0 reads "Up"; there is no empty text for unexpected values as a beam
        // has.
        json["orientation"] = note.GetOrientation() == 0 ? "Down" : "Up";
        json["isHeadFlipped"] = FlagText(note.IsHeadFlipped());
        json["headType"] = ToString(note.GetHeadType());
        json["accent"] = ToString(note.GetAccent());
        json["showAccidental"] = FlagText(note.GetShowAccidental());
        json["accidentalOffset"] = std::to_string(note.GetAccidentalOffset());
        // The first message at a tick wins: members are unique by name.
        for (const auto& entry : note.GetAfterTouches())
            json.emplace(std::to_string(entry.GetTick()), std::to_string(entry.GetPressure()));
    });
}

JsonProperties::Map JsonProperties::OfEvent(const MusicObjectImpl& object)
{
    return WithFields<EventImpl>(OfScoreObject(object), object, [](const EventImpl& event, Map& json) {
        std::string text;
        // Each byte is printed as a decimal number, not as a character, with one space between: 60
        // and 100 read "60 100". An event without data still gets the field, empty.
        for (const auto byte : event.GetData()) {
            if (!text.empty()) text += ' ';
            text += std::to_string(byte);
        }
        json["data"] = text;
    });
}

JsonProperties::Map JsonProperties::OfPad(const MusicObjectImpl& object)
{
    // A pad adds its space alone to the common fields.
    return WithFields<Pad>(OfScoreObject(object), object,
                           [](const Pad& pad, Map& json) { json["padSpace"] = fmt::format("{}", pad.GetPadSpace()); });
}

JsonProperties::Map JsonProperties::OfSymbol(const MusicObjectImpl& object)
{
    return WithFields<Symbol>(OfScoreObject(object), object,
                              [](const Symbol& symbol, Map& json) { json["symbolName"] = symbol.GetSymbolName(); });
}

} // namespace qs
