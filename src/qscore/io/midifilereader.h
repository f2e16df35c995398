#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/nodepool.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/base/poolallocator.h"
#include "qscore/base/scoreservices.h"
#include "qscore/base/songsettings.h"
#include "qscore/io/baraccidentaltable.h"
#include "qscore/io/barlookup.h"
#include "qscore/io/channelsettingsread.h"
#include "qscore/io/chunksigns.h"
#include "qscore/io/crosstrackhearing.h"
#include "qscore/io/foreignnoteends.h"
#include "qscore/io/ifilereader.h"
#include "qscore/io/keyedtimelimit.h"
#include "qscore/io/keyspellings.h"
#include "qscore/io/midifilereaderflags.h"
#include "qscore/io/ownedobjects.h"
#include "qscore/io/stavekeytimeline.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/inotebuilder.h"
#include "qscore/song/isong.h"

namespace platform {
class IUserInteraction;
}

namespace qs {

class Clef;
class Filter;
class IQSContext;
class KeySig;
class Note;
class IPersistable;
class MusicObjectImpl;
class smfblok;
class tiob;
struct SmfEvent;

// Reads a Standard MIDI File (formats 0, 1 and 2) into a new song: a track
// (and by default a stave) for every track chunk, or for each of the sixteen
// channels of a format-0 file; notes paired from their note-on and note-off,
// tempo, time and key signatures, lyrics, names, title, composer and
// copyright. Empty tracks and staves are tidied away at the end. One reader
// serves one load.
//
// A damaged file never crashes the load. A file that is no Standard MIDI
// File, or whose header does not fit it, fails the load with a report that
// names the file and what is wrong (GetFailure). Within a sound header a
// track whose bytes go wrong ends where they do; the load goes on and
// GetDamage lists what was left out, so the caller can say so.
class MidiFileReader : public io::IFileReader {
public:
    using Counts = io::LoadCounts;
    using LoadResult = io::LoadResult;
    using MakeSongFunction = io::SongFactory;

    // The lists one track chunk's events are filed into, by index: the MIDI
    // channel for a format-0 file, else 0.
    struct TrackLists {
        std::vector<std::shared_ptr<KeySig>> keySigs;
        std::vector<std::shared_ptr<Clef>> clefs;
        StaveVector staves;
        TrackVector tracks;
    };

    MidiFileReader(IQSContext* context, std::string displayName);
    ~MidiFileReader() override;
    MidiFileReader(const MidiFileReader&) = delete;
    MidiFileReader& operator=(const MidiFileReader&) = delete;

    // The song made by makeSong and filled from the file, what was made by
    // kind, and ok. tick places the file's time 0; bar and relativeToBar are
    // not used. An empty makeSong throws std::bad_function_call.
    LoadResult LoadFile(const std::filesystem::path& path, const MakeSongFunction& makeSong, Bar bar, Tick tick,
                        bool relativeToBar, const Filter* filter) override;

    // The report of every song file reader, with the path as the first text.
    int Error(int code, const std::filesystem::path& path, const std::string& text);
    // Why the last load failed; empty when it did not.
    [[nodiscard]] const std::string& GetFailure() const { return m_failure; }
    // What the last load had to leave out of a damaged file, one text each.
    [[nodiscard]] const std::vector<std::string>& GetDamage() const { return m_damage; }
    // What the last load kept, or heard, otherwise than the tracks read alone say.
    [[nodiscard]] const std::vector<std::string>& GetRemarks() const { return m_remarks; }
    // Where the report shows its message box when Debug.ShowError is on.
    void SetUserInteraction(platform::IUserInteraction* ui) override { m_ui = ui; }

private:
    // What one track chunk's events need while they are read.
    struct TrackReading {
        std::filesystem::path path;
        const Filter* filter{nullptr};
        int format{1};
        double scale{1.0};
        // Where the chunk's events run past what a song holds, at the scale.
        KeyedTimeLimit timeLimit{1.0};
        const MidiFileReaderFlags* flags{nullptr};
        INoteBuilder* noteBuilder{nullptr};
        TrackLists lists;
        tiob* block{nullptr};
        int trackNumber{0};
        std::array<std::uint16_t, 16> patches{};
        std::array<bool, 16> patchTaken{};
        // Which tracks gave an instrument in a text, and a volume at their start.
        std::array<bool, 16> patchNamed{};
        std::array<bool, 16> volumeTaken{};
        // The volume each channel is given at the start, by channel.
        std::array<std::optional<int>, 16> startVolumes{};
        // The key signatures of a chunk other than the first, for the staves
        // made after it when the chunk holds no notes.
        std::vector<std::pair<Tick, KeySigDetails>> keySigsRead;
        // Running file time; 64 bits so no run of deltas can overflow it.
        std::int64_t time{0};
        int eventNumber{0};
        int callNumber{0};
        // The ends other chunks give the chunk's notes, in the merged file's
        // order, and how many of them were given.
        std::span<const ForeignNoteEnds::End> foreignEnds;
        std::size_t foreignEndsGiven{0};
        // The accidentals carried through the bar, for each of the chunk's
        // staves: the tracks that share a stave share what it carries.
        std::vector<BarAccidentalTable> accidentals;
        // The place of each note-on in the file, by its tick and key, until
        // its note is made; and the notes made, with that place. A key struck
        // more than once at one tick keeps a place for each strike, told
        // apart by channel and velocity as its note-off tells its note. The
        // few notes pending at a time reuse their nodes from the pool.
        using NoteOnKey = std::pair<Tick, MidiPitch>;
        using Place = ChannelSettingsRead::Place;
        struct NoteOn {
            Place place;
            int channel{0};
            int velocity{0};
        };
        NodePool noteOnPool;
        std::multimap<NoteOnKey, NoteOn, std::less<NoteOnKey>, PoolAllocator<std::pair<const NoteOnKey, NoteOn>>>
            noteOnPlaces{PoolAllocator<std::pair<const NoteOnKey, NoteOn>>{&noteOnPool}};
        // The load's count of notes, looked up once the first note message comes.
        unsigned* noteCount{nullptr};
        std::vector<std::pair<Place, std::shared_ptr<Note>>> notesMade;
    };

    // What a chunk made, in the order the song files it once the chunk is
    // read: the song is filled in one go, and what the reading looks up it
    // finds in the reader's own lists. Each object goes to the song as it
    // would have gone when made, so that ids and the order at a tick are kept.
    struct Filing {
        enum class Way : std::uint8_t { ByKind, Replacing, Track, Stave };
        std::shared_ptr<IPersistable> object;
        Way way{Way::ByKind};
    };
    struct ChunkFiling {
        std::vector<Filing> objects;
        // The name each stave was made with, in the order of the staves.
        std::vector<std::string> staveNames;
        std::vector<std::shared_ptr<Note>> notes;
        // The place of each of the notes' note-on in the file.
        std::vector<ChannelSettingsRead::Place> notePlaces;
    };

    // --- loading and the track readers ---
    LoadResult Fail(const std::filesystem::path& path, std::string why);
    void ReportDamage(const std::filesystem::path& path, std::string what);
    void ReportRemark(const std::filesystem::path& path, std::string what);
    // Why the opened file's header cannot be read as a song; empty when it can.
    [[nodiscard]] static std::string CheckHeader(const smfblok& file);
    struct Division {
        double ticksPerCrotchet{0};
        std::string problem;
    };
    [[nodiscard]] static Division ReadDivision(std::uint16_t division);
    // The channel tracks read, for FinishChannelTracks once they are filed; none when the chunk could not be read.
    std::optional<TrackLists> ReadType0Track(const std::filesystem::path& path, const Filter* filter, double scale,
                                             const MidiFileReaderFlags& flags, Tick tick, smfblok& file);
    void ReadType1Track(const std::filesystem::path& path, const Filter* filter, int format, double scale,
                        const MidiFileReaderFlags& flags, Tick tick, smfblok& file, int trackNumber);
    // Reads one chunk; false when it could not be opened or read at all.
    bool ReadTrack(TrackReading& reading, smfblok& file, Tick tick, unsigned trackCount);

    // --- tracks and staves ---
    TrackLists CreateTracksAndStaves(const MidiFileReaderFlags& flags, int fileTrack, unsigned count);
    // The key signatures a stave made for the chunk starts with: those of
    // the conductor track and of the set-up tracks of signs read before it,
    // and those of the set-up tracks after it.
    [[nodiscard]] std::vector<std::pair<Tick, KeySigDetails>> StaveKeys(int fileTrack) const;
    // A stave with its first signs, and the keys given on it, made but not filed.
    void MakeImportStave(TrackLists& lists, const std::string& name,
                         std::span<const std::pair<Tick, KeySigDetails>> keys,
                         std::vector<std::shared_ptr<KeySig>>& conductorKeys);
    // Queues the chunk's tracks, then each stave with its signs, as they are filed.
    void QueueTracksAndStaves(const TrackLists& lists, const std::vector<std::shared_ptr<KeySig>>& conductorKeys);
    void FinishChannelTracks(const MidiFileReaderFlags& flags, const TrackLists& lists);

    // --- events ---
    void ReadEvent(TrackReading& reading);
    [[nodiscard]] Tick TickOf(const TrackReading& reading) const;
    // Where the event being read stands in the file, as a player merges the chunks.
    [[nodiscard]] ChannelSettingsRead::Place PlaceOf(const TrackReading& reading) const;
    // Where the note-on of a note just made stands in the file.
    ChannelSettingsRead::Place TakeNoteOnPlace(TrackReading& reading, const Note& note,
                                               const INoteBuilder::NoteMessage& end);
    void ReadChannelMessage(TrackReading& reading, const SmfEvent& event, Tick tick);
    void ReadNoteMessage(TrackReading& reading, const SmfEvent& event, Tick tick, std::size_t index);
    // Hands a note-on or note-off to the builder and keeps the note it makes.
    void AddNoteMessage(TrackReading& reading, const INoteBuilder::NoteMessage& message);
    void KeepNoteMade(TrackReading& reading, const INoteBuilder::MadeNote& made);
    // A marker's or cue point's text as the song keeps it, counting one kept trimmed.
    std::string MarkText(std::string_view raw, bool kept);
    // Counts the notes of no length the builder left out, and takes back their accidentals.
    void TakeBackNotesOfNoLength(TrackReading& reading);
    // Ends the notes still sounding at the end of the track there.
    void EndHeldNotes(TrackReading& reading);
    // Gives the chunk's notes the ends other chunks give them before the
    // event at the reading's time, or all that are left at its end.
    void GiveForeignEnds(TrackReading& reading, bool trackEnded);
    // Controllers, channel pressure and pitch-wheel moves as event objects.
    void ReadControlChange(TrackReading& reading, const SmfEvent& event, Tick tick, std::size_t index);
    void AddChannelEvent(TrackReading& reading, const SmfEvent& event, Tick tick, std::size_t index,
                         std::size_t dataCount, const char* countKey);
    void ReadSysEx(TrackReading& reading, const SmfEvent& event, Tick tick);
    // Queues the track's notes in the order their note-ons came.
    void AddNotesMade(TrackReading& reading);
    // The entries of the notes in the order of their places, those of one place as they stand.
    [[nodiscard]] static std::vector<std::size_t>
    PlaceOrder(const std::vector<std::pair<ChannelSettingsRead::Place, std::shared_ptr<Note>>>& notes);
    [[nodiscard]] unsigned& NoteCount(TrackReading& reading);
    // The key in force and the staff step it spells the note's key on.
    struct KeySpelling {
        KeySigDetails keySig;
        NotePitch step{0};
    };
    // The accidental of a sounding note-on, which it writes through its bar.
    // The stave of the chunk's track with the index among the chunk's staves:
    // with a stave for every track its own, else the chunk's one stave.
    [[nodiscard]] static std::size_t StaveIndex(const TrackReading& reading, std::size_t index);
    [[nodiscard]] SharpOrFlat NoteAccidental(TrackReading& reading, std::size_t staveIndex, MidiPitch key,
                                             const KeySpelling& spelling, Tick tick) const;
    void ReadMetaEvent(TrackReading& reading, const SmfEvent& event, Tick tick);
    void ReadTextEvent(TrackReading& reading, const std::string& raw);
    void ReadTrackName(TrackReading& reading, const std::string& printable);
    void ReadTempo(TrackReading& reading, const SmfEvent& event, Tick tick);
    // Every chunk's time signatures, known before any note is spelt.
    void ForeseeTimeSigs(std::span<const std::pair<Tick, Metre>> timeSigs);
    void ReadTimeSig(TrackReading& reading, const SmfEvent& event, Tick tick);
    void ReadKeySig(TrackReading& reading, const SmfEvent& event, Tick tick);
    void AddKeySig(const std::shared_ptr<Stave>& stave, Tick tick, const KeySigDetails& key);
    // The file's name for a track or stave, kept apart from the name it was made with.
    template <typename Named>
    void Name(Named& named, const std::string& name);

    // --- what each channel plays (midifilereadersound.cpp) ---
    // A track of the load, and whether it set its own program and volume.
    struct TrackSound {
        std::shared_ptr<Track> track;
        std::size_t chunk{0};
        bool ownProgram{false};
        bool ownVolume{false};
    };
    void KeepProgram(TrackReading& reading, std::size_t index, int channel, int program);
    void KeepStartVolume(TrackReading& reading, std::size_t index, int channel, int volume);
    void KeepOtherStartVolumes(TrackReading& reading);
    // The start volumes of tracks of set-up, as events, once the file is read.
    void FileSetUpVolumes();
    // Once a chunk is read: what its tracks set, its notes on their track's
    // final channel given back to it, and the keys of a chunk without notes
    // for every stave made after it.
    void SettleChunkSound(TrackReading& reading);
    // Once every chunk is filed: the program every note plays, and the
    // program and volume of the tracks that set none of their own.
    void SettleChannelSettings();
    // Counts a note the song cannot hold, told once the file is read.
    void CountNoteOutOfRange(const INoteBuilder::NoteMessage& message);
    // Counts a key pressure of a key the song cannot hold, which goes with its note.
    void CountPressureOutOfRange(NotePitch pitch);
    void ReportNotesOutOfRange(const std::filesystem::path& path);

    // --- filing ---
    // The services every object is made with, the reader's own lists and the lookups over them.
    void StartReading(Tick crotchet);
    void Queue(std::shared_ptr<IPersistable> object, Filing::Way way = Filing::Way::ByKind);
    // A signature also goes to the reader's list of its kind, which the
    // reading looks up: one of its kind at its tick and stave gives way to
    // it, as in the song.
    static void KeepSign(ObjectList& list, const std::shared_ptr<IPersistable>& sign);
    // What the chunk made goes to the song in reading order, with the texts read for the song so far.
    void FileChunk();
    // A lyric, marker or cue-point event, logged as it came (raw) and, when
    // admitted, placed as a lyric with its text at the pitch given.
    void ReadTextLyric(TrackReading& reading, Tick tick, const char* label, bool admitted, NotePitch pitch,
                       std::string_view raw, const std::string& text);
    void AddLyric(TrackReading& reading, Tick tick, NotePitch pitch, const std::string& text);
    void ReportShortMeta(TrackReading& reading, const char* what, std::size_t length);

    // --- clean-up ---
    // The objects of each track and stave, counted once for both removals.
    [[nodiscard]] OwnedObjects CountOwnedObjects() const;
    // The channels the song's notes play on.
    [[nodiscard]] std::set<int> PlayedChannels() const;
    // The channels notes play on, marked one note at a time: a note's own,
    // or that of its track, given where the caller knows it.
    class ChannelsPlayed {
    public:
        void Mark(const Note& note, const Track* track);
        [[nodiscard]] std::set<int> Set() const;

    private:
        std::array<bool, midi::kChannels> m_marked{};
        std::set<int> m_others;
    };
    // Whether a track holds a note or four objects or more: a file without one gives no music.
    [[nodiscard]] bool HoldsMusic(const OwnedObjects& owned) const;
    // Takes the objects the clean-up removed off the counts, and keeps them to be told.
    void CountLeftOut(const std::vector<std::shared_ptr<MusicObjectImpl>>& left);
    // The counts become what the song keeps; what was left out is told.
    void ReportWhatWasKept(const std::filesystem::path& path);
    void DeleteEmptyTracks(OwnedObjects& owned);
    void DeleteEmptyStaves(OwnedObjects& owned);
    // Moves the texts and System Exclusive messages of the staves that go to the first that stays; true when any moved.
    bool MoveTextsOffStavesThatGo(const OwnedObjects& owned);
    void ChangeStavesToBassIfAveBelowMiddleC();
    // The import names tracks and staves after filing them, where the rule
    // that keeps names unique does not see it; later ones of a name are renamed.
    void MakeImportedNamesUnique();

    IQSContext* m_context;
    std::string m_displayName;
    platform::IUserInteraction* m_ui{nullptr};
    std::shared_ptr<ISong> m_song;
    // What every object the reader makes is built with: the song read into and the context's services.
    ScoreServices m_services;
    DoubleDotted m_doubleDotted{DoubleDotted::No};
    ChunkFiling m_chunk;
    // The song's tracks and staves as they will stand, and its time
    // signatures, while the song itself is not filled yet.
    TrackVector m_tracks;
    StaveVector m_staves;
    ObjectList m_timeSigs;
    // The tracks and staves the file named.
    std::unordered_set<const IPersistable*> m_named;
    // Title, composer and copyright as read.
    SongSettings m_texts;
    Counts m_counts;
    std::string m_failure;
    std::vector<std::string> m_damage;
    // What the file held that the song keeps otherwise, one text each.
    std::vector<std::string> m_repaired;
    // What the song keeps, or hears, otherwise than the tracks read alone say.
    std::vector<std::string> m_remarks;
    // Notes of the load that started as their track ended and so made no note.
    std::size_t m_unendedNotes{0};
    // Notes struck and let go, or struck again, at one tick, which sound for no time.
    std::size_t m_notesOfNoLength{0};
    // What the clean-up left out, by the count it was taken off.
    std::map<std::string, unsigned> m_leftOut;
    SharedFont m_textFont;
    // Key signatures of the conductor track, for staves made after them.
    std::vector<std::pair<Tick, KeySigDetails>> m_conductorKeys;
    // Those of each chunk that strikes no note, found before the chunks are
    // read, for the staves of the chunks before it: by chunk, only the chunks
    // that hold any, so that a file of many chunks is not walked for each.
    std::vector<std::pair<std::size_t, std::vector<std::pair<Tick, KeySigDetails>>>> m_laterChunkKeys;
    // Whether m_timeSigs already holds every time signature of the file.
    bool m_timeSigsForeseen{false};
    std::unique_ptr<BarLookup> m_bars;
    std::unique_ptr<StaveKeyTimeline> m_keys;
    KeySpellings m_spellings;
    ChannelSettingsRead m_channelSettings;
    std::vector<TrackSound> m_trackSounds;
    // The notes of the load, each with its entry of m_trackSounds and the
    // place of its note-on in the file, until the programs are settled.
    struct NoteRead {
        Note* note{nullptr};
        std::size_t sound{0};
        ChannelSettingsRead::Place place;
    };
    std::vector<NoteRead> m_notesRead;
    // Whether the notes read are all the song holds: it held none before,
    // and each found its track.
    bool m_everyNoteRead{true};
    // The channels the song's notes play on, known from the notes read
    // once the programs are settled: nothing after that changes a note's or
    // a track's channel or takes a note away, and the clean-up asks for
    // them more than once, each a walk over every note of a big song.
    std::optional<std::set<int>> m_playedChannels;
    // Notes that another track's note of their key on their channel overlaps:
    // in the file one ends the other, while the song keeps each track's whole.
    std::size_t m_notesCutByOtherTracks{0};
    // Markers and cue points whose text lost control characters or blanks at its ends.
    std::size_t m_marksTrimmed{0};
    CrossTrackHearing m_crossTrack;
    ForeignNoteEnds m_foreignEnds;
    // Notes that another track's note-off or strike ends in the file, where
    // their own track ends them later or never: the song ends them there too.
    std::size_t m_notesEndedByOtherTracks{0};
    // Tracks of set-up that give their channel its volume at the start.
    struct SetUpVolume {
        std::shared_ptr<Track> track;
        std::shared_ptr<Stave> stave;
        int channel{0};
    };
    std::vector<SetUpVolume> m_setUpVolumes;
    // Notes below the lowest and above the highest pitch the song holds.
    std::size_t m_notesBelow{0};
    std::size_t m_notesAbove{0};
    // Key pressures of those keys, below and above.
    std::size_t m_pressuresBelow{0};
    std::size_t m_pressuresAbove{0};
    // The strike last counted so: its tick, channel and key.
    std::tuple<Tick, int, MidiPitch> m_lastOutOfRange{-1, 0, 0};
};

} // namespace qs
