#include "qscore/markings/guitartab.h"

#include "common/logger.h"
#include "qscore/base/middleline.h"
#include "qscore/base/pitchtype.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/layout/guitartabdefinitionutils.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/markings/markingplacement.h"
#include "qscore/markings/pagemeasure.h"

namespace qs {

namespace {

constexpr int kGuitarTabClassNumber = 334;
// Measured in place of the name of a chord the list does not hold.
constexpr std::string_view kUnknownChordText = "abc";

} // namespace

GuitarTab::GuitarTab(const ScoreServices& services, const std::weak_ptr<Track>& track,
                     const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, const std::string& tabName,
                     bool showName, bool showMatrix, ObjectType objectType)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, 0, MusicObjectLinks{}, false),
      m_tabName(tabName),
      m_showName(showName),
      m_showMatrix(showMatrix)
{}

GuitarTab::GuitarTab(const ScoreServices& services, const std::string& tabName, ObjectType objectType)
    : GuitarTab(services, {}, {}, 0, 0, tabName, true, true, objectType)
{}

int GuitarTab::GetClassNumber() const { return kGuitarTabClassNumber; }

std::string GuitarTab::GetTypeName() const { return "GuitarTab"; }

std::shared_ptr<IUndoable> GuitarTab::CloneForUndo() const { return std::make_shared<GuitarTab>(*this); }

void GuitarTab::BuildUndoObject() { SaveUndoCopy(); }

void GuitarTab::CopyFrom(const IPersistable& other)
{
    const auto& tab = dynamic_cast<const GuitarTab&>(other);
    m_tabName = tab.m_tabName;
    m_showName = tab.m_showName;
    m_showMatrix = tab.m_showMatrix;
    MusicObjectImpl::CopyFrom(other);
}

void GuitarTab::RestoreUndoData(const std::shared_ptr<const IUndoable>& saved)
{
    RestoreFromCopy(saved, dynamic_cast<const GuitarTab*>(saved.get()) != nullptr, "unable to lock song.");
}

PitchType GuitarTab::GetGroup() const { return PitchType::StavePosition; }

DisplayObjectType GuitarTab::GetDisplayObjectType() const { return DisplayObjectType::GuitarTab; }

void GuitarTab::SetTabName(const char* name) { EditField(std::string(name != nullptr ? name : ""), m_tabName); }

void GuitarTab::SetShowName(bool show) { EditField(show, m_showName); }

void GuitarTab::SetShowMatrix(bool show) { EditField(show, m_showMatrix); }

void GuitarTab::ApplyEdit(const Edit& edit)
{
    if (!StartOperation("Edit Tab")) return;
    SetTabName(edit.tabName.c_str());
    SetTick(edit.tick);
    SetPitch(edit.position + kMiddleLinePitch);
    SetTrackFromName(edit.trackName);
    SetShowName(edit.showName);
    SetShowMatrix(edit.showMatrix);
}

std::expected<int, Error> GuitarTab::FindXPos() const
{
    return markingplacement::XForTick(m_context, m_tick, GetRuleMarkType());
}

std::expected<int, Error> GuitarTab::FindPos(OutputDeviceType device) const
{
    const Layout* layout = LayoutOf(*m_context);
    if (layout == nullptr) return std::unexpected(Error{1, "expected ruler, but got nullptr"});
    const auto middle = layout->CalcPosition(device, m_tick, -1, GetStave(), true);
    if (!middle) return std::unexpected(middle.error());
    return middle->y - (m_context->PageGeometry().GetLineGap() / 2) * (m_pitch - kMiddleLinePitch);
}

geom::Rect<int> GuitarTab::GetExtents() const
{
    const int g = m_context->PageGeometry().GetLineGap();
    const int left = (-3 * g) / 2;
    const int top = (-5 * g) / 4;
    return {left, top, left + 3 * g, top + 5 * g};
}

geom::Rect<int> GuitarTab::GetNameRect() const
{
    LogFont font = m_context->DialogMemory().GetTabFont();
    font.height = FontUtils::HeightConversion(font.height);
    const auto definition = GuitarTabDefinitionUtils::FindByName(m_context->SupportLists().GetGuitarTabs(), m_tabName);
    const std::string_view text = definition ? std::string_view(definition->text) : kUnknownChordText;
    const auto measured = pagemeasure::MeasureText(&m_context->Ports(), font, text);
    const int w = measured.size.cx;
    const int h = measured.size.cy;
    const int e = m_context->PageGeometry().GetLineGap();
    const int l = -((w + 2 * e) / 2);
    return {l + MusicObjectImpl::GetXAdjust(), -e - h, l + MusicObjectImpl::GetXAdjust() + 2 * e + w, e};
}

} // namespace qs
