#pragma once

#include <map>
#include <memory>
#include <string>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// The connectors that join two score objects with a curve: the two ends, the
// side of the notes the curve lies on and its shape values. The ends are held
// weakly; each end holds the connector in its links. Shape values are kept
// within limits from the settings, read each time they are set.
class TieImpl : public MusicObjectImpl {
public:
    // The shape values are stored as given; note that endGap comes before midOffset.
    TieImpl(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
            gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
            const std::weak_ptr<Stave>& stave, const std::weak_ptr<ITieable>& tieFrom,
            const std::weak_ptr<ITieable>& tieTo, int orientation, int startGap, int endGap, int midOffset,
            ObjectType objectType, SharpOrFlat accidental, MusicObjectFlags flags);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] int GetOrientation() const override;
    [[nodiscard]] std::shared_ptr<ITieable> GetFirstAttached() const override;
    // Both ends exist and are on the same stave.
    [[nodiscard]] bool IsLeftEndValid() const override;
    // Both ends exist and are on the same track.
    [[nodiscard]] bool IsRightEndValid() const override;
    [[nodiscard]] std::map<std::string, std::string> WriteJson() const override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    // Signed height of the curve's control point beyond the midpoint of its ends.
    [[nodiscard]] virtual int GetCurveHeight() const = 0;
    [[nodiscard]] int GetGapSize() const;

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
    void SetStartGap(int gap);
    void SetEndGap(int gap);
    void SetMidOffset(int offset);
    void SetStartHorizOffset(int offset);
    void SetEndHorizOffset(int offset);

protected:
    [[nodiscard]] int GetLineGap() const;

    int m_orientation;
    int m_startGap;
    int m_midOffset;
    int m_endGap;
    int m_startHorizOffset{0};
    int m_endHorizOffset{0};
    std::weak_ptr<ITieable> m_tieFrom;
    std::weak_ptr<ITieable> m_tieTo;

private:
    [[nodiscard]] int ReadLimit(const char* key, int fallback) const;
    void SetLimited(int value, int low, int high, int& field);
};

} // namespace qs
