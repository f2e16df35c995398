/*
 * Moves a note's properties into the Edit Note dialog and back. FillEditNoteArgs reads the note,
 * the song and the settings into the dialog's record; ConvertEditNoteArgs checks a confirmed
 * record and turns it into the request that the note's own EditNote takes; ApplyEditNote carries
 * that request out as an operation of the song. Conversion changes nothing in the note, so it
 * serves both as the dialog's check and, after OK, as the source of the request. The
 * attached-notes choice is not part of the request and travels beside it.
 */
#include "qscore/editors/notes/noteeditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/notes/accidentalbuttons.h"
#include "qscore/editors/notes/aftertouchtext.h"
#include "qscore/editors/notes/notecombolists.h"
#include "qscore/editors/notes/offsetlimit.h"
#include "qscore/editors/notes/pitchfields.h"
#include "qscore/editors/notes/selectednoteseditor.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

constexpr int kHighestVelocity = 127;

// Lists the note value names and selects the first whose length equals the duration. A length
// without a name, or a missing name table, adds the number of ticks as a selected entry of its
// own, so the box has a selection in every case.
ComboBoxData NoteDurationList(const NoteValueNames* names, Tick duration)
{
    ComboBoxData data;
    if (names != nullptr) {
        for (const auto& [name, ticks] : *names) data.AddString(name, ticks == duration && data.selIndex < 0);
    }
    if (data.selIndex < 0) data.AddString(std::to_string(duration), true);
    return data;
}

bool Contains(const ComboBoxData& list, const std::string& text)
{
    return std::ranges::find(list.strings, text) != list.strings.end();
}

bool OneBasedChannels(const IQSContext& context)
{
    const auto flags = context.Services().GetControlFlags();
    // Without control flags the channels count from 1. Filling and converting both ask here, so a
    // channel text is read back with the same base it was written with.
    return !flags || flags->oneBasedChannels;
}

// A length is a name of the list or up to sixteen crotchets in ticks.
std::optional<std::string> CheckDuration(const EditNoteArgs& args)
{
    const std::string& text = args.durationList.selection;
    // Names are tried first; only a text that is not in the list is read as a number.
    if (Contains(args.durationList, text)) return std::nullopt;
    const auto ticks = WholeNumber(text);
    // With a crotchet of 240 the limit is 16 * 240 = 3840 ticks. A leading plus is turned away
    // here, so "+240" is refused while "240" and "0" are accepted.
    if (ticks && !text.starts_with('+') && *ticks >= 0 && *ticks <= 16 * args.crotchet) return std::nullopt;
    return fmt::format("\"{}\" is no note value: choose one or give up to {} ticks", text, 16 * args.crotchet);
}

std::uint16_t PatchOf(const EditNoteArgs& args, const Note& note, const IQSContext& context)
{
    const std::string& text = args.patchList.selection;
    // This entry is no patch name and must be caught before the search, which would not find it.
    if (text == kUsePatchEntry) return Note::kNoPatch;
    const auto patches = context.SupportLists().GetPatchList();
    const auto found = std::ranges::find(patches, text);
    if (found == patches.end()) {
        QS_LOG(error) << "unable to find patch " << text << " in patch list";
        // An unknown name doesn't refuse the record: it is logged and the note keeps the patch it
        // has.
        return note.GetPatch();
    }
    // A patch's number is its position in the list, the same rule by which FillEditNoteArgs finds
    // the name to show.
    return static_cast<std::uint16_t>(found - patches.begin());
}

} // namespace

EditNoteArgs FillEditNoteArgs(const Note& note, const IQSContext& context)
{
    EditNoteArgs args;
    const auto song = SongOf(context);
    const auto flags = context.Services().GetControlFlags();
    const double factor = context.PageGeometry().GetActiveUnitsToQsUnits();
    // Without a song or flags the beat stays empty; ConvertEditNoteArgs refuses the record in that
    // state.
    if (song && flags) args.beat = PositionText(*song, *flags, note.GetTick());
    args.playStartOffset = note.GetPlayTickOffset();
    args.durationOffset = note.GetPlayDurationTickOffset();
    // Stored offsets are divided by the factor to give the active units; a factor of 0 shows the
    // stored number undivided.
    args.xOffset = factor != 0 ? note.GetXAdjust() / factor : note.GetXAdjust();
    args.largestXOffset = LargestStoredLength(UnitFactor(context.PageGeometry()), kOffsetLimit);
    args.velocity = note.GetVelocity();
    args.midiPitch = note.GetMidiPitch();
    args.accidental = ButtonOfAccidental(note.GetAccidental());
    // Only orientation 1 counts as stem up; every other value checks the stem down box.
    args.stemDown = note.GetOrientation() != 1;
    args.headFlipped = note.IsHeadFlipped();
    args.drumHead = note.GetHeadType() == HeadType::Drum;
    args.graceNote = note.GetGraceType() == 1;
    args.tripletNote = note.GetTripletFlag() != 0;
    args.hideTail = note.IsTailHidden();
    args.afterTouch = AfterTouchText(note.GetAfterTouches());

    args.durationList = NoteDurationList(context.SupportLists().GetNoteNames(), note.GetDuration());
    const auto patches = context.SupportLists().GetPatchList();
    // There are three cases: no patch of its own selects the layer entry, a number within the list
    // selects its name, and a number past the end gives an empty text, which selects nothing
    // rather than reading outside the list.
    args.patchList = PatchComboData(patches, note.GetPatch() == Note::kNoPatch  ? std::string(kUsePatchEntry)
                                             : note.GetPatch() < patches.size() ? patches[note.GetPatch()]
                                                                                : std::string());
    // The track and stave lists and the key need a song; without one they keep their defaults.
    if (song) {
        args.trackList = TrackComboData(*song, note.GetTrack().get());
        args.staveList = StaveComboData(*song, note.GetStave().get(), false);
        args.key = KeyInForce(song->GetKeySigList(), note);
    }
    // Letter and octave come from the same pitch in scale steps, so the two boxes together name
    // one note. The MIDI pitch is filled from the note separately.
    args.noteLetterList = NoteLetterComboData(NoteLetterText(note.GetPitch()));
    for (const auto& drum : context.SupportLists().GetDrumList()) args.drumList.AddString(drum);
    args.accentList = AccentComboData(ToString(note.GetAccent()));
    const bool oneBased = OneBasedChannels(context);
    args.channelList = ChannelComboData(BaseNoteImpl::ChannelText(note.GetChannel(), oneBased), oneBased);
    args.octaveList = OctaveComboData(OctaveText(note.GetPitch()));

    const auto& links = note.GetLinks();
    args.hasBeam = links.beam != nullptr;
    // A beam counts as an attachment too, as does a tie, slur or tuplet on either side.
    args.hasAttachments = args.hasBeam || links.tieLeft || links.tieRight || links.slurLeft || links.slurRight ||
                          links.tripletLeft || links.tripletRight;
    // The song's own crotchet goes before the one in the settings, since CheckDuration measures
    // its limit in it.
    args.crotchet = song ? song->GetCrotchetDuration() : context.EditSettings().GetCrotchetDuration();
    return args;
}

std::expected<data::EditNoteArgs, std::string> ConvertEditNoteArgs(const EditNoteArgs& args, const Note& note,
                                                                   const IQSContext& context)
{
    const auto refuse = [](std::string reason) { return std::unexpected(std::move(reason)); };
    const auto song = SongOf(context);
    const auto flags = context.Services().GetControlFlags();
    if (!song || !flags) return refuse("There is no song to edit.");
    // The tick is worked out only to see that the text is a position; the request below carries
    // the text itself.
    if (const auto tick = TickFromPositionText(*song, *flags, args.beat); !tick) return refuse(tick.error());
    for (const int offset : {args.playStartOffset, args.durationOffset}) {
        if (offset < -kOffsetLimit || offset > kOffsetLimit)
            return refuse(fmt::format("An offset must lie from {} to {}.", -kOffsetLimit, kOffsetLimit));
    }
    const double widest = LargestStoredLength(UnitFactor(context.PageGeometry()), kOffsetLimit);
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(args.xOffset >= -widest && args.xOffset <= widest))
        return refuse(fmt::format("The horizontal offset must lie from {} to {}.", -widest, widest));
    if (args.velocity < 0 || args.velocity > kHighestVelocity)
        return refuse(fmt::format("The velocity must lie from 0 to {}.", kHighestVelocity));

    const std::string& octaveText = args.octaveList.selection;
    const std::string& letterText = args.noteLetterList.selection;
    // The pitch is built from octave, letter and accidental button; the MIDI pitch field is not
    // read here. The result only serves as a check, as the request passes on the three parts and
    // not the pitch.
    const auto pitch = PitchFromFields(args.key, octaveText, letterText, AccidentalOfButton(args.accidental));
    // A single note needs a definite pitch, so any other kind of result is refused like none at
    // all.
    if (!pitch || pitch->kind != FieldPitch::Kind::Absolute)
        return refuse(
            fmt::format("Octave \"{}\" and note \"{}\" give no MIDI note from 0 to 127.", octaveText, letterText));
    if (const auto reason = CheckDuration(args)) return refuse(*reason);
    if (!Contains(args.accentList, args.accentList.selection))
        return refuse(fmt::format("\"{}\" is no accent.", args.accentList.selection));
    if (auto reason = AfterTouchRefusal(args.afterTouch)) return refuse(std::move(*reason));

    data::EditNoteArgs request;
    request.beatValue = args.beat;
    request.playTickOffset = args.playStartOffset;
    request.playDurationTickOffset = args.durationOffset;
    // Passed on in the active units, just as shown, without multiplying by the factor.
    request.xAdjust = args.xOffset;
    // The note reads its channel counted from 0, whatever the settings show.
    const auto channel =
        BaseNoteImpl::ChannelFromText(args.channelList.selection, note.GetChannel(), OneBasedChannels(context));
    // A channel text that gives no channel falls back to the one the note has.
    request.channel = BaseNoteImpl::ChannelText(channel.value_or(note.GetChannel()), false);
    request.track = args.trackList.selection;
    request.stave = args.staveList.selection;
    request.detachBeam = args.detachBeam;
    // The cast can't lose anything, because the velocity was held to 0 to 127 above.
    request.velocity = static_cast<std::uint16_t>(args.velocity);
    request.octave = static_cast<std::int32_t>(*WholeNumber(octaveText));
    request.accidentIndex = args.accidental;
    request.isStemDown = args.stemDown;
    request.isHeadFlipped = args.headFlipped;
    request.isDrumNote = args.drumHead;
    request.isGraceNote = args.graceNote;
    request.isTriplet = args.tripletNote;
    request.isTailHidden = args.hideTail;
    request.accent = args.accentList.selection;
    request.afterTouch = args.afterTouch;
    request.patch = PatchOf(args, note, context);
    request.letter = letterText;
    request.duration = args.durationList.selection;
    return request;
}

void ApplyEditNote(Note& note, const data::EditNoteArgs& request, bool selectAttached, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song) return;
    // The attached notes are selected before the operation starts, and so before the note is
    // edited and AutoBeamSelected runs.
    if (selectAttached) note.SelectAttachedNotes();
    song->StartNewOperation("Edit Note", ISong::kOpenOperation);
    // The mode is Current just for the EditNote call and Null afterwards, whatever it was before.
    // The beaming that follows therefore runs with the mode back at Null.
    context.EditSettings().SetEditMode(EditMode::Current);
    note.EditNote(request, EditTermsOf(context));
    context.EditSettings().SetEditMode(EditMode::Null);
    song->AutoBeamSelected();
}

bool NoteEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto note = std::dynamic_pointer_cast<Note>(object);
    // The context and the dialog services may be missing; both are tested before either is
    // dereferenced.
    if (!note || m_editors.context == nullptr || m_editors.ui == nullptr) return false;
    IQSContext& context = *m_editors.context;
    // While the song plays the dialog doesn't open and the note stays as it is.
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    EditNoteArgs args = FillEditNoteArgs(*note, context);
    // The dialog gets only the reason for a refusal, or nothing when the record is good; the
    // request built here is thrown away.
    const auto check = [&](const EditNoteArgs& confirmed) -> std::optional<std::string> {
        const auto request = ConvertEditNoteArgs(confirmed, *note, context);
        if (request) return std::nullopt;
        return request.error();
    };
    if (RunTransferDialog<EditNoteArgs>(*m_editors.ui, kEditNoteDialogId, args, check) != platform::Answer::Ok)
        return false;
    // Converts the record the dialog left behind to get the request to apply. Should this fail
    // after all, nothing has been changed yet.
    const auto request = ConvertEditNoteArgs(args, *note, context);
    if (!request) return false;
    ApplyEditNote(*note, *request, args.selectAttached, context);
    return true;
}

} // namespace qs::dlg
