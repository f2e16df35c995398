// Placing a new object on the page and the object's default place there.
#include <cmath>
#include <string>

#include "common/logger.h"
#include "common/playerstatus.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysigutils.h"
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

bool MusicObjectImpl::MoveToDrop(const CursorPos& cursor, NotePitch pitch)
{
    if (IsPlayerPlaying() || !cursor.coord.isValid) return false;
    const auto stave = cursor.coord.stave.lock();
    if (!stave) return false;
    if (!LockSong()) return false;
    SetTick(cursor.coord.tick);
    SetPitch(pitch);
    SetStave(stave);
    NotifyRefresh();
    return true;
}

// The tool has given the object its tick, track and, when it moves, its stave;
// the pitch comes from where it was dropped, read in the clef in force there.
void MusicObjectImpl::Incorporate(const geom::Point<int>&, const std::shared_ptr<Stave>& stave,
                                  const std::shared_ptr<Track>&, Tick tick, DisplayPitch displayPitch)
{
    // The player reads the lists from its timer thread.
    if (IsPlayerPlaying()) return;
    const auto song = LockSong();
    if (!song) return;
    const auto* layout = LayoutOf(*m_context);
    if (!layout || !layout->GetRulerForTick(tick)) return;
    if (!stave) {
        QS_LOG(error) << "cannot place " << GetTypeName() << ": no stave at tick " << tick;
        return;
    }
    const auto clef = bl::KeySigUtils::ClefForTick(song->GetKeySigList(), tick, stave.get());
    if (!clef) {
        QS_LOG(error) << clef.error().text;
        return;
    }
    SetPitch(PitchUtils::DisplayPitchToNotePitch((*clef)->GetClefType(), GetGroup(), displayPitch));
    if (m_context->EditSettings().GetUseTriplets() && m_context->EditSettings().GetAdjustNoteLengths()) {
        // Entered in triplet mode, the object plays two thirds of its written length.
        SetPlayDurationTickOffset(static_cast<int>(std::round(GetDuration() / -3.0)));
        SetTripletFlag(1);
    }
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
