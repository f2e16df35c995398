/*
 * Gathers the key signatures of the chunks after the first that strike no note. NotelessChunkKeys
 * asks the filter once and passes the answer to ChunkKeys, which walks a chunk, times its keys and
 * gives them all up at the first struck note. A chunk with notes, one that cannot be opened and
 * one without keys all end as an empty entry.
 */
#include "qscore/io/notelesschunkkeys.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "qscore/base/listkey.h"
#include "qscore/context/filter.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/tiob.h"

namespace qs {

namespace {

constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kKeySignature = 0x59;

// The chunk's key signatures, or none once it strikes a note.
std::optional<std::vector<std::pair<Tick, KeySigDetails>>> ChunkKeys(smfblok& file, int chunk, double scale, Tick start,
                                                                     bool keysAdmitted)
{
    tiob block;
    if (block.OpenForReading(file, chunk) <= 0) return std::nullopt;
    std::vector<std::pair<Tick, KeySigDetails>> keys;
    // As the chunk is read: the file time of the start tick, cut toward zero.
    auto time = static_cast<std::int64_t>(static_cast<double>(start) / scale);
    while (!block.IsEnded()) {
        const SmfEvent event = block.GetEvent();
        // Damage ends the walk but keeps the keys found before it.
        if (!event.damage.empty()) break;
        if (event.kind == SmfEvent::None) continue;
        time += event.delta;
        if (static_cast<double>(time) * scale > static_cast<double>(kLastKeyedTick)) break;
        // A note-on of velocity 0 is a note-off in MIDI, so it does not count as a strike.
        if (event.kind == SmfEvent::Channel && (event.status & 0xF0) == kNoteOn && event.data.size() > 1 &&
            event.data[1] != 0) {
            return std::nullopt;
        }
        if (event.kind == SmfEvent::Meta && event.status == kKeySignature && event.data.size() >= 2 && keysAdmitted) {
            keys.emplace_back(static_cast<Tick>(std::round(static_cast<double>(time) * scale)),
                              KeyOfKeySigEvent(event.data));
        }
    }
    return keys;
}

} // namespace

KeySigDetails KeyOfKeySigEvent(std::span<const std::uint8_t> data)
{
    // The count is a signed byte, negative for flats: 0xFD is -3. The caller must pass at least
    // two bytes.
    const int sharps = static_cast<std::int8_t>(data[0]);
    // Maps -7 to 1, 0 to 8 and 7 to 15. The unsigned remainder keeps a count outside that range
    // within 1 to 15 too: 8 gives 1.
    const auto type = static_cast<KeySigType>(static_cast<std::uint32_t>(sharps + 7) % 15 + 1);
    return {type, data[1] == 1 ? 1 : 0};
}

std::vector<std::vector<std::pair<Tick, KeySigDetails>>> NotelessChunkKeys(smfblok& file, int chunks, double scale,
                                                                           Tick start, const Filter* filter)
{
    // Indexed by chunk number, so entry 0 exists but stays empty; a negative count gives an empty
    // list.
    std::vector<std::vector<std::pair<Tick, KeySigDetails>>> keys(static_cast<std::size_t>(std::max(chunks, 0)));
    const bool keysAdmitted = FilterAdmits::Test(filter, &Filter::PassesKeySignatures);
    for (int chunk = 1; chunk < chunks; ++chunk) {
        if (auto found = ChunkKeys(file, chunk, scale, start, keysAdmitted)) {
            keys[static_cast<std::size_t>(chunk)] = std::move(*found);
        }
    }
    return keys;
}

} // namespace qs
