/*
 * Turns the choices of the dialog into a filter for the song and selects by it. RunSelectCommand
 * opens the record that MakeSelectArgs builds, has ConvertSelectArgs check it while the dialog
 * runs, keeps part of it in the dialog memory, converts it again and hands the result to
 * ApplySelect. Two types share a name here: the unqualified SelectFilter is the remembered part of
 * the dialog, while qs::SelectFilter holds the ticks, bounds and objects that the song takes. The
 * helpers in the unnamed namespace each convert one kind of field.
 */
#include "qscore/editors/select/selectcommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/base/names/pitchletters.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagewindow.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/editors/framework/conversioncheck.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/validators/validator.h"
#include "qscore/layout/istaveview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::dlg {
namespace {

// The position in this array is the button index, and both AccidentalOfIndex and IndexOfAccidental
// read it, so the order must stay that of the buttons.
constexpr std::array kAccidentals{SharpOrFlat::Flat, SharpOrFlat::Sharp, SharpOrFlat::Natural, SharpOrFlat::DoubleFlat,
                                  SharpOrFlat::DoubleSharp};
// The place of Natural in kAccidentals; it has to move along if that order changes.
constexpr int kNaturalIndex = 2;
// The octaves of the MIDI range, numbered as the status bar numbers them
// (middle C in octave 5): one above the note dialogs' numbers.
constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 10;
// Subtracted on the way to the note dialogs' helpers and added on the way back, so octave 5 here
// is octave 4 there.
constexpr int kNoteDialogOctaveBelow = 1;
// The pitch range when no pitch is chosen, and the bounds outside every pitch.
constexpr int kLowestPitchBound = 1;
// Above both scales in use: the highest staff step is 7 * 10 + 6 = 76 and the highest MIDI number
// is 127.
constexpr int kHighestPitchBound = 180;
constexpr int kBelowEveryPitch = -1;
constexpr int kAboveEveryMidiPitch = 128;
constexpr Tick kSongEnd = 0x7fffffff;
// Stands for no restriction by patch. PatchOf also gives it for a name that the patch list doesn't
// hold.
constexpr std::uint16_t kAnyPatch = 0xFFFE;
constexpr std::uint16_t kPatchFromLayer = 0xFFFF;

// Empty text counts as "[all]", so a box without a selection restricts nothing, and neither does
// an object whose name is empty.
bool IsAll(const std::string& text) { return text.empty() || text == kAllEntry; }

// The items, then "[all]", which is selected unless an item has no name:
// then that item is.
ComboBoxData ListWithAll(const std::vector<std::string>& items)
{
    ComboBoxData data;
    // Testing selIndex before each addition lets only the first unnamed item be selected: "Flute",
    // "", "" selects index 1, and "[all]" is then added unselected.
    for (const auto& item : items) data.AddString(item, data.selIndex < 0 && item.empty());
    data.AddString(kAllEntry, data.selIndex < 0);
    return data;
}

// These overloads let the two templates below serve tracks and staves alike. The lists and the
// lookup both go through them, so a listed text can be found again.
const std::string& NameOf(const Track& track) { return track.GetName(); }
const std::string& NameOf(const Stave& stave) { return ViewOf(stave).GetName(); }

// Keeps the order of the objects and any duplicate names. No pointer in the vector may be null, as
// each one is dereferenced.
template <class Named>
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<Named>>& objects)
{
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(NameOf(*object));
    return names;
}

// Of several objects with the same name the first is taken. A name that no object bears gives
// null, the same result as "[all]".
template <class Named>
std::shared_ptr<Named> FindByName(const std::vector<std::shared_ptr<Named>>& objects, const std::string& name)
{
    if (IsAll(name)) return nullptr;
    const auto found = std::ranges::find_if(objects, [&](const auto& object) { return NameOf(*object) == name; });
    return found != objects.end() ? *found : nullptr;
}

int ParseOctave(const std::string& text)
{
    int octave = 0;
    // On text that doesn't start with a number, or on overflow, from_chars leaves octave at 0.
    // Trailing text is ignored, so "5x" gives 5.
    std::from_chars(text.data(), text.data() + text.size(), octave);
    return octave;
}

// One end of the pitch range from its octave, letter and accidental, by the
// conversion the dialog shows: a staff step (octave 5's C is middle C), or
// with MIDI comparison the MIDI number (the bound just outside the MIDI
// range for a pitch beyond it).
int PitchBound(const std::string& octaveText, const std::string& letter, int accidentalIndex, bool midi)
{
    // A staff step takes no notice of the accidental: D and D sharp in octave 5 both give 35 plus
    // the letter's index. An unknown letter counts as index 0.
    if (!midi) {
        const auto step = kPitchLetters.find(letter.empty() ? 'C' : letter.front());
        return 7 * ParseOctave(octaveText) + static_cast<int>(step == std::string_view::npos ? 0 : step);
    }
    const auto pitch = PitchOfSelectFields(octaveText, letter, AccidentalOfIndex(accidentalIndex));
    // Octave 10 begins at 120, so its B would be 131. That has no MIDI pitch and becomes 128,
    // which still lies above every note. C flat in octave 0 would be -1 and becomes the lower
    // bound.
    if (pitch) return pitch->value;
    // Only the ends of the lowest and the highest octave lie outside the range.
    return ParseOctave(octaveText) <= kLowestOctave ? kBelowEveryPitch : kAboveEveryMidiPitch;
}

// The defaults are the answer when neither side is chosen, which PitchRange returns as an empty
// initializer; chosen then stays false.
struct PitchRangeChosen {
    int low{kLowestPitchBound};
    int high{kHighestPitchBound};
    bool chosen{false};
    bool midi{false};
};

// The range of pitches to select. It applies once one side has both its
// octave and its letter chosen; then an octave left on "[all]" reaches the
// end of the range on its side, and a letter left on "[all]" is C at the low
// end and B at the high end. A side last given by its MIDI value is compared
// by MIDI number, and so then is the whole range: 62 is D and not the D sharp
// written on the same step.
PitchRangeChosen PitchRange(const SelectArgs& args, bool midiSetting)
{
    const std::string& lowOctave = args.lowOctave.GetSelection();
    const std::string& highOctave = args.highOctave.GetSelection();
    const bool lowChosen = !IsAll(lowOctave) && !IsAll(args.lowPitch.GetSelection());
    const bool highChosen = !IsAll(highOctave) && !IsAll(args.highPitch.GetSelection());
    if (!lowChosen && !highChosen) return {};
    // The MIDI flag of a side counts only when that side is chosen, so a flag left on an
    // incomplete side doesn't change how the other is compared.
    const bool midi = midiSetting || (lowChosen && args.lowByMidi) || (highChosen && args.highByMidi);
    const auto letter = [](const ComboBoxData& box, const char* all) {
        return IsAll(box.GetSelection()) ? std::string(all) : box.GetSelection();
    };
    // Low octave 4 with its letter on "[all]" and high octave 5 with D, both natural and compared
    // by MIDI, give 48 to 62. With the low octave on "[all]" the low end is 0 whatever its letter
    // and accidental.
    const int low = IsAll(lowOctave) ? 0 : PitchBound(lowOctave, letter(args.lowPitch, "C"), args.lowAccidental, midi);
    const int high = IsAll(highOctave) ? kHighestPitchBound
                                       : PitchBound(highOctave, letter(args.highPitch, "B"), args.highAccidental, midi);
    return {low, high, true, midi};
}

// A patch's number is its index in the list. The layer entry is tested first because the list
// passed in comes without it; MakeSelectArgs adds it only to the box.
std::uint16_t PatchOf(const std::string& name, const std::vector<std::string>& patches)
{
    if (IsAll(name)) return kAnyPatch;
    if (name == kUsePatchFromLayer) return kPatchFromLayer;
    const auto found = std::ranges::find(patches, name);
    return found != patches.end() ? static_cast<std::uint16_t>(found - patches.begin()) : kAnyPatch;
}

// An empty text is no error but takes the caller's end of the song; any other text is parsed, and
// a failure goes back as its message.
std::expected<Tick, std::string> BeatTick(const ISong& song, const ControlFlags& flags, const std::string& text,
                                          Tick whenEmpty)
{
    if (text.empty()) return whenEmpty;
    return TickFromPositionText(song, flags, text);
}

} // namespace

SharpOrFlat AccidentalOfIndex(int index)
{
    // The check must precede the cast, since -1 would turn into a huge unsigned index.
    if (index < 0 || index >= static_cast<int>(kAccidentals.size())) return SharpOrFlat::None;
    return kAccidentals[static_cast<std::size_t>(index)];
}

int IndexOfAccidental(SharpOrFlat accidental)
{
    const auto found = std::ranges::find(kAccidentals, accidental);
    return found != kAccidentals.end() ? static_cast<int>(found - kAccidentals.begin()) : -1;
}

std::optional<FieldPitch> PitchOfSelectFields(const std::string& octaveText, const std::string& letter,
                                              SharpOrFlat accidental)
{
    const auto octave = WholeNumber(octaveText);
    // Unlike ParseOctave, which falls back to 0, this reports a text that is no number, so no
    // pitch is made up for it.
    if (!octave) return std::nullopt;
    return PitchFromFields(KeySigDetails{}, fmt::format("{}", *octave - kNoteDialogOctaveBelow), letter, accidental);
}

std::optional<MidiTextFields> SelectFieldsOfMidiText(const std::string& text)
{
    auto fields = FieldsFromMidiText(KeySigDetails{}, text);
    // Only an absolute pitch has a numbered octave to shift: "60" comes back as octave 4 and
    // becomes 5. Adding one to a signed change would make it an octave too large.
    if (fields && fields->absolute) {
        fields->octaveText = fmt::format("{}", ParseOctave(fields->octaveText) + kNoteDialogOctaveBelow);
    }
    return fields;
}

SelectArgs MakeSelectArgs(const SelectFilter& kept, const ISong& song, const IQSContext& context)
{
    std::vector<std::string> octaves;
    for (int octave = kLowestOctave; octave <= kHighestOctave; ++octave) octaves.push_back(fmt::format("{}", octave));
    std::vector<std::string> letters;
    for (const char letter : kPitchLetters) letters.emplace_back(1, letter);
    std::vector<std::string> durations;
    // Without a table of note names the duration box holds just "[all]".
    if (const auto* names = context.SupportLists().GetNoteNames()) {
        for (const auto& [name, ticks] : *names) durations.push_back(name);
    }
    std::vector<std::string> patches = context.SupportLists().GetPatchList();
    patches.emplace_back(kUsePatchFromLayer);

    SelectArgs args;
    args.lowBeat = kept.lowBeat;
    args.highBeat = kept.highBeat;
    args.lowAccidental = kNaturalIndex;
    args.highAccidental = kNaturalIndex;
    args.addToSelection = kept.addToSelection;
    args.lowOctave = ListWithAll(octaves);
    args.lowPitch = ListWithAll(letters);
    args.lowMidiValue = ListWithAll({});
    args.highOctave = ListWithAll(octaves);
    args.highPitch = ListWithAll(letters);
    args.highMidiValue = ListWithAll({});
    args.duration = ListWithAll(durations);
    args.patch = ListWithAll(patches);
    args.tracks = ListWithAll(NamesOf(song.GetTracks()));
    args.staves = ListWithAll(NamesOf(song.GetStaves()));
    return args;
}

// The list choices are left out because MakeSelectArgs builds those lists anew each time, from a
// song that may have other tracks and staves by then.
SelectFilter KeptSelectFilter(const SelectArgs& args)
{
    return {.lowBeat = args.lowBeat,
            .highBeat = args.highBeat,
            .lowAccidental = args.lowAccidental,
            .highAccidental = args.highAccidental,
            .addToSelection = args.addToSelection};
}

std::expected<qs::SelectFilter, std::string> ConvertSelectArgs(const SelectArgs& args, const ISong& song,
                                                               const IQSContext& context)
{
    const auto flags = context.Services().GetControlFlags();
    // When no control flags are available, the default ones decide how beats are read and pitches
    // compared.
    const ControlFlags settings = flags ? *flags : ControlFlags{};
    // A blank low beat means tick 0 and a blank high beat means kSongEnd, so two blank fields
    // cover the whole song. The first text that fails ends the conversion with its message.
    const auto lowTick = BeatTick(song, settings, args.lowBeat, 0);
    if (!lowTick) return std::unexpected(lowTick.error());
    const auto highTick = BeatTick(song, settings, args.highBeat, kSongEnd);
    if (!highTick) return std::unexpected(highTick.error());
    const PitchRangeChosen pitches = PitchRange(args, settings.useMidiForNoteComparison);
    const auto* names = context.SupportLists().GetNoteNames();
    const std::string& duration = args.duration.GetSelection();
    // The values are matched to the fields by position, so their order must follow the declaration
    // of qs::SelectFilter. Duration 0 is passed for "[all]" and when there are no note names.
    return qs::SelectFilter{*lowTick,
                            *highTick,
                            pitches.low,
                            pitches.high,
                            FindByName(song.GetTracks(), args.tracks.GetSelection()),
                            FindByName(song.GetStaves(), args.staves.GetSelection()),
                            IsAll(duration) || names == nullptr ? 0 : ResolutionToTick(*names, duration),
                            PatchOf(args.patch.GetSelection(), context.SupportLists().GetPatchList()),
                            pitches.chosen,
                            pitches.midi};
}

void ApplySelect(ISong& song, const qs::SelectFilter& filter, bool addToSelection)
{
    // Clearing must come before selecting, or it would drop what has just been selected.
    if (!addToSelection) song.DeselectAll();
    song.SelectSpecial(filter);
}

bool RunSelectCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song) return false;
    SelectArgs args = MakeSelectArgs(context.DialogMemory().GetSelectFilter(), *song, context);
    // The same conversion serves as the check inside the dialog and as the final step, so both
    // apply the same rules. It captures song and context by reference and must not outlive this
    // call.
    const auto convert = [&](const SelectArgs& confirmed) { return ConvertSelectArgs(confirmed, *song, context); };
    if (RunTransferDialog(ui, kSelectDialogId, args, ConversionCheck<SelectArgs>(convert)) != platform::Answer::Ok)
        return false;
    // Stored before the second conversion, so the entries are remembered even if that fails. A
    // cancelled dialog never gets here and leaves the memory as it was.
    context.DialogMemory().SetSelectFilter(KeptSelectFilter(args));
    const auto filter = convert(args);
    if (!filter) {
        ShowValidatorMessage(ui, filter.error());
        return false;
    }
    ApplySelect(*song, *filter, args.addToSelection);
    // The redraw follows the selection so that it shows the new state; without a page window the
    // command still succeeds.
    if (auto* page = context.Ports().GetPageWindow()) page->Invalidate(false);
    return true;
}

} // namespace qs::dlg
