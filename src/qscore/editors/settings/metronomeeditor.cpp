/*
 * Moves the metronome's settings between the stored configuration, the control flags and the
 * Metronome dialog, and checks the two beats' notes. RunMetronome fills a record, runs the dialog
 * with ConvertMetronomeArgs as its check, and stores the record only when that succeeds. Both
 * beats pass through ReadMetronomeNote, which takes text and so serves typed fields and a finished
 * record alike. Channels and patches are stored from 0 but may be shown from 1, so filling adds a
 * base that applying takes away again.
 */
#include "qscore/editors/settings/metronomeeditor.h"

#include <fmt/format.h>

#include <memory>

#include "platform/imididevices.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/settings/mididevicelists.h"

namespace qs::dlg {
namespace {

// A test note or a click longer than this is no beat.
constexpr int kLongestNoteMs = 5000;

// The name goes into the error message, and both bounds belong to the range.
struct NoteField {
    const char* name;
    int low;
    int high;
};

// A field's text as a number within its range, or the message that says what it must be.
std::expected<int, std::string> ReadField(const std::string& text, const char* beat, const NoteField& field)
{
    const auto number = WholeNumber(text);
    // The range is tested before the cast to int, so a number too large for an int cannot be cut
    // down to one that passes.
    if (number && *number >= field.low && *number <= field.high) return static_cast<int>(*number);
    return std::unexpected(
        fmt::format("The {} beat's {} must be a number from {} to {}.", beat, field.name, field.low, field.high));
}

MetronomeNoteTexts TextsOf(int channel, int patch, int pitch, int velocity, int duration)
{
    return {std::to_string(channel), std::to_string(patch), std::to_string(pitch), std::to_string(velocity),
            std::to_string(duration)};
}

// Filling and applying use the same key sets, so a beat's value is read back from the entry it was
// written to.
struct BeatKeys {
    const char* pitch;
    const char* velocity;
    const char* duration;
    const char* channel;
    const char* patch;
};

constexpr BeatKeys kDownKeys{"Metronome.DownPitch", "Metronome.DownVelocity", "Metronome.DownDuration",
                             "Metronome.DownChannel", "Metronome.DownPatch"};
constexpr BeatKeys kUpKeys{"Metronome.UpPitch", "Metronome.UpVelocity", "Metronome.UpDuration", "Metronome.UpChannel",
                           "Metronome.UpPatch"};

} // namespace

std::expected<MetronomeNote, std::string> ReadMetronomeNote(const MetronomeNoteTexts& texts, const char* beat,
                                                            bool oneBasedChannels, bool oneBasedPatches)
{
    // The bases move the accepted range with the display: channels run from 1 to 16 or 0 to 15,
    // patches from 1 to 128 or 0 to 127.
    const int channelBase = oneBasedChannels ? 1 : 0;
    const int patchBase = oneBasedPatches ? 1 : 0;
    MetronomeNote note;
    // Each row pairs a text with the place its number goes and the limits for it. The order of the
    // rows decides which bad field is reported when several are wrong: channel first, duration
    // last.
    const std::pair<const std::string*, std::pair<int*, NoteField>> fields[] = {
        {&texts.channel, {&note.channel, {"channel", channelBase, 15 + channelBase}}},
        {&texts.patch, {&note.patch, {"patch", patchBase, 127 + patchBase}}},
        {&texts.pitch, {&note.pitch, {"pitch", 0, 127}}},
        {&texts.velocity, {&note.velocity, {"velocity", 0, 127}}},
        {&texts.duration, {&note.durationMs, {"duration", 0, kLongestNoteMs}}},
    };
    for (const auto& [text, target] : fields) {
        const auto value = ReadField(*text, beat, target.second);
        if (!value) return std::unexpected(value.error());
        *target.first = *value;
    }
    // Taken off only after the checks, whose limits and messages use the numbers as the user sees
    // them; channel 16 counted from 1 becomes 15.
    note.channel -= channelBase;
    note.patch -= patchBase;
    return note;
}

int TestDevice(const MetronomeArgs& args, int chosenPlace)
{
    if (args.allMidiOutput) return args.playerDevice;
    // The place is a position in the output list, not a device number. A negative place or one
    // past the end falls back to device 0.
    if (chosenPlace < 0 || static_cast<std::size_t>(chosenPlace) >= args.outputs.size()) return 0;
    return args.outputs[static_cast<std::size_t>(chosenPlace)].deviceId;
}

MetronomeArgs FillMetronomeArgs(const IQSContext& context, const platform::IMidiDevices& devices)
{
    const IConfig& config = *context.Services().GetConfig();
    const ControlFlags& flags = *context.Services().GetControlFlags();
    MetronomeArgs args;
    args.oneBasedChannels = flags.oneBasedChannels;
    args.oneBasedPatches = flags.oneBasedPatches;
    const int channelBase = flags.oneBasedChannels ? 1 : 0;
    const int patchBase = flags.oneBasedPatches ? 1 : 0;
    // The mode holds the two switches as separate bits, so each is masked out by itself.
    args.metronomeOnRecord = (flags.metronomeMode & kMetronomeOnRecord) != 0;
    args.metronomeOnPlay = (flags.metronomeMode & kMetronomeOnPlay) != 0;
    args.countIn = config.GetInt("Metronome.CountIn", 0);
    // The values given as defaults make the down beat the stronger one: velocity 120 against 100,
    // and 300 ms against 200.
    args.downPitch = config.GetInt(kDownKeys.pitch, 50);
    args.downVelocity = config.GetInt(kDownKeys.velocity, 120);
    args.downDuration = config.GetInt(kDownKeys.duration, 300);
    // The base is added to the default as well, so a channel of 0 shows as 1 when channels count
    // from 1.
    args.downChannel = config.GetInt(kDownKeys.channel, 0) + channelBase;
    args.downPatch = config.GetInt(kDownKeys.patch, 0) + patchBase;
    args.upPitch = config.GetInt(kUpKeys.pitch, 60);
    args.upVelocity = config.GetInt(kUpKeys.velocity, 100);
    args.upDuration = config.GetInt(kUpKeys.duration, 200);
    args.upChannel = config.GetInt(kUpKeys.channel, 0) + channelBase;
    args.upPatch = config.GetInt(kUpKeys.patch, 0) + patchBase;
    args.outputs = ListMidiOutDevices(devices);
    // Needs args.outputs filled first, since the choice is made from that list.
    args.metronomeDevice = DeviceChoice(args.outputs, flags.metronomeDevice);
    args.allMidiOutput = flags.allMidiOutput;
    args.playerDevice = flags.playerDevice;
    return args;
}

std::expected<void, std::string> ConvertMetronomeArgs(const MetronomeArgs& args)
{
    // The record's numbers are turned back into text to go through the same limits and messages as
    // typed fields. Only the outcome matters here: the note itself is dropped, and
    // ApplyMetronomeArgs takes the bases off again by itself.
    const auto down = ReadMetronomeNote(
        TextsOf(args.downChannel, args.downPatch, args.downPitch, args.downVelocity, args.downDuration), "down",
        args.oneBasedChannels, args.oneBasedPatches);
    if (!down) return std::unexpected(down.error());
    const auto up =
        ReadMetronomeNote(TextsOf(args.upChannel, args.upPatch, args.upPitch, args.upVelocity, args.upDuration), "up",
                          args.oneBasedChannels, args.oneBasedPatches);
    if (!up) return std::unexpected(up.error());
    return {};
}

void ApplyMetronomeArgs(const MetronomeArgs& args, IQSContext& context)
{
    IConfig& config = *context.Services().GetConfig();
    // Works on a copy, which keeps the flags this dialog does not touch and is handed over whole
    // at the end. The present flags are never seen half changed.
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->metronomeDevice = ChosenDevice(args.metronomeDevice, args.outputs, flags->metronomeDevice);
    // Uses the counting kept in the record rather than the present flags, so exactly the base
    // added when filling is taken off.
    const int channelBase = args.oneBasedChannels ? 1 : 0;
    const int patchBase = args.oneBasedPatches ? 1 : 0;
    config.SetInt("Metronome.CountIn", args.countIn);
    config.SetInt(kDownKeys.pitch, args.downPitch);
    config.SetInt(kDownKeys.velocity, args.downVelocity);
    config.SetInt(kDownKeys.duration, args.downDuration);
    config.SetInt(kDownKeys.channel, args.downChannel - channelBase);
    config.SetInt(kDownKeys.patch, args.downPatch - patchBase);
    config.SetInt(kUpKeys.pitch, args.upPitch);
    config.SetInt(kUpKeys.velocity, args.upVelocity);
    config.SetInt(kUpKeys.duration, args.upDuration);
    config.SetInt(kUpKeys.channel, args.upChannel - channelBase);
    config.SetInt(kUpKeys.patch, args.upPatch - patchBase);
    // Clears both switches before adding the chosen ones. Adding to a bit that is still set would
    // carry into another, and the remaining bits of the mode stay as they were.
    flags->metronomeMode = (flags->metronomeMode & ~(kMetronomeOnRecord | kMetronomeOnPlay)) +
                           (args.metronomeOnRecord ? kMetronomeOnRecord : 0) +
                           (args.metronomeOnPlay ? kMetronomeOnPlay : 0);
    context.Services().SetControlFlags(std::move(flags));
}

bool RunMetronome(IQSContext& context, const platform::IMidiDevices& devices, IMetronomeTester* tester,
                  platform::IUserInteraction& ui)
{
    MetronomeArgs args = FillMetronomeArgs(context, devices);
    // Not part of the filled record, because the tester comes from the caller; the record only
    // points to it, so it must outlive the dialog.
    args.tester = tester;
    const auto applied = RunEditorDialog(ui, kMetronomeDialogId, args, [](const MetronomeArgs& confirmed) {
        const auto converted = ConvertMetronomeArgs(confirmed);
        // A successful check carries no value, so true takes its place; a failure passes its
        // message on to the dialog.
        return converted ? std::expected<bool, std::string>(true) : std::unexpected(converted.error());
    });
    if (!applied) return false;
    ApplyMetronomeArgs(args, context);
    return true;
}

} // namespace qs::dlg
