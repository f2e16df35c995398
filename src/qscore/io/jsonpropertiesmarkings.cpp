// The JSON export's fields of the markings: signatures, clefs, tempos, signs,
// connectors, texts, regions and the end of the song.
#include <fmt/format.h>

#include "qscleancore/symbolindex.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/names/keysignames.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/io/jsontext.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyricimpl.h"
#include "qscore/markings/numberedregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/regionimpl.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/text.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/markings/timesig.h"
#include "qscore/markings/triplet.h"

namespace qs {

namespace {

// A mode other than 0 or 1 gives an empty text, so keySigMode still stands in the entry, with
// nothing in it.
std::string ModeName(int mode)
{
    switch (mode) {
    case 0:
        return "Major";
    case 1:
        return "Minor";
    default:
        return {};
    }
}

// The default takes EndOfSong together with any value outside the enumeration, so appliesTo is
// never left empty.
std::string AppliesToName(ScaleRegionAppliesTo appliesTo)
{
    switch (appliesTo) {
    case ScaleRegionAppliesTo::EndOfBar:
        return "EndOfBar";
    case ScaleRegionAppliesTo::EndOfLine:
        return "EndOfLine";
    default:
        return "EndOfSong";
    }
}

// Only 0 and 1 are told apart from the rest: 2, -1 or any other number reads "Right".
std::string AlignmentName(int alignment)
{
    switch (alignment) {
    case 0:
        return "Left";
    case 1:
        return "Centred";
    default:
        return "Right";
    }
}

// An end that is not attached reads "0", so the field is present either way. The cast gives both
// arms of the conditional the same unsigned type, and the id is printed without a sign.
std::string EndId(const std::shared_ptr<ITieable>& end)
{
    return std::to_string(end ? static_cast<unsigned>(end->GetId()) : 0U);
}

} // namespace

// The score object's fields are gathered first and handed to WithFields, which runs the lambda
// only if the cast to KeySig succeeds; any other object comes back with the common fields alone.
// The lambda writes into that same map by operator[], so a name the common fields already used
// would be replaced. The other kinds here follow the same pattern.
JsonProperties::Map JsonProperties::OfKeySig(const MusicObjectImpl& object)
{
    return WithFields<KeySig>(OfScoreObject(object), object, [](const KeySig& keySig, Map& json) {
        json["keySigType"] = KeySigNameFromType(keySig.GetKeySigType());
        json["keySigMode"] = ModeName(keySig.GetKeySigMode());
    });
}

JsonProperties::Map JsonProperties::OfTimeSig(const MusicObjectImpl& object)
{
    return WithFields<TimeSig>(OfScoreObject(object), object, [](const TimeSig& timeSig, Map& json) {
        json["numerator"] = fmt::format("{}", timeSig.GetNumerator());
        json["denominator"] = fmt::format("{}", timeSig.GetDenominator());
        json["isAlternateDisplay"] = FlagText(timeSig.IsAlternateDisplay());
    });
}

JsonProperties::Map JsonProperties::OfClef(const MusicObjectImpl& object)
{
    // The clef is given by name and its size as a plain number, without a percent sign: a scale of
    // 75 reads "75".
    return WithFields<Clef>(OfScoreObject(object), object, [](const Clef& clef, Map& json) {
        json["clef"] = ClefTypeName(clef.GetClefType());
        json["scalePercent"] = fmt::format("{}", clef.GetScalePercent());
    });
}

JsonProperties::Map JsonProperties::OfTempo(const MusicObjectImpl& object)
{
    return WithFields<Tempo>(OfScoreObject(object), object, [](const Tempo& tempo, Map& json) {
        json["tempo"] = fmt::format("{}", tempo.GetTempo());
    });
}

JsonProperties::Map JsonProperties::OfPlayMarker(const MusicObjectImpl& object)
{
    return WithFields<PlayMarker>(OfScoreObject(object), object, [](const PlayMarker& marker, Map& json) {
        json["charCode"] = SymbolIndexToString(marker.GetCharCode());
    });
}

JsonProperties::Map JsonProperties::OfOrnament(const MusicObjectImpl& object)
{
    return WithFields<Ornament>(OfScoreObject(object), object, [](const Ornament& ornament, Map& json) {
        // The cast lets an ornament's code go through the same naming function as a play marker's.
        // Both kinds store the result under "charCode", so the entry's type name is what tells
        // them apart.
        json["charCode"] = SymbolIndexToString(static_cast<SymbolIndex>(ornament.GetCharacterCode()));
    });
}

JsonProperties::Map JsonProperties::OfGuitarTab(const MusicObjectImpl& object)
{
    return WithFields<GuitarTab>(OfScoreObject(object), object, [](const GuitarTab& tab, Map& json) {
        json["tabName"] = tab.GetTabName();
        json["showName"] = FlagText(tab.GetShowName());
        json["showMatrix"] = FlagText(tab.GetShowMatrix());
    });
}

JsonProperties::Map JsonProperties::OfScaleRegion(const MusicObjectImpl& object)
{
    return WithFields<ScaleRegion>(OfScoreObject(object), object, [](const ScaleRegion& region, Map& json) {
        json["factor"] = std::to_string(region.GetFactor());
        json["isRelative"] = FlagText(region.GetIsRelative());
        json["appliesTo"] = AppliesToName(region.GetAppliesTo());
    });
}

JsonProperties::Map JsonProperties::OfBeam(const MusicObjectImpl& object)
{
    return WithFields<Beam>(OfScoreObject(object), object, [](const Beam& beam, Map& json) {
        const int orientation = beam.GetOrientation();
        // Three outcomes, unlike a note's orientation, which has two: 0 is "Down", 1 is "Up", and
        // any other value gives an empty text.
        json["orientation"] = orientation == 0 ? "Down" : orientation == 1 ? "Up" : "";
        json["leftPitch"] = std::to_string(beam.GetLeftPitch());
        json["rightPitch"] = std::to_string(beam.GetRightPitch());
        // The notes go into one comma-separated text in the order of the beam's links. Links to
        // notes 12 and 15 with a dead one between them read "12,0,15"; a beam without links gives
        // an empty text.
        std::string ids;
        for (const auto& entry : beam.GetNoteLinks()) {
            // Testing the text for emptiness is enough to place the commas, since every link adds
            // at least one character, the "0" of a dead link included.
            if (!ids.empty()) ids += ",";
            // The link does not keep its note alive, so it is locked before the id is read. A note
            // that is gone still takes its place as "0", which keeps the later ids in their
            // positions.
            const auto note = entry.lock();
            ids += note ? std::to_string(note->GetId()) : "0";
        }
        json["notes"] = ids;
    });
}

JsonProperties::Map JsonProperties::OfConnector(const MusicObjectImpl& object)
{
    return WithFields<TieImpl>(OfScoreObject(object), object, [](const TieImpl& connector, Map& json) {
        json["startGap"] = std::to_string(connector.GetStartGap());
        json["midOffset"] = std::to_string(connector.GetMidOffset());
        json["endGap"] = std::to_string(connector.GetEndGap());
        json["startHorizOffset"] = std::to_string(connector.GetStartHorizOffset());
        json["endHorizOffset"] = std::to_string(connector.GetEndHorizOffset());
        // The ends are given by id and not as nested objects; each attached object's own fields
        // are not repeated here.
        json["tieFrom"] = EndId(connector.GetTieFrom());
        json["tieTo"] = EndId(connector.GetTieTo());
    });
}

JsonProperties::Map JsonProperties::OfTuplet(const MusicObjectImpl& object)
{
    // Starts from the connector's map and not from the score object's, so a tuplet carries the
    // gaps, offsets and ends as well. A connector that is no Triplet keeps those and only lacks
    // numberToShow.
    return WithFields<Triplet>(OfConnector(object), object, [](const Triplet& tuplet, Map& json) {
        json["numberToShow"] = std::to_string(tuplet.GetNumberToShow());
    });
}

JsonProperties::Map JsonProperties::OfLyric(const MusicObjectImpl& object)
{
    return WithFields<LyricImpl>(OfScoreObject(object), object, [](const LyricImpl& lyric, Map& json) {
        json["text"] = lyric.GetText();
        // The face name is read only once HasFont has said there is a font; otherwise the field is
        // an empty text.
        json["font"] = lyric.GetFont().HasFont() ? lyric.GetFont().GetLogFont().FaceName() : "";
        json["alignment"] = AlignmentName(lyric.GetAlignment());
    });
}

JsonProperties::Map JsonProperties::OfText(const MusicObjectImpl& object)
{
    // Three layers build up here: the score object's fields, then the lyric's through OfLyric,
    // then these two. Each layer makes its own cast, so a field changed in OfLyric changes in the
    // texts' entries too.
    return WithFields<Text>(OfLyric(object), object, [](const Text& text, Map& json) {
        // Both coordinates share one text: x 10 and y 20 read "(10, 20)".
        json["where"] = fmt::format("({}, {})", text.GetWhere().x, text.GetWhere().y);
        json["onPages"] = fmt::format("{}", text.GetOnPages());
    });
}

JsonProperties::Map JsonProperties::OfRegion(const MusicObjectImpl& object)
{
    // OfNumberedRegion builds on this map, so endTick appears for numbered and plain regions
    // alike.
    return WithFields<RegionImpl>(OfScoreObject(object), object, [](const RegionImpl& region, Map& json) {
        json["endTick"] = std::to_string(region.GetRegionEndTick());
    });
}

JsonProperties::Map JsonProperties::OfNumberedRegion(const MusicObjectImpl& object)
{
    // A region that is no NumberedRegion passes through with endTick and without numberToShow.
    return WithFields<NumberedRegion>(OfRegion(object), object, [](const NumberedRegion& region, Map& json) {
        json["numberToShow"] = std::to_string(region.GetNumberToShow());
    });
}

JsonProperties::Map JsonProperties::OfEndOfSong(const MusicObjectImpl& object)
{
    // The four settings are independent flags, each written as "1" or "0" even when unset, so an
    // entry always shows all of them.
    return WithFields<EndOfSong>(OfScoreObject(object), object, [](const EndOfSong& end, Map& json) {
        json["ignore"] = FlagText(end.GetIgnore());
        json["treatAsPart"] = FlagText(end.GetTreatAsPart());
        json["treatAsEnd"] = FlagText(end.GetTreatAsEnd());
        json["justify"] = FlagText(end.GetJustify());
    });
}

} // namespace qs
