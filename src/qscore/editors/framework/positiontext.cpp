/*
 * Turns a tick into the "bar:beat:tick" text of the dialogs and back. Both directions give the
 * conversion the same global list, crotchet duration and default signature, so a text is read
 * against the bars it was written for. Reading refuses every unusable text with one message that
 * quotes it.
 */
#include "qscore/editors/framework/positiontext.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/barbeattick.h"
#include "qscore/context/controlflags.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

std::string PositionText(const ISong& song, const ControlFlags& flags, Tick tick)
{
    const BarBeatTick position = TickToBarBeatTick(song.GetGlobalList(), tick, song.GetCrotchetDuration(),
                                                   flags.defaultNumerator, flags.defaultDenominator);
    return fmt::format("{}", position);
}

std::expected<Tick, std::string> TickFromPositionText(const ISong& song, const ControlFlags& flags,
                                                      const std::string& text)
{
    const auto refuse = [&] {
        return std::unexpected(fmt::format("\"{}\" is not a position: give bar:beat:tick", text));
    };
    // An emptied field names no place; taking it as the start would move the object there unasked.
    if (text.find_first_not_of(" \t") == std::string::npos) return refuse();
    BarBeatTick position;
    try {
        // The parser reports bad text by throwing; both exceptions end here as the ordinary
        // refusal, so the dialog gets a message to show.
        position = ParseBarBeatTick(text, 1);
    } catch (const std::invalid_argument&) {
        return refuse();
    } catch (const std::out_of_range&) {
        return refuse();
    }
    // A relative value is a change with no place to start from.
    if (position.relative || position.bar < 0 || position.beat < 0 || position.tick < 0) return refuse();
    const Tick tick = BarBeatTickToTick(song.GetGlobalList(), position, song.GetCrotchetDuration(),
                                        flags.defaultNumerator, flags.defaultDenominator);
    // The converted result is checked as well, so a caller that gets a tick gets one of 0 or more.
    if (tick < 0) return refuse();
    return tick;
}

} // namespace qs::dlg
