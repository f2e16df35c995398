/*
 * Walks a file's chunks ahead of the reading of its tracks and gathers the signs that bear on
 * spelling, handing admitted note messages to ends on the way. ReadChunkSigns works out once what
 * the filter admits, then ReadChunk adds chunk after chunk to the same result. The time signatures
 * therefore stand in chunk order, not sorted by tick.
 */
#include "qscore/io/chunksigns.h"

#include <algorithm>
#include <optional>

#include "qscore/context/filter.h"
#include "qscore/io/filetime.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/foreignnoteends.h"
#include "qscore/io/keyedtimelimit.h"
#include "qscore/io/tiob.h"

namespace qs {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kTimeSignature = 0x58;
constexpr std::uint8_t kKeySignature = 0x59;
constexpr int kHighestDenominatorPower = 7;

struct Admitted {
    bool keys;
    bool timeSigs;
    bool notes;
};

// A note-on or note-off, handed on as the chunk's message at its place; true for a strike.
bool HandOnNote(const SmfEvent& event, std::int64_t time, int chunk, int place, bool admitted, ForeignNoteEnds& ends)
{
    const int kind = event.status & 0xF0;
    if (event.data.empty() || (kind != kNoteOff && kind != kNoteOn)) return false;
    // A note-on with velocity 0 is a release, so status 0x90 with data 60, 0 gives false and is
    // handed on as an end.
    const bool strike = kind == kNoteOn && event.data.size() > 1 && event.data[1] != 0;
    if (admitted) {
        ends.AddMessage(time, static_cast<std::size_t>(chunk), place, event.status & 0x0F, event.data[0], strike);
    }
    // Told even when the filter keeps notes out, so that a chunk that strikes notes is not taken
    // for a set-up track.
    return strike;
}

// The chunk's key signatures, kept only while it strikes no note, and its
// time signatures, added to those of the chunks before it.
void ReadChunk(smfblok& file, int chunk, double scale, const KeyedTimeLimit& limit, Tick start, Admitted admitted,
               ChunkSigns& signs, ForeignNoteEnds& ends)
{
    tiob block;
    // A chunk that does not open leaves its entry in notelessKeys empty and reports no track end.
    if (block.OpenForReading(file, chunk) <= 0) return;
    std::vector<std::pair<Tick, KeySigDetails>> keys;
    bool struck = false;
    std::int64_t time = FileTimeAt(start, scale);
    int place = 0;
    while (!block.IsEnded()) {
        const SmfEvent event = block.GetEvent();
        if (!event.damage.empty()) break;
        if (event.kind == SmfEvent::None) continue;
        // Tested before the delta is added, so that time stays at the last accepted event, which
        // is where EndTrack puts the chunk's end.
        if (limit.IsPast(time + event.delta)) break;
        time += event.delta;
        // Counts meta events as well as channel events, so that the place orders messages that
        // fall on one time.
        ++place;
        if (event.kind == SmfEvent::Channel && HandOnNote(event, time, chunk, place, admitted.notes, ends)) {
            struck = true;
        }
        if (event.kind != SmfEvent::Meta) continue;
        const Tick tick = SongTickAt(time, scale);
        if (event.status == kKeySignature && event.data.size() >= 2 && admitted.keys && !struck) {
            keys.emplace_back(tick, KeyOfKeySigEvent(event.data));
        }
        if (event.status == kTimeSignature && admitted.timeSigs) {
            if (const auto metre = MetreOfTimeSigEvent(event.data)) signs.timeSigs.emplace_back(tick, *metre);
        }
    }
    // Keys gathered before a chunk's first strike are dropped here, and the first chunk's entry
    // stays empty even if it strikes nothing.
    if (!struck && chunk > 0) signs.notelessKeys[static_cast<std::size_t>(chunk)] = std::move(keys);
    if (admitted.notes) ends.EndTrack(static_cast<std::size_t>(chunk), time);
}

} // namespace

KeySigDetails KeyOfKeySigEvent(std::span<const std::uint8_t> data)
{
    const int sharps = static_cast<std::int8_t>(data[0]);
    // Maps -7..7 to 1..15: three flats, stored as 0xFD, are -3 and give 5, and 0 gives 8. The
    // unsigned remainder keeps other bytes in that range too, as 8 wraps round to 1. The data must
    // hold two bytes, which ReadChunk checks before calling.
    const auto type = static_cast<KeySigType>(static_cast<std::uint32_t>(sharps + 7) % 15 + 1);
    return {type, data[1] == 1 ? 1 : 0};
}

std::optional<Metre> MetreOfTimeSigEvent(std::span<const std::uint8_t> data)
{
    if (data.size() < 2 || data[0] == 0 || data[1] > kHighestDenominatorPower) return std::nullopt;
    // The second byte is a power of two: 6 and 3 give 6/8, and the highest power, 7, gives a
    // denominator of 128.
    return Metre{data[0], 1 << data[1]};
}

ChunkSigns ReadChunkSigns(smfblok& file, int chunks, double scale, Tick start, const Filter* filter,
                          ForeignNoteEnds& ends)
{
    ChunkSigns signs;
    // A negative count is taken as 0, as the cast would otherwise ask for a huge size.
    signs.notelessKeys.resize(static_cast<std::size_t>(std::max(chunks, 0)));
    const Admitted admitted{FilterAdmits::Test(filter, &Filter::PassesKeySignatures),
                            FilterAdmits::Test(filter, &Filter::PassesTimeSignatures),
                            FilterAdmits::ChannelEvent(filter, Filter::NoteOnOff)};
    const KeyedTimeLimit limit(scale);
    for (int chunk = 0; chunk < chunks; ++chunk) {
        ReadChunk(file, chunk, scale, limit, start, admitted, signs, ends);
    }
    return signs;
}

} // namespace qs
