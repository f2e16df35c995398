// A note's timing clean-up: quantising its start and length, the automatic
// layout's audio and visual quantising, and splitting it at a beat.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notelengthtable.h"
#include "qscore/objects/notetie.h"
#include "qscore/objects/quantisesettings.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/song/isong.h"
#include "qscore/song/shoulddelete.h"

namespace qs {

namespace {

constexpr long long kCrotchetUnits = 64;
// The grid for a note of this length: from `first`, doubled while it is
// shorter than the note, never past half a crotchet. No grid (0) when the
// crotchet is too short to give a first step.
Tick GridForLength(Tick first, long long length, Tick crotchet)
{
    if (first <= 0) return 0;
    Tick grid = first;
    while (grid < length) {
        grid *= 2;
        if (grid >= crotchet / 2) break;
    }
    return grid;
}

Tick AudioStaccato(int index, Tick crotchet) { return index == 2 ? crotchet / 8 : index == 1 ? crotchet / 16 : 0; }

Tick VisualStaccato(int index, Tick crotchet) { return index == 0 ? crotchet / 16 : index == 1 ? crotchet / 8 : 0; }

// The visual quantise's grid for a note written this long.
Tick VisualGrid(const SmartQuantiseProps& props, Tick duration, Tick crotchet)
{
    if (!props.autoResolution) return props.resolution;
    return GridForLength(crotchet / 16,
                         static_cast<long long>(duration) + VisualStaccato(props.staccatoIndex, crotchet), crotchet);
}

// The first length from `longest` down, halving, that fits; the halving stops
// at the first length not above `shortest`, which is taken when none fits.
template <typename Fits>
Tick FirstFitting(Tick longest, Tick shortest, Fits fits)
{
    Tick length = longest;
    for (; length > shortest; length /= 2) {
        if (fits(length)) return length;
    }
    return length;
}

Tick RoundToGrid(long long value, Tick grid) { return static_cast<Tick>(((value + grid / 2) / grid) * grid); }

// Whether `length` is one note's value, plain or dotted, in whole steps of
// `shortest` (1, 2, 3, 4, 6, 8 ... of them): a length no player's hand gives
// but by writing it.
bool IsExactValue(long long length, Tick shortest)
{
    if (length <= 0 || length % shortest != 0) return false;
    long long steps = length / shortest;
    while (steps % 2 == 0) steps /= 2;
    return steps == 1 || steps == 3;
}

// How much of a value a note must sound to be read as that value, by the
// staccato compensation chosen: players let go of plain notes at 70% of
// their value and more, of staccato notes at a quarter.
struct HeldShare {
    long long part;
    long long whole;
    // Without compensation a length that is exactly one value was written
    // so; with it, the player is known to let go early of every note.
    bool exactStands;
};

HeldShare ShareHeld(int staccatoIndex)
{
    if (staccatoIndex == 2) return {1, 4, false};
    if (staccatoIndex == 1) return {1, 2, false};
    // Above two thirds: a crotchet held whole before a quaver's rest is not
    // read as a dotted crotchet let go early.
    return {17, 25, true};
}

// A value, in whole ticks at this crotchet, and whether it is plain.
struct HeldValue {
    Tick ticks;
    bool plain;
};

// The plain and dotted values that are whole ticks at this crotchet, shortest first.
std::vector<HeldValue> ValuesAt(Tick crotchet)
{
    std::vector<HeldValue> values;
    for (const auto& row : NoteLengthTable::Rows(DoubleDotted::No)) {
        const long long scaled = static_cast<long long>(row.units) * crotchet;
        if (scaled % kCrotchetUnits == 0)
            values.push_back({static_cast<Tick>(scaled / kCrotchetUnits), row.dot == Dot::None});
    }
    return values;
}

bool SoundsShare(long long sounded, Tick value, HeldShare share)
{
    return static_cast<long long>(value) * share.part <= sounded * share.whole;
}

// How far past a value a player holds a note that is still that value: a
// tenth of a crotchet, as legato playing does.
Tick Overhang(Tick crotchet) { return crotchet / 10; }

// Whether a note written this long from its start stays within the bar, or
// was heard well past the bar line: no reading carries a note across a bar
// line that it did not sound across by more than a player's overhang.
bool WithinBarOrHeard(Tick length, long long sounded, Tick barRoom, Tick crotchet)
{
    return length <= barRoom || sounded > static_cast<long long>(barRoom) + Overhang(crotchet);
}

// Of two values a note reads as, whether the first is the one meant: one
// that ends within the bar first, since a reading across the bar line is one
// no player gave unless the note sounded across it; then a plain value, the
// commoner, which a dotted one held short and a plain one held over both
// read as; then the longer.
bool ReadsBetter(const HeldValue& value, const HeldValue& other, long long sounded, Tick barRoom, Tick crotchet)
{
    const bool fits = WithinBarOrHeard(value.ticks, sounded, barRoom, crotchet);
    if (fits != WithinBarOrHeard(other.ticks, sounded, barRoom, crotchet)) return fits;
    if (value.plain != other.plain) return value.plain;
    return value.ticks > other.ticks;
}

// How long a note sounded: from where it is written, and as played.
struct Sounded {
    long long fromWritten;
    long long played;
};

// Whether a note that sounded this long reads as this value: within it, or
// held over it by a player's overhang, into the next note, since a legato
// player holds a note on into the note that follows it, never into a rest.
// Where the next note of its stave and track starts after the value's end,
// a note held past it was let go early of a longer value. A note started
// late and held no longer than the value ends past it by its timing only.
bool ReadsAs(Sounded sounded, Tick value, Tick crotchet, std::optional<Tick> roomToNext)
{
    if (sounded.fromWritten > value + Overhang(crotchet)) return false;
    return sounded.fromWritten <= value || sounded.played <= value || !roomToNext || *roomToNext <= value;
}

// The value a note sounding this long from where it is written was meant
// as; 0 when none. With a staccato compensation the player let go early of
// every note, so it is the longest value sounded the share of. Otherwise
// the note reads as each value it sounded the share of and did not sound
// past by more than a player's overhang into the next note, since an
// overhang is no longer note, and the one that reads better is taken.
Tick ValueHeld(Sounded sounded, HeldShare share, Tick crotchet, Tick barRoom, std::optional<Tick> roomToNext)
{
    const auto values = ValuesAt(crotchet);
    Tick longest = 0;
    std::optional<HeldValue> best;
    for (const auto& value : values) {
        if (!SoundsShare(sounded.fromWritten, value.ticks, share)) continue;
        longest = value.ticks;
        const bool reads = ReadsAs(sounded, value.ticks, crotchet, roomToNext);
        if (reads && (!best || ReadsBetter(value, *best, sounded.fromWritten, barRoom, crotchet))) best = value;
    }
    return share.exactStands && best ? best->ticks : longest;
}

// Played this close to a semiquaver step, a start was meant on it: the
// spread of a player's timing, ten ticks at 480 to the crotchet.
Tick StartTolerance(Tick crotchet) { return crotchet / 48; }

// Where the automatic grid writes a note: on the semiquaver step it was
// played at, give or take a player's spread; exactly where it was played
// when it lies on a finer step and lasts exactly one value there, as only
// written music does; anywhere else by the grid its length gives. Taking any
// played start that lay on a finer step by chance cut notes into slivers.
Tick StartOnSteps(long long start, long long played, Tick lengthGrid, Tick crotchet, bool amongPlayed)
{
    const Tick semiquaver = crotchet / 4;
    if (semiquaver > 0) {
        const Tick step = RoundToGrid(start, semiquaver);
        if (std::llabs(step - start) <= StartTolerance(crotchet)) return step;
    }
    const Tick shortest = crotchet / 16;
    if (!amongPlayed && start % shortest == 0 && IsExactValue(played, shortest)) return static_cast<Tick>(start);
    return RoundToGrid(start, lengthGrid);
}

// What the automatic grid writes of a note's length. A length that is
// exactly one value is written as it stands, unless a staccato compensation
// is chosen. Any other is the value the note was meant as, judged by how
// long it sounded from where it is written (a swung note played late still
// ends where its value ends), never shorter than the grid its length gives
// up to a semiquaver, so that a hi-hat stroke is no sliver.
//
// A played note that sounded the share of the time up to the next note of
// its stave and track, when that time is one value within the bar, reaches
// that note: a dotted note let go early before the short note that follows
// it, or the first of a swung pair. The note then ends where the next note
// is written, when it reaches past it: held over it by a little, as legato
// playing does, it would make a chord nobody played. A note still sounding
// well past that start (half the time before it, and a demisemiquaver) is
// held under the next note, as the player held it, and keeps its length.
struct NoteTiming {
    long long start;
    long long played;
    Tick written;
    // Among played notes a length that is exactly one value is chance: a
    // crotchet let go at 75% is exactly a dotted quaver.
    bool amongPlayed;
    // What is left of the bar from where the note is written.
    Tick barRoom;
};

Tick LengthOnSteps(const NoteTiming& note, Tick lengthGrid, Tick fallback, HeldShare share, Tick crotchet,
                   std::optional<Tick> nextStart)
{
    const Tick shortest = crotchet / 16;
    const long long sounded = std::max(note.played, note.start + note.played - note.written);
    const bool exact = share.exactStands && !note.amongPlayed && IsExactValue(note.played, shortest);
    const bool followed = nextStart && *nextStart > note.written;
    const std::optional<Tick> roomToNext =
        followed ? std::optional<Tick>(*nextStart - note.written) : std::optional<Tick>();
    Tick length = fallback;
    if (exact) {
        length = static_cast<Tick>(note.played);
    } else if (const Tick value = ValueHeld({sounded, note.played}, share, crotchet, note.barRoom, roomToNext);
               value > 0) {
        length = std::max(value, std::min(lengthGrid, crotchet / 4));
    }
    if (!followed) return length;
    const Tick room = *roomToNext;
    if (!exact && length < room && WithinBarOrHeard(room, sounded, note.barRoom, crotchet) &&
        IsExactValue(room, shortest) && SoundsShare(sounded, room, share)) {
        return room;
    }
    const long long heldPast = note.start + note.played - *nextStart;
    if (length <= room || heldPast >= std::max<Tick>(room / 2, crotchet / 8)) return length;
    return room;
}

// Where a piece of a note stands in its bar.
struct BarRoom {
    Tick offset;
    Tick room;
};

} // namespace

void Note::QuantiseStart(const QuantiseSettings& settings, DoubleDotted doubleDotted)
{
    const Tick grid = settings.resolution;
    const auto song = SongLink().lock();
    const Tick crotchet = settings.crotchet > 0 ? settings.crotchet : song ? song->GetCrotchetDuration() : 0;
    const bool rounds = settings.lengthMode == NoteLengthMode::RoundToNearestNote && crotchet > 0;
    if ((!rounds && grid <= 0) || IsTrackLocked()) return;
    BuildUndoObject();
    if (grid > 0 && settings.adjustPosition) SetBeatAndFixTiesAndBeams(RoundToGrid(GetTick(), grid));
    if (rounds) {
        const auto units = static_cast<int>(m_duration * kCrotchetUnits / crotchet);
        const auto& nearest = NoteLengthTable::NearestNoteLength(units, DoubleDotted::Yes);
        SetDuration(static_cast<Tick>(nearest.units * static_cast<long long>(crotchet) / kCrotchetUnits), doubleDotted);
    } else if (settings.lengthMode == NoteLengthMode::UseQuantiseValue && grid > 0) {
        // A note never vanishes: it keeps at least one grid step.
        const Tick length = RoundToGrid(m_duration, grid);
        SetDuration(length > 0 ? length : grid, doubleDotted);
    }
}

void Note::AudioQuantise(const SmartQuantiseProps* props, Tick crotchet)
{
    if (!props) return;
    const Tick staccato = AudioStaccato(props->staccatoIndex, crotchet);
    const Tick grid = props->autoResolution
                          ? GridForLength(crotchet / 8, static_cast<long long>(m_duration) + staccato, crotchet)
                          : props->resolution;
    QuantiseStart(QuantiseSettings{grid, true, NoteLengthMode::UseQuantiseValue}, DoubleDotted::No);
}

std::shared_ptr<Note> Note::MakePiece(Tick tick, Tick duration, int playTickOffset, int playDurationTickOffset) const
{
    const Appearance appearance{m_orientation, false, m_headType, m_accent, m_showAccidental};
    return std::make_shared<Note>(Services(), m_track, m_stave, tick, GetPitch(), duration, m_velocity, m_patch,
                                  m_channel, Connectors{}, GetTripletFlag(), nullptr, appearance,
                                  std::vector<AfterTouch>{}, MusicObjectImpl::GetGraceType(), playTickOffset,
                                  playDurationTickOffset, 0, GetAccidentalOffset(), false, m_accidental,
                                  MusicObjectFlags{m_isVisible, m_isPrintable, m_isEditable});
}

void Note::VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds)
{
    VisualQuantise(props, crotchet, newIds, {std::nullopt, !IsPlayedExactly(crotchet)});
}

void Note::HandConnectorsTo(const std::shared_ptr<Note>& first, const std::shared_ptr<Note>& last)
{
    using Get = std::shared_ptr<ITieable> (ITieable::*)() const;
    using Set = void (ITieable::*)(const std::shared_ptr<ITieable>&);
    const auto handOver = [this](Get get, Set set, const std::shared_ptr<Note>& piece, bool endsHere) {
        const auto connector = (this->*get)();
        if (!connector) return;
        // Let go here first, so that the note's leaving does not take it along.
        (this->*set)({});
        ((*piece).*set)(connector);
        if (auto* curve = dynamic_cast<TieImpl*>(connector.get())) {
            if (endsHere)
                curve->SetTieTo(piece);
            else
                curve->SetTieFrom(piece);
        }
    };
    handOver(&ITieable::GetTieLeft, &ITieable::SetTieLeft, first, true);
    handOver(&ITieable::GetTieRight, &ITieable::SetTieRight, last, false);
    handOver(&ITieable::GetSlurLeft, &ITieable::SetSlurLeft, last, true);
    handOver(&ITieable::GetSlurRight, &ITieable::SetSlurRight, first, false);
    handOver(&ITieable::GetTripletLeft, &ITieable::SetTripletLeft, last, true);
    handOver(&ITieable::GetTripletRight, &ITieable::SetTripletRight, first, false);
}

// Whether the visual quantise writes the note again. A note in tuplet time
// already stands on its tuplet's grid, which no grid of plain values
// matches: pulled onto one, its notes became chords under the bracket and
// sounded for nothing.
bool Note::IsVisuallyQuantised(const SmartQuantiseProps& props, Tick crotchet) const
{
    return crotchet / 16 > 0 && VisualGrid(props, m_duration, crotchet) > 0 && GetTripletFlag() == 0 &&
           !IsTrackLocked();
}

bool Note::IsPlayedExactly(Tick crotchet) const
{
    const Tick shortest = crotchet / 16;
    return shortest > 0 && (static_cast<long long>(GetTick()) + GetPlayTickOffset()) % shortest == 0 &&
           IsExactValue(GetPlayDuration(), shortest);
}

Tick Note::WrittenStart(const SmartQuantiseProps& props, Tick crotchet, bool amongPlayed) const
{
    if (!IsVisuallyQuantised(props, crotchet)) return GetTick();
    const long long start = static_cast<long long>(GetTick()) + GetPlayTickOffset();
    const Tick grid = VisualGrid(props, m_duration, crotchet);
    return props.autoResolution ? StartOnSteps(start, GetPlayDuration(), grid, crotchet, amongPlayed)
                                : RoundToGrid(start, grid);
}

// The note is written again as tied pieces that start on the grid and respect
// bar lines; the play offsets keep it sounding where it did.
void Note::VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds,
                          const QuantiseNeighbours& neighbours, std::vector<std::shared_ptr<MusicObjectImpl>>* made)
{
    const auto song = LockSong();
    if (!song) return;
    const Tick shortest = crotchet / 16;
    const Tick played = GetPlayDuration();
    const long long start = static_cast<long long>(GetTick()) + GetPlayTickOffset();
    const Tick longest = 8 * song->GetCrotchetDuration();
    if (longest <= 0 || !IsVisuallyQuantised(props, crotchet)) return;
    const Tick grid = VisualGrid(props, m_duration, crotchet);
    const Tick written = WrittenStart(props, crotchet, neighbours.amongPlayed);
    const auto flags = ControlFlagsOf(Services());
    const int numerator = flags ? flags->defaultNumerator : 4;
    const int denominator = flags ? flags->defaultDenominator : 4;
    const auto& globals = song->GetGlobalList();
    auto roomAt = [&](Tick pos) {
        const Bar bar = TickToBar(globals, pos, crotchet, numerator, denominator);
        const Tick offset = pos - BarToTick(globals, bar, crotchet, numerator, denominator);
        return BarRoom{offset, TicksPerBarAt(globals, pos, crotchet, numerator, denominator) - offset};
    };

    const Tick staccato = VisualStaccato(props.staccatoIndex, crotchet);
    const Tick rounded = std::max<Tick>(grid, RoundToGrid(static_cast<long long>(played) + staccato, grid));
    const Tick length =
        props.autoResolution
            ? LengthOnSteps({start, played, written, neighbours.amongPlayed, roomAt(written).room}, grid, rounded,
                            ShareHeld(props.staccatoIndex), crotchet, neighbours.nextStart)
            : rounded;
    // The note leaves the song for its pieces, which carry these offsets; the
    // note itself keeps its own, so it needs no undo copy before it goes.
    const int startOffset = static_cast<int>(start - written);
    const int lengthOffset = played - length;

    // The pieces are made and tied before any is filed, so that none keeps an
    // undo copy of itself; they are filed in the order they are numbered in:
    // each piece, then the tie that ends at it.
    std::vector<std::shared_ptr<Note>> pieces;
    std::vector<std::shared_ptr<MusicObjectImpl>> ties;
    Tick pos = written;
    Tick remaining = length;
    while (remaining > 0) {
        const auto [offset, room] = roomAt(pos);
        const Tick plain =
            FirstFitting(longest, shortest, [&](Tick d) { return offset % d == 0 && d <= room && d <= remaining; });
        const Tick dotted = FirstFitting(
            longest, shortest, [&](Tick g) { return offset % g == 0 && 3 * g / 2 <= room && 3 * g / 2 <= remaining; });
        // A dotted value only ever finishes the note.
        const bool useDotted =
            props.dotsOrTiesIndex == 0 && dotted >= plain && 3 * dotted / 2 == remaining && 3 * dotted / 2 <= room;
        const Tick pieceLength = useDotted ? 3 * dotted / 2 : plain;
        const bool first = pieces.empty();
        const bool last = pieceLength >= remaining;
        const int pieceStartOffset = first ? startOffset : 0;
        // The pieces play on from one another, as one note: the last ends
        // where the note was let go, also when its start was moved.
        const int pieceLengthOffset = last ? lengthOffset + (first ? 0 : startOffset) : first ? -startOffset : 0;
        auto piece = MakePiece(pos, pieceLength, pieceStartOffset, pieceLengthOffset);
        if (!first) ties.push_back(LinkNotePieces(*pieces.back(), *piece));
        pieces.push_back(std::move(piece));
        pos += pieceLength;
        remaining -= pieceLength;
    }
    // What the user joined to the note stays joined to what is written in its place.
    HandConnectorsTo(pieces.front(), pieces.back());
    const auto file = [&](const std::shared_ptr<MusicObjectImpl>& object) {
        song->AddToList(object);
        newIds.push_back(static_cast<unsigned>(object->GetId()));
        if (made != nullptr) made->push_back(object);
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        file(pieces[i]);
        if (i > 0 && ties[i - 1]) file(ties[i - 1]);
    }
    song->DetachFromList(SharedPersistable(), ShouldDelete::Yes);
}

std::shared_ptr<Note> Note::SplitAtBeat(Tick at, DoubleDotted doubleDotted, std::vector<unsigned>& newIds,
                                        std::vector<std::shared_ptr<MusicObjectImpl>>* made)
{
    const Tick tick = GetTick();
    if (!(tick < at && at < tick + m_duration)) return nullptr;
    const auto song = LockSong();
    if (!song) return nullptr;
    if (IsTrackLocked()) return nullptr;
    const Tick second = tick + m_duration - at;
    const int startOffset = GetPlayTickOffset();
    const int lengthOffset = GetPlayDurationTickOffset();
    SetDuration(at - tick, doubleDotted);
    SetPlayDurationTickOffset(-startOffset);
    auto secondHalf = MakePiece(at, second, 0, startOffset + lengthOffset);
    song->AddToList(secondHalf);
    if (const auto onward = GetLinks().tieRight) {
        secondHalf->SetTieRight(onward);
        if (auto* curve = dynamic_cast<TieImpl*>(onward.get())) curve->SetTieFrom(secondHalf);
        SetTieRight({});
    }
    newIds.push_back(static_cast<unsigned>(secondHalf->GetId()));
    if (made != nullptr) made->push_back(secondHalf);
    if (const auto tie = TieNotePieces(*song, *this, *secondHalf)) {
        newIds.push_back(static_cast<unsigned>(tie->GetId()));
        if (made != nullptr) made->push_back(tie);
    }
    return secondHalf;
}

} // namespace qs
