/*
 * Builds the rows of the song statistics list from the current song and its context. The rows come
 * in blocks parted by empty rows: object counts, each track's lowest and highest pitch, the
 * selection, display and undo counts, and last the object id. Pitches are written as numbers or as
 * note names, depending on the MIDI display flag. Nothing in the song is changed.
 */
#include "qscore/editors/settings/songstatistics.h"

#include "common/objecttype.h"
#include "qscore/base/names/accidentalnames.h"
#include "qscore/base/names/builtintables.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/objectid.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/track.h"

namespace qs::dlg {
namespace {

struct CountedType {
    const char* name;
    ObjectType type;
};

// The order here is the order of the rows. A new type needs only a line, provided
// CountObjectsOfType can count it.
constexpr CountedType kCountedTypes[] = {
    {"Stave", ObjectType::Stave},
    {"Track", ObjectType::Track},
    {"Note", ObjectType::Note},
    {"Key Signature", ObjectType::KeySig},
    {"Clef", ObjectType::Clef},
    {"Time Signature", ObjectType::TimeSig},
    {"Tempo", ObjectType::Tempo},
    {"Pad", ObjectType::Pad},
    {"Space", ObjectType::ScaleRegion},
    {"Tie", ObjectType::Tie},
    {"Beam", ObjectType::Beam},
    {"Slur", ObjectType::Slur},
    {"Triplet", ObjectType::Triplet},
    {"Rest", ObjectType::Rest},
    {"Ornament", ObjectType::OrnamentAlt},
    {"Event", ObjectType::Event},
    {"Pitch Wheel", ObjectType::PitchWheel},
    {"Channel Pressure", ObjectType::ChannelPressure},
    {"System Exclusive", ObjectType::SysEx},
    {"After Touch", ObjectType::AfterTouch},
    {"Text", ObjectType::Text},
    {"Lyric", ObjectType::Lyric},
    {"Guitar Tab", ObjectType::GuitarTab},
    {"Region", ObjectType::Region},
    {"Pedal Region", ObjectType::PedalRegion},
    {"Crescendo", ObjectType::CrescendoRegion},
    {"Decrescendo", ObjectType::DecrescendoRegion},
    {"Low Octave", ObjectType::LowOctaveRegion},
    {"High Octave", ObjectType::HighOctaveRegion},
    {"Repeat Region", ObjectType::RepeatRegion},
    {"Repeat Continue", ObjectType::RepeatContinue},
};

} // namespace

// Spells the pitch against a default key signature, not the song's, so one MIDI pitch reads the
// same in every track.
std::string FormatStatisticsPitch(MidiPitch pitch, bool asNumber)
{
    if (asNumber) return std::to_string(pitch);
    const auto [notePitch, accidental] = MidiPitchToNotePitch(KeySigDetails{}, pitch);
    // The % operator keeps the sign of a negative value, so 7 is added and the remainder taken
    // again: -1 gives index 6, not -1.
    std::string text = NoteLetterNames[static_cast<std::size_t>(((notePitch % 7) + 7) % 7)];
    if (accidental != SharpOrFlat::None) text += AccidentalName(accidental);
    // Seven note steps make an octave: 35 gives letter index 0 and octave 4, 41 gives index 6 in
    // the same octave, and 42 starts octave 5.
    return text + std::to_string(notePitch / 7 - 1);
}

void AddPitchRangeLine(ListBoxArgs& list, const std::string& trackName, const std::string& lowest,
                       const std::string& highest)
{
    // The tab parts the name from the two pitches, which share one column.
    list.rows.push_back(trackName + "\t" + lowest + " " + highest);
}

ListBoxArgs ListSongStatistics(const IQSContext& context)
{
    ListBoxArgs list;
    const auto song = SongOf(context);
    // Without a song the list has no rows at all, not even the headings.
    if (!song) return list;
    list.rows.emplace_back("Counts");
    for (const CountedType& counted : kCountedTypes) {
        // Staves and tracks are counted by the size of the song's own lists, the other types by
        // the song's object count. The casts bring both sizes to the type of count.
        const long long count = counted.type == ObjectType::Stave   ? static_cast<long long>(song->GetStaves().size())
                                : counted.type == ObjectType::Track ? static_cast<long long>(song->GetTracks().size())
                                                                    : song->CountObjectsOfType(counted.type);
        AddCountLine(list, counted.name, count);
    }
    list.rows.emplace_back();
    list.rows.emplace_back("Lowest and Highest Pitches");
    const bool asNumber = context.Services().GetControlFlags()->displayMidiMode;
    for (const auto& track : song->GetTracks()) {
        const TrackPitchRange range = song->GetTrackPitchRange(track);
        // A track with no pitch range gets no row, so this block can have fewer rows than there
        // are tracks.
        if (!range.hasValue) continue;
        AddPitchRangeLine(list, track->GetName(), FormatStatisticsPitch(range.lowest, asNumber),
                          FormatStatisticsPitch(range.highest, asNumber));
    }
    list.rows.emplace_back();
    AddCountLine(list, "Selected", song->GetSelectList().GetCount());
    AddCountLine(list, "Displayed", context.Services().GetDisplayObjectCount());
    // May be null, in which case both rows below are still added, with 0.
    const IUndoManager* undo = UndoManagerOf(context);
    AddCountLine(list, "Undo List", undo != nullptr ? undo->GetUndo().GetUndoCount() : 0);
    AddCountLine(list, "Redo List", undo != nullptr ? undo->GetUndo().GetRedoCount() : 0);
    list.rows.emplace_back();
    // One less than the counter, which is read atomically: at 101 the row shows 100.
    AddCountLine(list, "Current Id", g_nextObjectId.load() - 1);
    return list;
}

} // namespace qs::dlg
