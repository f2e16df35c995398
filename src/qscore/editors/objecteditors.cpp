#include "qscore/editors/objecteditors.h"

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
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/editors/notes/noteeditor.h"
#include "qscore/editors/staves/staveeditor.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/guitartab.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/playmarker.h"
#include "qscore/markings/text.h"
#include "qscore/objects/note.h"
#include "qscore/objects/symbol.h"

namespace qs::dlg {

namespace {

// A stave's lines open Edit Stave and its titles their own dialog; its other
// parts (bar lines, brace, clef at the start) open nothing.
std::optional<bool> EditStavePart(const EditorContext& editors, Stave& stave, DisplayObjectType part)
{
    const auto shared = std::static_pointer_cast<Stave>(stave.shared_from_this());
    switch (part) {
    case DisplayObjectType::Stave:
        return EditStave(editors, shared);
    case DisplayObjectType::StaveTitle:
    case DisplayObjectType::StaveShortTitle:
        return EditStaveTitles(editors, shared);
    default:
        return std::nullopt;
    }
}

std::optional<bool> EditWithEditorOfKind(const EditorContext& editors, MusicObjectImpl& object)
{
    const auto editor = editors.MakeEditor(object.GetObjectType());
    if (!editor) return std::nullopt;
    return editor->Edit(object.shared_from_this());
}

} // namespace

std::unique_ptr<IEditor> EditorContext::MakeEditor(ObjectType type) const
{
    switch (type) {
    // One case per kind with an editor: case ObjectType::Tempo: return std::make_unique<TempoEditor>(*this);
    case ObjectType::Event:
        return std::make_unique<EventEditor>(*this);
    case ObjectType::ChannelPressure:
        return std::make_unique<ChannelPressureEditor>(*this);
    case ObjectType::PitchWheel:
        return std::make_unique<PitchWheelEditor>(*this);
    case ObjectType::SysEx:
        return std::make_unique<SysExEditor>(*this);
    case ObjectType::TimeSig:
        return std::make_unique<TimeSigEditor>(*this);
    case ObjectType::Tempo:
        return std::make_unique<TempoEditor>(*this);
    case ObjectType::Triplet:
        return std::make_unique<TripletEditor>(*this);
    case ObjectType::RepeatRegion:
        return std::make_unique<RepeatRegionEditor>(*this);
    case ObjectType::RepeatContinue:
        return std::make_unique<RepeatContinueEditor>(*this);
    case ObjectType::ScaleRegion:
        return std::make_unique<ScaleRegionEditor>(*this);
    case ObjectType::MultiBarRestRegion:
        return std::make_unique<MultiBarRestRegionEditor>(*this);
    default:
        return nullptr;
    }
}

std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object)
{
    // A note has the full note dialog rather than an editor of its kind.
    if (dynamic_cast<Note*>(&object) != nullptr) return NoteEditor(editors).Edit(object.shared_from_this());
    // A rest sign's dialog says "Edit Rest", but its step is an ornament's.
    if (auto* ornament = dynamic_cast<Ornament*>(&object))
        return EditOrnament(editors, *ornament, ornament->EditCaption(), "Edit Ornament");
    if (dynamic_cast<Symbol*>(&object) != nullptr) return EditOrnament(editors, object, "Edit Symbol", "Edit Symbol");
    if (auto* mark = dynamic_cast<EndOfSong*>(&object)) return EditEndOfSong(editors, *mark);
    if (auto* lyric = dynamic_cast<Lyric*>(&object)) return EditLyric(editors, *lyric);
    if (auto* text = dynamic_cast<Text*>(&object)) return EditText(editors, *text);
    if (auto* tab = dynamic_cast<GuitarTab*>(&object)) return EditGuitarTab(editors, *tab);
    if (auto* marker = dynamic_cast<PlayMarker*>(&object)) return EditPlayMarker(editors, *marker);
    if (auto* keySig = dynamic_cast<KeySig*>(&object)) return EditKeySig(editors, *keySig);
    if (auto* clef = dynamic_cast<Clef*>(&object)) return EditClef(editors, *clef);
    return std::nullopt;
}

bool EditObject(const EditorContext& editors, MusicObjectImpl& object)
{
    return EditObjectPart(editors, object, object.GetDisplayObjectType()).value_or(false);
}

std::optional<bool> EditObjectPart(const EditorContext& editors, MusicObjectImpl& object, DisplayObjectType part)
{
    if (part == DisplayObjectType::NoteAccident && dynamic_cast<Note*>(&object) != nullptr)
        return AccidentalEditor(editors).Edit(object.shared_from_this());
    if (auto* stave = dynamic_cast<Stave*>(&object)) return EditStavePart(editors, *stave, part);
    if (const auto edited = EditWithOwnDialog(editors, object)) return edited;
    return EditWithEditorOfKind(editors, object);
}

std::optional<bool> Edit(const EditorContext& editors, MusicObjectImpl& object, std::optional<DisplayObjectType> part)
{
    return part ? EditObjectPart(editors, object, *part) : EditWithEditorOfKind(editors, object);
}

} // namespace qs::dlg
