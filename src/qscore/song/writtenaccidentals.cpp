#include "qscore/song/writtenaccidentals.h"

#include <memory>
#include <tuple>
#include <vector>

#include "qscore/base/entriesforticks.h"
#include "qscore/objects/note.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

// Keys hold a tick's objects together only up to the highest pitch: one of a
// tick this many before may be filed among a later tick's.
constexpr Tick kKeySpreadTicks = 0x8000 / 200 + 1;

// A player hears a note-on; a rest or a note that only holds a place does
// not carry its accidental on.
bool IsSounding(const MusicObjectImpl& object)
{
    const auto* note = dynamic_cast<const Note*>(&object);
    return note != nullptr && (note->GetStatus() & 0xF0) == 0x90;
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

void WrittenAccidentals::AddBar(Bar bar, const Stave* stave) { m_staveBars.emplace(bar, stave); }

std::vector<std::pair<std::shared_ptr<MusicObjectImpl>, WrittenAccidentals::Heard>>
WrittenAccidentals::HeldSounds() const
{
    std::vector<std::pair<std::shared_ptr<MusicObjectImpl>, Heard>> heard;
    Walk([this, &heard](const std::shared_ptr<MusicObjectImpl>& note, Bar bar, Carried& carried) {
        heard.emplace_back(note, HeardNow(*note, bar, carried));
    });
    return heard;
}

void WrittenAccidentals::Respell(const WantedOf& wantedOf) const
{
    Walk([this, &wantedOf](const std::shared_ptr<MusicObjectImpl>& object, Bar bar, Carried& carried) {
        MusicObjectImpl& note = *object;
        const Heard now = HeardNow(note, bar, carried);
        const auto wanted = wantedOf(note, now);
        if (!wanted) return;
        const Stave* stave = note.GetStave().get();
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
    });
}

void WrittenAccidentals::Walk(const Visit& visit) const
{
    for (auto first = m_staveBars.begin(); first != m_staveBars.end();) {
        const Bar bar = first->first;
        std::set<const Stave*> staves;
        for (; first != m_staveBars.end() && first->first == bar; ++first) staves.insert(first->second);
        const Tick from = m_bars.BarToTick(bar);
        const Tick to = m_bars.BarToTick(bar + 1);
        // Taken first: a respelt note is filed again under its new pitch.
        std::vector<std::shared_ptr<MusicObjectImpl>> notes;
        const auto last = FirstEntryFrom(m_notes, to + kKeySpreadTicks);
        for (auto entry = FirstEntryFrom(m_notes, from); entry != last; ++entry) {
            auto note = std::dynamic_pointer_cast<MusicObjectImpl>(entry->second);
            if (!note || note->GetTick() < from || (to > from && note->GetTick() >= to)) continue;
            if (IsSounding(*note) && staves.contains(note->GetStave().get())) notes.push_back(std::move(note));
        }
        Carried carried;
        for (const auto& note : notes) {
            visit(note, bar, carried);
            Carry(*note, bar, carried);
        }
    }
}

WrittenAccidentals::Heard WrittenAccidentals::HeardNow(const MusicObjectImpl& note, Bar bar,
                                                       const Carried& carried) const
{
    const KeySigDetails key = m_keyAt(note);
    SharpOrFlat accidental = note.GetAccidental();
    if (accidental == SharpOrFlat::None) accidental = CarriedTo(note, bar, carried);
    return {NotePitchToMidiPitch(key, {note.GetPitch(), accidental}), key};
}

SharpOrFlat WrittenAccidentals::CarriedTo(const MusicObjectImpl& note, Bar bar, const Carried& carried)
{
    const auto held = carried.find({note.GetStave().get(), note.GetPitch()});
    return held != carried.end() ? held->second.At(bar, note.GetTick()) : SharpOrFlat::None;
}

void WrittenAccidentals::Carry(const MusicObjectImpl& note, Bar bar, Carried& carried)
{
    if (note.GetAccidental() != SharpOrFlat::None)
        carried[{note.GetStave().get(), note.GetPitch()}].Mark(bar, note.GetTick(), note.GetAccidental());
}

} // namespace qs
