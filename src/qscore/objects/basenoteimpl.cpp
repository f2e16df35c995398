/*
 * Applies the channel, pitch and place edits shared by score objects that are MIDI messages. Both
 * dialog paths take an undo copy, turn the channel text into a stored number through
 * ChannelFromText, store it with SetChannel and end in the derived class's own hook. Pitch text
 * takes one of two ways: an absolute octave and letter become a step number, while signed text
 * moves the MIDI pitch and spells it anew.
 */
#include "qscore/objects/basenoteimpl.h"
#include "qscore/base/kindcast.h"

#include <algorithm>
#include <string_view>

#include "common/numbertext.h"
#include "common/parsehelpers.h"
#include "qscore/base/names/multipleentry.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/base/signedtext.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/controlflagsstore.h"
#include "qscore/context/dialogargs/editnoteargs.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/objects/beatstruct.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/noteeditterms.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"

namespace qs {

namespace {

// ChannelFromText and ChannelText share this text, so what one writes the other reads back as
// channel 255.
constexpr std::string_view kUseTrackChannel = "[Use Channel from Layer]";
// A letter's index is its step within the octave, from C = 0 to B = 6.
constexpr std::string_view kNoteLetters = "CDEFGAB";

// Takes an int so that a sum is limited before it is narrowed to a byte, where -1 would turn into
// 255, the track's channel.
std::uint8_t ClampChannel(int channel)
{
    return static_cast<std::uint8_t>(std::clamp(channel, 0, int{BaseNoteImpl::kHighestChannel}));
}

} // namespace

BaseNoteImpl::BaseNoteImpl(const ScoreServices& services, const std::weak_ptr<Track>& track,
                           const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, std::uint8_t channel,
                           ObjectType objectType, std::uint8_t status, int tripletFlag, int graceType,
                           int playTickOffset, int playDurationTickOffset, int xAdjust, const MusicObjectLinks& links,
                           bool isTailHidden, SharpOrFlat accidental, MusicObjectFlags flags)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, accidental, flags, tripletFlag, graceType,
                      playTickOffset, playDurationTickOffset, xAdjust, links, isTailHidden),
      m_status(status),
      m_channel(channel)
{}

void BaseNoteImpl::CopyFrom(const IPersistable& other)
{
    // A source of another kind leaves status and channel as they are; the base copy runs either
    // way.
    if (const auto* source = CastByKind<const BaseNoteImpl>(&other)) {
        m_status = source->m_status;
        m_channel = source->m_channel;
    }
    MusicObjectImpl::CopyFrom(other);
}

// This version moves the tick alone; ShiftTo calls it virtually, so a derived class can bring more
// along.
void BaseNoteImpl::SetBeatAndFixTiesAndBeams(Tick tick) { SetTick(tick); }

// A channel past the last is kept at the last, as the dialog's texts are.
void BaseNoteImpl::SetChannel(std::uint8_t channel)
{
    // 255 has to bypass the clamp, which would make it channel 15, as it does with 16 to 254.
    EditField(channel == kTrackChannel ? channel : ClampChannel(channel), m_channel);
}

void BaseNoteImpl::SetPitch(const std::string& octaveText, const std::string& letterText, SharpOrFlat accidental)
{
    // Taken before the branch, so that the relative and the absolute change are both covered.
    BuildUndoObject();
    // "-1" beside a letter is the lowest octave, not a change.
    const bool lowestOctave = octaveText.starts_with('-') && !letterText.empty() &&
                              kNoteLetters.find(letterText.front()) != std::string_view::npos;
    if (IsSigned(letterText) || (IsSigned(octaveText) && !lowestOctave)) {
        MovePitchBy(octaveText, letterText);
        return;
    }
    const auto octave = ReadIntPrefix(octaveText);
    const int octaveNumber = octave ? octave->value : -1;
    const auto letterAt = letterText.empty() ? std::string_view::npos : kNoteLetters.find(letterText.front());
    const int letter = letterAt == std::string_view::npos ? -1 : static_cast<int>(letterAt);
    // Octave -1 starts at pitch 0, hence the + 1: "5" and "D" give (5 + 1) * 7 + 1 = 43.
    SetPitch((octaveNumber + 1) * 7 + letter);
    m_accidental = accidental;
}

// A change of octaves and semitones: the sounding pitch moves by exactly that
// much and is spelled again in the key in force at the object.
void BaseNoteImpl::MovePitchBy(const std::string& octaveText, const std::string& semitoneText)
{
    const auto song = LockSong();
    if (!song) return;
    const int octaves = ParseInt(octaveText);
    const int semitones = ParseInt(semitoneText);
    const auto key = KeyInForce(song->GetKeySigList(), *this);
    // Summed in 64 bits so that large typed numbers cannot overflow before the clamp to 0..127.
    // "+1" octave with "-2" semitones adds 12 - 2 = 10.
    const long long moved =
        static_cast<long long>(NotePitchToMidiPitch(key, {GetPitch(), SharpOrFlat::None})) + 12LL * octaves + semitones;
    const auto spelled = MidiPitchToNotePitch(key, static_cast<MidiPitch>(std::clamp<long long>(moved, 0, 127)));
    SetPitchAndAccidental(spelled);
    m_accidental = spelled.second;
}

// A note carries its ties and beam along.
void BaseNoteImpl::ShiftTo(Tick tick)
{
    SetBeatAndFixTiesAndBeams(tick);
    // Checked after the virtual move, so a target of -120 ends at tick 0 whichever override ran.
    if (GetTick() < 0) SetTick(0);
}

// The dialog shows the stored, zero-based channel and reads it back the same
// way; a number outside the channels is kept within them.
void BaseNoteImpl::EditNote(const data::EditNoteArgs& args, const NoteEditTerms& terms)
{
    const auto song = LockSong();
    if (!song) return;
    BuildUndoObject();
    const Tick tick = SongBars(*song, *ControlFlagsOf(Services())).ToTick(ParseBarBeatTick(args.beatValue, 1));
    SetTick(std::max(tick, Tick{0}));
    SetPlayTickOffset(args.playTickOffset);
    SetPlayDurationTickOffset(args.playDurationTickOffset);
    SetXAdjust(args.xAdjust * terms.activeUnitsToQsUnits);
    // An empty answer, given for "[multiple]", leaves the channel alone.
    if (const auto channel = ChannelFromText(args.channel, m_channel, false)) SetChannel(*channel);
    SetTrackFromName(args.track);
    SetStaveFromName(args.stave);
    EditNote_(args, terms);
}

void BaseNoteImpl::EditSelected(const data::EditSelectedArgs* args, const NoteEditTerms& terms)
{
    MusicObjectImpl::EditSelected(args, terms);
    BuildUndoObject();
    if (const auto channel = ChannelFromText(args->channel, m_channel, OneBasedChannels())) SetChannel(*channel);
    EditSelected_(args, terms);
}

std::optional<std::uint8_t> BaseNoteImpl::ChannelFromText(const std::string& text, std::uint8_t current, bool oneBased)
{
    if (text == kMultipleEntry) return std::nullopt;
    if (text == kUseTrackChannel) return kTrackChannel;
    const int number = ParseInt(text);
    if (IsSigned(text)) {
        // The track's channel has no number to move from.
        if (current == kTrackChannel) return current;
        // Works on the stored number, so the base of counting plays no part: 3 with "+2" gives 5,
        // and 15 with "+1" stays 15.
        return ClampChannel(current + number);
    }
    // One-based "10" is stored as 9, and "0" becomes -1 and is clamped to 0. A typed "255" ends at
    // 15; only the label above selects the track's channel.
    return ClampChannel(oneBased ? number - 1 : number);
}

std::string BaseNoteImpl::ChannelText(std::uint8_t channel, bool oneBased)
{
    // Tested first, because one-based counting would otherwise show 256.
    if (channel == kTrackChannel) return std::string(kUseTrackChannel);
    return std::to_string(oneBased ? channel + 1 : channel);
}

bool BaseNoteImpl::OneBasedChannels() const
{
    const auto flags = ControlFlagsOf(Services());
    // Without flags the channels count from zero.
    return flags && flags->oneBasedChannels;
}

} // namespace qs
