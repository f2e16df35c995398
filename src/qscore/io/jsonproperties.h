#pragma once

#include <map>
#include <string>

#include "common/objecttype.h"

namespace qs {

class AfterTouch;
class IPersistable;
class ISong;
class MusicObjectImpl;
class Track;

// The property map of one object of the JSON export: every value a text, read
// through the object's getters. The kind's record chooses the fields, as it
// chooses the binary writer's record; a kind adds its own fields
// to those of the kind it extends whenever the object is of its class, so
// that an object of an unexpected class still gives the fields it has.
class JsonProperties {
public:
    using Map = std::map<std::string, std::string>;

    // Any object a song stores, a track, a stave, a note's after-touch entry
    // or the song itself; empty for anything else.
    [[nodiscard]] static Map Of(const IPersistable& object);
    // "tieLeft <id> tieRight <id> ... beam <id>", "<unknown>" for an empty link.
    [[nodiscard]] static std::string Links(const MusicObjectImpl& object);

    // The fields of each kind, which the kinds' records name (ObjectKind::jsonFields).
    // The fields every score object has.
    [[nodiscard]] static Map OfScoreObject(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfStave(const MusicObjectImpl& object);

    [[nodiscard]] static Map OfNote(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfEvent(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfPad(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfSymbol(const MusicObjectImpl& object);

    [[nodiscard]] static Map OfKeySig(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfTimeSig(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfClef(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfTempo(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfPlayMarker(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfOrnament(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfGuitarTab(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfScaleRegion(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfBeam(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfConnector(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfTuplet(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfLyric(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfText(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfRegion(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfNumberedRegion(const MusicObjectImpl& object);
    [[nodiscard]] static Map OfEndOfSong(const MusicObjectImpl& object);

private:
    using KindProperties = Map (*)(const MusicObjectImpl&);

    // The fields of a score object's kind, as its record names them.
    [[nodiscard]] static KindProperties ForKind(ObjectType type);
    // The map of the kind extended, with the fields of Kind added by add
    // when the object is one.
    template <class Kind, class AddFields>
    [[nodiscard]] static Map WithFields(Map properties, const MusicObjectImpl& object, AddFields add)
    {
        if (const auto* kind = dynamic_cast<const Kind*>(&object)) add(*kind, properties);
        return properties;
    }

    [[nodiscard]] static Map OfSong(const ISong& song);
    [[nodiscard]] static Map OfTrack(const Track& track);
    [[nodiscard]] static Map OfAfterTouch(const AfterTouch& entry);
};

} // namespace qs
