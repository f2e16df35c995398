// Notes into note-ons, and their note-offs and key pressures kept until due.
#include <algorithm>
#include <array>

#include "qscore/base/midinumbers.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filter.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/tiob.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs {

void MidiFileWriter::WriteNoteEnds(const IMusicObjectView& next, File_Keys_EndNotes& record)
{
    WriteEndsDueBy(WrittenTick(next), record);
}

void MidiFileWriter::WriteEndsDueBy(Tick due, File_Keys_EndNotes& record)
{
    auto& pending = record.pendingEnds;
    // Relies on pendingEnds being ordered by tick: the first entry is the earliest, so the loop
    // can stop at the first one that is not yet due.
    while (!pending.empty() && pending.begin()->tick <= due) {
        // Copied before the erase, which destroys the entry that begin() refers to.
        const BaseEndNote end = *pending.begin();
        pending.erase(pending.begin());
        const int channel = end.channel <= midi::kHighestChannel ? end.channel : record.channel;
        const bool noteOff = end.kind == BaseEndNote::kNoteOff;
        // Both kinds share one layout of status, key and value: on channel 2 a note-off starts
        // with 0x82 and a key pressure with 0xA2.
        const std::array<std::uint8_t, 3> bytes = {static_cast<std::uint8_t>((noteOff ? 0x80 : 0xA0) | channel),
                                                   midi::DataByte(end.key),
                                                   midi::DataByte(noteOff ? end.velocity : end.pressure)};
        record.block->PutChannelEvent(DeltaTo(record, end.tick), bytes);
    }
}

// Takes the track's notes out of m_writtenNotes, so that SoundOf gives them a sound again when the
// track is gone through anew. Ids of other tracks' notes stay.
void MidiFileWriter::ForgetTrackNotes(const Track& track)
{
    if (m_writtenNotes.empty()) {
        return;
    }
    for (const IMusicObjectView* object : m_index->OwnObjects(track)) {
        const INoteView* note = object->GetObjectType() == ObjectType::Note ? AsNote(*object) : nullptr;
        if (note != nullptr) {
            m_writtenNotes.erase(note->GetId());
        }
    }
}

SharpOrFlat MidiFileWriter::SoundingAccidental(const INoteView& note) const
{
    const auto found = m_soundingAccidentals.find(&note.Object());
    // A note that was not read into the map sounds with the accidental it carries itself.
    return found != m_soundingAccidentals.end() ? found->second : note.GetAccidental();
}

// Follows the ties to the right and adds up the play durations. Three tied notes of 480 that
// adjoin give 1440, and the second and third go into m_writtenNotes, so that SoundOf returns
// nothing when their turn comes.
Tick MidiFileWriter::TiedDuration(const INoteView& note)
{
    const int tolerance = m_context->Services().GetControlFlags()->tieTolerance;
    std::int64_t total = note.GetPlayDuration();
    const INoteView* current = &note;
    // Every note is merged at most once, so the walk ends.
    for (;;) {
        const auto link = current->GetTieRight();
        const ITieView* tie = link ? AsTie(*link) : nullptr;
        const auto target = tie != nullptr ? tie->GetTieTo() : nullptr;
        const INoteView* next = target ? AsNote(*target) : nullptr;
        // The chain ends at a missing target, a note tied to itself, one already written or
        // merged, or one of another pitch.
        if (next == nullptr || next == current || m_writtenNotes.contains(next->GetId()) ||
            next->GetPitch() != current->GetPitch()) {
            break;
        }
        // From the end of the current note to the start of the next: a note at 0 lasting 470 and
        // one at 480 leave a gap of 10, and an overlap gives a negative gap. Either sign merges
        // only within the tolerance.
        const std::int64_t gap =
            static_cast<std::int64_t>(WrittenTick(next->Object())) -
            (static_cast<std::int64_t>(WrittenTick(current->Object())) + current->GetPlayDuration());
        if (gap < -tolerance || gap > tolerance) {
            break;
        }
        total += next->GetPlayDuration();
        m_writtenNotes.insert(next->GetId());
        current = next;
    }
    return static_cast<Tick>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<Tick>::max()));
}

// Not a plain query: it records the note and those tied to it as written, so a second call for the
// same note returns nothing. Calls must follow play order, or a later note of a tie would sound by
// itself before the first could merge it.
std::optional<MidiFileWriter::NoteSound> MidiFileWriter::SoundOf(const INoteView& note, File_Keys_EndNotes& record)
{
    const bool sounding = (note.GetStatus() & 0xF0) == 0x90;
    if (!sounding || !FilterAdmits::ChannelEvent(record.filter, Filter::NoteOnOff)) {
        return std::nullopt;
    }
    // A note already merged into a tied note before it writes nothing at all.
    if (m_writtenNotes.contains(note.GetId())) {
        return std::nullopt;
    }
    // The default key signature serves a note without a stave and a stave with no key in force at
    // the note's tick.
    KeySigDetails key{m_context->Services().GetControlFlags()->defaultKeySig, 0};
    if (const auto stave = note.GetStave()) {
        // Under the key signature it is written under, as the page shows it and as its bar's accidentals are read.
        key = FiledKeyInForce(m_song->GetKeySigList(), note.GetTick(), *stave).value_or(key);
    }
    const NotePitch pitch = note.GetPitch();
    const SharpOrFlat accidental = SoundingAccidental(note);
    // The track's offset is added before the clamp, so key 125 raised by 12 is written as 127, not
    // as a byte outside the MIDI range.
    const int midiKey = std::clamp(record.track->GetPitchOffset() + NotePitchToMidiPitch(key, {pitch, accidental}), 0,
                                   midi::kHighestDataByte);
    // Recorded before TiedDuration runs, so a chain of ties that leads back to this note finds it
    // there and stops.
    m_writtenNotes.insert(note.GetId());
    return NoteSound{midiKey, TiedDuration(note)};
}

// Writes the note-on at once, after a program change where one is needed, but only queues the key
// pressures and the note-off, since other objects of the track may come before them.
void MidiFileWriter::WriteNote(const INoteView& note, const NoteSound& sound, File_Keys_EndNotes& record)
{
    const Filter* filter = record.filter;
    const Track& track = *record.track;
    const int patch = note.GetPatch() == INoteView::kNoPatch ? track.GetPatch() : note.GetPatch();
    const int channel = note.GetChannel() <= midi::kHighestChannel ? note.GetChannel() : record.channel;
    const Tick t = WrittenTick(note.Object());
    // A reference into the record, so the assignment below is remembered for the channel's next
    // note. On a channel not shared, a run of notes with one patch thus sends a single program
    // change.
    int& lastPatch = record.lastPatches[static_cast<std::size_t>(channel)];
    if (patch != lastPatch || m_sharedChannels[static_cast<std::size_t>(channel)]) {
        if (FilterAdmits::ChannelEvent(filter, Filter::Patch)) {
            const std::array<std::uint8_t, 2> program = {static_cast<std::uint8_t>(0xC0 | channel),
                                                         midi::DataByte(patch)};
            record.block->PutChannelEvent(DeltaTo(record, t), program);
        }
        lastPatch = patch;
    }
    const int midiKey = sound.key;
    const std::array<std::uint8_t, 3> noteOn = {static_cast<std::uint8_t>(0x90 | channel), midi::DataByte(midiKey),
                                                midi::DataByte(note.GetVelocity())};
    // Comes after the program change, which must take effect before the note is struck.
    record.block->PutChannelEvent(DeltaTo(record, t), noteOn);
    // The note-on may have been moved later to keep the track's order;
    // nothing of the note comes before it.
    const Tick on = std::max(t, record.lastTick);
    if (FilterAdmits::ChannelEvent(filter, Filter::AfterTouch)) {
        for (const AfterTouch& entry : note.GetAfterTouches()) {
            BaseEndNote pressure;
            // Pressure ticks count from the note's own tick, not from the moved one: with t 100
            // and on 110, an entry at 5 waits until 110 and one at 30 until 130.
            pressure.tick = std::max(on, t + entry.GetTick());
            pressure.key = midiKey;
            pressure.channel = channel;
            pressure.kind = BaseEndNote::kAfterTouch;
            pressure.pressure = entry.GetPressure();
            record.pendingEnds.insert(pressure);
        }
    }
    // Summed in 64 bits, so a long note near the end of the tick range cannot overflow before the
    // clamp.
    const std::int64_t end = static_cast<std::int64_t>(t) + sound.length;
    BaseEndNote noteOff;
    // The lower bound keeps the note-off from preceding its note-on: at t 100 with on 110, a
    // length of 4 ends at 110, while a length of 480 still ends at 580.
    noteOff.tick = static_cast<Tick>(std::clamp<std::int64_t>(end, on, std::numeric_limits<Tick>::max()));
    noteOff.key = midiKey;
    noteOff.channel = channel;
    noteOff.accidental = note.GetAccidental();
    noteOff.velocity = note.GetVelocity();
    noteOff.kind = BaseEndNote::kNoteOff;
    // Stays queued until WriteEndsDueBy is called with a tick at or after it; the queue must be
    // emptied before the track ends, or the note is left sounding.
    record.pendingEnds.insert(noteOff);
}

} // namespace qs
