// Joining score objects with ties, slurs, tuplets and beams, and whether a
// connected group is wholly selected.
#include <memory>

#include "common/logger.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/scoreobjectowners.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// Shape values of new connectors, in tenths of a line gap.
constexpr int kTieGap = 2;
constexpr int kTieMidOffset = 4;
// Slurs and tuplets share these two: 15 is one and a half line gaps, against a fifth of one for a
// tie.
constexpr int kCurveGap = 15;
constexpr int kCurveMidOffset = 20;
constexpr int kDefaultTupletNumber = 3;
// New beams start this far from their notes until they are placed properly.
constexpr int kNewBeamLift = 8;

// The callback's answer is dropped: a refusal is told but cannot be overruled, unlike the
// questions AddTie puts to the callback directly. The callback must not be empty, since calling an
// empty std::function throws.
bool Refuse(const std::function<bool(TieWarning)>& onWarning, TieWarning code)
{
    onWarning(code);
    return false;
}

bool Refuse(const std::function<bool(BeamWarning)>& onWarning, BeamWarning code)
{
    onWarning(code);
    return false;
}

// Both sides are compared as ITieable parts, so a call with *this converts it first and the
// addresses can be compared.
bool IsItself(const ITieable& a, const ITieable& b) { return &a == &b; }

const MusicObjectImpl* AsScoreObject(const ITieable& object) { return dynamic_cast<const MusicObjectImpl*>(&object); }

} // namespace

// The result shares ownership with the object's existing owners but points at its ITieable part.
// It is empty while no shared pointer owns the object, as during its construction.
std::shared_ptr<ITieable> MusicObjectImpl::SharedTieable() const
{
    const auto owner = std::const_pointer_cast<MusicObjectImpl>(weak_from_this().lock());
    if (!owner) return {};
    return std::shared_ptr<ITieable>(owner, static_cast<ITieable*>(owner.get()));
}

// This object is the left end of the new connector and the other the right end, so the right link
// here and the left link there must be free. The two member pointers choose the kind of link,
// which lets ties, slurs and tuplets share the rules. The first rule that fails is the one
// reported: an object joined to itself gets SameNote only when both of its links are free.
bool MusicObjectImpl::CheckConnectable(const ITieable& other, std::shared_ptr<ITieable> (ITieable::*leftLink)() const,
                                       std::shared_ptr<ITieable> (ITieable::*rightLink)() const,
                                       const std::function<bool(TieWarning)>& onWarning) const
{
    // Refused without a warning, so a caller sees false and no callback.
    if (IsPlayerPlaying()) return false;
    if ((other.*leftLink)()) return Refuse(onWarning, TieWarning::LeftNoteAlreadyTied);
    if ((this->*rightLink)()) return Refuse(onWarning, TieWarning::RightNoteAlreadyTied);
    if (GetTrack() != other.GetTrack()) return Refuse(onWarning, TieWarning::DifferentTracks);
    if (GetStave() != other.GetStave()) return Refuse(onWarning, TieWarning::DifferentStaves);
    if (IsItself(*this, other)) return Refuse(onWarning, TieWarning::SameNote);
    return true;
}

// A locked track refuses the links at its end: a connector made anyway would
// be filed with that end never pointing at it.
std::shared_ptr<ISong> MusicObjectImpl::SongForConnecting(const ITieable& other) const
{
    // Both ends are asked, since LinkConnector writes a link into each of them.
    if (IsTrackLocked() || ScoreObjectOwners::IsLocked(other.GetTrack())) {
        QS_LOG(debug) << "a connector end's track does not accept changes";
        return {};
    }
    // Empty for a locked track and for a song that has gone alike; the callers then give up
    // without a warning. The shared pointer keeps the song alive until the join is done.
    return LockSong();
}

void MusicObjectImpl::LinkConnector(ISong& song, const std::shared_ptr<MusicObjectImpl>& connector, ITieable& other,
                                    void (ITieable::*setRight)(const std::shared_ptr<ITieable>&),
                                    void (ITieable::*setLeft)(const std::shared_ptr<ITieable>&))
{
    // Converted once to the type the setters take; both ends then share the one connector.
    const std::shared_ptr<ITieable> link = connector;
    (this->*setRight)(link);
    (other.*setLeft)(link);
    // Every connector files under one key: only the very object counts as filed.
    const auto& extras = song.GetExtrasList();
    // For notes A, B and C under one tuplet, joining A to B files it, and joining B to C finds it
    // in the list and only sets the links.
    if (extras.FindObject(connector.get()) == extras.end()) song.AddToList(connector);
}

bool MusicObjectImpl::AddTie(const std::shared_ptr<ITieable>& other, const std::function<bool(TieWarning)>& onWarning)
{
    if (!other || !CheckConnectable(*other, &ITieable::GetTieLeft, &ITieable::GetTieRight, onWarning)) return false;
    // The accidentals are compared only when the pitches agree, so a pair raises at most one of
    // these two questions. A true answer from the callback lets the tie go on.
    if (GetPitch() != other->GetPitch()) {
        if (!onWarning(TieWarning::DifferentPitches)) return false;
    } else if (const auto* score = AsScoreObject(*other); score && score->GetAccidental() != m_accidental) {
        if (!onWarning(TieWarning::DifferentAccidentals)) return false;
    }
    // The right note should start where the left one stops sounding: from tick 960 with a play
    // duration of 480 that is 1440, and a note at 1450 asks the question. The callback is not
    // called when the ticks match.
    if (other->GetTick() != GetTick() + GetPlayDuration() && !onWarning(TieWarning::NotConsecutive)) return false;
    // Comes after the questions, so a locked track can still end in false when the callback has
    // agreed.
    const auto song = SongForConnecting(*other);
    if (!song) return false;
    // The curve goes to the side away from the stem.
    const int orientation = GetOrientation() != 1 ? 1 : 0;
    const auto tie = std::make_shared<Tie>(Services(), m_track, m_stave, SharedTieable(), other, orientation, kTieGap,
                                           kTieGap, kTieMidOffset);
    LinkConnector(*song, tie, *other, &ITieable::SetTieRight, &ITieable::SetTieLeft);
    return true;
}

// Unlike AddTie it asks nothing about pitch, accidental or distance, so a slur may span different
// pitches and a gap in time. The callback hears only the refusals of CheckConnectable.
bool MusicObjectImpl::AddSlur(const std::shared_ptr<ITieable>& other, const std::function<bool(TieWarning)>& onWarning)
{
    if (!other || !CheckConnectable(*other, &ITieable::GetSlurLeft, &ITieable::GetSlurRight, onWarning)) return false;
    const auto song = SongForConnecting(*other);
    if (!song) return false;
    const int orientation = GetOrientation() != 1 ? 1 : 0;
    const auto slur = std::make_shared<Slur>(Services(), m_track, m_stave, SharedTieable(), other, orientation,
                                             kCurveGap, kCurveGap, kCurveMidOffset);
    LinkConnector(*song, slur, *other, &ITieable::SetSlurRight, &ITieable::SetSlurLeft);
    return true;
}

// A tuplet already made links one more pair of neighbours; it is filed once.
bool MusicObjectImpl::AddTuplet(const std::shared_ptr<ITieable>& last, const std::shared_ptr<Triplet>& tuplet,
                                const std::function<bool(TieWarning)>& onWarning)
{
    if (!last || !tuplet) return false;
    if (!CheckConnectable(*last, &ITieable::GetTripletLeft, &ITieable::GetTripletRight, onWarning)) return false;
    const auto song = SongForConnecting(*last);
    if (!song) return false;
    LinkConnector(*song, tuplet, *last, &ITieable::SetTripletRight, &ITieable::SetTripletLeft);
    return true;
}

// Makes the tuplet and links its first pair; further neighbours are joined through the overload
// that takes a tuplet.
bool MusicObjectImpl::AddTuplet(const std::shared_ptr<ITieable>& last, short numberToShow, bool isVisible,
                                const std::function<bool(TieWarning)>& onWarning)
{
    if (!last) return false;
    if (!CheckConnectable(*last, &ITieable::GetTripletLeft, &ITieable::GetTripletRight, onWarning)) return false;
    const auto song = SongForConnecting(*last);
    if (!song) return false;
    // The tuplet takes the object's own orientation, where ties and slurs take the opposite one.
    // The default number only fills the constructor's argument and is replaced below, before the
    // tuplet is filed.
    const auto tuplet = std::make_shared<Triplet>(
        Services(), m_track, m_stave, SharedTieable(), last, SharpOrFlat::None, MusicObjectFlags{isVisible, true, true},
        GetOrientation(), kCurveGap, kCurveGap, kCurveMidOffset, kDefaultTupletNumber);
    tuplet->SetNumberToShow(numberToShow);
    LinkConnector(*song, tuplet, *last, &ITieable::SetTripletRight, &ITieable::SetTripletLeft);
    return true;
}

// A crotchet or longer has no tail: it joins a beam only as part of a chord
// with what the beam starts with.
bool MusicObjectImpl::CanShareBeam(const ISong& song, const ITieable& other, const std::shared_ptr<Beam>& ownBeam) const
{
    const Tick crotchet = song.GetCrotchetDuration();
    // With two lengths below a crotchet only the grace type decides: grace notes beam with grace
    // notes and ordinary ones with ordinary ones.
    if (crotchet > GetDuration() && crotchet > other.GetDuration()) return GetGraceType() == other.GetGraceType();
    // Also the case when only the other object has a beam. With a crotchet of 480, two minims of
    // 960 at one tick pass, while two semibreves of 1920 fail the limit of four crotchets.
    if (!ownBeam) {
        return GetTick() == other.GetTick() && GetDuration() == other.GetDuration() &&
               other.GetDuration() < 4 * crotchet;
    }
    // The other must match the beam's first entry in tick and length, not this object; a beam with
    // nothing attached refuses.
    const auto first = ownBeam->GetFirstAttached();
    return first && first->GetTick() == other.GetTick() && first->GetDuration() == other.GetDuration();
}

// The questions AddBeam asks before any join, each refusal told to the
// callback as AddBeam tells it.
std::shared_ptr<ISong> MusicObjectImpl::AcceptBeamPartner(const std::shared_ptr<ITieable>& other,
                                                          const std::shared_ptr<Beam>& ownBeam,
                                                          const std::shared_ptr<Beam>& otherBeam,
                                                          const std::function<bool(BeamWarning)>& onWarning) const
{
    auto song = LockSong();
    if (!song) return {};
    // These cases, like a missing song, give an empty result with no warning, as none of them is a
    // rule about the pair.
    if (IsPlayerPlaying() || !other) return {};
    const auto refuse = [&onWarning](BeamWarning code) {
        Refuse(onWarning, code);
        return std::shared_ptr<ISong>{};
    };
    // The first test is needed because two objects without beams hold equal null pointers, which
    // would otherwise count as already beamed together.
    if (ownBeam && ownBeam == otherBeam) return refuse(BeamWarning::AlreadyBeamed);
    if (GetTrack() != other->GetTrack()) return refuse(BeamWarning::DifferentTracks);
    if (GetStave() != other->GetStave()) return refuse(BeamWarning::DifferentStaves);
    if (IsItself(*this, *other)) return refuse(BeamWarning::SameNote);
    if (!CanShareBeam(*song, *other, ownBeam)) {
        const Tick crotchet = song->GetCrotchetDuration();
        // Tells why CanShareBeam said no. With a crotchet of 480, lengths of 240 and 480 give
        // NoTails; with 240 and 120 only differing grace types can have failed, which gives
        // GraceWithOrdinary.
        const bool tailless = crotchet <= GetDuration() || crotchet <= other->GetDuration();
        return refuse(tailless ? BeamWarning::NoTails : BeamWarning::GraceWithOrdinary);
    }
    // Used only for its lock test, as the song is already held; its refusal does not reach the
    // callback.
    if (!SongForConnecting(*other)) return {};
    return song;
}

bool MusicObjectImpl::AddBeam(const std::shared_ptr<ITieable>& other, bool refresh,
                              const std::function<bool(BeamWarning)>& onWarning)
{
    const auto ownBeam = std::dynamic_pointer_cast<Beam>(GetLinks().beam);
    // The null test is needed here because AcceptBeamPartner refuses a null partner only after
    // this line.
    const auto otherBeam = std::dynamic_pointer_cast<Beam>(other ? other->GetBeam() : nullptr);
    const auto song = AcceptBeamPartner(other, ownBeam, otherBeam, onWarning);
    if (!song) return false;

    if (ownBeam && otherBeam) {
        // This object's beam survives and the other's is dissolved. The refresh flag plays no part
        // here: JoinBeams places the beam and sends the notices in either case.
        JoinBeams(*song, ownBeam, otherBeam, *other);
    } else if (!ownBeam && !otherBeam) {
        StartBeam(*song, other, refresh);
    } else {
        // The one without a beam joins the other's.
        const auto beam = ownBeam ? ownBeam : otherBeam;
        const auto joining = ownBeam ? other : SharedTieable();
        // The link is kept on both sides: the object points to its beam and the beam lists the
        // object.
        joining->SetBeam(beam);
        beam->AddNote(joining);
        // With refresh false the beam is neither placed nor announced here, which leaves both to
        // the caller.
        if (refresh) {
            beam->AutoBeam();
            beam->NotifyRefresh();
            joining->NotifyRefresh();
        }
    }
    return true;
}

// AddBeam's join of a note without a beam to the other's beam, the beam's
// undo copy taken at the same moment; only the filing in the beam's sorted
// notes is left to the caller.
bool MusicObjectImpl::JoinBeamUnfiled(const std::shared_ptr<ITieable>& other,
                                      const std::function<bool(BeamWarning)>& onWarning)
{
    const auto beam = std::dynamic_pointer_cast<Beam>(other ? other->GetBeam() : nullptr);
    // This object must still be without a beam, which is why null can be passed as its own. The
    // questions come before any change, so a refusal leaves both objects as they were.
    if (!beam || GetLinks().beam || !AcceptBeamPartner(other, nullptr, beam, onWarning)) return false;
    SetBeam(beam);
    // The copy must be taken before the caller files the note in the beam, or undoing would bring
    // back a beam that already lists it.
    beam->BuildUndoObject();
    return true;
}

void MusicObjectImpl::JoinBeams(ISong& song, const std::shared_ptr<Beam>& kept, const std::shared_ptr<Beam>& merged,
                                ITieable& other)
{
    // Announced first, while the beam still has its notes and its place in the song.
    merged->NotifyRemoved();
    merged->MoveNotesTo(kept);
    // Taken out of the selection before it leaves the song, so the selection does not go on naming
    // a beam the song no longer holds.
    song.GetSelectList().RemoveObject(static_cast<const ISelectable*>(merged.get()));
    song.DetachFromList(merged, ShouldDelete::Yes);
    // Placed only now, when the moved notes are part of the beam.
    kept->AutoBeam();
    kept->NotifyRefresh();
    NotifyRefresh();
    other.NotifyRefresh();
}

void MusicObjectImpl::StartBeam(ISong& song, const std::shared_ptr<ITieable>& other, bool refresh)
{
    // Provisional ends, each lifted from its own note: pitches 20 and 24 start the beam at 28 and
    // 32. Without refresh they stay so until something places the beam.
    const auto beam = std::make_shared<Beam>(Services(), m_track, m_stave, GetPitch() + kNewBeamLift,
                                             other->GetPitch() + kNewBeamLift, GetOrientation());
    song.AddToList(beam);
    // Dereferenced without a test, so the object must be owned by a shared pointer when it starts
    // a beam.
    const auto self = SharedTieable();
    self->SetBeam(beam);
    other->SetBeam(beam);
    beam->AddNote(self);
    beam->AddNote(other);
    // Needs both notes in the beam, and comes before the notices so that a redraw finds the beam
    // placed.
    if (refresh) beam->AutoBeam();
    song.GetSelectList().RemoveObject(static_cast<const ISelectable*>(beam.get()));
    if (refresh) {
        beam->NotifyRefresh();
        NotifyRefresh();
        other->NotifyRefresh();
    }
}

// Asks none of AddBeam's questions about track, stave, length or playing, so the caller must have
// settled them. Attaching to the beam it already has does nothing, which keeps the note from being
// listed twice.
void MusicObjectImpl::AttachToBeam(const std::shared_ptr<Beam>& beam)
{
    if (!beam || GetLinks().beam == beam) return;
    SetBeam(beam);
    beam->AddNote(SharedTieable());
    NotifyRefresh();
}

// The group is walked from the start of its chain of ties (a beamed note
// without ties stands for the first tied note of its beam), over the slurs
// and tuplets it starts, and right along the ties with their beams.
bool MusicObjectImpl::CheckIfAllNotesSelected(bool checkConnectors) const
{
    const auto song = LockSong();
    if (!song) return false;
    const ISelectList& selection = song->GetSelectList();
    const auto isSelected = [&selection](const std::shared_ptr<ITieable>& object) {
        const auto* selectable = dynamic_cast<const ISelectable*>(object.get());
        // A missing object, or one that is not selectable, counts as not selected.
        return selectable && selection.IsSelected(selectable);
    };
    const auto startOf = [](const std::shared_ptr<ITieable>& connector) {
        const auto* curve = dynamic_cast<const TieImpl*>(connector.get());
        // Anything but a TieImpl, a null connector included, has no start; that is what ends the
        // walk to the left.
        return curve ? curve->GetTieFrom() : std::shared_ptr<ITieable>{};
    };
    const auto endOf = [](const std::shared_ptr<ITieable>& connector) {
        const auto* curve = dynamic_cast<const TieImpl*>(connector.get());
        return curve ? curve->GetTieTo() : std::shared_ptr<ITieable>{};
    };

    std::shared_ptr<ITieable> current = SharedTieable();
    if (!current) return false;
    // An object with a tie of its own on either side starts from itself even when it is beamed.
    if (const auto* beam = dynamic_cast<const Beam*>(GetLinks().beam.get()); beam && !GetTieLeft() && !GetTieRight()) {
        if (auto tied = beam->GetFirstTiedNote()) current = std::move(tied);
    }
    bool ok = true;
    // Walks left along one kind of connector, then asks for the object and the connector it starts.
    const auto walkLeft = [&](std::shared_ptr<ITieable> (ITieable::*left)() const,
                              std::shared_ptr<ITieable> (ITieable::*right)() const) {
        while (const auto start = startOf(((*current).*left)())) current = start;
        // Only the object where the walk stops is asked; those passed on the way left are not
        // asked here. Once ok is false it stays false and the selection is not asked again.
        ok = ok && isSelected(current);
        // An object that starts no connector of this kind passes: a missing connector is not a
        // failure.
        if (checkConnectors && ok && ((*current).*right)()) ok = isSelected(((*current).*right)());
    };
    const auto checkBeam = [&] {
        const auto beam = current->GetBeam();
        if (!ok || !beam) return;
        if (checkConnectors) ok = isSelected(beam);
        const auto* beamObject = dynamic_cast<const MusicObjectImpl*>(beam.get());
        // The beam gives the verdict on its own group; a beam that is not a MusicObjectImpl fails
        // the check.
        ok = ok && beamObject && beamObject->CheckIfAllNotesSelected(false);
    };
    // The walks share one current object, so each begins where the last one ended. Called on the
    // second of two tied notes whose first ends a slur, the tie walk reaches the first note and
    // the slur walk then reaches the slur's start.
    walkLeft(&ITieable::GetTieLeft, &ITieable::GetTieRight);
    walkLeft(&ITieable::GetSlurLeft, &ITieable::GetSlurRight);
    walkLeft(&ITieable::GetTripletLeft, &ITieable::GetTripletRight);
    // The beam of the starting object is checked here because the loop below checks beams only for
    // the objects it steps to.
    checkBeam();
    // Goes one tie to the right at a time and stops at the first object, tie or beam that fails,
    // or where no tie leads on.
    while (ok) {
        const auto next = endOf(current->GetTieRight());
        if (!next) break;
        current = next;
        ok = isSelected(current);
        // The tie that led here was already asked for at its left end, so only the next one is
        // left to ask.
        if (checkConnectors && ok && current->GetTieRight()) ok = isSelected(current->GetTieRight());
        checkBeam();
    }
    return ok;
}

} // namespace qs
