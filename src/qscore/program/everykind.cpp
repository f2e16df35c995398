// The one list of the kinds of score object: each entry names everything the
// program needs of its kind. A new kind adds its entry here.
#include "qscore/program/everykind.h"

#include "common/stringtable.h"
#include "qscore/base/classnumbers.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/editors/events/channelpressureeditor.h"
#include "qscore/editors/events/eventeditor.h"
#include "qscore/editors/events/pitchwheeleditor.h"
#include "qscore/editors/events/sysexeditor.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/clefeditor.h"
#include "qscore/editors/markings/endofsongeditor.h"
#include "qscore/editors/markings/guitartabeditor.h"
#include "qscore/editors/markings/keysigeditor.h"
#include "qscore/editors/markings/multibarrestregioneditor.h"
#include "qscore/editors/markings/ornamenteditor.h"
#include "qscore/editors/markings/playmarkereditor.h"
#include "qscore/editors/markings/repeatcontinueeditor.h"
#include "qscore/editors/markings/repeatregioneditor.h"
#include "qscore/editors/markings/scaleregioneditor.h"
#include "qscore/editors/markings/tempoeditor.h"
#include "qscore/editors/markings/timesigeditor.h"
#include "qscore/editors/markings/tripleteditor.h"
#include "qscore/editors/notes/noteeditor.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/io/jsonproperties.h"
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
#include "qscore/render/beamrenderer.h"
#include "qscore/render/clefrenderer.h"
#include "qscore/render/doublebarrenderer.h"
#include "qscore/render/endofsongrenderer.h"
#include "qscore/render/eventrenderer.h"
#include "qscore/render/guitartabrenderer.h"
#include "qscore/render/keysigrenderer.h"
#include "qscore/render/lyricrenderer.h"
#include "qscore/render/noterenderer.h"
#include "qscore/render/ornamentrenderer.h"
#include "qscore/render/padrenderer.h"
#include "qscore/render/playmarkerrenderer.h"
#include "qscore/render/regionrenderer.h"
#include "qscore/render/regionshapes.h"
#include "qscore/render/repeatendrenderer.h"
#include "qscore/render/repeatstartrenderer.h"
#include "qscore/render/scaleregionrenderer.h"
#include "qscore/render/staverenderer.h"
#include "qscore/render/symbolrenderer.h"
#include "qscore/render/temporenderer.h"
#include "qscore/render/textrenderer.h"
#include "qscore/render/tierenderer.h"
#include "qscore/render/timesigrenderer.h"
#include "qscore/song/isong.h"
#include "qscore/song/songmarkers.h"
#include "qscore/tools/beamgestures.h"
#include "qscore/tools/clefgestures.h"
#include "qscore/tools/endofsonggestures.h"
#include "qscore/tools/eventgestures.h"
#include "qscore/tools/jumpgestures.h"
#include "qscore/tools/keysiggestures.h"
#include "qscore/tools/lyricgestures.h"
#include "qscore/tools/notegestures.h"
#include "qscore/tools/ornamentgestures.h"
#include "qscore/tools/padgestures.h"
#include "qscore/tools/playmarkergestures.h"
#include "qscore/tools/regiongestures.h"
#include "qscore/tools/scaleregiongestures.h"
#include "qscore/tools/signgestures.h"
#include "qscore/tools/stavegestures.h"
#include "qscore/tools/symbolgestures.h"
#include "qscore/tools/tempogestures.h"
#include "qscore/tools/textgestures.h"
#include "qscore/tools/tiegestures.h"
#include "qscore/tools/timesiggestures.h"

namespace qs {

namespace {

namespace cn = classnumber;
using io::KindRecords;

// The samples: one plain object of each kind where a test puts it, filed
// as the program files it.
constexpr NotePitch kSamplePitch = 35;

// Makes a note and files it in the song, for samples that need notes to hang on. It returns the
// concrete Note rather than the base type, so that callers can set its beam, tie, slur or tuplet
// links.
std::shared_ptr<Note> FiledNote(const KindSample& where, Tick tick)
{
    auto note = std::make_shared<Note>(where.services, where.track, where.stave, tick, kSamplePitch, SharpOrFlat::None,
                                       Tick{240});
    // The services hold the song weakly. When the song is gone the note is still made and
    // returned, only not filed, so callers need no null check.
    if (const auto song = where.services.song.lock()) song->AddToList(note);
    return note;
}

// A tie, slur or tuplet joins two notes that it files first.
template <class Connector>
std::shared_ptr<MusicObjectImpl> JoiningTwoNotes(const std::shared_ptr<Connector>& connector, const KindSample& where)
{
    // The two notes stand 240 ticks apart: for a sample at tick 480 they are filed at 480 and 720.
    // Both are in the song before the connector, which this function leaves unfiled; Filed adds it
    // once it is returned.
    const auto left = FiledNote(where, where.tick);
    const auto right = FiledNote(where, where.tick + 240);
    // The link is kept on both sides. The connector learns its two ends here, and the branches
    // below tell each note which connector leaves it on the right or reaches it on the left.
    connector->SetTieFrom(left);
    connector->SetTieTo(right);
    // The branch is chosen when the template is compiled, by the exact connector type, because a
    // note has separate setters for ties, slurs and tuplets.
    if constexpr (std::is_same_v<Connector, Tie>) {
        left->SetTieRight(connector);
        right->SetTieLeft(connector);
    } else if constexpr (std::is_same_v<Connector, Slur>) {
        left->SetSlurRight(connector);
        right->SetSlurLeft(connector);
    } else {
        // Any type other than Tie and Slur lands here. A new kind of connector needs a branch of
        // its own above, or its notes would be linked as a tuplet's.
        left->SetTripletRight(connector);
        right->SetTripletLeft(connector);
    }
    return connector;
}

// Makes the note without filing it. FiledNote would not do here: the note's entry wraps this
// function in Filed, which adds the result to the song, and the note would be added twice.
std::shared_ptr<MusicObjectImpl> SampleNote(const KindSample& w)
{
    return std::make_shared<Note>(w.services, w.track, w.stave, w.tick, kSamplePitch, SharpOrFlat::None, Tick{240});
}

// A beam needs notes to span, so two are filed 120 ticks apart: for a sample at tick 480 they
// stand at 480 and 720 - 120 = 600. The beam itself is filed afterwards by Filed.
std::shared_ptr<MusicObjectImpl> SampleBeam(const KindSample& w)
{
    auto beam = std::make_shared<Beam>(w.services, w.track, w.stave, kSamplePitch, kSamplePitch, 1);
    for (const Tick tick : {w.tick, w.tick + 120}) {
        const auto note = FiledNote(w, tick);
        // Note and beam must know each other, so both directions are set for each note. With only
        // one of them set, the beam could not be reached from the note, or the note from the beam.
        note->SetBeam(beam);
        beam->AddNote(note);
    }
    return beam;
}

// The tie is built with empty ends, since its notes do not exist yet. JoiningTwoNotes files them
// and then fills both ends in.
std::shared_ptr<MusicObjectImpl> SampleTie(const KindSample& w)
{
    return JoiningTwoNotes(std::make_shared<Tie>(w.services, w.track, w.stave, std::weak_ptr<ITieable>{},
                                                 std::weak_ptr<ITieable>{}, 1, 2, 2, 4),
                           w);
}

// Built like the tie, with empty ends. Its type Slur is what makes JoiningTwoNotes use the notes'
// slur links and leave their tie links untouched.
std::shared_ptr<MusicObjectImpl> SampleSlur(const KindSample& w)
{
    return JoiningTwoNotes(std::make_shared<Slur>(w.services, w.track, w.stave, std::weak_ptr<ITieable>{},
                                                  std::weak_ptr<ITieable>{}, 1, 2, 2, 4),
                           w);
}

// A tuplet is joined through the same calls as a tie, SetTieFrom and SetTieTo, but is recorded on
// the notes as their triplet. The sample has two notes, the left and the right end, and none
// between them.
std::shared_ptr<MusicObjectImpl> SampleTriplet(const KindSample& w)
{
    return JoiningTwoNotes(std::make_shared<Triplet>(w.services, w.track, w.stave, std::weak_ptr<ITieable>{},
                                                     std::weak_ptr<ITieable>{}, SharpOrFlat::None,
                                                     MusicObjectFlags{true, true, true}, 0, 12, 13, 22, 3),
                           w);
}

// A key signature is given a stave and a tick but no track. The clef below is the same, and the
// entries of both name kKeySigList as their list.
std::shared_ptr<MusicObjectImpl> SampleKeySig(const KindSample& w)
{
    return std::make_shared<KeySig>(w.services, w.stave, w.tick, KeySigDetails{KeySigType::DMajor, 0}, 0);
}

std::shared_ptr<MusicObjectImpl> SampleClef(const KindSample& w)
{
    return std::make_shared<Clef>(w.services, w.stave, w.tick, ClefType::Bass, 100);
}

// Three-four time, given a tick alone: neither track nor stave is passed. Tempo and pad are made
// in the same way, and the entries of all three name kGlobalList.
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

// Serves the marks whose constructor takes nothing beyond the services and a tick: end of song,
// repeat start, repeat end and double bar. A mark that needs more must have a sample function of
// its own.
template <class Bar>
std::shared_ptr<MusicObjectImpl> SampleBar(const KindSample& w)
{
    return std::make_shared<Bar>(w.services, w.tick);
}

// Shown as a region like those below, but made separately: its constructor takes a stave and no
// track, and no end tick of the sample's own choosing is passed.
std::shared_ptr<MusicObjectImpl> SampleScaleRegion(const KindSample& w)
{
    return std::make_shared<ScaleRegion>(w.services, w.stave, w.tick, 80, false, ScaleRegionAppliesTo::EndOfBar);
}

// Serves the six regions without a number: both pedals, both hairpins and both octave signs. The
// sample runs for 960 ticks from its place, so one at tick 480 ends at 1440.
template <class Region>
std::shared_ptr<MusicObjectImpl> SampleRegion(const KindSample& w)
{
    return std::make_shared<Region>(w.services, w.track, w.stave, w.tick, w.tick + 960, kSamplePitch);
}

// The same span with a number, 2, as the last argument, for the repeat ending, the repeat
// continuation and the multi-bar rest. The entries of these kinds also use the numbered JSON
// fields and the numbered gestures, and the three choices belong together.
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

// Copies the default font of the dialog memory into a shared font. It reads the context without a
// null check, so the samples of lyrics and texts need a KindSample with its context set, where
// most others need only the services.
SharedFont SampleFont(const KindSample& w) { return SharedFont(w.context->DialogMemory().GetDefaultFont()); }

std::shared_ptr<MusicObjectImpl> SampleLyric(const KindSample& w)
{
    return std::make_shared<Lyric>(w.services, w.track, w.stave, w.tick, kSamplePitch, 0, "la", SampleFont(w), 0);
}

// A text is placed by a point and not by stave and tick, so the sample's stave and tick have no
// effect on it.
std::shared_ptr<MusicObjectImpl> SampleText(const KindSample& w)
{
    return std::make_shared<Text>(w.services, w.track, geom::Point<int>{2000, 3000}, 1, "Fine", SampleFont(w), 0);
}

// A symbol or a guitar chord names a definition of the support lists; the
// first there, or one made for the sample.
std::string SymbolName(const KindSample& w)
{
    // Taken by reference on purpose: a definition added below goes into the program's own list and
    // stays there. A second sample then finds the list filled and gets the same name.
    auto& symbols = w.context->SupportLists().GetSymbols();
    if (symbols.empty()) {
        auto segno = std::make_shared<SymbolDefinition>();
        segno->name = "segno";
        segno->string = "S";
        segno->font = "Arial";
        segno->pointSize = 12;
        symbols.push_back(segno);
    }
    // The list cannot be empty by now, so front() is valid. The name is returned as a copy, and
    // the caller keeps no reference into the list.
    return symbols.front()->name;
}

// Works as SymbolName does, on the guitar chord list: a definition is added only when the list is
// empty, and it stays for later calls. This too needs the context to be set.
std::string ChordName(const KindSample& w)
{
    auto& chords = w.context->SupportLists().GetGuitarTabs();
    if (chords.empty())
        chords.push_back(std::make_shared<GuitarTabDefinition>("C", "C major", "\xD5\xCD\xD1\xCD\xD1\xCD"));
    return chords.front()->name;
}

// The symbol is given a name and not a definition, so SymbolName runs first and sees to it that a
// definition of that name is in the list.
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

// Shared by the four MIDI event kinds, which differ only in class, status byte and data. Kind is
// named by the caller, and since Data does not depend on it, a braced list such as {7, 100} can be
// passed directly.
template <class Kind>
std::shared_ptr<MusicObjectImpl> MidiEventSample(const KindSample& w, std::uint8_t status, EventImpl::Data data)
{
    return std::make_shared<Kind>(w.services, w.track, w.stave, w.tick, 0, status, data);
}

// In MIDI, status 0xB0 is a control change on the first channel; the data set controller 7, the
// channel volume, to 100.
std::shared_ptr<MusicObjectImpl> SampleEvent(const KindSample& w) { return MidiEventSample<Event>(w, 0xB0, {7, 100}); }

// Status 0xD0 is channel pressure, which has a single data byte in MIDI, so the list holds one
// value where the control change holds two.
std::shared_ptr<MusicObjectImpl> SampleChannelPressure(const KindSample& w)
{
    return MidiEventSample<ChannelPressure>(w, 0xD0, {90});
}

// A pitch bend sends its low seven bits first: {0, 64} is 64 * 128 + 0 = 8192, the middle of the
// range 0 to 16383, which means no bend.
std::shared_ptr<MusicObjectImpl> SamplePitchWheel(const KindSample& w)
{
    return MidiEventSample<PitchWheel>(w, 0xE0, {0, 64});
}

// System exclusive has no channel in its status byte. The data are of free length and end with
// 0xF7, the MIDI end mark, which is part of the list here.
std::shared_ptr<MusicObjectImpl> SampleSysEx(const KindSample& w)
{
    return MidiEventSample<SysEx>(w, 0xF0, {0x43, 0xF7});
}

// The song holds its four markers: placing the palette's record-to marker
// places the song's own, in a step of its own.
std::shared_ptr<MusicObjectImpl> FiledPlayMarker(const KindSample& w)
{
    const auto song = w.services.song.lock();
    // Without a song there is no marker to hand back, so the result is null. The other samples
    // still return an object in that case, so a caller must allow for null here.
    if (!song) return nullptr;
    // The marker made here only carries the kind and the tick to PlaceSongMarker, and this
    // function drops it after the statement. What the caller gets is the song's own marker,
    // fetched by kind below. This is also why the entry does not wrap this function in Filed.
    std::make_shared<PlayMarker>(w.services, w.tick, PlayMarkerKind::RecordTo)->PlaceSongMarker(*song, w.tick);
    return song->GetMarkers().GetMarker(PlayMarkerKind::RecordTo);
}

// The sample made, then filed in the song.
template <auto Make>
std::shared_ptr<MusicObjectImpl> Filed(const KindSample& where)
{
    // Make is a template argument, so each &Filed<&SampleX> in the table is a plain function
    // pointer of the type makeSample asks for. Make runs to its end before the filing, which puts
    // the notes of a beam or connector into the song ahead of the object that joins them.
    auto object = Make(where);
    if (const auto song = where.services.song.lock()) song->AddToList(object);
    return object;
}

// A stave as the user adds one, with its clef and key signature.
std::shared_ptr<MusicObjectImpl> FiledStave(const KindSample& w)
{
    // The stave goes through StaveOperations in two steps, made first and then filed as a whole,
    // so it must not be wrapped in Filed as well. Only the stave is returned, and the sample's own
    // track, stave and tick are not used.
    StaveDescription description;
    description.name = "Sample";
    const StaveOperations operations(w.services);
    const NewStave made = operations.CreateStave(ClefType::Bass, description);
    operations.FileNewStave(made);
    return made.stave;
}

// The kinds' rules and editors, as their records name them.
bool TimeSigIsFileable(const MusicObjectImpl& object)
{
    // The cast is unchecked: the function may be called only with an object of the kind whose
    // entry names it, here a time signature. The same holds for TempoIsFileable and for the dialog
    // functions that cast to their kind.
    const auto& timeSig = static_cast<const TimeSig&>(object);
    return TimeSig::IsFileable(timeSig.GetNumerator(), timeSig.GetDenominator());
}

// Gives Tempo's rule on a bare number the signature that isFileable asks for. Time signature and
// tempo are the two kinds with such a rule; the other entries leave the field out.
bool TempoIsFileable(const MusicObjectImpl& object)
{
    return Tempo::IsFileable(static_cast<const Tempo&>(object).GetTempo());
}

// Turns an editor class into a plain function for makeEditor. Each call builds a new editor from
// the context and passes its ownership to the caller. The class must derive from IEditor and be
// constructible from an EditorContext alone.
template <class Editor>
std::unique_ptr<dlg::IEditor> EditorOf(const dlg::EditorContext& editors)
{
    return std::make_unique<Editor>(editors);
}

// The kind's dialog, whether it takes the kind or any score object.
template <class Kind, auto Edit>
std::optional<bool> OwnDialog(const dlg::EditorContext& editors, MusicObjectImpl& object)
{
    // Edit is fixed at compile time, so each kind and dialog pair is a separate function that fits
    // editWithOwnDialog. A dialog that takes the base class accepts the cast reference too, and
    // one that returns a plain bool has it wrapped in a filled optional.
    return Edit(editors, static_cast<Kind&>(object));
}

// A note has the full note dialog rather than an editor of its kind.
std::optional<bool> EditNote(const dlg::EditorContext& editors, MusicObjectImpl& object)
{
    // The editor takes shared ownership, so the note must already be held by a shared_ptr. For an
    // object that is not, shared_from_this throws std::bad_weak_ptr.
    return dlg::NoteEditor(editors).Edit(object.shared_from_this());
}

// A rest sign's dialog says "Edit Rest", but its step is an ornament's.
std::optional<bool> EditOrnamentOrRest(const dlg::EditorContext& editors, MusicObjectImpl& object)
{
    auto& ornament = static_cast<Ornament&>(object);
    // The dialog's caption comes from the object, so a rest and an ornament can differ there,
    // while the name of the step is the same fixed text for both.
    return dlg::EditOrnament(editors, ornament, ornament.EditCaption(), "Edit Ornament");
}

// Symbols use the ornaments' dialog under their own caption. The object is passed on without a
// cast, since nothing of the Symbol class is needed here.
std::optional<bool> EditSymbol(const dlg::EditorContext& editors, MusicObjectImpl& object)
{
    return dlg::EditOrnament(editors, object, "Edit Symbol", "Edit Symbol");
}

// The captions of a connector's steps under the mouse.
constexpr int kFlipTieString = 375;
// These are keys for LoadProgramString, so a change must go together with the string table.
// Flipping a slur or a triplet has no key here: those captions are written out where the gestures
// are made.
constexpr int kEditTieString = 36;
constexpr int kEditSlurString = 37;
constexpr int kEditTupletString = 38;

using D = DisplayObjectType;
using T = ObjectType;
using J = JsonProperties;

} // namespace

// Builds the table of kinds on the first call and returns a view of the same static array from
// then on. Entries name their fields with designated initialisers, which must follow the order of
// ObjectKind's declaration; a field left out keeps its default. An entry gives makeEditor or
// editWithOwnDialog or neither, but in no case both. The table stores addresses of the renderers
// and gestures, so these are static as well and are declared before it.
std::span<const ObjectKind> EveryObjectKind()
{
    // The renderers and gestures live as long as the list.
    static const NoteRenderer noteRenderer;
    // One renderer for the four MIDI event kinds: event, channel pressure, pitch wheel and system
    // exclusive. They share eventGestures too, so a change to either shows in all four.
    static const EventRenderer eventRenderer;
    static const SymbolRenderer symbolRenderer;
    static const PadRenderer padRenderer;
    static const ClefRenderer clefRenderer;
    static const KeySigRenderer keySigRenderer;
    static const TimeSigRenderer timeSigRenderer;
    static const PlayMarkerRenderer playMarkerRenderer;
    static const EndOfSongRenderer endOfSongRenderer;
    static const DoubleBarRenderer doubleBarRenderer;
    static const RepeatStartRenderer repeatStartRenderer;
    static const RepeatEndRenderer repeatEndRenderer;
    static const TextRenderer textRenderer;
    static const LyricRenderer lyricRenderer;
    static const OrnamentRenderer ornamentRenderer;
    static const GuitarTabRenderer guitarTabRenderer;
    static const StaveRenderer staveRenderer;
    static const BeamRenderer beamRenderer;
    // Ties, slurs and tuplets are all drawn by this one renderer and share the display type
    // D::Tie. They differ in their gestures, which carry the captions.
    static const TieRenderer tieRenderer;
    static const ScaleRegionRenderer scaleRegionRenderer;
    // The regions share one renderer class and differ in the shape function given to it. A second
    // function, where there is one, draws from the signs: both octave regions pass OctaveSign and
    // both pedals pass PedalSign.
    static const RegionRenderer crescendoRenderer(&regionshapes::Crescendo);
    static const RegionRenderer decrescendoRenderer(&regionshapes::Decrescendo);
    static const RegionRenderer highOctaveRenderer(&regionshapes::HighOctave, &regionshapes::OctaveSign);
    static const RegionRenderer lowOctaveRenderer(&regionshapes::LowOctave, &regionshapes::OctaveSign);
    static const RegionRenderer multiBarRestRenderer(&regionshapes::MultiBarRest);
    static const RegionRenderer pedalRenderer(&regionshapes::Pedal, &regionshapes::PedalSign);
    static const RegionRenderer pedalUpRenderer(&regionshapes::PedalUp, &regionshapes::PedalSign);
    static const RegionRenderer repeatContinueRenderer(&regionshapes::RepeatContinue);
    // This one belongs to the kind T::RepeatRegion, although the names differ;
    // repeatContinueRenderer above goes with T::RepeatContinue.
    static const RegionRenderer repeatEndingRenderer(&regionshapes::RepeatEnding);
    static const TempoRenderer tempoRenderer;

    static const NoteGestures noteGestures;
    static const EventGestures eventGestures;
    static const SymbolGestures symbolGestures;
    static const PadGestures padGestures;
    static const ClefGestures clefGestures;
    static const KeySigGestures keySigGestures;
    static const TimeSigGestures timeSigGestures;
    static const PlayMarkerGestures playMarkerGestures;
    // The double bar and the repeats move like every bar mark.
    static const JumpGestures barMarkGestures;
    // The end of song shares the display type D::Jump with the double bar and the repeats, but not
    // their gestures, so a change to barMarkGestures does not reach it.
    static const EndOfSongGestures endOfSongGestures;
    static const TextGestures textGestures;
    static const LyricGestures lyricGestures;
    static const OrnamentGestures ornamentGestures;
    // A guitar chord has no gesture class of its own: the general sign gestures serve it, with the
    // caption for a move filled in.
    static const SignGestures guitarTabGestures({.moveCaption = "Move Guitar Chord"});
    static const StaveGestures staveGestures;
    static const BeamGestures beamGestures;
    // The captions are passed as functions and not as strings, so building this object loads
    // nothing; the string table is read when a caption is asked for.
    static const TieGestures tieGestures([] { return LoadProgramString(kFlipTieString); },
                                         [] { return LoadProgramString(kEditTieString); });
    // Both captions must be callables returning std::string, as for the tie, so the fixed text is
    // wrapped in a lambda too.
    static const TieGestures slurGestures([] { return std::string("Flip Slur"); },
                                          [] { return LoadProgramString(kEditSlurString); });
    static const TieGestures tupletGestures([] { return std::string("Flip Triplet"); },
                                            [] { return LoadProgramString(kEditTupletString); });
    static const ScaleRegionGestures scaleRegionGestures;
    // The flag parts the regions in two groups: false for the six without a number, true for the
    // three made by SampleNumberedRegion. A new region must take the object that matches its JSON
    // fields.
    static const RegionGestures regionGestures(false);
    static const RegionGestures numberedRegionGestures(true);
    static const TempoGestures tempoGestures;

    // clang-format off
    static const ObjectKind kinds[] = {
        {.type = T::Note, .classNumber = cn::kNote, .displayType = D::Note, .list = kNoteList,
         .makeSample = &Filed<&SampleNote>, .file = KindRecords::kNote, .jsonFields = &J::OfNote,
         .renderer = &noteRenderer, .gestures = &noteGestures,
         .editWithOwnDialog = &EditNote},
        {.type = T::Ornament, .classNumber = cn::kOrnament, .displayType = D::Ornament, .list = kNoteList,
         .makeSample = &Filed<&SampleOrnament>, .file = KindRecords::kOrnament, .jsonFields = &J::OfOrnament,
         .renderer = &ornamentRenderer, .gestures = &ornamentGestures,
         .editWithOwnDialog = &EditOrnamentOrRest},
        {.type = T::Beam, .classNumber = cn::kBeam, .displayType = D::Beam, .list = kExtrasList,
         .makeSample = &Filed<&SampleBeam>, .file = KindRecords::kBeam, .jsonFields = &J::OfBeam,
         .renderer = &beamRenderer, .gestures = &beamGestures},
        {.type = T::Tie, .classNumber = cn::kTie, .displayType = D::Tie, .list = kExtrasList,
         .makeSample = &Filed<&SampleTie>, .file = KindRecords::kConnector, .jsonFields = &J::OfConnector,
         .renderer = &tieRenderer, .gestures = &tieGestures},
        {.type = T::Slur, .classNumber = cn::kSlur, .displayType = D::Tie, .list = kExtrasList,
         .makeSample = &Filed<&SampleSlur>, .file = KindRecords::kConnector, .jsonFields = &J::OfConnector,
         .renderer = &tieRenderer, .gestures = &slurGestures},
        {.type = T::Triplet, .classNumber = cn::kTriplet, .displayType = D::Tie, .list = kExtrasList,
         .makeSample = &Filed<&SampleTriplet>, .file = KindRecords::kConnector, .jsonFields = &J::OfTuplet,
         .renderer = &tieRenderer, .gestures = &tupletGestures,
         .makeEditor = &EditorOf<dlg::TripletEditor>},
        {.type = T::Lyric, .classNumber = cn::kLyric, .displayType = D::Lyric, .list = kNoteList,
         .makeSample = &Filed<&SampleLyric>, .file = KindRecords::kLyric, .jsonFields = &J::OfLyric,
         .renderer = &lyricRenderer, .gestures = &lyricGestures,
         .editWithOwnDialog = &OwnDialog<Lyric, &dlg::EditLyric>},
        {.type = T::Text, .classNumber = cn::kText, .displayType = D::Text, .list = kTextList,
         .makeSample = &Filed<&SampleText>, .file = KindRecords::kText, .jsonFields = &J::OfText,
         .renderer = &textRenderer, .gestures = &textGestures,
         .editWithOwnDialog = &OwnDialog<Text, &dlg::EditText>},
        {.type = T::Symbol, .classNumber = cn::kSymbol, .displayType = D::Symbol, .list = kNoteList,
         .makeSample = &Filed<&SampleSymbol>, .file = KindRecords::kSymbol, .jsonFields = &J::OfSymbol,
         .renderer = &symbolRenderer, .gestures = &symbolGestures,
         .editWithOwnDialog = &EditSymbol},
        {.type = T::GuitarTab, .classNumber = cn::kGuitarTab, .displayType = D::GuitarTab, .list = kNoteList,
         .makeSample = &Filed<&SampleGuitarTab>, .file = KindRecords::kGuitarTab, .jsonFields = &J::OfGuitarTab,
         .renderer = &guitarTabRenderer, .gestures = &guitarTabGestures,
         .editWithOwnDialog = &OwnDialog<GuitarTab, &dlg::EditGuitarTab>},
        {.type = T::Event, .classNumber = cn::kEvent, .displayType = D::MidiEvent, .list = kNoteList,
         .makeSample = &Filed<&SampleEvent>, .file = KindRecords::kEvent, .jsonFields = &J::OfEvent,
         .renderer = &eventRenderer, .gestures = &eventGestures,
         .makeEditor = &EditorOf<dlg::EventEditor>},
        {.type = T::ChannelPressure, .classNumber = cn::kChannelPressure, .displayType = D::MidiEvent, .list = kNoteList,
         .makeSample = &Filed<&SampleChannelPressure>, .file = KindRecords::kChannelPressure, .jsonFields = &J::OfEvent,
         .renderer = &eventRenderer, .gestures = &eventGestures,
         .makeEditor = &EditorOf<dlg::ChannelPressureEditor>},
        {.type = T::PitchWheel, .classNumber = cn::kPitchWheel, .displayType = D::MidiEvent, .list = kNoteList,
         .makeSample = &Filed<&SamplePitchWheel>, .file = KindRecords::kPitchWheel, .jsonFields = &J::OfEvent,
         .renderer = &eventRenderer, .gestures = &eventGestures,
         .makeEditor = &EditorOf<dlg::PitchWheelEditor>},
        {.type = T::SysEx, .classNumber = cn::kSysEx, .displayType = D::MidiEvent, .list = kNoteList,
         .makeSample = &Filed<&SampleSysEx>, .file = KindRecords::kSysEx, .jsonFields = &J::OfEvent,
         .renderer = &eventRenderer, .gestures = &eventGestures,
         .makeEditor = &EditorOf<dlg::SysExEditor>},
        {.type = T::PedalRegion, .classNumber = cn::kPedalRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleRegion<PedalRegion>>, .file = KindRecords::kRegion, .jsonFields = &J::OfRegion,
         .renderer = &pedalRenderer, .gestures = &regionGestures},
        {.type = T::PedalUpRegion, .classNumber = cn::kPedalUpRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleRegion<PedalUpRegion>>, .file = KindRecords::kRegion, .jsonFields = &J::OfRegion,
         .renderer = &pedalUpRenderer, .gestures = &regionGestures},
        {.type = T::CrescendoRegion, .classNumber = cn::kCrescendoRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleRegion<CrescendoRegion>>, .file = KindRecords::kRegion, .jsonFields = &J::OfRegion,
         .renderer = &crescendoRenderer, .gestures = &regionGestures},
        {.type = T::DecrescendoRegion, .classNumber = cn::kDecrescendoRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleRegion<DecrescendoRegion>>, .file = KindRecords::kRegion, .jsonFields = &J::OfRegion,
         .renderer = &decrescendoRenderer, .gestures = &regionGestures},
        {.type = T::LowOctaveRegion, .classNumber = cn::kLowOctaveRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleRegion<LowOctaveRegion>>, .file = KindRecords::kRegion, .jsonFields = &J::OfRegion,
         .renderer = &lowOctaveRenderer, .gestures = &regionGestures},
        {.type = T::HighOctaveRegion, .classNumber = cn::kHighOctaveRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleRegion<HighOctaveRegion>>, .file = KindRecords::kRegion, .jsonFields = &J::OfRegion,
         .renderer = &highOctaveRenderer, .gestures = &regionGestures},
        {.type = T::RepeatRegion, .classNumber = cn::kRepeatRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleNumberedRegion<RepeatRegion>>, .file = KindRecords::kRegion,
         .jsonFields = &J::OfNumberedRegion, .renderer = &repeatEndingRenderer, .gestures = &numberedRegionGestures,
         .makeEditor = &EditorOf<dlg::RepeatRegionEditor>},
        {.type = T::RepeatContinue, .classNumber = cn::kRepeatContinue, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleNumberedRegion<RepeatContinue>>, .file = KindRecords::kRegion,
         .jsonFields = &J::OfNumberedRegion, .renderer = &repeatContinueRenderer, .gestures = &numberedRegionGestures,
         .makeEditor = &EditorOf<dlg::RepeatContinueEditor>},
        {.type = T::MultiBarRestRegion, .classNumber = cn::kMultiBarRestRegion, .displayType = D::Region, .list = kNoteList,
         .makeSample = &Filed<&SampleNumberedRegion<MultiBarRestRegion>>, .file = KindRecords::kRegion,
         .jsonFields = &J::OfNumberedRegion, .renderer = &multiBarRestRenderer, .gestures = &numberedRegionGestures,
         .makeEditor = &EditorOf<dlg::MultiBarRestRegionEditor>},
        {.type = T::KeySig, .classNumber = cn::kKeySig, .displayType = D::KeySig, .list = kKeySigList,
         .makeSample = &Filed<&SampleKeySig>, .file = KindRecords::kKeySig, .jsonFields = &J::OfKeySig,
         .renderer = &keySigRenderer, .gestures = &keySigGestures,
         .editWithOwnDialog = &OwnDialog<KeySig, &dlg::EditKeySig>},
        {.type = T::Clef, .classNumber = cn::kClef, .displayType = D::Clef, .list = kKeySigList,
         .makeSample = &Filed<&SampleClef>, .file = KindRecords::kClef, .jsonFields = &J::OfClef,
         .renderer = &clefRenderer, .gestures = &clefGestures,
         .editWithOwnDialog = &OwnDialog<Clef, &dlg::EditClef>},
        {.type = T::TimeSig, .classNumber = cn::kTimeSig, .displayType = D::TimeSig, .list = kGlobalList,
         .makeSample = &Filed<&SampleTimeSig>, .file = KindRecords::kTimeSig, .isFileable = &TimeSigIsFileable,
         .jsonFields = &J::OfTimeSig, .renderer = &timeSigRenderer, .gestures = &timeSigGestures,
         .makeEditor = &EditorOf<dlg::TimeSigEditor>},
        {.type = T::Tempo, .classNumber = cn::kTempo, .displayType = D::Tempo, .list = kGlobalList,
         .makeSample = &Filed<&SampleTempo>, .file = KindRecords::kTempo, .isFileable = &TempoIsFileable,
         .jsonFields = &J::OfTempo, .renderer = &tempoRenderer, .gestures = &tempoGestures,
         .makeEditor = &EditorOf<dlg::TempoEditor>},
        {.type = T::Pad, .classNumber = cn::kPad, .displayType = D::Pad, .list = kGlobalList,
         .makeSample = &Filed<&SamplePad>, .file = KindRecords::kPad, .jsonFields = &J::OfPad,
         .renderer = &padRenderer, .gestures = &padGestures},
        {.type = T::EndOfSong, .classNumber = cn::kEndOfSong, .displayType = D::Jump, .list = kGlobalList,
         .makeSample = &Filed<&SampleBar<EndOfSong>>, .file = KindRecords::kEndOfSong, .jsonFields = &J::OfEndOfSong,
         .renderer = &endOfSongRenderer, .gestures = &endOfSongGestures,
         .editWithOwnDialog = &OwnDialog<EndOfSong, &dlg::EditEndOfSong>},
        {.type = T::RepeatStart, .classNumber = cn::kRepeatStart, .displayType = D::Jump, .list = kGlobalList,
         .makeSample = &Filed<&SampleBar<RepeatStart>>, .file = KindRecords::kRepeatStart,
         .renderer = &repeatStartRenderer, .gestures = &barMarkGestures},
        {.type = T::RepeatEnd, .classNumber = cn::kRepeatEnd, .displayType = D::Jump, .list = kGlobalList,
         .makeSample = &Filed<&SampleBar<RepeatEnd>>, .file = KindRecords::kRepeatEnd,
         .renderer = &repeatEndRenderer, .gestures = &barMarkGestures},
        {.type = T::DoubleBar, .classNumber = cn::kDoubleBar, .displayType = D::Jump, .list = kGlobalList,
         .makeSample = &Filed<&SampleBar<DoubleBar>>, .file = KindRecords::kDoubleBar,
         .renderer = &doubleBarRenderer, .gestures = &barMarkGestures},
        {.type = T::ScaleRegion, .classNumber = cn::kScaleRegion, .displayType = D::Region, .list = kGlobalList,
         .makeSample = &Filed<&SampleScaleRegion>, .file = KindRecords::kScaleRegion, .jsonFields = &J::OfScaleRegion,
         .renderer = &scaleRegionRenderer, .gestures = &scaleRegionGestures,
         .makeEditor = &EditorOf<dlg::ScaleRegionEditor>},
        // The song holds its four markers and writes none to the song file.
        {.type = T::PlayMarker, .classNumber = cn::kPlayMarker, .displayType = D::PlayMarker, .list = kMarkerList,
         .makeSample = &FiledPlayMarker, .jsonFields = &J::OfPlayMarker,
         .renderer = &playMarkerRenderer, .gestures = &playMarkerGestures,
         .editWithOwnDialog = &OwnDialog<PlayMarker, &dlg::EditPlayMarker>},
        // Written with the stave list; its parts are made with its line's, and
        // its dialogs are chosen by the part (editors/objecteditors.cpp).
        {.type = T::Stave, .classNumber = cn::kStave, .displayType = D::Stave, .list = kStaveList,
         .makeSample = &FiledStave, .jsonFields = &J::OfStave,
         .renderer = &staveRenderer, .gestures = &staveGestures},
    };
    // clang-format on
    return kinds;
}

// Hands the table to ObjectKinds, building it now if nothing has asked for it before. The span
// points at static storage, so it stays valid after this call, until the program's statics are
// destroyed.
void InstallObjectKinds() { ObjectKinds::Install(EveryObjectKind()); }

} // namespace qs
