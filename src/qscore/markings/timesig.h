#pragma once

#include <map>
#include <memory>
#include <string>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A time signature of the song: from its tick on, numerator beats of the
// denominator's note value to a bar. It belongs to no stave and no track.
class TimeSig final : public MusicObjectImpl {
public:
    TimeSig(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
            gsl::not_null<IUndoManager*> undoManager, Tick tick, int numerator, int denominator,
            bool isAlternateDisplay);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] std::map<std::string, std::string> WriteJson() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] int GetNumerator() const { return m_numerator; }
    [[nodiscard]] int GetDenominator() const { return m_denominator; }
    [[nodiscard]] bool IsAlternateDisplay() const { return m_isAlternateDisplay; }

private:
    void CopyOwnFields(const TimeSig& other);

    int m_numerator;
    int m_denominator;
    bool m_isAlternateDisplay;
};

[[nodiscard]] std::shared_ptr<TimeSig> MakeTimeSig(IQSContext* context, const std::weak_ptr<ISong>& song,
                                                   gsl::not_null<INotifier*> notifier,
                                                   gsl::not_null<IUndoManager*> undoManager, Tick tick, int numerator,
                                                   int denominator, bool isAlternateDisplay);

} // namespace qs
