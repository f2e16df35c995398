#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/objecttype.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/io/connectlist.h"
#include "qscore/io/ifilereader.h"
#include "qscore/io/songformat.h"
#include "qscore/io/tickscale.h"
#include "qscore/objects/musicobjectlinks.h"

namespace platform {
class IUserInteraction;
}

namespace qs {
class IQSContext;
class ITieable;
class MusicObjectImpl;
class Note;
class Stave;
struct StaveDescription;
class Track;
} // namespace qs

namespace qs::io {

class ByteReader;

// Reads a song file of any revision from 24 to 78, or a clipboard image, into
// a song made by the caller's factory. Every read stays within the record and
// the data: a damaged file loads what it holds before the damage, is
// reported, and comes back with ok false, never as a whole song.
class QS2FileReader : public IFileReader {
    friend class KindRecords;
    template <class Kind>
    friend struct KindRecord;

public:
    QS2FileReader(IQSContext* context, std::string displayName);

    LoadResult LoadFile(const std::filesystem::path& path, const SongFactory& makeSong, Bar bar, Tick tick,
                        bool relativeToBar, const Filter* filter) override;
    // The same for an image in memory, such as the clipboard's.
    LoadResult LoadImage(std::span<const std::uint8_t> image, const SongFactory& makeSong, Bar bar, Tick tick,
                         bool relativeToBar, const Filter* filter);

    // Where message boxes of the error report go; none by default.
    void SetUserInteraction(platform::IUserInteraction* userInteraction) override
    {
        m_userInteraction = userInteraction;
    }
    // A paste adds what was copied and nothing else: off, the clef and key
    // signature a stave made by the load is given go again at its end, unless
    // the file held its own in their place. On by default, as a song needs them.
    void SetKeepsNewStaveSigns(bool keep) { m_keepsNewStaveSigns = keep; }
    // The track a paste into the current track puts what it reads on: the
    // current track of the song pasted into, as the image is read into a
    // song of its own, which has none. Unset, the read song's current track.
    void SetCurrentTrack(std::weak_ptr<Track> track) { m_currentTrack = std::move(track); }
    // What was wrong with a damaged file, after its path; empty after a whole load.
    [[nodiscard]] const std::string& GetDamage() const { return m_damage; }
    // The report of the file formats: "Error loading <first> <second>".
    int Error(int code, const std::string& first, const std::string& second);

private:
    // The texts of the error report, by their string-table ids.
    static constexpr int kLoadFileId = 454;
    static constexpr int kInvalidEventId = 222;
    static constexpr int kAllocatingTrackId = 216;
    static constexpr int kAllocatingClefsId = 217;
    static constexpr int kNoCurrentTrackId = 342;
    static constexpr int kNoteOutOfRangeId = 326;

    using StaveTable = std::array<std::shared_ptr<Stave>, songformat::kStaveTableSize>;

    // The load's result so far, the file refused for the reason given.
    LoadResult Refused(std::string why);
    LoadResult Result();

    void ReadSongTexts(ByteReader& in);
    void ReadSongRecord(ByteReader& in);
    void ApplySongRecord(ByteReader body, std::size_t length);
    void ReadFonts(ByteReader& in);
    void ReadDefaultStaves();
    void ReadOldGlobalList(ByteReader& in);
    void ReadStaveList(ByteReader& in);
    void ReadStave(ByteReader& in);
    std::shared_ptr<Stave> StaveFromRecord(ByteReader record);
    [[nodiscard]] std::shared_ptr<Stave> FindStave(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<Track> FindTrack(const std::string& name) const;
    // A stave description with what older records lack: the room of the
    // last added stave, joined and braced to the one above.
    StaveDescription DefaultStaveDescription() const;
    // Files a new stave with its first clef and key signature.
    std::shared_ptr<Stave> FileStave(ClefType clef, const StaveDescription& description);
    // A sign read from the file in the place of a new stave's own clef or
    // key signature: that one stays, holding what the file holds.
    void KeepNewStaveSignIn(const MusicObjectImpl& stored);
    // Takes the new staves' own signs out again where the file held none in their place.
    void DropNewStaveSigns();
    void ReadStaveSubRecords(ByteReader& in, const std::shared_ptr<Stave>& stave);
    void ReadTempoList(ByteReader& in);
    std::uint16_t GetWindowsTempoAndTimeSig(ByteReader& in, std::uint16_t code);
    // An entry of the tempo list, read by its kind's record.
    void MakeGlobalObject(std::uint16_t code, Tick tick, ByteReader& body);
    // The visible, printable and editable flags and the accidental a record
    // stores in the word, from the revision that stores them.
    void SetStoredFlags(std::uint16_t word, MusicObjectImpl& object) const;
    void ReadObjectList(ByteReader& in, const std::shared_ptr<Track>& track);
    void ReadTracks(ByteReader& in);
    std::shared_ptr<Track> TrackFromRecord(ByteReader record);
    // One of the sixteen, or none of the track's own; any other is damage.
    int ReadTrackChannel(ByteReader& record, const std::string& trackName);

    // One object record whose type code has been read.
    void ProcessMusicObject(ByteReader& in, std::uint16_t code, const std::shared_ptr<Track>& track);
    // `leadingTick` is the start tick of files whose records begin with it.
    void ProcessNote(ByteReader& in, ByteReader& payload, Tick leadingTick, const std::shared_ptr<Track>& track);
    void ProcessConnector(ByteReader& payload, std::uint16_t code, const std::shared_ptr<Track>& track);
    void ProcessBeam(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessLyric(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessOrnament(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessText(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessSymbol(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessGuitarTab(ByteReader& payload, const std::shared_ptr<Track>& track);
    // Below revision 71 pitches of signs counted from the clef's middle C.
    NotePitch ClefCorrected(NotePitch pitch, Tick tick, const Stave& stave) const;
    void ProcessJumpObject(ByteReader& payload, std::uint16_t code);
    void ProcessRegionObject(ByteReader& payload, std::uint16_t code, const std::shared_ptr<Track>& track);
    // The MIDI event records: controllers, channel pressure, pitch wheel and system exclusive.
    struct EventPlace {
        Tick tick{0};
        std::shared_ptr<Stave> stave;
        std::uint8_t channel{0};
    };
    EventPlace ReadEventPlace(ByteReader& payload);
    template <class T>
    void ProcessChannelEvent(ByteReader payload, const std::shared_ptr<Track>& track, std::uint8_t status,
                             std::size_t dataCount, const char* countKey);
    void ProcessControlChange(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessChannelPressure(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessPitchWheel(ByteReader& payload, const std::shared_ptr<Track>& track);
    void ProcessSysEx(ByteReader& in, ByteReader& payload, const std::shared_ptr<Track>& track);

    MusicObjectLinks ProcessLinks(ByteReader& payload, const std::shared_ptr<Track>& track,
                                  const std::shared_ptr<Stave>& stave);
    std::shared_ptr<ITieable> ResolveLink(int index, int side, ObjectType kind, const std::shared_ptr<Track>& track,
                                          const std::shared_ptr<Stave>& stave);
    void AttachLinks(const MusicObjectLinks& links, const std::shared_ptr<MusicObjectImpl>& object);
    // The check of one placeholder: true when its connector must go.
    bool FixTie(ConnectObject& placeholder);
    void RemoveConnector(const std::shared_ptr<MusicObjectImpl>& connector);
    void FileConnectors();

    Tick ReadTick(ByteReader& in);
    // The first tick of the load's bar, for images read relative to it.
    Tick BarStart();
    // The stave of a record's stave number, or the current stave under the
    // filter's current-stave option; a number past the table marks damage.
    std::shared_ptr<Stave> StaveByNumber(int number);
    std::shared_ptr<Stave> CurrentStave() const;
    [[nodiscard]] NotePitch StoredPitch(int value) const;
    [[nodiscard]] bool PassesFlag(int flag) const;
    [[nodiscard]] bool PassesNoteFilter() const;
    [[nodiscard]] bool PassesStaveScopeAnd(int flag) const;
    void Count(const std::string& key) { ++m_counts[key]; }
    void AddToSong(const std::shared_ptr<MusicObjectImpl>& object, const char* countKey);

    // Damage that spoils the rest of the data: reported, and reading stops.
    [[noreturn]] void Damaged(const std::string& what);
    // Damage confined to one record, which is skipped.
    void NoteDamage(const std::string& what);
    void CheckStream(const ByteReader& in);
    // What every object the reader makes is built with: the song read into and the context's services.
    [[nodiscard]] ScoreServices ObjectServices() const;

    IQSContext* m_context;
    std::string m_displayName;
    platform::IUserInteraction* m_userInteraction{nullptr};

    // The state of the one load.
    std::shared_ptr<ISong> m_song;
    const Filter* m_filter{nullptr};
    int m_revision{0};
    Tick m_tickOffset{0};
    Bar m_bar{0};
    bool m_relativeToBar{false};
    std::optional<Tick> m_barStart;
    std::size_t m_barStartListSize{0};
    int m_crotchet{kDefaultCrotchetDuration};
    TickScale m_scale;
    LoadCounts m_counts;
    // The definitions the file brings, handed back with the song.
    SongDefinitions m_definitions;
    StaveTable m_staves;
    std::shared_ptr<Stave> m_trebleStave;
    std::shared_ptr<Stave> m_bassStave;
    ConnectList m_connectors;
    bool m_keepsNewStaveSigns{true};
    std::weak_ptr<Track> m_currentTrack;
    // The clefs and key signatures given to the staves this load made, for
    // as long as the file has held none in their place.
    std::vector<std::shared_ptr<MusicObjectImpl>> m_newStaveSigns;
    // Tracks stored locked are read unlocked and locked again at the end.
    std::vector<std::shared_ptr<Track>> m_tracksToLock;
    // The tracks and staves this load made, by the name their record gives:
    // one renamed because another's name differs from it only in case is
    // still the one that later records of its stored name join.
    std::map<std::string, std::shared_ptr<Track>> m_madeTracks;
    std::map<std::string, std::shared_ptr<Stave>> m_madeStaves;
    bool m_damaged{false};
    std::string m_damage;
    // Damage read otherwise, with nothing lost, which the user is told of.
    std::vector<std::string> m_repaired;
};

} // namespace qs::io
