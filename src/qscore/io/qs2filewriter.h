#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "qscore/base/songsettings.h"
#include "qscore/io/ifilewriter.h"

namespace qs {
class Beam;
class Clef;
class EventImpl;
class IQSContext;
class KeySig;
class Lyric;
class MusicObjectImpl;
class Note;
class Ornament;
class GuitarTab;
class Symbol;
class Text;
class RegionImpl;
class TieImpl;
} // namespace qs

namespace qs::io {

class ByteWriter;

// Writes a song, or the selection of a song, in the binary song format. The
// image is built in memory; a file is then replaced whole through the safe
// writer, and the clipboard takes the image itself.
class QS2FileWriter : public IFileWriter {
    friend class KindRecords;
    template <class Kind>
    friend struct KindRecord;

public:
    QS2FileWriter(IQSContext* context, std::string displayName);

    bool SaveFile(ISong* song, const std::filesystem::path& path, Tick from, int revision, bool wholeSong,
                  const Filter* filter) override;
    // Why nothing was written. A song its own reader would refuse (music past
    // the last tick a song can hold, more staves or connectors than a file
    // can number) is not written at all, so that a save never replaces a
    // good file with one that cannot be opened.
    [[nodiscard]] std::string GetFailure() const override { return m_failure; }
    // Its failures are told by the caller alone.
    void SetUserInteraction(platform::IUserInteraction* /*userInteraction*/) override {}
    // The image SaveFile writes; empty for a revision the format never had
    // and for a song that cannot be written.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> SaveImage(ISong* song, Tick from, int revision,
                                                                     bool wholeSong, const Filter* filter);

private:
    using ObjectsByOwner = std::unordered_map<const void*, std::vector<const MusicObjectImpl*>>;

    void WriteHeader(ByteWriter& out) const;
    void WriteSongTexts(ByteWriter& out) const;
    void WriteSongRecord(ByteWriter& out) const;
    void WriteFonts(ByteWriter& out) const;
    void WriteStaves(ByteWriter& out);
    void WriteTempoList(ByteWriter& out);
    void WriteExtras(ByteWriter& out);
    void WriteTracks(ByteWriter& out);

    // One object of a track's or the extras list, written by its kind's record.
    void SaveNote(ByteWriter& out, const MusicObjectImpl& object);
    void SaveNoteRecord(ByteWriter& out, const Note& note);
    void SaveConnector(ByteWriter& out, const TieImpl& connector);
    void SaveBeam(ByteWriter& out, const Beam& beam);
    void SaveLyric(ByteWriter& out, const Lyric& lyric) const;
    void SaveOrnament(ByteWriter& out, const Ornament& ornament) const;
    void SaveText(ByteWriter& out, const Text& text) const;
    void SaveSymbol(ByteWriter& out, const Symbol& symbol) const;
    void SaveGuitarTab(ByteWriter& out, const GuitarTab& tab) const;
    void SaveRegionObject(ByteWriter& out, const RegionImpl& region) const;
    // An entry of the tempo list, written by its kind's record.
    void SaveTimeAndTempo(ByteWriter& out, const MusicObjectImpl& object);
    // An entry's kind and tick; the entry's start, for FillEntry.
    std::size_t BeginEntry(ByteWriter& out, const MusicObjectImpl& object) const;
    // The rest of a tempo-list entry filled with its attribute word.
    static void FillEntry(ByteWriter& out, std::size_t start, const MusicObjectImpl& object);
    static std::uint16_t AttributeWord(const MusicObjectImpl& object);
    static constexpr std::size_t kTempoEntrySize = 20;
    // A stave's clef or key signature, written by its kind's record.
    void SaveClefOrKeySig(ByteWriter& out, const MusicObjectImpl& object);
    void SaveKeySig(ByteWriter& out, const MusicObjectImpl& object) const;
    void SaveClef(ByteWriter& out, const MusicObjectImpl& object) const;
    // Controllers, channel pressure, pitch wheel and system exclusive.
    void SaveMidiEvent(ByteWriter& out, const EventImpl& event);
    void SaveControlChange(ByteWriter& out, const EventImpl& event) const;
    void SaveChannelPressure(ByteWriter& out, const EventImpl& event) const;
    void SavePitchWheel(ByteWriter& out, const EventImpl& event) const;
    void SaveSysEx(ByteWriter& out, const EventImpl& event) const;
    void WriteEventRecordStart(ByteWriter& out, const EventImpl& event) const;
    void WriteChannelEventRecord(ByteWriter& out, const EventImpl& event, std::size_t dataCount) const;

    // Every tick of a record goes through here, so that none past the last
    // tick a song can hold is written unnoticed.
    void WriteTick(ByteWriter& out, Tick tick) const;
    // The first reason the image cannot be written; the rest of it is still
    // built, and then dropped.
    void Refuse(std::string why) const;
    void WriteLinkBlock(ByteWriter& out, const MusicObjectImpl& object) const;
    // Enters the connector in the link index table under the next index.
    std::uint16_t TakeLinkIndex(int id);
    [[nodiscard]] bool IsSelected(const MusicObjectImpl& object) const;
    [[nodiscard]] bool PassesNoteFilter() const;
    [[nodiscard]] bool PassesFlag(int flag) const;

    IQSContext* m_context;
    std::string m_displayName;
    ISong* m_song{nullptr};
    // The settings stored with the song written, when there is a context.
    SongSettings m_settings;
    bool m_wholeSong{true};
    Tick m_from{0};
    int m_revision{0};
    const Filter* m_filter{nullptr};
    std::unordered_map<int, std::uint16_t> m_linkIndex;
    std::uint16_t m_linkCounter{1};
    std::unordered_set<int> m_writtenNotes;
    // Found as the records are written, by writers that change nothing else.
    mutable std::string m_failure;
};

} // namespace qs::io
