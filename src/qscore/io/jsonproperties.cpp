// The JSON export's choice of fields by kind, and the fields of the song, its
// tracks, staves and after-touch entries and of every score object.
#include "qscore/io/jsonproperties.h"

#include <fmt/format.h>

#include "qscore/base/names/accidentalnames.h"
#include "qscore/base/objectkinds.h"
#include "qscore/base/unknowntext.h"
#include "qscore/io/jsontext.h"
#include "qscore/layout/bracetype.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/aftertouch.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/scoreobjectowners.h"
#include "qscore/song/barnumbertype.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/songnumbering.h"
#include "qscore/song/track.h"

namespace qs {

namespace {

// Only 0 and 1 have names; a grace type of 2, say, gives an empty string, and the field is still
// exported.
std::string GraceTypeName(int graceType)
{
    switch (graceType) {
    case 0:
        return "NormalNote";
    case 1:
        return "GraceNote";
    default:
        return {};
    }
}

// An unset link gives the unknown text instead of an id, so each link keeps its place in the text
// that Links builds.
std::string LinkId(const std::shared_ptr<ITieable>& link)
{
    return link ? std::to_string(link->GetId()) : kUnknownText;
}

// Empty for a value that no type has, as the export has always written it.
std::string BarNumberTypeName(BarNumberType type)
{
    // The range is tested on the number because a cast can give the enumeration a value that none
    // of its names has. The test takes Custom as the highest value: a type added after it would be
    // exported as an empty string until this bound moves.
    const int value = static_cast<int>(type);
    return value >= 0 && value <= static_cast<int>(BarNumberType::Custom) ? BarNumberTypeText(type) : std::string();
}

} // namespace

// Chooses the fields in two steps: songs, tracks and after-touch entries have a branch of their
// own here, and the other types go through ForKind as score objects. The type the object reports
// picks the branch and the cast then confirms its class, so an object whose class does not fit its
// type gives an empty map.
JsonProperties::Map JsonProperties::Of(const IPersistable& object)
{
    switch (object.GetObjectType()) {
    case ObjectType::Song:
        if (const auto* song = dynamic_cast<const ISong*>(&object)) return OfSong(*song);
        return {};
    case ObjectType::Track:
        if (const auto* track = dynamic_cast<const Track*>(&object)) return OfTrack(*track);
        return {};
    case ObjectType::AfterTouch:
        if (const auto* entry = dynamic_cast<const AfterTouch*>(&object)) return OfAfterTouch(*entry);
        return {};
    default:
        break;
    }
    // The functions that ForKind returns take a MusicObjectImpl, so an object of another class
    // ends here with no fields, before its kind is looked up.
    const auto* scoreObject = dynamic_cast<const MusicObjectImpl*>(&object);
    if (scoreObject == nullptr) return {};
    return ForKind(object.GetObjectType())(*scoreObject);
}

JsonProperties::KindProperties JsonProperties::ForKind(ObjectType type)
{
    // A kind with no fields of its own (a repeat's start or end, a double
    // bar) has those of every score object.
    const ObjectKind* kind = ObjectKinds::ByType(type);
    // A type that the kinds table does not hold is treated like a kind without fields of its own.
    // The result is therefore never null, and Of calls it without a test.
    return kind != nullptr && kind->jsonFields != nullptr ? kind->jsonFields : &OfScoreObject;
}

// Puts the links into one string of names and ids in a fixed order. Linked objects are given by id
// and not written out in place, so two notes tied to each other do not lead back and forth. A note
// tied only to a following note with id 12 has "tieRight 12" and the unknown text after the other
// six names.
std::string JsonProperties::Links(const MusicObjectImpl& object)
{
    const auto& links = object.GetLinks();
    return "tieLeft " + LinkId(links.tieLeft) + " tieRight " + LinkId(links.tieRight) + " slurLeft " +
           LinkId(links.slurLeft) + " slurRight " + LinkId(links.slurRight) + " tripletLeft " +
           LinkId(links.tripletLeft) + " tripletRight " + LinkId(links.tripletRight) + " beam " + LinkId(links.beam);
}

// The values are all text, numbers included, so a start bar of 1 is exported as the string "1".
// The four range markers are asked for as placed ticks by their kind, while the current tick has a
// getter of its own.
JsonProperties::Map JsonProperties::OfSong(const ISong& song)
{
    const SongNumbering& numbering = song.GetNumbering();
    const SongMarkers& markers = song.GetMarkers();
    return {
        {"crotchetDuration", fmt::format("{}", song.GetCrotchetDuration())},
        {"recordFrom", fmt::format("{}", markers.GetPlacedTick(PlayMarkerKind::RecordFrom))},
        {"recordTo", fmt::format("{}", markers.GetPlacedTick(PlayMarkerKind::RecordTo))},
        {"playFrom", fmt::format("{}", markers.GetPlacedTick(PlayMarkerKind::PlayFrom))},
        {"playTo", fmt::format("{}", markers.GetPlacedTick(PlayMarkerKind::PlayTo))},
        {"currentTick", fmt::format("{}", markers.GetCurrentTick())},
        {"showLeftBarLine", FlagText(numbering.showLeftBarLine)},
        {"showRightBarLine", FlagText(numbering.showRightBarLine)},
        {"staveFontSize", fmt::format("{}", numbering.staveFontSize)},
        {"graceFontSize", fmt::format("{}", numbering.graceFontSize)},
        {"startBarNumber", fmt::format("{}", numbering.startBarNumber)},
        {"numberFromBar", fmt::format("{}", numbering.numberFromBar)},
        {"barNumberType", BarNumberTypeName(numbering.barNumberType)},
        {"barNumberInterval", fmt::format("{}", numbering.barNumberInterval)},
        {"customBarNumbers", numbering.customBarNumbers},
        {"startPageNumber", fmt::format("{}", numbering.startPageNumber)},
    };
}

// Flags here are written with TrueFalseText, where the song and the score objects use FlagText;
// the choice of helper is part of the exported text. The extended MIDI field uses neither and is
// printed by the type its getter returns.
JsonProperties::Map JsonProperties::OfTrack(const Track& track)
{
    return {
        {"id", fmt::format("{}", static_cast<unsigned>(track.GetId()))},
        {"lastOpCount", fmt::format("{}", static_cast<unsigned>(track.GetLastOpCount()))},
        {"accidental", AccidentalName(track.GetAccidental())},
        {"isVisible", TrueFalseText(track.IsVisible())},
        {"isPrintable", TrueFalseText(track.IsPrintable())},
        {"isEditable", TrueFalseText(track.IsEditable())},
        {"useFlag", fmt::format("{}", track.GetUseFlag())},
        {"channel", fmt::format("{}", track.GetChannel())},
        {"patch", fmt::format("{}", track.GetPatch())},
        {"pitchOffset", fmt::format("{}", track.GetPitchOffset())},
        {"colour", fmt::format("{}", track.GetColour())},
        {"status", fmt::format("{}", track.GetStatus())},
        {"velocity", fmt::format("{}", track.GetVelocity())},
        {"velocityToPlay", fmt::format("{}", track.GetVelocityToPlay())},
        {"name", track.GetName()},
        {"instrumentName", track.GetInstrumentName()},
        {"isExtendedMidi", fmt::format("{}", track.IsExtendedMidi())},
        {"saveFlag", TrueFalseText(track.GetSaveFlag())},
    };
}

// The tick counts from the start of the note.
JsonProperties::Map JsonProperties::OfAfterTouch(const AfterTouch& entry)
{
    // The cast makes the id print as an unsigned number, as it does for a track; score objects
    // print theirs in its own type. The "m_" in the two keys below belongs to the exported names,
    // so changing it changes the file.
    return {{"id", fmt::format("{}", static_cast<unsigned>(entry.GetId()))},
            {"m_tick", fmt::format("{}", entry.GetTick())},
            {"m_pressure", fmt::format("{}", entry.GetPressure())}};
}

// Gives the fields shared by every score object. It serves both as the fallback of ForKind and as
// the base that OfStave extends, so a key added here also appears in those exports.
JsonProperties::Map JsonProperties::OfScoreObject(const MusicObjectImpl& object)
{
    // The play offsets are exported beside the tick and not added to it. Track and stave appear as
    // names from ScoreObjectOwners, not as nested objects, and a grace type without a name leaves
    // its value empty.
    return {
        {"id", std::to_string(object.GetId())},
        {"accidental", AccidentalName(object.GetAccidental())},
        {"isVisible", FlagText(object.IsVisible())},
        {"isPrintable", FlagText(object.IsPrintable())},
        {"isEditable", FlagText(object.IsEditable())},
        {"tick", std::to_string(object.GetTick())},
        {"playTickOffset", std::to_string(object.GetPlayTickOffset())},
        {"playDurationTickOffset", std::to_string(object.GetPlayDurationTickOffset())},
        {"graceType", GraceTypeName(object.GetGraceType())},
        {"xAdjust", std::to_string(object.GetXAdjust())},
        {"pitch", std::to_string(object.GetPitch())},
        {"objectType", ObjectKinds::ShownName(object.GetObjectType())},
        {"isObjectChanged", FlagText(object.IsObjectChanged())},
        {"track", ScoreObjectOwners::TrackName(object.GetTrack())},
        {"stave", ScoreObjectOwners::StaveName(object.GetStave())},
        {"tripletFlag", std::to_string(object.GetTripletFlag())},
        {"isTailHidden", FlagText(object.IsTailHidden())},
        {"links", Links(object)},
    };
}

JsonProperties::Map JsonProperties::OfStave(const MusicObjectImpl& object)
{
    // The common fields are made first and the stave's are then set on top of them, so a stave key
    // with the same name as a common one would replace its value.
    return WithFields<Stave>(OfScoreObject(object), object, [](const Stave& stave, Map& json) {
        // The selection mark is reduced to a flag: marks of 1 and 2 are exported alike, and only 0
        // counts as not set.
        json["saveFlag"] = FlagText(stave.GetSelectionMark() != 0);
        json["staveNumber"] = fmt::format("{}", stave.GetNumber());
        json["spaceAbove"] = fmt::format("{}", stave.GetSpaceAbove());
        json["spaceBelow"] = fmt::format("{}", stave.GetSpaceBelow());
        json["joinToLast"] = FlagText(stave.GetJoinToLast());
        json["braceToLast"] = FlagText(stave.GetBraceToLast());
        json["braceType"] = BraceTypeName(stave.GetBraceType());
        // This is a separate field from the common "isVisible": it comes from the stave's own
        // visible mark, and both are exported.
        json["visible"] = FlagText(stave.GetVisibleMark());
        json["clefHidden"] = FlagText(stave.IsClefHidden());
        json["linesHidden"] = FlagText(stave.AreLinesHidden());
        json["screenOffset"] = fmt::format("{}", stave.GetScreenOffset());
        json["name"] = stave.GetName();
    });
}

} // namespace qs
