// Filing a new object, moving a dropped one, and the object's default place on the page.
#include <cmath>
#include <string>

#include "common/playerstatus.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

const Error kNoRuler{1, "expected ruler, but got nullptr"};

} // namespace

bool MusicObjectImpl::IsPlayerPlaying() const
{
    return m_context->Services().GetPlayerStatus() == PlayerStatus::Playing;
}

bool MusicObjectImpl::MoveTo(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& stave)
{
    if (IsPlayerPlaying() || !stave) return false;
    if (!LockSong()) return false;
    SetTick(tick);
    SetPitch(pitch);
    SetStave(stave);
    NotifyRefresh();
    return true;
}

void MusicObjectImpl::AddToSong()
{
    const auto song = LockSong();
    if (!song) return;
    song->GetSelectList().RemoveObject(static_cast<const ISelectable*>(this));
    song->StartNewOperation("Add " + GetTypeName(), ISong::kOpenOperation);
    song->AddToList(SharedPersistable());
}

std::expected<int, Error> MusicObjectImpl::FindXPos() const
{
    const auto* layout = LayoutOf(*m_context);
    if (!layout) return std::unexpected(kNoRuler);
    const auto x = layout->GetXPosForTick(GetTick(), GetRuleMarkType());
    if (!x) return x;
    return *x + MusicObjectImpl::GetXAdjust();
}

// Half a line gap per pitch step above the stave's middle line (35).
std::expected<int, Error> MusicObjectImpl::FindPos(OutputDeviceType device) const
{
    const auto* layout = LayoutOf(*m_context);
    if (!layout) return std::unexpected(kNoRuler);
    const auto middle = layout->CalcPosition(device, GetTick(), -1, GetStave(), true);
    if (!middle) return std::unexpected(middle.error());
    const double g = m_context->PageGeometry().GetLineGap();
    return middle->y - static_cast<int>(std::round(g * (GetPitch() - 35) * 0.5));
}

} // namespace qs
