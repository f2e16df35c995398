#pragma once

#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/geom/point.h"
#include "qscore/base/curveshape.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/scoreservices.h"
#include "qscore/markings/curvelimits.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// The connectors that join two score objects with a curve: the two ends, the
// side of the notes the curve lies on and its shape values. The ends are held
// weakly; each end holds the connector in its links. Shape values are kept
// within limits from the settings, read each time they are set.
class TieImpl : public MusicObjectImpl, public ITieView {
public:
    // The shape values are stored as given; note that endGap comes before midOffset.
    TieImpl(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
            const std::weak_ptr<ITieable>& tieFrom, const std::weak_ptr<ITieable>& tieTo, int orientation, int startGap,
            int endGap, int midOffset, ObjectType objectType, SharpOrFlat accidental, MusicObjectFlags flags);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] int GetOrientation() const override;
    [[nodiscard]] std::shared_ptr<ITieable> GetFirstAttached() const override;
    // Both ends exist and are on the same stave.
    [[nodiscard]] bool IsLeftEndValid() const override;
    // Both ends exist and are on the same track.
    [[nodiscard]] bool IsRightEndValid() const override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    // A connector follows either of its ends into the selection, whatever the filter.
    void SelectSpecial(const SelectFilter& filter) override;

    // The display types of the curve, its two handles and its decoration; a
    // tuplet has its own.
    [[nodiscard]] virtual DisplayObjectType GetWholeDisplayType() const { return DisplayObjectType::Tie; }
    [[nodiscard]] virtual DisplayObjectType GetLeftHandleType() const { return DisplayObjectType::TieLeft; }
    [[nodiscard]] virtual DisplayObjectType GetRightHandleType() const { return DisplayObjectType::TieRight; }
    [[nodiscard]] virtual DisplayObjectType GetExtraType() const { return DisplayObjectType::TieExtra; }
    // The number a tuplet shows over its notes; other connectors show none (0).
    [[nodiscard]] virtual int GetNumberToShow() const { return 0; }

    // A drag's drop on one of the curve's parts: a handle's sideways offset
    // and gap from the notes, or the curve's height, in tenths of a line gap
    // (kept within the limits as each setter keeps it); the change is
    // announced.
    void Reshape(DisplayObjectType part, int horizOffset, int extent, const CurveLimits& limits);
    [[nodiscard]] static bool IsStartHandle(DisplayObjectType part);
    [[nodiscard]] static bool IsEndHandle(DisplayObjectType part);

    // The ticks of the objects it joins, its first end's first; empty when
    // either is gone.
    [[nodiscard]] std::optional<std::pair<Tick, Tick>> GetEndTicks() const;

    [[nodiscard]] std::shared_ptr<ITieable> GetTieFrom() const { return m_tieFrom.lock(); }
    [[nodiscard]] std::shared_ptr<ITieable> GetTieTo() const { return m_tieTo.lock(); }
    [[nodiscard]] int GetStartGap() const { return m_startGap; }
    [[nodiscard]] int GetMidOffset() const { return m_midOffset; }
    [[nodiscard]] int GetEndGap() const { return m_endGap; }
    [[nodiscard]] int GetStartHorizOffset() const { return m_startHorizOffset; }
    [[nodiscard]] int GetEndHorizOffset() const { return m_endHorizOffset; }

    void SetOrientation(int orientation);
    void SetTieFrom(const std::shared_ptr<ITieable>& tieFrom);
    void SetTieTo(const std::shared_ptr<ITieable>& tieTo);
    // A value outside the limits counts as a change and is stored clamped.
    void SetStartGap(int gap, const CurveLimits& limits);
    void SetEndGap(int gap, const CurveLimits& limits);
    void SetMidOffset(int offset, const CurveLimits& limits);
    void SetStartHorizOffset(int offset, const CurveLimits& limits);
    void SetEndHorizOffset(int offset, const CurveLimits& limits);
    // One undoable step that puts the curve on the other side of its notes.
    void FlipInOperation(const std::string& caption);
    // Opens the step the drop of a drag records in.
    void OpenEditOperation(const std::string& caption);

protected:
    // Clears the links through which the two ends hold this connector.
    void UnlinkEnds(void (ITieable::*clearAtStart)(const std::shared_ptr<ITieable>&),
                    void (ITieable::*clearAtEnd)(const std::shared_ptr<ITieable>&));

    int m_orientation;
    int m_startGap;
    int m_midOffset;
    int m_endGap;
    int m_startHorizOffset{0};
    int m_endHorizOffset{0};
    std::weak_ptr<ITieable> m_tieFrom;
    std::weak_ptr<ITieable> m_tieTo;

private:
    void SetLimited(int value, int low, int high, int& field);
};

} // namespace qs
