#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/musictypes.h"
#include "qscore/io/barlookup.h"
#include "qscore/io/filekeysendnotes.h"
#include "qscore/io/ifilewriter.h"
#include "qscore/io/midifilereaderflags.h"
#include "qscore/io/midifilewriterindex.h"
#include "qscore/io/songobjectcounts.h"

namespace platform {
class IUserInteraction;
}

namespace qs {

class EventImpl;
class Filter;
class IKeySigView;
class IMusicObjectView;
class INoteView;
class IQSContext;
class ISong;
class ITempoView;
class TimeSigSpacing;

// Writes a song as a Standard MIDI File of format 1: a first track with the
// copyright, title and composer, tempo, time signatures and the first
// stave's key signatures, then one track for every visible track of the song
// with its notes, their note-offs and key pressures, and lyrics. Ticks are
// written as they are: the division is the context's crotchet duration.
// The file appears only when it was written whole. One writer serves one save.
class MidiFileWriter : public io::IFileWriter {
public:
    MidiFileWriter(IQSContext* context, std::string displayName);

    // from, revision and wholeSong are not used: the whole song is written.
    // True when the file was written.
    bool SaveFile(ISong* song, const std::filesystem::path& path, Tick from, int revision, bool wholeSong,
                  const Filter* filter) override;

    [[nodiscard]] std::string GetFailure() const override { return m_failure; }

    // The report of every song file writer, with the path as the first text.
    int Error(int code, const std::filesystem::path& path, const std::string& text);
    void SetUserInteraction(platform::IUserInteraction* ui) override { m_ui = ui; }

    // Writes, in time order, the pending ends due at or before the play tick of next.
    void WriteNoteEnds(const IMusicObjectView& next, File_Keys_EndNotes& record);

private:
    // What a note of the track sounds, worked out in the order the notes are
    // written, where accidentals carry through the bar and tied notes merge.
    struct NoteSound {
        int key{0};
        Tick length{0};
    };
    // An object of the track, with the play tick it is written at and, for a
    // note that sounds, what it sounds.
    struct TrackObject {
        const IMusicObjectView* object{nullptr};
        Tick at{0};
        std::optional<NoteSound> sound;
    };

    void WriteSongTexts(File_Keys_EndNotes& record);
    void WriteFirstTrack(File_Keys_EndNotes& record);
    void WriteTempo(File_Keys_EndNotes& record, const IMusicObjectView& object, const ITempoView& tempo);
    void WriteTimeSig(File_Keys_EndNotes& record, const IMusicObjectView& object, const TimeSigSpacing& timeSig);
    void WriteKeySig(File_Keys_EndNotes& record, const IMusicObjectView& object, const IKeySigView& keySig);
    void WriteTrack(File_Keys_EndNotes& record, const std::shared_ptr<Track>& track);
    // The track's objects in the order they are played, each with its sound.
    [[nodiscard]] std::vector<TrackObject> ObjectsInPlayOrder(File_Keys_EndNotes& record, const Track& track);
    void WriteTrackObject(File_Keys_EndNotes& record, const TrackObject& entry);
    void WriteLyric(File_Keys_EndNotes& record, const IMusicObjectView& object);
    // Controllers, channel pressure and pitch-wheel moves, and system
    // exclusive; nothing for another kind.
    static void WriteEvent(File_Keys_EndNotes& record, const IMusicObjectView& object);
    static void WriteMidiEvent(File_Keys_EndNotes& record, const EventImpl& event);
    static void WriteSysEx(File_Keys_EndNotes& record, const EventImpl& event);
    // What the note sounds; nothing when it writes nothing (a note merged
    // into a tied note before it, a rest, or notes filtered out).
    [[nodiscard]] std::optional<NoteSound> SoundOf(const INoteView& note, File_Keys_EndNotes& record);
    void WriteNote(const INoteView& note, const NoteSound& sound, File_Keys_EndNotes& record);
    [[nodiscard]] SharpOrFlat SoundingAccidental(const INoteView& note) const;
    // The accidental each note sounds with, read for every note of the song
    // in the list's order: on a stave that several tracks share, a note's
    // accidental holds through its bar for the notes of the others too.
    void ReadSoundingAccidentals();
    // The channels on which the notes of more than one shown track sound.
    void ReadSharedChannels();
    // The play duration of the note with every tied note that continues it.
    [[nodiscard]] Tick TiedDuration(const INoteView& note);
    void WriteEndsDueBy(Tick due, File_Keys_EndNotes& record);
    void ForgetTrackNotes(const Track& track);

    // The delta from the track's last event to t, never negative; the last
    // tick moves on to the time the event is written at.
    [[nodiscard]] static std::uint32_t DeltaTo(File_Keys_EndNotes& record, Tick t);
    static void PutChannel(File_Keys_EndNotes& record, Tick t, std::span<const std::uint8_t> bytes);
    static void PutMeta(File_Keys_EndNotes& record, std::uint8_t type, Tick t, std::span<const std::uint8_t> bytes);

    IQSContext* m_context;
    std::string m_displayName;
    platform::IUserInteraction* m_ui{nullptr};
    std::string m_failure;
    ISong* m_song{nullptr};
    std::unique_ptr<BarLookup> m_bars;
    std::unique_ptr<MidiFileWriterIndex> m_index;
    std::unordered_map<const IMusicObjectView*, SharpOrFlat> m_soundingAccidentals;
    // On these a track cannot know which program another track left its
    // channel with at an instant, so each note carries its own.
    std::array<bool, 16> m_sharedChannels{};
    // Notes and MIDI events of each track, counted once for the whole save.
    SongObjectCounts m_playable;
    // Notes written or merged into a tied note written before them.
    std::unordered_set<int> m_writtenNotes;
    // The pitches the import places markers and cue points at, which are
    // written back as markers and cue points.
    MidiFileReaderFlags m_textPlaces;
};

// The play tick an object is written at: its tick and play-tick offset, 0 when below 1.
[[nodiscard]] Tick WrittenTick(const IMusicObjectView& object);

} // namespace qs
