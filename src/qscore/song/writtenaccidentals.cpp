#include "qscore/song/writtenaccidentals.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "common/objecttype.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/base/listwalk.h"
#include "qscore/objects/note.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

// Keys hold a tick's objects together only up to the highest pitch: one of a
// tick this many before may be filed among a later tick's.
constexpr Tick kKeySpreadTicks = 0x8000 / 200 + 1;

// A player hears a note-on; a rest or a note that only holds a place does
// not carry its accidental on. The note is told by its type tag, which only
// the note class sets: most entries of a bar are asked, and a run-time type
// question for each was a large share of the walk.
const Note* SoundingNote(const IPersistable* object)
{
    if (object == nullptr || object->GetObjectType() != ObjectType::Note) return nullptr;
    const auto* note = static_cast<const Note*>(object);
    return (note->GetStatus() & 0xF0) == 0x90 ? note : nullptr;
}

} // namespace

WrittenAccidentals::WrittenAccidentals(const ObjectList& notes, const SongBars& bars, KeyAt keyAt)
    : m_notes(notes),
      m_bars(bars),
      m_keyAt(std::move(keyAt))
{}

void WrittenAccidentals::AddBarOf(const MusicObjectImpl& note)
{
    m_staveBars.emplace(m_bars.TickToBar(note.GetTick()), note.GetStave().get());
}

// Bars mostly come in order: each is then put at the end at once.
void WrittenAccidentals::AddBar(Bar bar, const Stave* stave)
{
    m_staveBars.emplace_hint(m_staveBars.end(), bar, stave);
}

std::vector<std::pair<std::shared_ptr<MusicObjectImpl>, WrittenAccidentals::Heard>>
WrittenAccidentals::HeldSounds() const
{
    std::vector<std::pair<std::shared_ptr<MusicObjectImpl>, Heard>> heard;
    Walk([this, &heard](const std::shared_ptr<MusicObjectImpl>& note, const Stave* stave, Bar bar, Carried& carried) {
        heard.emplace_back(note, HeardNow(*note, stave, bar, carried));
    });
    return heard;
}

void WrittenAccidentals::Respell(const WantedOf& wantedOf, const BarNotes& beforeBar) const
{
    const auto visit = [this, &wantedOf](const std::shared_ptr<MusicObjectImpl>& object, const Stave* stave, Bar bar,
                                         Carried& carried) {
        MusicObjectImpl& note = *object;
        const Heard now = HeardNow(note, stave, bar, carried);
        const auto wanted = wantedOf(note, now);
        if (!wanted) return;
        auto [step, accidental] = wanted->respell ? MidiPitchToNotePitch(now.key, wanted->sound)
                                                  : std::pair{note.GetPitch(), note.GetAccidental()};
        const auto held = carried.find({stave, step});
        const SharpOrFlat plain = held != carried.end() ? held->second.At(bar, note.GetTick()) : SharpOrFlat::None;
        if (!wanted->sign && NotePitchToMidiPitch(now.key, {step, plain}) == wanted->sound) {
            accidental = SharpOrFlat::None;
        } else if (const auto sign = AccidentalSounding(now.key, step, wanted->sound)) {
            accidental = *sign;
        } else {
            // Too far from its staff step for any accidental: written anew.
            std::tie(step, accidental) = MidiPitchToNotePitch(now.key, wanted->sound);
            if (accidental == SharpOrFlat::None)
                accidental = AccidentalSounding(now.key, step, wanted->sound).value_or(accidental);
        }
        if (step == note.GetPitch() && accidental == note.GetAccidental()) return;
        note.BuildUndoObject();
        note.SetPitchAndAccidental({step, accidental});
    };
    Walk(visit, beforeBar);
}

void WrittenAccidentals::Walk(const Visit& visit, const BarNotes& beforeBar) const
{
    // Kept from bar to bar, so that a walk over many bars makes them once.
    std::vector<const Stave*> staves;
    std::vector<std::shared_ptr<MusicObjectImpl>> notes;
    std::vector<const Stave*> notesStaves;
    Carried carried;
    for (auto first = m_staveBars.begin(); first != m_staveBars.end();) {
        const Bar bar = first->first;
        // In order of the stave, as the bars are kept.
        staves.clear();
        for (; first != m_staveBars.end() && first->first == bar; ++first) staves.push_back(first->second);
        const Tick from = m_bars.BarToTick(bar);
        const Tick to = m_bars.BarToTick(bar + 1);
        // Taken first: a respelt note is filed again under its new pitch.
        notes.clear();
        notesStaves.clear();
        // The notes of a whole song's bars lie apart in memory: each is read
        // into the cache a few entries ahead.
        WalkReadingAhead(FirstEntryFrom(m_notes, from), FirstEntryFrom(m_notes, to + kKeySpreadTicks),
                         [&](const ObjectList::value_type& entry) {
                             const Note* note = SoundingNote(entry.second.get());
                             if (note == nullptr) return;
                             const Tick tick = note->GetTick();
                             if (tick < from || (to > from && tick >= to)) return;
                             const Stave* stave = note->GetStave().get();
                             if (!std::ranges::binary_search(staves, stave)) return;
                             // Held as the entry holds it.
                             notes.emplace_back(entry.second, const_cast<Note*>(note));
                             notesStaves.push_back(stave);
                         });
        if (beforeBar) beforeBar(notes);
        carried.clear();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            visit(notes[i], notesStaves[i], bar, carried);
            Carry(*notes[i], notesStaves[i], bar, carried);
        }
    }
}

WrittenAccidentals::Heard WrittenAccidentals::HeardNow(const MusicObjectImpl& note, const Stave* stave, Bar bar,
                                                       const Carried& carried) const
{
    const KeySigDetails key = m_keyAt(note, stave);
    SharpOrFlat accidental = note.GetAccidental();
    if (accidental == SharpOrFlat::None) accidental = CarriedTo(note, stave, bar, carried);
    return {NotePitchToMidiPitch(key, {note.GetPitch(), accidental}), key};
}

SharpOrFlat WrittenAccidentals::CarriedTo(const MusicObjectImpl& note, const Stave* stave, Bar bar,
                                          const Carried& carried)
{
    // Most bars carry nothing.
    if (carried.empty()) return SharpOrFlat::None;
    const auto held = carried.find({stave, note.GetPitch()});
    return held != carried.end() ? held->second.At(bar, note.GetTick()) : SharpOrFlat::None;
}

void WrittenAccidentals::Carry(const MusicObjectImpl& note, const Stave* stave, Bar bar, Carried& carried)
{
    if (note.GetAccidental() != SharpOrFlat::None)
        carried[{stave, note.GetPitch()}].Mark(bar, note.GetTick(), note.GetAccidental());
}

} // namespace qs
