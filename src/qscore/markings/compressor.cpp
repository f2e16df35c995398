#include "qscore/markings/compressor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/actiontype.h"
#include "common/rounding.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/kindcast.h"
#include "qscore/base/listwalk.h"
#include "qscore/base/objectlist.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/note.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

constexpr double kWhole = 100.0;
constexpr long long kHighestMidi = 127;

// What a note's move asks of tables apart from the note, read into the cache
// a few objects ahead once the object itself has been: whether it is
// selected, and where its list keeps it. A whole song's notes lie apart in
// those tables, and the walk waited for each look-up in turn.
void ReadTablesAhead(const ISong& song, const ISelectList::Objects& selected, std::size_t index)
{
    if (index + kReadAhead / 2 >= selected.size()) return;
    const ISelectable* ahead = selected[index + kReadAhead / 2].get();
    song.GetSelectList().ReadAheadOf(ahead);
    const auto* object = ScoreObjectBehind(ahead);
    if (object == nullptr) return;
    if (const ObjectList* list = song.KeyedList(object->GetListType()))
        list->ReadAheadOf(static_cast<const IPersistable*>(object));
}

} // namespace

Compressor::Compressor(const ScoreServices& services, const data::CompressArgs& args, DoubleDotted allowDoubleDotted,
                       KeySigType defaultKeySig)
    : m_song(services.song),
      m_notifier(services.notifier),
      m_undoManager(services.undoManager),
      m_args(args),
      m_allowDoubleDotted(allowDoubleDotted),
      m_defaultKeySig(defaultKeySig)
{}

int Compressor::Execute()
{
    const auto song = LockSong(m_song);
    if (!song) return 0;
    m_timeFactor = m_args.beatPercent / kWhole;
    m_pitchFactor = m_args.pitchPercent / kWhole;
    const bool anyAdjust = m_args.adjustStartBeat || m_args.adjustLength || m_args.adjustPitch;
    if ((m_timeFactor == 1.0 && m_pitchFactor == 1.0) || !anyAdjust) return 1;
    m_referenceTick.reset();
    m_referenceSemitone.reset();
    const ISelectList::Objects selected = song->GetSelectList().GetObjects();
    // A whole song's selection asks each object its class: told once per
    // class, not by a cast across the class tree for each.
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        ReadTablesAhead(*song, selected, i);
        const auto& entry = selected[i];
        if (auto* note = CastByKind<Note>(entry.get())) {
            CompressNote(*song, *note);
        } else if (auto* ornament = CastByKind<Ornament>(entry.get())) {
            if (!m_referenceTick) {
                m_referenceTick = ornament->GetTick();
            } else if (ScalesTime() && m_args.adjustStartBeat) {
                MoveInTime(*ornament);
                ornament->NotifyRefresh();
            }
        }
    }
    return 0;
}

// The note at the reference pitch stays where it is; distances from it scale
// and round to the nearest semitone.
void Compressor::CompressNote(ISong& song, Note& note)
{
    const KeySigDetails key = KeyInForce(song.GetKeySigList(), note);
    const MidiPitch semitone = NotePitchToMidiPitch(key, {note.GetPitch(), note.GetAccidental()});
    if (!m_referenceSemitone) m_referenceSemitone = semitone;
    if (!m_referenceTick) {
        m_referenceTick = note.GetTick();
    } else {
        if (m_pitchFactor != 1.0 && m_args.adjustPitch) {
            const long long scaled =
                *m_referenceSemitone +
                static_cast<long long>(RoundHalfAwayFromZero((semitone - *m_referenceSemitone) * m_pitchFactor));
            note.SetPitchAndAccidental(
                MidiPitchToNotePitch(key, static_cast<MidiPitch>(std::clamp<long long>(scaled, 0, kHighestMidi))));
        }
        if (ScalesTime() && m_args.adjustStartBeat) MoveInTime(note);
    }
    const auto* beamBefore = note.GetBeam().get();
    const Tick durationBefore = note.GetDuration();
    if (ScalesTime() && m_args.adjustLength) {
        const long long length = std::llabs(RoundHalfAwayFromZero(note.GetDuration() * m_timeFactor));
        note.SetDuration(static_cast<Tick>(std::min<long long>(length, INT32_MAX)), m_allowDoubleDotted);
    }
    if (auto* beam = CastByKind<Beam>(note.GetBeam().get())) {
        // A new length left in its beam has had the beam's ends worked out
        // again for it already: a beam's notes are each asked once, not twice.
        const bool endsRedone =
            beam == beamBefore && note.GetDuration() != durationBefore && beam->GetNotes().size() > 1;
        if (!endsRedone) {
            beam->BuildUndoObject();
            beam->AutoBeam();
            beam->NotifyRefresh();
        }
    }
    note.NotifyRefresh();
}

void Compressor::MoveInTime(MusicObjectImpl& object) const
{
    if (!ScalesTime() || !m_args.adjustStartBeat || !m_referenceTick) return;
    const long long moved =
        *m_referenceTick +
        static_cast<long long>(RoundHalfAwayFromZero((object.GetTick() - *m_referenceTick) * m_timeFactor));
    object.SetTick(static_cast<Tick>(std::clamp<long long>(moved, 0, INT32_MAX)));
}

} // namespace qs
