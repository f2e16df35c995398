#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/play/accidentalmemory.h"
#include "qscore/play/eventproxy.h"

namespace qs {

class BaseNoteImpl;
class ControlFlags;
class Filter;
class IQSContext;
class ISong;
class IMusicObjectView;
class MusicObjectImpl;
class Note;
class Stave;
class Track;
class TimeBeatConverter;

// Turns the score objects of one play run into the run's MIDI messages,
// stamped with the millisecond they are due and sorted. The channel's
// program and volume, the key signature of each stave, the accidentals of the
// bar and the notes already sounded as part of a tie chain are carried from
// object to object, so the objects must come in the order they play. One
// factory serves one run.
class EventProxyFactory {
public:
    // Gives the object after the one passed (the first for an empty one);
    // empty at the end of the run. The sources hand out what they read of the
    // song's lists as views; every one is a score object.
    using NextObject =
        std::function<std::shared_ptr<const IMusicObjectView>(const std::shared_ptr<const IMusicObjectView>&)>;

    // to 0 means no end.
    EventProxyFactory(IQSContext* context, std::shared_ptr<ISong> song, unsigned staveCount, Tick from, Tick to);

    // Every message of the objects next hands out, sorted; offset is added to
    // every converter time so that times count from the run's start.
    [[nodiscard]] std::vector<EventProxy> WriteBlock(TimeBeatConverter* converter, int offset, const NextObject& next);
    // Program 0 and the track's volume on the channel of every track that
    // plays, sent before the run; a track's played velocity is brought up to
    // date on the way. A null filter admits everything.
    [[nodiscard]] std::vector<EventProxy> WriteOpeningMessages(const Filter* filter);

private:
    using Bytes = std::initializer_list<int>;

    // The objects at the song's first instant, then the object after them.
    // The song's events there take their channels in the order of their
    // tracks, each track's after the volume of its own that the opening gave it.
    [[nodiscard]] std::shared_ptr<const IMusicObjectView>
    MakeStartMessages(std::shared_ptr<const IMusicObjectView> object, const NextObject& next);
    // A channel's volume the opening gave a track after the one whose event
    // set it last at the start is sent again: the channel is that track's.
    void RetakeStartVolumes();
    void MakeMessages(const MusicObjectImpl& object);
    void MakeEventMessages(const BaseNoteImpl& event);
    void MakeSysExMessages(const BaseNoteImpl& event);
    void MakeNoteMessages(const Note& note);

    // Program and volume the note's channel must have before it sounds.
    void PrepareChannel(const Note& note, Tick playTick, int channel);
    // A volume the run sends on the channel: a track's own, or one of the song's events.
    void RememberVolume(int channel, int volume, bool songEvent);
    // Whether a note of a track of the song sounds on the channel.
    [[nodiscard]] bool TrackPlaysOn(int channel);
    // The note's MIDI key under the stave's key and the bar's accidentals,
    // without the track's offset.
    [[nodiscard]] int WrittenKey(const Note& note);
    // The note's sounding length with the notes tied on to it, which are
    // marked as sounded.
    [[nodiscard]] std::int64_t TiedLength(const Note& note);

    [[nodiscard]] Tick PlayTick(const MusicObjectImpl& object) const;
    [[nodiscard]] int MessageTime(std::int64_t tick) const;
    [[nodiscard]] int ChannelOf(const BaseNoteImpl& object) const;
    // The channel the track's own program and volume are given to at the start.
    [[nodiscard]] int TrackChannel(const Track& track) const;
    [[nodiscard]] Bar BarOf(Tick tick) const;
    void UpdateStaveKey(const MusicObjectImpl& object, Tick playTick);
    [[nodiscard]] KeySigDetails StaveKey(const MusicObjectImpl& object) const;
    // The stave's key signatures in tick order, gathered once per run.
    const std::vector<std::pair<Tick, KeySigDetails>>& KeySigsOf(const Stave& stave);
    // The place the track stands at in the song's list of tracks; after
    // every track for none (EventProxy::kNoTrack).
    [[nodiscard]] int TrackOrder(const Track* track);
    [[nodiscard]] bool HasSounded(int id) const;
    void MarkSounded(int id);
    void Add(std::int64_t tick, bool deviceFlag, Bytes bytes);
    void AddBytes(std::int64_t tick, bool deviceFlag, std::vector<std::uint8_t> bytes);
    // A message of the object whose messages are being made.
    void Push(EventProxy proxy);

    IQSContext* m_context;
    std::shared_ptr<ISong> m_song;
    std::shared_ptr<const ControlFlags> m_flags;
    Tick m_from;
    Tick m_to;
    std::array<int, 16> m_channelPatch{};
    std::array<int, 16> m_channelVolume{};
    // Set while the channel's volume is the song's own event's, which a
    // track's volume must not override.
    std::array<bool, 16> m_volumeFromSong{};
    // The place of the track whose message set the channel's volume last.
    std::array<int, 16> m_volumeTrack{};
    // The place of the last track the opening gave each channel its own volume, and that volume; -1 for none.
    std::array<int, 16> m_openingVolumeTrack{};
    std::array<int, 16> m_openingVolume{};
    std::unordered_map<const Track*, int> m_trackOrder;
    // Bit n set when a track's note sounds on channel n; worked out at the first click.
    std::optional<std::uint16_t> m_trackChannels;
    std::vector<KeySigDetails> m_staveKeys;
    AccidentalMemory m_accidentals;
    std::unordered_set<int> m_playedNotes;
    std::unordered_map<const Stave*, std::vector<std::pair<Tick, KeySigDetails>>> m_keySigsByStave;

    // Only while WriteBlock runs.
    TimeBeatConverter* m_converter{nullptr};
    int m_offset{0};
    std::vector<EventProxy> m_block;
    // The place of the track of the object whose messages are being made.
    int m_makingTrack{EventProxy::kNoTrack};
};

} // namespace qs
