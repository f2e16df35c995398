/*
 * Builds notes, copies them for undo and changes their values, from typed numbers or from dialog
 * texts. The shorter constructors all end in the one that takes a ready link record. Texts are
 * turned into numbers first and then go through the numeric setters, with velocities clamped on
 * the way. Most setters hand the new value to EditField, but a new duration saves its own undo
 * copy, because the beam may have to be laid out again, lose the note or leave the song
 * afterwards.
 */
#include "qscore/objects/note.h"
#include "qscore/base/kindcast.h"

#include <algorithm>
#include <cstdint>

#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "common/numbertext.h"
#include "common/parsehelpers.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/notelengthtable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/shoulddelete.h"

namespace qs {

namespace {

constexpr int kNoteClassNumber = 299;
constexpr std::uint8_t kNoteOn = 0x90;

// The initialiser follows the field order of MusicObjectLinks. All seven share one type, so a
// swapped pair would still compile and put a connector on the wrong side.
MusicObjectLinks LinksOf(const Note::Connectors& c, const std::shared_ptr<ITieable>& beam)
{
    return MusicObjectLinks{c.tieLeft, c.tieRight, c.slurLeft, c.slurRight, c.tripletLeft, c.tripletRight, beam};
}

std::uint16_t DefaultVelocity(const ScoreServices& services)
{
    return static_cast<std::uint16_t>(ControlFlagsOf(services)->defaultNoteVelocity & 0xFFFF);
}

// Only the first character decides, so "-10" is always a change and never a negative value.
bool IsChange(const std::string& text) { return !text.empty() && (text.front() == '+' || text.front() == '-'); }

} // namespace

Note::Note(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           Tick tick, NotePitch pitch, Tick duration, std::uint16_t velocity, std::uint16_t patch, std::uint8_t channel,
           const Connectors& connectors, int tripletFlag, const std::shared_ptr<ITieable>& beam,
           const Appearance& appearance, const std::vector<AfterTouch>& afterTouch, int graceType, int playTickOffset,
           int playDurationTickOffset, int xAdjust, int accidentalOffset, bool isTailHidden, SharpOrFlat accidental,
           MusicObjectFlags flags)
    : Note(services, track, stave, tick, pitch, duration, velocity, patch, channel, tripletFlag, appearance, afterTouch,
           graceType, playTickOffset, playDurationTickOffset, xAdjust, LinksOf(connectors, beam), accidentalOffset,
           isTailHidden, accidental, flags)
{}

// The other constructors delegate here. After-touch and the accidental offset go together into one
// NoteExtras record, which is why their setters later replace that record as a whole.
Note::Note(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           Tick tick, NotePitch pitch, Tick duration, std::uint16_t velocity, std::uint16_t patch, std::uint8_t channel,
           int tripletFlag, const Appearance& appearance, const std::vector<AfterTouch>& afterTouch, int graceType,
           int playTickOffset, int playDurationTickOffset, int xAdjust, const MusicObjectLinks& links,
           int accidentalOffset, bool isTailHidden, SharpOrFlat accidental, MusicObjectFlags flags)
    : BaseNoteImpl(services, track, stave, tick, pitch, channel, ObjectType::Note, kNoteOn, tripletFlag, graceType,
                   playTickOffset, playDurationTickOffset, xAdjust, links, isTailHidden, accidental, flags),
      m_isHeadFlipped(appearance.isHeadFlipped),
      m_showAccidental(appearance.showAccidental),
      m_orientation(static_cast<std::int8_t>(appearance.orientation)),
      m_headType(appearance.headType),
      m_accent(appearance.accent),
      m_velocity(velocity),
      m_patch(patch),
      m_duration(duration),
      m_extras(NoteExtras{afterTouch, accidentalOffset})
{}

// The prototype has no track or stave and stands at tick 0 and pitch 0 until it is given a place.
Note::Note(const ScoreServices& services, Tick duration, int orientation, bool isHeadFlipped, HeadType headType,
           Accent accent, SharpOrFlat accidental, int tripletFlag)
    : Note(services, {}, {}, 0, 0, duration, DefaultVelocity(services), kNoPatch, kTrackChannel, tripletFlag,
           Appearance{orientation, isHeadFlipped, headType, accent, true}, {}, 0, 0, 0, 0, MusicObjectLinks{}, 0, false,
           accidental, MusicObjectFlags{})
{}

Note::Note(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           Tick tick, NotePitch pitch, SharpOrFlat accidental, Tick duration)
    : Note(services, track, stave, tick, pitch, duration, DefaultVelocity(services), kNoPatch, kTrackChannel, 0,
           Appearance{}, {}, 0, 0, 0, 0, MusicObjectLinks{}, 0, false, accidental, MusicObjectFlags{})
{}

int Note::GetClassNumber() const { return kNoteClassNumber; }

// The filing methods also build their undo operation's title from this name, giving "Add Note".
std::string Note::GetTypeName() const { return "Note"; }

DisplayObjectType Note::GetDisplayObjectType() const { return static_cast<DisplayObjectType>(10); }

// --- undo ---

std::shared_ptr<IUndoable> Note::CloneForUndo() const { return std::make_shared<Note>(*this); }

void Note::BuildUndoObject() { SaveUndoCopy("unable to lock song."); }

// A source of another kind gives only what the base class can take from it; the note's own fields
// then stay as they are.
void Note::CopyFrom(const IPersistable& other)
{
    if (const auto* source = CastByKind<const Note>(&other)) {
        m_duration = source->m_duration;
        m_velocity = source->m_velocity;
        m_patch = source->m_patch;
        m_orientation = source->m_orientation;
        m_isHeadFlipped = source->m_isHeadFlipped;
        m_headType = source->m_headType;
        m_accent = source->m_accent;
        m_showAccidental = source->m_showAccidental;
        m_extras = source->m_extras;
    }
    BaseNoteImpl::CopyFrom(other);
}

// While undo replays, every connector of the note is redrawn with it.
void Note::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, CastByKind<const Note>(saved.get()) != nullptr, "unable to lock song.");
    if (GetUndoManager()->GetFlag()) UpdateBeam(this);
}

// --- mouse and moving ---

// --- values ---

void Note::SetVelocity(std::uint16_t velocity) { EditField(velocity, m_velocity); }

void Note::SetPatch(std::uint16_t patch) { EditField(patch, m_patch); }

// Narrowed first, so that the new value has the stored field's type when EditField gets both.
void Note::SetOrientation(int orientation) { EditField(static_cast<std::int8_t>(orientation), m_orientation); }

void Note::SetHeadFlipped(bool isHeadFlipped) { EditField(isHeadFlipped, m_isHeadFlipped); }

void Note::SetHeadType(HeadType headType) { EditField(headType, m_headType); }

void Note::SetAccent(Accent accent) { EditField(accent, m_accent); }

void Note::SetShowAccidental(bool showAccidental) { EditField(showAccidental, m_showAccidental); }

void Note::SetAccidentalOffset(int offset)
{
    // Starts from the current record so that the after-touch list survives a change of the offset;
    // SetAfterTouch does the same for the offset.
    NoteExtras extras = m_extras.Get();
    extras.accidentalOffset = offset;
    EditField(extras, m_extras);
}

void Note::SetAfterTouch(const std::vector<AfterTouch>& afterTouch)
{
    NoteExtras extras = m_extras.Get();
    extras.afterTouch = afterTouch;
    EditField(extras, m_extras);
}

void Note::StoreVelocity(long long velocity)
{
    // Clamped while still wide: narrowing -10 straight to 16 bits would give 65526, whereas here
    // it becomes 0.
    SetVelocity(static_cast<std::uint16_t>(std::clamp<long long>(velocity, 0, kMaxVelocity)));
}

// The velocity that a ramp from `from` to `to` over the selection gives this
// note; a selection standing at one tick takes the first value.
long long Note::RampVelocity(int from, int to) const
{
    const auto song = SongLink().lock();
    if (!song) return from;
    // The range comes with its last tick first; swapping the names would turn the ramp round.
    const auto [last, first] = song->GetSelectList().GetTickRange();
    if (last == first) return from;
    // Multiplies before dividing, since the integer quotient alone would be 0 for every note
    // before the last tick. For a ramp from 40 to 100 over ticks 0 to 480, a note at 120 gets 60 *
    // 120 / 480 + 40 = 55.
    return static_cast<long long>(to - from) * (GetTick() - first) / (last - first) + from;
}

// An empty text leaves the velocity alone. With variable velocity on, the text may also be a ramp,
// and nothing happens once the song is gone; otherwise it is a plain number or a change.
void Note::SetVelocity(const std::string& text)
{
    if (text.empty()) return;
    const auto flags = ControlFlagsOf(Services());
    if (flags && flags->useVariableVelocity) {
        if (!LockSong()) return;
        const auto fields = ParseSignedFields(text);
        switch (fields.kind) {
        case SignedFields::Plain:
            StoreVelocity(fields.first);
            break;
        case SignedFields::Relative:
            StoreVelocity(static_cast<long long>(m_velocity) + fields.first);
            break;
        default:
            StoreVelocity(RampVelocity(fields.first, fields.second));
            break;
        }
        return;
    }
    const int number = ParseInt(text);
    // The sign stays in the number, so both directions are added: 100 with "+40" makes 140, which
    // is stored as 127.
    StoreVelocity(IsChange(text) ? static_cast<long long>(m_velocity) + number : number);
}

void Note::SetDuration(const std::string& text, const NoteEditTerms& terms)
{
    if (IsChange(text)) {
        SetDuration(m_duration + ParseInt(text), terms.doubleDotted);
        return;
    }
    // Note-value names are tried first, when there are any; 0 means that no name matched, and the
    // text is then read as ticks.
    const int named = terms.noteNames ? ResolutionToTick(*terms.noteNames, text) : 0;
    SetDuration(named != 0 ? named : ParseInt(text), terms.doubleDotted);
}

// A locked track, an unchanged length or a lost song ends this before anything changes. The undo
// copy must be taken before the new length is stored, and the beam is looked at last because that
// check reads m_duration.
void Note::SetDuration(Tick duration, DoubleDotted doubleDotted)
{
    if (IsTrackLocked() || duration == m_duration) return;
    if (!LockSong()) return;
    BuildUndoObject();
    m_duration = duration;
    NotifyRefresh();
    LeaveBeamIfUnbeamable(doubleDotted);
}

// A crotchet or longer has no tail to beam; a beam left with one note goes.
void Note::LeaveBeamIfUnbeamable(DoubleDotted doubleDotted)
{
    const auto beam = std::dynamic_pointer_cast<Beam>(GetLinks().beam);
    if (!beam) return;
    // Saved before the note is taken off or the beam is laid out again, so that undo brings back
    // the beam as it was.
    beam->BuildUndoObject();
    // Relies on NoteType running from short to long, with crotchets and everything longer at the
    // upper end.
    if (std::get<NoteType>(GetNoteTypeFromDuration(m_duration, doubleDotted)) >= NoteType::Crotchet) {
        beam->RemoveNote(SharedTieable());
        ClearBeam();
        SetBeam({});
    }
    const auto song = SongLink().lock();
    // Read after the removal, so a note that has just left is not counted. With two or more notes
    // left, the beam is laid out again even if this note stayed, since its length has changed.
    const auto remaining = beam->GetNotes();
    if (remaining.size() > 1) {
        beam->AutoBeam();
        beam->NotifyRefresh();
        return;
    }
    // The last note lets go of the beam first, or it would keep a link to one that is no longer in
    // the song.
    if (remaining.size() == 1) remaining.front()->ClearBeam();
    if (song) song->DetachFromList(beam, ShouldDelete::Yes);
}

std::tuple<NoteType, Dot> Note::GetNoteTypeFromDuration(Tick duration, DoubleDotted doubleDotted) const
{
    const auto song = LockSong();
    // Without a song there is no crotchet length to measure against. This answer lies below a
    // crotchet, so LeaveBeamIfUnbeamable would not take the note off its beam.
    if (!song) return {NoteType::HemiDemiSemiQuaver, Dot::None};
    return NoteLengthTable::TypeOfDuration(duration, song->GetCrotchetDuration(), doubleDotted);
}

// Both halves of a pair are hexadecimal: "78:40" gives tick 120 and pressure 64. A token without a
// colon adds no entry.
std::vector<AfterTouch> Note::ParseAfterTouchList(const std::string& text)
{
    std::vector<AfterTouch> entries;
    for (const auto token : SplitAny(text, kAfterTouchSeparators)) {
        const auto colon = token.find(':');
        if (colon == std::string_view::npos) {
            // Checked all the same, so that a mistyped list is reported.
            (void)StoiChecked(token, nullptr, 16);
            continue;
        }
        const Tick tick = StolChecked(token.substr(0, colon), nullptr, 16);
        // Only the low eight bits of the pressure are kept, so "1FF" becomes 255.
        const int pressure = StoiChecked(token.substr(colon + 1), nullptr, 16) & 0xFF;
        entries.emplace_back(tick, pressure);
    }
    return entries;
}

} // namespace qs
