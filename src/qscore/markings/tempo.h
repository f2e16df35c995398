#pragma once

#include <map>
#include <memory>
#include <string>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A tempo change: crotchet beats per minute from its tick on.
class Tempo final : public MusicObjectImpl {
public:
    Tempo(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
          gsl::not_null<IUndoManager*> undoManager, Tick tick, int tempo);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::map<std::string, std::string> WriteJson() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] int GetTempo() const { return m_tempo; }

private:
    int m_tempo;
};

[[nodiscard]] std::shared_ptr<Tempo> MakeTempo(IQSContext* context, const std::weak_ptr<ISong>& song,
                                               gsl::not_null<INotifier*> notifier,
                                               gsl::not_null<IUndoManager*> undoManager, Tick tick, int tempo);

} // namespace qs
