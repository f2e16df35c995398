// The stave list, the tempo and time-signature list, the old global list and
// the tracks of the binary song reader.
#include <algorithm>

#include <fmt/format.h>

#include "common/keysigtype.h"
#include "common/logger.h"
#include "common/stringtable.h"
#include "qscore/base/midinumbers.h"
#include "qscore/base/objectkinds.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/context/filter.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/recordflags.h"
#include "qscore/io/recordinput.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/timesig.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/objects/pad.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::io {
namespace sf = songformat;

namespace {

constexpr std::uint16_t kKeySigTag = 1;
constexpr std::uint16_t kClefTag = 5;
constexpr int kHighestClefType = 6;

// The time signatures older files name by index.
struct OldTimeSig {
    int numerator;
    int denominator;
};
constexpr std::array<OldTimeSig, 6> kOldTimeSigs{{{4, 4}, {3, 4}, {2, 4}, {4, 8}, {3, 8}, {2, 8}}};

// A stored key: the kind (1 Sharp keeps the count's sign, any other kind makes
// a positive count flats) and the count in the word's low byte.
KeySigType KeyTypeFromStored(std::uint16_t kind, std::uint16_t countWord)
{
    int count = static_cast<std::int8_t>(countWord & 0xFF);
    if (count >= 0 && kind != 1) count = -count;
    return static_cast<KeySigType>((static_cast<unsigned>(count + 7) % 15) + 1);
}

// What a record of this name joins: what this load made for that stored
// name, else the first item the song had before the load with exactly this
// name, an empty one too.
template <class Item>
std::shared_ptr<Item> FindForRecord(const std::map<std::string, std::shared_ptr<Item>>& made,
                                    const std::vector<std::shared_ptr<Item>>& items, const std::string& name)
{
    if (const auto known = made.find(name); known != made.end()) return known->second;
    const auto madeByLoad = [&](const std::shared_ptr<Item>& item) {
        return std::ranges::any_of(made, [&](const auto& entry) { return entry.second == item; });
    };
    const auto found = std::ranges::find_if(
        items, [&](const auto& item) { return item && item->GetName() == name && !madeByLoad(item); });
    return found != items.end() ? *found : nullptr;
}

MusicObjectFlags FlagsOf(const RecordFlags& stored)
{
    return {stored.isVisible, stored.isPrintable, stored.isEditable};
}

} // namespace

void QS2FileReader::ReadDefaultStaves()
{
    const auto config = m_context->Services().GetConfig();
    const auto make = [&](const std::string& key, const char* fallback, ClefType clef) -> std::shared_ptr<Stave> {
        const std::string name = config ? config->GetString(key, fallback) : std::string(fallback);
        if (auto existing = FindStave(name)) return existing;
        StaveDescription description = DefaultStaveDescription();
        description.name = name;
        return FileStave(clef, description);
    };
    m_trebleStave = make("String.TrebleClefTitle", "Treble Clef", ClefType::Treble);
    m_bassStave = make("String.BassClefTitle", "Bass Clef", ClefType::Bass);
    if (!m_bassStave) Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kAllocatingClefsId));
}

std::shared_ptr<Stave> QS2FileReader::FindStave(const std::string& name) const
{
    // A stave without a name is never found: each such record is a stave of its own.
    return name.empty() ? nullptr : FindForRecord(m_madeStaves, m_song->GetStaves(), name);
}

std::shared_ptr<Track> QS2FileReader::FindTrack(const std::string& name) const
{
    // A track without a name is never found either: the records of two
    // unnamed tracks (a MIDI file's parts with no name) stay two tracks.
    return name.empty() ? nullptr : FindForRecord(m_madeTracks, m_song->GetTracks(), name);
}

StaveDescription QS2FileReader::DefaultStaveDescription() const
{
    StaveDescription description;
    if (const auto* args = m_context->DialogMemory().GetAddStaveArgs()) {
        description.spaceAbove = args->spaceAbove;
        description.spaceBelow = args->spaceBelow;
    }
    description.joinToLast = true;
    description.braceToLast = true;
    return description;
}

std::shared_ptr<Stave> QS2FileReader::FileStave(ClefType clef, const StaveDescription& description)
{
    const StaveOperations operations(ObjectServices());
    const NewStave made = operations.CreateStave(clef, description);
    StaveList::InsertStave(m_song->GetStaves(), made.stave, m_context->Services().GetNotifier());
    if (!description.name.empty()) m_madeStaves.emplace(description.name, made.stave);
    m_song->AddToList(made.clef);
    m_song->AddToList(made.keySig);
    m_newStaveSigns.push_back(made.clef);
    m_newStaveSigns.push_back(made.keySig);
    Count("Stave");
    return made.stave;
}

void QS2FileReader::KeepNewStaveSignIn(const MusicObjectImpl& stored)
{
    // Filed, the stored sign gives its values to the stave's own of its kind
    // at its tick, which then holds what the file holds.
    std::erase_if(m_newStaveSigns, [&stored](const auto& sign) {
        return sign->GetTick() == stored.GetTick() && sign->GetObjectType() == stored.GetObjectType() &&
               sign->GetStave() == stored.GetStave();
    });
}

void QS2FileReader::DropNewStaveSigns()
{
    auto& list = m_song->GetKeySigList();
    for (const auto& sign : m_newStaveSigns) {
        if (const auto filed = list.FindObject(sign.get()); filed != list.end()) list.erase(filed);
    }
    m_newStaveSigns.clear();
}

// The old list's signs are song-wide and come with the default staves, so the
// load's filter does not choose among them.
void QS2FileReader::ReadOldGlobalList(ByteReader& in)
{
    for (std::uint16_t tag = in.U16(); tag != sf::kEndOfList; tag = in.U16()) {
        CheckStream(in);
        const Tick tick = static_cast<Tick>(m_scale.Apply(in.U16()));
        if (tag == kKeySigTag) {
            const std::uint16_t kind = in.U16();
            const KeySigType type = KeyTypeFromStored(kind, in.U16());
            CheckStream(in);
            for (const auto& stave : {m_trebleStave, m_bassStave}) {
                if (!stave) continue;
                m_song->AddToList(std::make_shared<KeySig>(ObjectServices(), stave, tick, KeySigDetails{type, 0}, 0));
            }
            Count("Key");
        } else if (tag == 2) {
            const std::uint16_t index = in.U16();
            CheckStream(in);
            if (index >= kOldTimeSigs.size()) {
                NoteDamage("time signature index " + std::to_string(index) + " has no table entry");
                continue;
            }
            AddToSong(std::make_shared<TimeSig>(ObjectServices(), tick, kOldTimeSigs[index].numerator,
                                                kOldTimeSigs[index].denominator, false),
                      "Time");
        } else {
            // Files of this revision hold such entries and are sound: the entry
            // is told and the list goes on at the next tag.
            Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kInvalidEventId));
        }
    }
    CheckStream(in);
}

void QS2FileReader::ReadStaveList(ByteReader& in)
{
    for (std::uint16_t opening = in.U16(); opening != sf::kEndOfList; opening = in.U16()) {
        CheckStream(in);
        ReadStave(in);
    }
    CheckStream(in);
}

void QS2FileReader::ReadStave(ByteReader& in)
{
    ByteReader record = in.Sub(sf::StaveRecordSize(m_revision));
    CheckStream(in);
    const std::shared_ptr<Stave> stave = StaveFromRecord(record);
    ReadStaveSubRecords(in, stave);
}

std::shared_ptr<Stave> QS2FileReader::StaveFromRecord(ByteReader record)
{
    StaveDescription description = DefaultStaveDescription();
    description.name = record.TextField(m_revision >= 31 ? sf::kNameFieldSize : sf::kOldNameFieldSize);
    std::optional<RecordFlags> stored;
    if (m_revision >= 51) {
        description.spaceAbove = std::clamp<int>(record.S16(), Stave::kMinSpace, Stave::kMaxSpace);
        description.spaceBelow = std::clamp<int>(record.S16(), Stave::kMinSpace, Stave::kMaxSpace);
        description.joinToLast = record.U16() == 1;
        description.braceToLast = record.U16() == 1;
        description.braceType = record.U16() == 1 ? BraceType::Square : BraceType::Curly;
        const std::uint16_t attributes = record.U16();
        if (m_revision >= 70) {
            stored = DecodeRecordFlags(attributes);
            description.isVisible = stored->isVisible;
        } else {
            description.isVisible = attributes == 1;
        }
        description.isPrintable = record.U16() == 1;
    }
    const int number = record.U16();
    const int clefType = record.U16();
    const ClefType clef = clefType <= kHighestClefType ? static_cast<ClefType>(clefType) : ClefType::Treble;
    if (m_revision >= 64) {
        description.clefHidden = record.U16() == 1;
        description.linesHidden = record.U16() == 1;
    }
    description.staveNumber = number;

    if (m_filter != nullptr && m_filter->Has(Filter::UseCurrentStave)) return CurrentStave();
    std::shared_ptr<Stave> stave = FindStave(description.name);
    if (!stave && PassesFlag(Filter::Staves)) {
        stave = FileStave(clef, description);
        if (stored) {
            stave->SetStoredFlags(stored->accidental, FlagsOf(*stored));
            // The record keeps the printable flag in a field of its own, which
            // the attribute word does not hold; the load records no undo step.
            stave->SetPrintable(description.isPrintable);
        }
    }
    if (static_cast<std::size_t>(number) >= m_staves.size()) {
        NoteDamage("stave number " + std::to_string(number) + " past the stave table");
    } else {
        m_staves[static_cast<std::size_t>(number)] = stave;
    }
    return stave;
}

void QS2FileReader::ReadStaveSubRecords(ByteReader& in, const std::shared_ptr<Stave>& stave)
{
    const bool kept = stave && PassesStaveScopeAnd(Filter::KeySignatures);
    for (std::uint16_t tag = in.U16(); tag != sf::kEndOfList; tag = in.U16()) {
        CheckStream(in);
        if (tag != kKeySigTag && tag != kClefTag) Damaged("unknown stave sub-record " + std::to_string(tag));
        Tick tick = 0;
        if (m_revision >= 30) {
            tick = ReadTick(in);
        } else {
            tick = static_cast<Tick>(m_scale.Apply(in.U16()));
        }
        const int playTickOffset = m_revision >= 65 && tag == kKeySigTag ? in.S16() : 0;
        const std::uint16_t first = in.U16();
        const std::uint16_t second = in.U16();
        if (m_revision >= 65 && tag == kClefTag) in.Skip(2);
        CheckStream(in);
        if (!kept) continue;
        std::shared_ptr<MusicObjectImpl> sign;
        if (tag == kKeySigTag) {
            sign = std::make_shared<KeySig>(ObjectServices(), stave, tick,
                                            KeySigDetails{KeyTypeFromStored(first, second), 0}, playTickOffset);
        } else {
            const ClefType clef = first <= kHighestClefType ? static_cast<ClefType>(first) : ClefType::Treble;
            // Files before the scale was stored draw their clefs at full size.
            const int scale = m_revision >= 61 && second != 0 ? second : 100;
            sign = std::make_shared<Clef>(ObjectServices(), stave, tick, clef, scale);
        }
        KeepNewStaveSignIn(*sign);
        AddToSong(sign, tag == kKeySigTag ? "Key" : "Clef");
    }
    CheckStream(in);
}

void QS2FileReader::ReadTempoList(ByteReader& in)
{
    std::uint16_t code = in.U16();
    while (code != sf::kEndOfList) {
        CheckStream(in);
        code = GetWindowsTempoAndTimeSig(in, code);
    }
    CheckStream(in);
}

std::uint16_t QS2FileReader::GetWindowsTempoAndTimeSig(ByteReader& in, std::uint16_t code)
{
    if (m_revision >= 48) {
        ByteReader body = in.Sub(sf::TempoListBodySize(m_revision));
        const std::uint16_t next = in.U16();
        CheckStream(in);
        const Tick tick = ReadTick(body);
        MakeGlobalObject(code, tick, body);
        return next;
    }
    // Older lists have codes of their own and entries only as long as their fields.
    const Tick tick = ReadTick(in);
    switch (code) {
    case 2: {
        int numerator = 0;
        int denominator = 0;
        if (m_revision >= 27) {
            numerator = in.U8();
            denominator = in.U8();
        } else {
            const std::uint16_t index = in.U16();
            if (index < kOldTimeSigs.size()) {
                numerator = kOldTimeSigs[index].numerator;
                denominator = kOldTimeSigs[index].denominator;
            } else {
                NoteDamage("time signature index " + std::to_string(index) + " has no table entry");
            }
        }
        CheckStream(in);
        if (TimeSig::IsFileable(numerator, denominator) && PassesStaveScopeAnd(Filter::TimeSignatures)) {
            AddToSong(std::make_shared<TimeSig>(ObjectServices(), tick, numerator, denominator, false), "Time");
        }
        break;
    }
    case 3: {
        const int tempo = in.U16();
        CheckStream(in);
        if (Tempo::IsFileable(tempo) && PassesStaveScopeAnd(Filter::Tempo)) {
            AddToSong(std::make_shared<Tempo>(ObjectServices(), tick, tempo), "Tempo");
        }
        break;
    }
    case 4: {
        const int space = in.S32();
        CheckStream(in);
        AddToSong(std::make_shared<Pad>(ObjectServices(), tick, space), nullptr);
        break;
    }
    default:
        Damaged("unknown entry " + std::to_string(code) + " in the tempo list");
    }
    const std::uint16_t next = in.U16();
    CheckStream(in);
    return next;
}

void QS2FileReader::MakeGlobalObject(std::uint16_t code, Tick tick, ByteReader& body)
{
    if (code == static_cast<std::uint16_t>(ObjectType::Jump)) {
        QS_LOG(error) << "unexpected object type Jump found while loading file";
        return;
    }
    // An entry of a kind the list does not hold is passed over.
    const ObjectKind* kind = ObjectKinds::ByType(static_cast<ObjectType>(code));
    if (kind == nullptr || kind->list != kGlobalList || kind->file.read == nullptr) return;
    RecordInput record{body, body, code, tick, nullptr};
    kind->file.read(*this, record);
}

void QS2FileReader::SetStoredFlags(std::uint16_t word, MusicObjectImpl& object) const
{
    if (m_revision < 70) return;
    const RecordFlags stored = DecodeRecordFlags(word);
    object.SetStoredFlags(stored.accidental, FlagsOf(stored));
}

void QS2FileReader::ReadTracks(ByteReader& in)
{
    while (!in.AtEnd()) {
        ByteReader record = in.Sub(sf::TrackRecordSize(m_revision));
        CheckStream(in);
        const std::shared_ptr<Track> track = TrackFromRecord(record);
        ReadObjectList(in, track);
    }
}

std::shared_ptr<Track> QS2FileReader::TrackFromRecord(ByteReader record)
{
    const std::string name = record.TextField(m_revision >= 31 ? sf::kNameFieldSize : sf::kOldNameFieldSize);
    const int channel = ReadTrackChannel(record, name);
    const std::string instrument = record.TextField(sf::kInstrumentFieldSize);
    int colour = 0;
    if (m_revision >= 40) {
        colour = static_cast<int>(record.U32());
    } else {
        record.Skip(2);
    }
    const auto status = static_cast<std::uint8_t>(record.U16() & 0xFF);
    const int velocity = record.U16();
    const int patch = m_revision >= 25 ? record.U16() : 1;
    const std::int16_t pitchOffset = m_revision >= 53 ? record.S16() : 0;
    const std::uint16_t flags = m_revision >= 32 ? record.U16() : 13;

    if (m_filter != nullptr && m_filter->Has(Filter::UseCurrentTrack)) {
        auto current = m_currentTrack.lock();
        if (!current) current = m_song->GetCurrentTrack().lock();
        if (!current) Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kNoCurrentTrackId));
        return current;
    }
    if (auto existing = FindTrack(name)) return existing;
    if (!PassesFlag(Filter::Tracks)) return nullptr;
    const bool editable = (flags & 4) != 0;
    // Read unlocked so that the objects read can be tied to it; locked at the end.
    auto track = MakeTrack(ObjectServices(), name, channel, patch, instrument, colour, status, velocity,
                           SharpOrFlat::None, (flags & 1) != 0, (flags & 8) != 0, true, pitchOffset);
    if (!track) {
        Error(0, LoadProgramString(kLoadFileId), LoadProgramString(kAllocatingTrackId));
        return nullptr;
    }
    m_song->AddToList(track);
    if (!name.empty()) m_madeTracks.emplace(name, track);
    if (!editable) m_tracksToLock.push_back(track);
    Count("Track");
    return track;
}

int QS2FileReader::ReadTrackChannel(ByteReader& record, const std::string& trackName)
{
    const int channel = record.U16() & 0xFF;
    // A track the MIDI import gave no channel of its own is saved with none.
    if (channel <= midi::kHighestChannel || channel == BaseNoteImpl::kTrackChannel) return channel;
    // One damaged byte keeps none of the track's music out of reach: the track
    // plays its notes on their own channels, as one of no channel does.
    std::string repair = fmt::format("track \"{}\" has channel number {}, outside 0 to {}: it is read as a track of no "
                                     "channel of its own",
                                     trackName, channel, midi::kHighestChannel);
    QS_LOG(error) << "damaged song file: " << repair;
    m_repaired.push_back(std::move(repair));
    return BaseNoteImpl::kTrackChannel;
}

void QS2FileReader::ReadObjectList(ByteReader& in, const std::shared_ptr<Track>& track)
{
    for (std::uint16_t code = in.U16(); code != sf::kEndOfList; code = in.U16()) {
        CheckStream(in);
        ProcessMusicObject(in, code, track);
    }
    CheckStream(in);
}

} // namespace qs::io
