// The note's share of the Edit Selected Notes dialog: the summary that fills
// the dialog, and the note's own fields applied back from it.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/numbertext.h"
#include "common/parsehelpers.h"
#include "qscore/base/names/multipleentry.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/dialogargs/editnoteargs.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/objects/note.h"
#include "qscore/objects/scoreobjectowners.h"
#include "qscore/song/isong.h"
#include "qscore/song/selectionsummary.h"
#include "qscore/song/shoulddelete.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

constexpr std::string_view kUseTrackPatch = "[Use Patch from Layer]";

// A text of the dialog that leaves its property alone.
bool LeavesAlone(const std::string& text) { return text == kMultipleEntry; }

std::string_view SkipBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// Leading blanks are skipped and whatever follows the number is ignored.
std::optional<double> ReadDouble(std::string_view text)
{
    text = SkipBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

// The accidental of the dialogs' six "Accidental" buttons; 0 for any other index.
SharpOrFlat AccidentalFromIndex(int index)
{
    constexpr std::array<SharpOrFlat, 6> kButtons{SharpOrFlat::None,        SharpOrFlat::Sharp,
                                                  SharpOrFlat::Flat,        SharpOrFlat::Natural,
                                                  SharpOrFlat::DoubleSharp, SharpOrFlat::DoubleFlat};
    return index >= 0 && index < static_cast<int>(kButtons.size()) ? kButtons[static_cast<std::size_t>(index)]
                                                                   : static_cast<SharpOrFlat>(0);
}

std::optional<int> ReadTicks(std::string_view text)
{
    const auto read = ReadIntPrefix(text);
    if (!read) return std::nullopt;
    return read->value;
}

} // namespace

bool Note::CanBeam() const
{
    const auto song = LockSong();
    if (!song) return false;
    return m_duration < song->GetCrotchetDuration();
}

std::string Note::PatchName(std::uint16_t patch, const std::vector<std::string>& patches)
{
    if (patch == kNoPatch) return std::string(kUseTrackPatch);
    return patch < patches.size() ? patches[patch] : std::to_string(patch);
}

// The channel is shown as the channel field reads it back, so that a field
// handed back unchanged leaves the channel where it was. The patch and the
// horizontal offset are given as stored: the editor names the patch and
// shows the offset in the user's units.
void Note::AddToSelectText(SelectionSummary& summary) const
{
    const auto song = LockSong();
    if (!song) return;
    summary.position.insert(fmt::format("{}", SongBars(*song, *ControlFlagsOf(Services())).ToBarBeatTick(GetTick())));
    summary.velocity.insert(m_velocity);
    summary.duration.insert(m_duration);
    summary.patch.insert(m_patch);
    summary.track.insert(ScoreObjectOwners::TrackName(GetTrack()));
    summary.stave.insert(ScoreObjectOwners::StaveName(GetStave()));
    summary.channel.insert(ChannelText(m_channel, OneBasedChannels()));
    summary.midiPitch.insert(GetMidiPitch());
    summary.pitchAndAccidental.insert({GetPitch() - 7, static_cast<std::int32_t>(m_accidental)});
    summary.isHeadFlipped.insert(static_cast<std::int16_t>(m_isHeadFlipped));
    summary.headType.insert(static_cast<int>(m_headType));
    summary.tripletFlag.insert(static_cast<std::int16_t>(GetTripletFlag()));
    summary.graceType.insert(MusicObjectImpl::GetGraceType());
    summary.orientation.insert(m_orientation);
    summary.accent.insert(static_cast<int>(m_accent));
    summary.xAdjust.insert(MusicObjectImpl::GetXAdjust());
    summary.playTickOffset.insert(GetPlayTickOffset());
    summary.playDurationTickOffset.insert(GetPlayDurationTickOffset());
    if (const auto stave = GetStave()) {
        if (const auto keySig = bl::KeySigUtils::KeySigForTick(song->GetKeySigList(), GetTick(), stave.get())) {
            summary.keySigType.insert(static_cast<int>(keySig->GetKeySigType()));
        }
    }
}

// A beam left with fewer than two notes goes from the song.
void Note::TakeOffBeam(ISong& song)
{
    const auto beam = std::dynamic_pointer_cast<Beam>(GetLinks().beam);
    if (!beam) return;
    beam->RemoveNote(SharedTieable());
    SetBeam({});
    const auto remaining = beam->GetNotes();
    if (remaining.size() >= 2) return;
    for (const auto& note : remaining) {
        if (note) note->ClearBeam();
    }
    song.DetachFromList(beam, ShouldDelete::Yes);
}

void Note::SetStemDown(bool stemDown)
{
    const int orientation = stemDown ? 0 : 1;
    SetOrientation(orientation);
    if (auto* beam = dynamic_cast<Beam*>(GetLinks().beam.get())) beam->SetOrientation(orientation);
}

void Note::EditSelected_(const data::EditSelectedArgs* args, const NoteEditTerms& terms)
{
    if (!args) return;
    const auto song = LockSong();
    if (!song) return;
    if (!LeavesAlone(args->velocity)) SetVelocity(args->velocity);
    if (!LeavesAlone(args->type)) SetDuration(args->type, terms);
    if (!LeavesAlone(args->patch)) SetPatchFromName(args->patch, terms.patches);
    if (args->isStemDown) SetStemDown(*args->isStemDown);
    if (args->detachBeam) TakeOffBeam(*song);
    if (args->isHeadFlipped) SetHeadFlipped(*args->isHeadFlipped);
    if (!LeavesAlone(args->accent)) SetAccent(AccentFromName(args->accent));
    if (args->isDrumNote) SetHeadType(*args->isDrumNote ? HeadType::Drum : HeadType::Normal);
    if (args->isTriplet) SetTripletFlag(*args->isTriplet ? 1 : 0);
    // A beamed note keeps its grace type: the beam decides how its notes are drawn.
    if (args->isGraceNote && !GetLinks().beam) SetGraceType(*args->isGraceNote ? 1 : 0);
    ApplyOffsetTexts(*args, terms.activeUnitsToQsUnits);
}

void Note::EditNote_(const data::EditNoteArgs& args, const NoteEditTerms& terms)
{
    const auto song = LockSong();
    if (!song) return;
    SetVelocity(args.velocity);
    SetDuration(args.duration, terms);
    SetPatch(args.patch);
    SetPitch(std::to_string(args.octave), args.letter, AccidentalFromIndex(args.accidentIndex));
    SetStemDown(args.isStemDown);
    // A crotchet or longer has no tail left to beam.
    if (args.detachBeam || !CanBeam()) TakeOffBeam(*song);
    SetAccent(AccentFromName(args.accent));
    SetHeadFlipped(args.isHeadFlipped);
    SetHeadType(args.isDrumNote ? HeadType::Drum : HeadType::Normal);
    SetGraceType(args.isGraceNote ? 1 : 0);
    SetTripletFlag(args.isTriplet ? 1 : 0);
    if (!IsTrackLocked()) {
        SetTailHidden(args.isTailHidden);
        SetAfterTouch(ParseAfterTouchList(args.afterTouch));
    }
    UpdateBeam(this);
}

void Note::ApplyEditText(const data::EditSelectedArgs& args)
{
    if (LeavesAlone(args.octave) || LeavesAlone(args.pitch)) return;
    SetPitch(args.octave, args.pitch, AccidentalFromIndex(args.accidentIndex));
}

void Note::SetPatchFromName(const std::string& name, const std::vector<std::string>& patches)
{
    if (name == kUseTrackPatch) {
        SetPatch(kNoPatch);
        return;
    }
    const auto found = std::find(patches.begin(), patches.end(), name);
    if (found == patches.end()) {
        QS_LOG(error) << "unable to find patch " << name << " in patch list";
        return;
    }
    SetPatch(static_cast<std::uint16_t>(found - patches.begin()));
}

// An empty text was not filled in this time (the record never keeps these
// three between uses) and changes nothing; one that cannot be read is
// reported and the next one is still applied.
void Note::ApplyOffsetTexts(const data::EditSelectedArgs& args, double activeUnitsToQsUnits)
{
    const auto given = [](const std::string& text) { return !text.empty() && !LeavesAlone(text); };
    if (given(args.xAdjust)) {
        if (const auto value = ReadDouble(args.xAdjust)) {
            SetXAdjust(*value * activeUnitsToQsUnits);
        } else {
            QS_LOG(error) << "unable to convert " << args.xAdjust << " to double.";
        }
    }
    if (given(args.playStartOffset)) {
        if (const auto ticks = ReadTicks(args.playStartOffset)) {
            SetPlayTickOffset(*ticks);
        } else {
            QS_LOG(error) << "unable to convert " << args.playStartOffset << " to Tick.";
        }
    }
    if (given(args.playLengthOffset)) {
        if (const auto ticks = ReadTicks(args.playLengthOffset)) {
            SetPlayDurationTickOffset(*ticks);
        } else {
            QS_LOG(error) << "unable to convert " << args.playLengthOffset << " to Tick.";
        }
    }
}

} // namespace qs
