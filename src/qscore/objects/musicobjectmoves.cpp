// Moving a score object by musical time: by bars, beats and ticks, from the
// position editors' texts; and the part of the Edit Selected Notes dialog
// every object takes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/logger.h"
#include "common/parsehelpers.h"
#include "qscore/base/listkey.h"
#include "qscore/base/names/multipleentry.h"
#include "qscore/base/signedtext.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/objects/beatstruct.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

// Bars and ticks typed or worked out far past the song's end stay numbers the
// song can count with; the move then stops at the last tick a song holds.
std::int32_t Saturated(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Nothing stands before the start of the song.
Tick NotBeforeStart(Tick tick) { return std::max(tick, Tick{0}); }

// Beats and ticks from a position editor's beat text: "" (none), "<ticks>",
// or "<beats>:<ticks>" with empty parts skipped and parts after the second
// ignored. A part that is no number throws before anything has changed.
struct BeatsAndTicks {
    int beats{0};
    int ticks{0};
};

BeatsAndTicks ReadBeatText(std::string_view text)
{
    if (text.empty()) return {};
    if (text.find(':') == std::string_view::npos) return {0, StoiChecked(text)};
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size() && parts.size() < 2) {
        const auto colon = std::min(text.find(':', start), text.size());
        if (colon > start) parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    BeatsAndTicks result;
    if (!parts.empty()) result.beats = StoiChecked(parts[0]);
    if (parts.size() > 1) result.ticks = StoiChecked(parts[1]);
    return result;
}

} // namespace

void MusicObjectImpl::ShiftByTicks(std::int64_t ticks) { SetTick(TickShiftedBy(ticks)); }

Tick MusicObjectImpl::TickShiftedBy(std::int64_t ticks) const
{
    return IsTrackLocked() ? GetTick() : NotBeforeStart(KeyableTick(GetTick() + ticks));
}

// The object keeps its place within the bar; any bar before the first counts
// as the first.
std::optional<Tick> MusicObjectImpl::ShiftedTick(const BeatStruct* move) const
{
    if (!move) return std::nullopt;
    const auto song = LockSong();
    if (!song) return std::nullopt;
    return ShiftedTick(SongBars(*song, *ControlFlagsOf(Services())), *move);
}

Tick MusicObjectImpl::ShiftedTick(const SongBars& bars, const BeatStruct& move) const
{
    const Bar bar = bars.TickToBar(GetTick());
    const std::int64_t offset = std::int64_t{GetTick()} - bars.BarToTick(bar);
    return KeyableTick(bars.BarToTick(Saturated(std::int64_t{bar} + move.bars)) + offset + move.ticks);
}

void MusicObjectImpl::Shift(const BeatStruct* move)
{
    if (const auto tick = ShiftedTick(move)) ShiftTo(*tick);
}

void MusicObjectImpl::ShiftTo(Tick tick) { SetTick(NotBeforeStart(tick)); }

// Bars and beats in the texts count from 1 unless either text is a change
// ("+1", "-2"); the beats are as long as the time signature makes them at
// the start of the bar the object goes to.
void MusicObjectImpl::SetTick(const std::string& barText, const std::string& beatText)
{
    int barCount = ReadIntOrZero(barText);
    const auto song = LockSong();
    if (!song) return;
    auto [beats, ticks] = ReadBeatText(beatText);
    const SongBars bars(*song, *ControlFlagsOf(Services()));
    Bar targetBar = 0;
    if (IsSigned(barText) || IsSigned(beatText)) {
        targetBar = Saturated(std::int64_t{bars.TickToBar(GetTick())} + barCount);
    } else {
        SetTick(0);
        if (barCount > 0) --barCount;
        if (beats > 0) --beats;
        targetBar = barCount;
    }
    const Tick beatLength = bars.TicksPerBeatAt(bars.BarToTick(targetBar));
    const BeatStruct move{barCount, Saturated(std::int64_t{beats} * beatLength + ticks)};
    Shift(&move);
}

bool MusicObjectImpl::TakesEditSelected() const
{
    return StoredObjectType() != static_cast<ObjectType>(0) && StoredObjectType() != ObjectType::Track;
}

// The position is the song's to change (Song::EditSelected), for every
// selected object at once.
void MusicObjectImpl::EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms&)
{
    if (!args) return;
    const auto song = LockSong();
    if (!song) return;
    if (!TakesEditSelected()) return;
    BuildUndoObject();
    if (args->track != kMultipleEntry) SetTrackFromName(args->track);
    if (args->stave != kMultipleEntry) SetStaveFromName(args->stave);
}

} // namespace qs
