#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/markings/itimesigedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A time signature of the song: from its tick on, numerator beats of the
// denominator's note value to a bar. It belongs to no stave and no track and
// is drawn on every stave of the line.
class TimeSig final : public MusicObjectImpl, public TimeSigSpacing, public ITimeSigEdit {
public:
    TimeSig(const ScoreServices& services, Tick tick, int numerator, int denominator, bool isAlternateDisplay);

    // Bar arithmetic divides by the denominator and loops over the beats, so
    // only positive values, with a power of two below, may be filed or set.
    [[nodiscard]] static bool IsFileable(int numerator, int denominator);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    // True while the signature still has to be filled in: the note tool opens
    // its editor before placing it.
    [[nodiscard]] bool IsValid() const override;

    [[nodiscard]] std::shared_ptr<Stave> GetStave() const override;
    [[nodiscard]] std::shared_ptr<Track> GetTrack() const override;
    void SetStave(const std::shared_ptr<Stave>& stave) override;
    void SetTrack(const std::shared_ptr<Track>& track) override;

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    [[nodiscard]] bool HoldsSameValues(const MusicObjectImpl& other) const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] int GetNumerator() const override { return TimeSigSpacing::GetNumerator(); }
    [[nodiscard]] int GetDenominator() const override { return TimeSigSpacing::GetDenominator(); }
    [[nodiscard]] bool IsAlternateDisplay() const override { return TimeSigSpacing::IsAlternateDisplay(); }
    // Records an undo copy and announces the change; values that may not be
    // filed are refused (false) and change nothing.
    bool SetTimeSig(int numerator, int denominator, bool isAlternateDisplay) override;

private:
    void CopyOwnFields(const TimeSig& other);
};

[[nodiscard]] std::shared_ptr<TimeSig> MakeTimeSig(const ScoreServices& services, Tick tick, int numerator,
                                                   int denominator, bool isAlternateDisplay);

} // namespace qs
