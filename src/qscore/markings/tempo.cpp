#include "qscore/markings/tempo.h"

#include <fmt/format.h>

#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/iframewindow.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/markingedits.h"

namespace qs {

namespace {

constexpr int kTempoClassNumber = 335;

} // namespace

Tempo::Tempo(const ScoreServices& services, Tick tick, int tempo)
    : MusicObjectImpl(services, {}, {}, tick, -1, ObjectType::Tempo, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0, 0,
                      0, MusicObjectLinks{}, false),
      m_tempo(tempo)
{}

std::shared_ptr<Tempo> MakeTempo(const ScoreServices& services, Tick tick, int tempo)
{
    return std::make_shared<Tempo>(services, tick, tempo);
}

bool Tempo::IsFileable(int tempo) { return tempo > 0; }

int Tempo::GetListType() const { return kGlobalList; }

int Tempo::GetClassNumber() const { return kTempoClassNumber; }

std::string Tempo::GetTypeName() const { return "Tempo"; }

DisplayObjectType Tempo::GetDisplayObjectType() const { return DisplayObjectType::Tempo; }

std::shared_ptr<IUndoable> Tempo::CloneForUndo() const { return std::make_shared<Tempo>(*this); }

void Tempo::BuildUndoObject() { SaveUndoCopy(); }

void Tempo::CopyFrom(const IPersistable& other)
{
    m_tempo = dynamic_cast<const Tempo&>(other).m_tempo;
    MusicObjectImpl::CopyFrom(other);
}

void Tempo::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const Tempo*>(saved.get()) != nullptr);
}

bool Tempo::SetTempo(int tempo)
{
    if (!IsFileable(tempo)) {
        QS_LOG(warning) << fmt::format("tempo {} refused: beats per minute must be positive", tempo);
        return false;
    }
    EditField(tempo, m_tempo);
    return true;
}

void Tempo::LButtonDblClk(geom::Point<int>, DisplayObjectType part)
{
    if (auto* frame = m_context->GetFrameWindow()) (void)frame->Edit(*this, part);
}

void Tempo::EditProperties(geom::Point<int> point, DisplayObjectType part) { LButtonDblClk(point, part); }

void Tempo::Start(const geom::Point<int>&, DisplayObjectType) { StartOperation("Move Tempo"); }

void Tempo::Finish(OutputDeviceType, const CursorPos& cursor, NotePitch pitch, const std::shared_ptr<IDisplayable>&)
{
    MoveToDrop(cursor, pitch);
}

geom::Rect<int> Tempo::GetExtents() const
{
    const int gap = m_context->GetLineGap();
    return {-2 * gap, -2 * gap, 2 * gap, 2 * gap};
}

} // namespace qs
