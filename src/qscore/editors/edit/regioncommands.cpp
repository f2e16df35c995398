/*
 * Runs the dialogs that insert or delete a stretch of music or shift the selection. Each command
 * stops without a song or while it plays, then lets a Convert function check the typed record
 * before the song is touched. Insert and Delete share RunRegionCommand and differ in the operation
 * they hand it; Shift has its own path because it works on the selection, not from the current
 * position.
 */
#include "qscore/editors/edit/regioncommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/numbertext.h"
#include "common/parsehelpers.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/validators/validator.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

constexpr int kCurrentStave = 0;
constexpr int kShiftLimit = 1000;
// Lengths count from 0: "1" is one bar, "0:2" two beats.
constexpr int kLengthNumbering = 0;
constexpr const char* kRegionTooLongMessage =
    "The region was not inserted: the music after it would move past the last tick a song can hold.";
constexpr const char* kLengthMessage =
    "The length \"{}\" must be bars, beats and ticks as whole numbers of 0 or more, such as 2:1:0.";

// Up to three whole numbers joined by ':', or a number of ticks followed by 't';
// the parser alone would take "1 bar" as one bar.
bool IsLengthText(std::string_view text)
{
    // Empty text is let through, leaving its meaning to ParseBarBeatTick.
    if (text.empty()) return true;
    // "480t" passes; the size check refuses a lone "t", which has no digits before it.
    if (text.back() == 't') return IsDigits(text.substr(0, text.size() - 1)) && text.size() > 1;
    int parts = 0;
    for (const auto part : SplitAny(text, ":")) {
        // The count goes up as each part passes, so "1:2:3" is accepted and "1:2:3:4" fails at its
        // fourth part.
        if (part.empty() || !IsDigits(part) || ++parts > 3) return false;
    }
    // Refuses stray colons even if the split drops empty parts: "2:1" has one colon and two parts,
    // but "2:1:" has two colons for two parts.
    return std::ranges::count(text, ':') < parts;
}

std::optional<BarBeatTick> ParseLength(const std::string& text)
{
    // The form is checked before parsing because the parser is more lenient than a length may be.
    if (!IsLengthText(text)) return std::nullopt;
    try {
        const BarBeatTick length = ParseBarBeatTick(text, kLengthNumbering);
        // A length is a size, not a movement, so a relative or negative result is refused even
        // though it parsed.
        if (length.relative || length.bar < 0 || length.beat < 0 || length.tick < 0) return std::nullopt;
        return length;
    } catch (const std::invalid_argument&) {
        // The parser reports bad text by throwing; both kinds become an empty result, which the
        // caller turns into the length message.
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Done to the song from the region's start; false when the song refused it.
using RegionOperation = std::function<bool(ISong&, Tick, const RegionEdit&)>;

// The shared course of Insert and Delete. The result is the operation's own answer, or false when
// it was not reached.
bool RunRegionCommand(platform::IUserInteraction& ui, IQSContext& context, int dialogId,
                      const RegionOperation& operation)
{
    const auto song = SongOf(context);
    if (!song || IsPlaying(context)) return false;
    RegionLengthArgs args;
    const auto edit = RunEditorDialog(ui, dialogId, args, [&context](const RegionLengthArgs& confirmed) {
        return ConvertRegionLengthArgs(confirmed, context);
    });
    if (!edit) return false;
    // The region starts at the page's current position. The objects it moves
    // or removes announce themselves.
    const auto* state = ViewStateOf(&context);
    // Without a view state the region starts at tick 0, the start of the song.
    const Tick start = state != nullptr ? state->current.tick : 0;
    return operation(*song, start, *edit);
}

} // namespace

std::expected<RegionEdit, std::string> ConvertRegionLengthArgs(const RegionLengthArgs& args, const IQSContext& context)
{
    const auto length = ParseLength(args.length);
    if (!length) return std::unexpected(fmt::format(kLengthMessage, args.length));
    RegionEdit edit{*length, nullptr};
    // Any value other than 0 leaves the stave null, which means every stave.
    if (args.staves == kCurrentStave) {
        const auto* state = ViewStateOf(&context);
        // The view holds the stave weakly, so it may be gone. Once locked, the edit shares
        // ownership and keeps it alive until the operation has run.
        edit.stave = state != nullptr ? state->current.stave.lock() : nullptr;
        if (!edit.stave)
            return std::unexpected("There is no current stave: choose All Staves, or click on a stave first.");
    }
    return edit;
}

std::expected<ShiftEdit, std::string> ConvertShiftArgs(const ShiftArgs& args)
{
    const std::string range = fmt::format("value must be in range {} to {}", -kShiftLimit, kShiftLimit);
    const auto bars = NumberFieldWithin(args.bars, kShiftLimit, range);
    // Bars are checked first, so when both fields are wrong the message is about the bars.
    if (!bars) return std::unexpected(bars.error());
    const auto beats = NumberFieldWithin(args.beats, kShiftLimit, range);
    if (!beats) return std::unexpected(beats.error());
    return ShiftEdit{*bars, *beats};
}

bool RunInsertRegionCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    // Capturing ui by reference is sound because the operation runs before RunRegionCommand
    // returns.
    return RunRegionCommand(ui, context, kInsertRegionDialogId, [&ui](ISong& song, Tick start, const RegionEdit& edit) {
        if (song.InsertRegion(start, edit.length, edit.stave)) return true;
        ShowValidatorMessage(ui, kRegionTooLongMessage);
        return false;
    });
}

bool RunDeleteRegionCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    return RunRegionCommand(ui, context, kDeleteRegionDialogId, [](ISong& song, Tick start, const RegionEdit& edit) {
        song.DeleteRegion(start, edit.length, edit.stave);
        // DeleteRegion gives no result that is used here, so true means that the deletion was
        // asked for.
        return true;
    });
}

bool RunShiftCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song || IsPlaying(context)) return false;
    ShiftArgs args;
    // A shift the selection cannot take keeps the dialog open, saying why.
    const auto edit = RunEditorDialog(
        ui, kShiftDialogId, args, [&song](const ShiftArgs& confirmed) -> std::expected<ShiftEdit, std::string> {
            const auto shift = ConvertShiftArgs(confirmed);
            if (!shift) return shift;
            // The typed numbers are checked first, so the song is asked about a valid shift: -1
            // and 2 ask about one bar back and two beats on. A returned text is the reason for
            // refusal.
            if (const auto why = song->WhySelectionStays(BarBeatTick{shift->bars, shift->beats, 0, true}))
                return std::unexpected(*why);
            return shift;
        });
    if (!edit) return false;
    // Made once the dialog has closed, so the song is asked about the shift in the edit mode that
    // was already set.
    const SelectedEdit bulk(context);
    song->Shift(edit->bars, edit->beats);
    return true;
}

} // namespace qs::dlg
