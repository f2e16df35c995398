// A note's timing clean-up: quantising its start and length, the automatic
// layout's audio and visual quantising, and splitting it at a beat.
#include <algorithm>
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
#include "qscore/objects/quantisereading.h"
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

// The visual quantise's grid for a note sounding this long. Taken from the
// sound rather than the written length, which a run before made a value, so
// that running again reads the note as the first run did.
Tick VisualGrid(const SmartQuantiseProps& props, Tick duration, Tick crotchet)
{
    if (!props.autoResolution) return props.resolution;
    return GridForLength(FinestWrittenStep(crotchet),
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

std::shared_ptr<Note> Note::MakePiece(Tick tick, Tick duration, int playTickOffset, int playDurationTickOffset,
                                      const std::vector<AfterTouch>& afterTouch) const
{
    const Appearance appearance{m_orientation, false, m_headType, m_accent, m_showAccidental};
    return std::make_shared<Note>(Services(), m_track, m_stave, tick, GetPitch(), duration, m_velocity, m_patch,
                                  m_channel, Connectors{}, GetTripletFlag(), nullptr, appearance, afterTouch,
                                  MusicObjectImpl::GetGraceType(), playTickOffset, playDurationTickOffset, 0,
                                  GetAccidentalOffset(), false, m_accidental,
                                  MusicObjectFlags{m_isVisible, m_isPrintable, m_isEditable});
}

void Note::VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds)
{
    if (const auto reading = GridReading(props, crotchet)) VisualQuantise(props, crotchet, newIds, *reading);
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
// A tied note whose pieces are written again one by one is heard as one
// only while every piece starts sounding where the one before it stops, in
// the order they are written. A piece that sounds for no time of its own
// (the first half of a note cut before it started sounding, as the split of
// overlaps cuts a note written before it is played) starts sounding after
// the next one, and written again alone it went after it: the next piece was
// struck on its own and the note was struck twice. Such a piece and the
// pieces tied to it stay as they are written; Concatenate reads the tied
// note whole.
bool Note::IsVisuallyQuantised(const SmartQuantiseProps& props, Tick crotchet) const
{
    return crotchet / 16 > 0 && VisualGrid(props, GetPlayDuration(), crotchet) > 0 && GetTripletFlag() == 0 &&
           !IsTrackLocked() && !TiedToASilentPiece();
}

// Only the first piece of a tied note can be silent so: the cut hands the
// second half the rest of the note from where it is written. Its neighbours
// are all a note looks at, so the run stays linear however long the tie.
bool Note::TiedToASilentPiece() const
{
    const auto silent = [](const std::shared_ptr<ITieable>& link, bool onward) {
        const auto* tie = dynamic_cast<const TieImpl*>(link.get());
        const auto* note =
            tie != nullptr ? dynamic_cast<const Note*>((onward ? tie->GetTieTo() : tie->GetTieFrom()).get()) : nullptr;
        return note != nullptr && note->GetPlayDuration() <= 0;
    };
    return GetPlayDuration() <= 0 || silent(GetTieLeft(), false) || silent(GetTieRight(), true);
}

std::optional<QuantiseReading> Note::GridReading(const SmartQuantiseProps& props, Tick crotchet) const
{
    if (!IsVisuallyQuantised(props, crotchet)) return std::nullopt;
    const Tick played = GetPlayDuration();
    const Tick grid = VisualGrid(props, played, crotchet);
    const long long start = static_cast<long long>(GetTick()) + GetPlayTickOffset();
    const Tick staccato = VisualStaccato(props.staccatoIndex, crotchet);
    return QuantiseReading{RoundToGrid(start, grid),
                           std::max<Tick>(grid, RoundToGrid(static_cast<long long>(played) + staccato, grid)), grid};
}

// The note is written again as tied pieces that start on the grid and respect
// bar lines; the play offsets keep it sounding where it did.
void Note::VisualQuantise(const SmartQuantiseProps& props, Tick crotchet, std::vector<unsigned>& newIds,
                          const QuantiseReading& reading, std::vector<std::shared_ptr<MusicObjectImpl>>* made)
{
    const auto song = LockSong();
    if (!song) return;
    const Tick shortest = crotchet / 16;
    const Tick played = GetPlayDuration();
    const long long start = static_cast<long long>(GetTick()) + GetPlayTickOffset();
    const Tick longest = 8 * song->GetCrotchetDuration();
    if (longest <= 0 || reading.length <= 0 || !IsVisuallyQuantised(props, crotchet)) return;
    const Tick written = reading.start;
    const Tick length = reading.length;
    const auto flags = ControlFlagsOf(Services());
    const int numerator = flags ? flags->defaultNumerator : 4;
    const int denominator = flags ? flags->defaultDenominator : 4;
    const auto& globals = song->GetGlobalList();
    auto roomAt = [&](Tick pos) {
        const Bar bar = TickToBar(globals, pos, crotchet, numerator, denominator);
        const Tick offset = pos - BarToTick(globals, bar, crotchet, numerator, denominator);
        return BarRoom{offset, TicksPerBarAt(globals, pos, crotchet, numerator, denominator) - offset};
    };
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
        // The tied pieces sound as one note from where the first starts, as
        // the note did: its key pressures go with the first, as they stand.
        auto piece = MakePiece(pos, pieceLength, pieceStartOffset, pieceLengthOffset,
                               first ? GetAfterTouches() : std::vector<AfterTouch>{});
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
