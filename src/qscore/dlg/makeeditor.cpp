/*
 * Maps the type of a music object to the editor that can change it. The choice is a plain switch:
 * each listed type gets its own editor class, built from this context, and a type without a case
 * gets no editor.
 */
#include "qscore/dlg/channelpressureeditor.h"
#include "qscore/dlg/editorcontext.h"
#include "qscore/dlg/eventeditor.h"
#include "qscore/dlg/ieditor.h"
#include "qscore/dlg/multibarrestregioneditor.h"
#include "qscore/dlg/pitchwheeleditor.h"
#include "qscore/dlg/repeatcontinueeditor.h"
#include "qscore/dlg/repeatregioneditor.h"
#include "qscore/dlg/scaleregioneditor.h"
#include "qscore/dlg/sysexeditor.h"
#include "qscore/dlg/tempoeditor.h"
#include "qscore/dlg/timesigeditor.h"
#include "qscore/dlg/tripleteditor.h"

namespace qs::dlg {

// Each successful call makes a fresh editor that the caller owns. The caller must test the result
// before using it, since null is the ordinary answer for a type with no editor.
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
    // A newly added object type ends up here without the compiler's usual warning about an
    // unhandled enumerator, so its editor opens only once a case is added above.
    default:
        return nullptr;
    }
}

} // namespace qs::dlg
