/*
 * Edits the selected notes through one dialog whose boxes show what the notes share.
 * SelectedNotesEditor::Edit gathers the lists, BuildEditSelectedArgs fills the dialog's record
 * from the selection's summary, ConvertEditSelectedArgs turns the confirmed record into a checked
 * request, and ApplyEditSelected hands that to the song. The text "[multiple]" runs through all of
 * it: it is shown where notes differ, passes the checks, and stands in the request for a value to
 * leave alone. The record is converted once before the dialog opens, so that the confirmed request
 * can be compared with it.
 */
#include "qscore/editors/notes/selectednoteseditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/barbeattick.h"
#include "common/numbertext.h"
#include "common/playerstatus.h"
#include "common/stringtable.h"
#include "qscore/base/accent.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/base/signedtext.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/editmode.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/notes/accidentalbuttons.h"
#include "qscore/editors/notes/notecombolists.h"
#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/validators/regexsearch.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/selectionsummary.h"
#include "qscore/song/track.h"
#include "qscore/song/undostepwatch.h"

namespace qs::dlg {
namespace {

constexpr int kHighestMidiValue = 127;
constexpr int kLyricObjectType = 12;

template <class T>
bool IsSingle(const std::set<T>& values)
{
    return values.size() == 1;
}

// One item: the value the notes share, or "[multiple]".
template <class T>
ComboBoxData CommonValue(const std::set<T>& values)
{
    // An empty set counts as differing too, since only a set of exactly one value is shared. The
    // box therefore starts with exactly one item, which ConvertEditSelectedArgs relies on for the
    // horizontal offset.
    ComboBoxData data;
    if (IsSingle(values)) {
        data.AddString(fmt::format("{}", *values.begin()), true);
    } else {
        data.AddString(kMultipleEntry, true);
    }
    return data;
}

// The list with the shared text selected, or "[multiple]" added and selected.
void SelectCommon(ComboBoxData& data, const std::set<std::string>& values)
{
    if (IsSingle(values)) data.Select(*values.begin());
    // Tests the selection and not the set, so a shared text that the list does not contain also
    // ends as "[multiple]".
    if (data.selIndex < 0) data.AddString(kMultipleEntry, true);
}

// Compares by name: two patch numbers that give the same name become one entry, and the box then
// shows that name as shared.
std::set<std::string> PatchNames(const std::set<std::uint16_t>& patches, const std::vector<std::string>& list)
{
    std::set<std::string> names;
    for (const auto patch : patches) names.insert(Note::PatchName(patch, list));
    return names;
}

// The offsets in the user's units, as the offset box shows them.
std::set<std::string> OffsetTexts(const std::set<int>& offsets, double activeUnitsToQsUnits)
{
    std::set<std::string> texts;
    // With a factor of 10, a stored offset of 25 shows as 2.5; a factor of 0 leaves the stored
    // number as it is and avoids the division. Offsets that format alike fall together into one
    // text, so a single text does not prove that the stored offsets are equal.
    for (const int offset : offsets)
        texts.insert(FormatDouble(activeUnitsToQsUnits != 0 ? offset / activeUnitsToQsUnits : offset));
    return texts;
}

// Empty when the notes' raw values differ, even if isSet would answer the same for each of them,
// and also when there are no values.
std::optional<bool> CommonFlag(const auto& values, auto isSet)
{
    if (!IsSingle(values)) return std::nullopt;
    return isSet(*values.begin());
}

bool LeavesAlone(const std::string& text) { return text == kMultipleEntry; }

// A number, absolute from 0 or a change either way, within the limit.
bool IsNumberWithin(const std::string& text, long long limit, bool mayBeNegative)
{
    const auto value = WholeNumber(text);
    if (!value) return false;
    // A sign makes the text a change, which may go down as far as up: with a limit of 127, "-127"
    // and "127" pass and "128" fails.
    const long long lowest = IsSigned(text) || mayBeNegative ? -limit : 0;
    return *value >= lowest && *value <= limit;
}

// Returns the reason for refusing the text, or nothing when it can be applied. A sign anywhere
// makes the whole text a change; otherwise it must name a position in the song.
std::optional<std::string> CheckBeat(const std::string& text, const IQSContext& context)
{
    if (LeavesAlone(text)) return std::nullopt;
    const auto refusal = fmt::format("Invalid beat value \"{}\"", text);
    if (!RegexSearch(kBeatPattern, text)) return refusal;
    if (text.find_first_of("+-") != std::string::npos) {
        std::size_t start = 0;
        // Checks each part between colons: "+1:-2" is read as "+1" from 0 to 2 and "-2" from 3 to
        // 5, then start is 6 and the loop ends. The comparison with <= lets an empty part after a
        // last colon be tested as well.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(':', start), text.size());
            if (!WholeNumber(std::string_view(text).substr(start, end - start))) return refusal;
            start = end + 1;
        }
        const auto song = SongOf(context);
        // A well-formed change can still be refused by the song, which is asked whether the
        // selection can move that way. Without a song there is nothing to ask and the text passes.
        return song ? song->WhySelectionStays(ParseBarBeatTick(text, 1)) : std::nullopt;
    }
    const auto song = SongOf(context);
    const auto flags = context.Services().GetControlFlags();
    if (!song || !flags) return refusal;
    // TickFromPositionText brings its own reason, which is passed on in place of the general
    // refusal. A position it accepts must still get past the selection check below.
    if (const auto tick = TickFromPositionText(*song, *flags, text); !tick) return tick.error();
    return song->WhySelectionStays(ParseBarBeatTick(text, 1));
}

// Checks the texts in a fixed order and returns the reason for the first one that fails, so a
// later fault shows only once the earlier ones are mended. It reads the request for the values and
// the record for the key, the crotchet length and the offered durations.
std::optional<std::string> CheckTexts(const data::EditSelectedArgs& request, const EditSelectedArgs& args,
                                      const IQSContext& context)
{
    if (const auto reason = CheckBeat(request.beatValue, context)) return reason;
    if (!LeavesAlone(request.velocity) && !IsNumberWithin(request.velocity, kHighestMidiValue, false))
        return fmt::format("The velocity \"{}\" must lie from 0 to 127, or change by up to 127.", request.velocity);
    // Any text the list offers passes without a range check. That includes a length in ticks that
    // BuildEditSelectedArgs added because no name fits, so such a length may stay even when it
    // exceeds the limit for typed numbers.
    const bool durationNamed =
        std::ranges::find(args.durationList.strings, request.type) != args.durationList.strings.end();
    // The limit is sixteen crotchets: at 480 ticks to the crotchet, up to 7680 ticks.
    if (!LeavesAlone(request.type) && !durationNamed && !IsNumberWithin(request.type, 16LL * args.crotchet, false))
        return fmt::format("\"{}\" is no note value: choose one or give up to {} ticks", request.type,
                           16 * args.crotchet);
    // Octave, letter and accidental are checked together, as only together do they name a pitch.
    // LeavesAlone is not needed here because PitchFromFields accepts "[multiple]" itself.
    const auto pitch =
        PitchFromFields(args.key, request.octave, request.pitch, AccidentalOfButton(request.accidentIndex));
    if (!pitch)
        return fmt::format("Octave \"{}\" and note \"{}\" give no MIDI note from 0 to 127.", request.octave,
                           request.pitch);
    if (!LeavesAlone(request.midiPitch) && !FieldsFromMidiText(args.key, request.midiPitch))
        return fmt::format("\"{}\" is no MIDI note from 0 to 127, nor a change by up to 127.", request.midiPitch);
    if (!LeavesAlone(request.xAdjust)) {
        // The limit is worked out in the unit the user types in, so the typed number and the limit
        // in the message can be compared directly.
        const double widest = LargestStoredLength(UnitFactor(context.PageGeometry()));
        const auto offset = TypedUnitLength(request.xAdjust);
        if (!offset) return fmt::format("The horizontal offset \"{}\" is no number.", request.xAdjust);
        if (std::abs(*offset) > widest)
            return fmt::format("The horizontal offset \"{}\" must lie within {} {} either way.", request.xAdjust,
                               FormatDouble(widest), context.PageGeometry().GetActiveUnitName());
    }
    for (const auto* offset : {&request.playStartOffset, &request.playLengthOffset}) {
        if (!LeavesAlone(*offset) && !IsNumberWithin(*offset, kLargestStoredNumber, true))
            return fmt::format("The offset \"{}\" must lie from {} to {} ticks.", *offset, -kLargestStoredNumber,
                               kLargestStoredNumber);
    }
    return std::nullopt;
}

// Lyrics have their own editor; an empty selection has nothing to edit.
bool HasNotesToEdit(const ISelectList& selection)
{
    // One object that is not a lyric is enough; null entries are passed over.
    return std::ranges::any_of(selection, [](const auto& object) {
        return object && static_cast<int>(object->GetObjectType()) != kLyricObjectType;
    });
}

} // namespace

// Without display settings the answer is No, and only the exact value 1 allows double dots.
DoubleDotted AllowsDoubleDotted(const IQSContext& context)
{
    const DisplayIni* display = context.ViewSettings().GetDisplayIni();
    return display != nullptr && display->allowDoubleDottedNotes == 1 ? DoubleDotted::Yes : DoubleDotted::No;
}

NoteEditTerms EditTermsOf(const IQSContext& context)
{
    return {AllowsDoubleDotted(context), context.SupportLists().GetNoteNames(), context.SupportLists().GetPatchList(),
            context.PageGeometry().GetActiveUnitsToQsUnits()};
}

// Expects a fresh record: items are appended to the lists, and a negative selIndex is taken to
// mean that nothing is selected yet.
void BuildEditSelectedArgs(const SelectionSummary& summary, EditSelectedArgs& args, const EditSelectedLists& lists)
{
    auto& data = args.data;
    args.beatList = CommonValue(summary.position);
    args.patchList = PatchComboData(lists.patches, "");
    SelectCommon(args.patchList, PatchNames(summary.patch, lists.patches));

    if (lists.noteNames != nullptr) {
        for (const auto& [name, ticks] : *lists.noteNames)
            args.durationList.AddString(name, IsSingle(summary.duration) && ticks == *summary.duration.begin() &&
                                                  args.durationList.selIndex < 0);
    }
    // A length no name has is offered in ticks, so that it can stay as it is.
    if (IsSingle(summary.duration) && args.durationList.selIndex < 0)
        args.durationList.AddString(std::to_string(*summary.duration.begin()), true);
    if (args.durationList.selIndex < 0) args.durationList.AddString(kMultipleEntry, true);

    // The summary holds each note's pitch less one octave, so its octave is the step count / 7.
    const bool singlePitch = IsSingle(summary.pitchAndAccidental);
    // A summary value of 28 becomes 35, the step count that PitchFromFields gives for C in octave
    // 4.
    const int pitch = singlePitch ? summary.pitchAndAccidental.begin()->first + 7 : 0;
    args.octaveList = OctaveComboData(singlePitch ? OctaveText(pitch) : std::string());
    args.noteLetterList = NoteLetterComboData(singlePitch ? NoteLetterText(pitch) : std::string());
    if (!singlePitch) {
        args.octaveList.AddString(kMultipleEntry, true);
        args.noteLetterList.AddString(kMultipleEntry, true);
    }
    data.accidentIndex =
        singlePitch ? ButtonOfAccidental(static_cast<SharpOrFlat>(summary.pitchAndAccidental.begin()->second)) : 0;

    args.midiList = CommonValue(summary.midiPitch);
    // The row index is the MIDI note, so a drum without a name keeps its row and shows its number.
    // Leaving it out would shift the rows after it and make SelectIndex below pick the wrong drum.
    for (std::size_t i = 0; i < lists.drums.size(); ++i)
        args.drumList.AddString(lists.drums[i].empty() ? std::to_string(i) : lists.drums[i]);
    if (IsSingle(summary.midiPitch)) args.drumList.SelectIndex(*summary.midiPitch.begin());
    if (args.drumList.selIndex < 0) args.drumList.AddString(kMultipleEntry, true);

    ComboBoxData tracks;
    for (const auto& name : lists.tracks) tracks.AddString(name);
    SelectCommon(tracks, summary.track);
    args.trackList = tracks;
    // Keeps the track as first shown; ConvertEditSelectedArgs compares the confirmed choice with
    // it to set trackHasChanged. The stave below works the same way, so both must be taken after
    // SelectCommon has settled the selection.
    data.track = tracks.selection;
    ComboBoxData staves;
    for (const auto& name : lists.staves) staves.AddString(name);
    SelectCommon(staves, summary.stave);
    args.staveList = staves;
    data.stave = staves.selection;

    args.channelList = ChannelComboData("", lists.oneBasedChannels);
    SelectCommon(args.channelList, summary.channel);
    args.velocityList = CommonValue(summary.velocity);
    args.playStartList = CommonValue(summary.playTickOffset);
    args.durationOffsetList = CommonValue(summary.playDurationTickOffset);
    args.xOffsetList = CommonValue(OffsetTexts(summary.xAdjust, lists.activeUnitsToQsUnits));
    args.accentList = AccentComboData("");
    std::set<std::string> accents;
    for (const int accent : summary.accent) accents.insert(ToString(static_cast<Accent>(accent)));
    SelectCommon(args.accentList, accents);

    // These flags have three states: set, not set, and empty for notes that differ.
    data.isHeadFlipped = CommonFlag(summary.isHeadFlipped, [](auto value) { return value != 0; });
    data.isDrumNote = CommonFlag(summary.headType, [](int value) { return value == 2; });
    data.isTriplet = CommonFlag(summary.tripletFlag, [](auto value) { return value != 0; });
    data.isGraceNote = CommonFlag(summary.graceType, [](int value) { return value == 1; });
    data.isStemDown = CommonFlag(summary.orientation, [](int value) { return value == 0; });
    data.detachBeam = false;
    // The key is used to spell and read pitches in the checks. Notes under different key types
    // have no common one, so the default key stands in.
    args.key = IsSingle(summary.keySigType) ? KeySigDetails{static_cast<KeySigType>(*summary.keySigType.begin()), 0}
                                            : KeySigDetails{};
}

std::expected<data::EditSelectedArgs, std::string> ConvertEditSelectedArgs(const EditSelectedArgs& args,
                                                                           const IQSContext& context)
{
    // Starting from a copy carries over what is not a text box, such as the flags, the accidental
    // button and selectAttached; the boxes' texts are then written over it.
    data::EditSelectedArgs request = args.data;
    request.trackHasChanged = args.trackList.selection != args.data.track;
    request.staveHasChanged = args.staveList.selection != args.data.stave;
    request.beatValue = args.beatList.selection;
    request.velocity = args.velocityList.selection;
    request.channel = args.channelList.selection;
    request.octave = args.octaveList.selection;
    request.midiPitch = args.midiList.selection;
    request.track = args.trackList.selection;
    request.stave = args.staveList.selection;
    request.patch = args.patchList.selection;
    request.pitch = args.noteLetterList.selection;
    request.type = args.durationList.selection;
    request.accent = args.accentList.selection;
    // The offset is shown rounded to two decimals: written back untouched it would move the notes.
    const std::string& shownXOffset = args.xOffsetList.strings.empty() ? std::string() : args.xOffsetList.strings[0];
    // The first item is the one text CommonValue put in. If "2.5" was shown and comes back as
    // "2.5", the request holds "[multiple]" and the offset is left alone; typing the same text
    // again counts as untouched too.
    request.xAdjust =
        args.xOffsetList.selection == shownXOffset ? std::string(kMultipleEntry) : args.xOffsetList.selection;
    request.playStartOffset = args.playStartList.selection;
    request.playLengthOffset = args.durationOffsetList.selection;
    if (const auto reason = CheckTexts(request, args, context)) return std::unexpected(*reason);
    return request;
}

// Expects a request that ConvertEditSelectedArgs has accepted, as no text is checked again here.
// Does nothing without a song.
void ApplyEditSelected(const data::EditSelectedArgs& request, IQSContext& context,
                       const std::function<bool(const std::string&)>& confirmDetach)
{
    const auto song = SongOf(context);
    if (!song) return;
    if (request.selectAttached) {
        // Walks over a list of its own, because selecting attached notes can change the selection
        // during the loop. This must be finished before EditSelected runs, so that the added notes
        // are edited too.
        const auto selected = song->GetSelectList().GetObjects();
        for (const auto& object : selected) {
            if (auto note = std::dynamic_pointer_cast<Note>(object)) note->SelectAttachedNotes();
        }
    }
    context.DialogMemory().SetEditSelectedArgs(request);
    // The edit mode and the bulk flag frame the call to EditSelected and are put back to Null and
    // false at the end, not to what they were before. A return added in between would have to
    // reset both.
    context.EditSettings().SetEditMode(EditMode::Selected);
    context.EditSettings().SetIsBulkMoving(true);
    // Must exist before EditSelected opens its step, so that DropIfEmpty can judge what was added
    // since.
    const UndoStepWatch watch(UndoManagerOf(context));
    song->EditSelected(&request, EditTermsOf(context), confirmDetach);
    // OK on the values as they were changes no note: no step, no change to save.
    (void)watch.DropIfEmpty();
    context.EditSettings().SetIsBulkMoving(false);
    context.EditSettings().SetEditMode(EditMode::Null);
}

// True when a request was applied; false when there is nothing to edit, the song is playing, the
// dialog was cancelled, or OK left everything as shown.
bool SelectedNotesEditor::Edit() const
{
    if (m_editors.context == nullptr || m_editors.ui == nullptr) return false;
    IQSContext& context = *m_editors.context;
    const auto song = SongOf(context);
    if (!song || context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    const ISelectList& selection = song->GetSelectList();
    if (!HasNotesToEdit(selection)) return false;

    EditSelectedLists lists;
    lists.noteNames = context.SupportLists().GetNoteNames();
    lists.drums = context.SupportLists().GetDrumList();
    lists.patches = context.SupportLists().GetPatchList();
    lists.activeUnitsToQsUnits = context.PageGeometry().GetActiveUnitsToQsUnits();
    for (const auto& track : song->GetTracks()) lists.tracks.push_back(track->GetName());
    for (const auto& stave : song->GetStaves()) lists.staves.push_back(stave->GetName());
    const auto flags = context.Services().GetControlFlags();
    // Channels count from one unless the control flags say otherwise.
    lists.oneBasedChannels = !flags || flags->oneBasedChannels;
    EditSelectedArgs args;
    args.crotchet = song->GetCrotchetDuration();
    BuildEditSelectedArgs(selection.GetSummary(), args, lists);
    // Converted before the dialog changes args, as the reference for the comparison after OK. It
    // goes through the same conversion as the confirmed record, so rewritten fields such as the
    // horizontal offset match when untouched.
    const auto shown = ConvertEditSelectedArgs(args, context);

    // Runs the full conversion only for its reason; the request itself is made again after OK from
    // the confirmed args.
    const auto check = [&context](const EditSelectedArgs& confirmed) -> std::optional<std::string> {
        const auto request = ConvertEditSelectedArgs(confirmed, context);
        if (request) return std::nullopt;
        return request.error();
    };
    if (RunTransferDialog<EditSelectedArgs>(*m_editors.ui, kEditSelectedDialogId, args, check) != platform::Answer::Ok)
        return false;
    const auto request = ConvertEditSelectedArgs(args, context);
    if (!request) return false;
    // OK on the values as they were shown asks for no change: no step, no change to save.
    if (shown && *shown == *request) return false;
    auto& ui = *m_editors.ui;
    ApplyEditSelected(*request, context, [&ui](const std::string& question) {
        return ui.Question(LoadProgramString(ProductCaptionStringId), question);
    });
    return true;
}

} // namespace qs::dlg
