// The one list of the kinds of score object: each entry names everything the
// program needs of its kind. A new kind adds its entry here.
#include "qscore/program/everykind.h"

#include "qscore/base/classnumbers.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/io/kindrecords.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/crescendoregion.h"
#include "qscore/markings/decrescendoregion.h"
#include "qscore/markings/doublebar.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/highoctaveregion.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lowoctaveregion.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/multibarrestregion.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/pedalregion.h"
#include "qscore/markings/pedalupregion.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/repeatcontinue.h"
#include "qscore/markings/repeatend.h"
#include "qscore/markings/repeatregion.h"
#include "qscore/markings/repeatstart.h"
#include "qscore/markings/scaleregion.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/slur.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/text.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/timesig.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/symbol.h"
#include "qscore/objects/sysex.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"

namespace qs {

namespace {

namespace cn = classnumber;
using io::KindRecords;

// The samples: one plain object of each kind where a test puts it, filed
// as the program files it.
constexpr NotePitch kSamplePitch = 35;

std::shared_ptr<Note> FiledNote(const KindSample& where, Tick tick)
{
    auto note = std::make_shared<Note>(where.services, where.track, where.stave, tick, kSamplePitch, SharpOrFlat::None,
                                       Tick{240});
    if (const auto song = where.services.song.lock()) song->AddToList(note);
    return note;
}

// A tie, slur or tuplet joins two notes that it files first.
template <class Connector>
std::shared_ptr<MusicObjectImpl> JoiningTwoNotes(const std::shared_ptr<Connector>& connector, const KindSample& where)
{
    const auto left = FiledNote(where, where.tick);
    const auto right = FiledNote(where, where.tick + 240);
    connector->SetTieFrom(left);
    connector->SetTieTo(right);
    if constexpr (std::is_same_v<Connector, Tie>) {
        left->SetTieRight(connector);
        right->SetTieLeft(connector);
    } else if constexpr (std::is_same_v<Connector, Slur>) {
        left->SetSlurRight(connector);
        right->SetSlurLeft(connector);
    } else {
        left->SetTripletRight(connector);
        right->SetTripletLeft(connector);
    }
    return connector;
}

std::shared_ptr<MusicObjectImpl> SampleNote(const KindSample& w)
{
    return std::make_shared<Note>(w.services, w.track, w.stave, w.tick, kSamplePitch, SharpOrFlat::None, Tick{240});
}

std::shared_ptr<MusicObjectImpl> SampleBeam(const KindSample& w)
{
    auto beam = std::make_shared<Beam>(w.services, w.track, w.stave, kSamplePitch, kSamplePitch, 1);
    for (const Tick tick : {w.tick, w.tick + 120}) {
        const auto note = FiledNote(w, tick);
        note->SetBeam(beam);
        beam->AddNote(note);
    }
    return beam;
}

std::shared_ptr<MusicObjectImpl> SampleTie(const KindSample& w)
{
    return JoiningTwoNotes(std::make_shared<Tie>(w.services, w.track, w.stave, std::weak_ptr<ITieable>{},
                                                 std::weak_ptr<ITieable>{}, 1, 2, 2, 4),
                           w);
}

std::shared_ptr<MusicObjectImpl> SampleSlur(const KindSample& w)
{
    return JoiningTwoNotes(std::make_shared<Slur>(w.services, w.track, w.stave, std::weak_ptr<ITieable>{},
                                                  std::weak_ptr<ITieable>{}, 1, 2, 2, 4),
                           w);
}

std::shared_ptr<MusicObjectImpl> SampleTriplet(const KindSample& w)
{
    return JoiningTwoNotes(std::make_shared<Triplet>(w.services, w.track, w.stave, std::weak_ptr<ITieable>{},
                                                     std::weak_ptr<ITieable>{}, SharpOrFlat::None,
                                                     MusicObjectFlags{true, true, true}, 0, 12, 13, 22, 3),
                           w);
}

std::shared_ptr<MusicObjectImpl> SampleKeySig(const KindSample& w)
{
    return std::make_shared<KeySig>(w.services, w.stave, w.tick, KeySigDetails{KeySigType::DMajor, 0}, 0);
}

std::shared_ptr<MusicObjectImpl> SampleClef(const KindSample& w)
{
    return std::make_shared<Clef>(w.services, w.stave, w.tick, ClefType::Bass, 100);
}

std::shared_ptr<MusicObjectImpl> SampleTimeSig(const KindSample& w)
{
    return std::make_shared<TimeSig>(w.services, w.tick, 3, 4, false);
}

std::shared_ptr<MusicObjectImpl> SampleTempo(const KindSample& w)
{
    return std::make_shared<Tempo>(w.services, w.tick, 96);
}

std::shared_ptr<MusicObjectImpl> SamplePad(const KindSample& w)
{
    return std::make_shared<Pad>(w.services, w.tick, 120);
}

template <class Bar>
std::shared_ptr<MusicObjectImpl> SampleBar(const KindSample& w)
{
    return std::make_shared<Bar>(w.services, w.tick);
}

std::shared_ptr<MusicObjectImpl> SampleScaleRegion(const KindSample& w)
{
    return std::make_shared<ScaleRegion>(w.services, w.stave, w.tick, 80, false, ScaleRegionAppliesTo::EndOfBar);
}

template <class Region>
std::shared_ptr<MusicObjectImpl> SampleRegion(const KindSample& w)
{
    return std::make_shared<Region>(w.services, w.track, w.stave, w.tick, w.tick + 960, kSamplePitch);
}

template <class Region>
std::shared_ptr<MusicObjectImpl> SampleNumberedRegion(const KindSample& w)
{
    return std::make_shared<Region>(w.services, w.track, w.stave, w.tick, w.tick + 960, kSamplePitch, 2);
}

std::shared_ptr<MusicObjectImpl> SampleOrnament(const KindSample& w)
{
    constexpr int kTrill = 80;
    return std::make_shared<Ornament>(w.services, w.track, w.stave, w.tick, kSamplePitch, kTrill);
}

SharedFont SampleFont(const KindSample& w) { return SharedFont(w.services.context->DialogMemory().GetDefaultFont()); }

std::shared_ptr<MusicObjectImpl> SampleLyric(const KindSample& w)
{
    return std::make_shared<Lyric>(w.services, w.track, w.stave, w.tick, kSamplePitch, 0, "la", SampleFont(w), 0);
}

std::shared_ptr<MusicObjectImpl> SampleText(const KindSample& w)
{
    return std::make_shared<Text>(w.services, w.track, geom::Point<int>{2000, 3000}, 1, "Fine", SampleFont(w), 0);
}

// A symbol or a guitar chord names a definition of the support lists; the
// first there, or one made for the sample.
std::string SymbolName(const KindSample& w)
{
    auto& symbols = w.services.context->SupportLists().GetSymbols();
    if (symbols.empty()) {
        auto segno = std::make_shared<SymbolDefinition>();
        segno->name = "segno";
        segno->string = "S";
        segno->font = "Arial";
        segno->pointSize = 12;
        symbols.push_back(segno);
    }
    return symbols.front()->name;
}

std::string ChordName(const KindSample& w)
{
    auto& chords = w.services.context->SupportLists().GetGuitarTabs();
    if (chords.empty())
        chords.push_back(std::make_shared<GuitarTabDefinition>("C", "C major", "\xD5\xCD\xD1\xCD\xD1\xCD"));
    return chords.front()->name;
}

std::shared_ptr<MusicObjectImpl> SampleSymbol(const KindSample& w)
{
    return std::make_shared<Symbol>(w.services, w.track, w.stave, w.tick, kSamplePitch, SymbolName(w),
                                    ObjectType::Symbol, 0);
}

std::shared_ptr<MusicObjectImpl> SampleGuitarTab(const KindSample& w)
{
    return std::make_shared<GuitarTab>(w.services, w.track, w.stave, w.tick, kSamplePitch, ChordName(w), true, true,
                                       ObjectType::GuitarTab);
}

template <class Kind>
std::shared_ptr<MusicObjectImpl> MidiEventSample(const KindSample& w, std::uint8_t status, EventImpl::Data data)
{
    return std::make_shared<Kind>(w.services, w.track, w.stave, w.tick, 0, status, data);
}

std::shared_ptr<MusicObjectImpl> SampleEvent(const KindSample& w) { return MidiEventSample<Event>(w, 0xB0, {7, 100}); }

std::shared_ptr<MusicObjectImpl> SampleChannelPressure(const KindSample& w)
{
    return MidiEventSample<ChannelPressure>(w, 0xD0, {90});
}

std::shared_ptr<MusicObjectImpl> SamplePitchWheel(const KindSample& w)
{
    return MidiEventSample<PitchWheel>(w, 0xE0, {0, 64});
}

std::shared_ptr<MusicObjectImpl> SampleSysEx(const KindSample& w)
{
    return MidiEventSample<SysEx>(w, 0xF0, {0x43, 0xF7});
}

// The song holds its four markers: placing the palette's record-to marker
// places the song's own, in a step of its own.
std::shared_ptr<MusicObjectImpl> FiledPlayMarker(const KindSample& w)
{
    const auto song = w.services.song.lock();
    if (!song) return nullptr;
    std::make_shared<PlayMarker>(w.services, w.tick, PlayMarkerKind::RecordTo)->PlaceSongMarker(w.tick);
    return song->GetMarkers().GetMarker(PlayMarkerKind::RecordTo);
}

// The sample made, then filed in the song.
template <auto Make>
std::shared_ptr<MusicObjectImpl> Filed(const KindSample& where)
{
    auto object = Make(where);
    if (const auto song = where.services.song.lock()) song->AddToList(object);
    return object;
}

// A stave as the user adds one, with its clef and key signature.
std::shared_ptr<MusicObjectImpl> FiledStave(const KindSample& w)
{
    StaveDescription description;
    description.name = "Sample";
    const StaveOperations operations(w.services);
    const NewStave made = operations.CreateStave(ClefType::Bass, description);
    operations.FileNewStave(made);
    return made.stave;
}

using D = DisplayObjectType;
using T = ObjectType;

} // namespace

std::span<const ObjectKind> EveryObjectKind()
{
    // clang-format off
    static const ObjectKind kinds[] = {
        // type, class number, display type, list, sample, record in the song file
        {T::Note, cn::kNote, D::Note, kNoteList, &Filed<&SampleNote>, {}},
        {T::Ornament, cn::kOrnament, D::Ornament, kNoteList, &Filed<&SampleOrnament>, {}},
        {T::Beam, cn::kBeam, D::Beam, kExtrasList, &Filed<&SampleBeam>, {}},
        {T::Tie, cn::kTie, D::Tie, kExtrasList, &Filed<&SampleTie>, {}},
        {T::Slur, cn::kSlur, D::Tie, kExtrasList, &Filed<&SampleSlur>, {}},
        {T::Triplet, cn::kTriplet, D::Tie, kExtrasList, &Filed<&SampleTriplet>, {}},
        {T::Lyric, cn::kLyric, D::Lyric, kNoteList, &Filed<&SampleLyric>, {}},
        {T::Text, cn::kText, D::Text, kTextList, &Filed<&SampleText>, {}},
        {T::Symbol, cn::kSymbol, D::Symbol, kNoteList, &Filed<&SampleSymbol>, {}},
        {T::GuitarTab, cn::kGuitarTab, D::GuitarTab, kNoteList, &Filed<&SampleGuitarTab>, {}},
        {T::Event, cn::kEvent, D::MidiEvent, kNoteList, &Filed<&SampleEvent>, {}},
        {T::ChannelPressure, cn::kChannelPressure, D::MidiEvent, kNoteList, &Filed<&SampleChannelPressure>, {}},
        {T::PitchWheel, cn::kPitchWheel, D::MidiEvent, kNoteList, &Filed<&SamplePitchWheel>, {}},
        {T::SysEx, cn::kSysEx, D::MidiEvent, kNoteList, &Filed<&SampleSysEx>, {}},
        {T::PedalRegion, cn::kPedalRegion, D::Region, kNoteList, &Filed<&SampleRegion<PedalRegion>>, {}},
        {T::PedalUpRegion, cn::kPedalUpRegion, D::Region, kNoteList, &Filed<&SampleRegion<PedalUpRegion>>, {}},
        {T::CrescendoRegion, cn::kCrescendoRegion, D::Region, kNoteList, &Filed<&SampleRegion<CrescendoRegion>>, {}},
        {T::DecrescendoRegion, cn::kDecrescendoRegion, D::Region, kNoteList, &Filed<&SampleRegion<DecrescendoRegion>>, {}},
        {T::LowOctaveRegion, cn::kLowOctaveRegion, D::Region, kNoteList, &Filed<&SampleRegion<LowOctaveRegion>>, {}},
        {T::HighOctaveRegion, cn::kHighOctaveRegion, D::Region, kNoteList, &Filed<&SampleRegion<HighOctaveRegion>>, {}},
        {T::RepeatRegion, cn::kRepeatRegion, D::Region, kNoteList, &Filed<&SampleNumberedRegion<RepeatRegion>>, {}},
        {T::RepeatContinue, cn::kRepeatContinue, D::Region, kNoteList, &Filed<&SampleNumberedRegion<RepeatContinue>>, {}},
        {T::MultiBarRestRegion, cn::kMultiBarRestRegion, D::Region, kNoteList, &Filed<&SampleNumberedRegion<MultiBarRestRegion>>, {}},
        {T::KeySig, cn::kKeySig, D::KeySig, kKeySigList, &Filed<&SampleKeySig>, {}},
        {T::Clef, cn::kClef, D::Clef, kKeySigList, &Filed<&SampleClef>, {}},
        {T::TimeSig, cn::kTimeSig, D::TimeSig, kGlobalList, &Filed<&SampleTimeSig>, KindRecords::kTimeSig},
        {T::Tempo, cn::kTempo, D::Tempo, kGlobalList, &Filed<&SampleTempo>, KindRecords::kTempo},
        {T::Pad, cn::kPad, D::Pad, kGlobalList, &Filed<&SamplePad>, KindRecords::kPad},
        {T::EndOfSong, cn::kEndOfSong, D::Jump, kGlobalList, &Filed<&SampleBar<EndOfSong>>, KindRecords::kEndOfSong},
        {T::RepeatStart, cn::kRepeatStart, D::Jump, kGlobalList, &Filed<&SampleBar<RepeatStart>>, KindRecords::kRepeatStart},
        {T::RepeatEnd, cn::kRepeatEnd, D::Jump, kGlobalList, &Filed<&SampleBar<RepeatEnd>>, KindRecords::kRepeatEnd},
        {T::DoubleBar, cn::kDoubleBar, D::Jump, kGlobalList, &Filed<&SampleBar<DoubleBar>>, KindRecords::kDoubleBar},
        {T::ScaleRegion, cn::kScaleRegion, D::Region, kGlobalList, &Filed<&SampleScaleRegion>, KindRecords::kScaleRegion},
        {T::PlayMarker, cn::kPlayMarker, D::PlayMarker, kMarkerList, &FiledPlayMarker, {}},
        {T::Stave, cn::kStave, D::Stave, kStaveList, &FiledStave, {}},
    };
    // clang-format on
    return kinds;
}

void InstallObjectKinds() { ObjectKinds::Install(EveryObjectKind()); }

} // namespace qs
