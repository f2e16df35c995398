#include "qscore/objects/symbol.h"

#include <cmath>

#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/symboldefinitionutils.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/markings/pagemeasure.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kSymbolClassNumber = 331;
constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::uint8_t kProofQuality = 2;
constexpr std::uint8_t kVariablePitch = 2;

} // namespace

Symbol::Symbol(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
               Tick tick, NotePitch pitch, const std::string& name, ObjectType objectType, int xAdjust)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, xAdjust, MusicObjectLinks{}, false),
      m_symbolName(name)
{}

Symbol::Symbol(const ScoreServices& services, const std::string& name, ObjectType objectType)
    : Symbol(services, {}, {}, 0, 0, name, objectType, 0)
{}

int Symbol::GetClassNumber() const { return kSymbolClassNumber; }

std::string Symbol::GetTypeName() const { return "Symbol"; }

std::shared_ptr<IUndoable> Symbol::CloneForUndo() const { return std::make_shared<Symbol>(*this); }

void Symbol::BuildUndoObject() { SaveUndoCopy(kSongLockFailure, UndoCheckOrder::SongFirst); }

void Symbol::CopyFrom(const IPersistable& other)
{
    MusicObjectImpl::CopyFrom(other);
    m_symbolName = dynamic_cast<const Symbol&>(other).m_symbolName;
}

void Symbol::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Symbol*>(saved.get()) != nullptr, "unable to lock song.");
}

PitchType Symbol::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType Symbol::GetDisplayObjectType() const { return DisplayObjectType::Symbol; }

bool Symbol::IsNoteLike() const { return true; }

bool Symbol::CanTie() const { return true; }

std::expected<int, Error> Symbol::FindXPos() const
{
    return markingplacement::XForTick(m_context, m_tick, RuleMarkType::AfterSigns);
}

std::shared_ptr<SymbolDefinition> Symbol::FindDefinition() const
{
    return SymbolDefinitionUtils::FindByName(m_context->SupportLists().GetSymbols(), m_symbolName);
}

LogFont Symbol::SymbolFont(const SymbolDefinition& definition, int lineGap)
{
    LogFont font;
    font.height = static_cast<int>(std::lround(lineGap * definition.pointSize * 127.0 / 540.0));
    font.charSet = kDefaultCharset;
    font.quality = kProofQuality;
    font.pitchAndFamily = kVariablePitch;
    font.SetFaceName(definition.font);
    return font;
}

geom::Rect<int> Symbol::GetExtents() const
{
    const auto definition = FindDefinition();
    if (!definition) {
        QS_LOG(error) << "unable to find symbol named " << m_symbolName << ".";
        return {0, 0, 0, 0};
    }
    const int gap = m_context->PageGeometry().GetLineGap();
    const auto measured =
        pagemeasure::MeasureText(&m_context->Ports(), SymbolFont(*definition, gap), definition->string);
    const int w = measured.size.cx;
    const int h = measured.size.cy;
    const int left = MusicObjectImpl::GetXAdjust() + definition->xOffset - w / 2;
    const int top = definition->yOffset + gap - h;
    return {left, top, left + w + 2 * gap, top + h + 2 * gap};
}

} // namespace qs
