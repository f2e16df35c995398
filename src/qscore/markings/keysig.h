#pragma once

#include <memory>
#include <string>

#include "common/keysigtype.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A key signature on one stave from its tick on.
class KeySig final : public MusicObjectImpl {
public:
    KeySig(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
           gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
           const std::weak_ptr<Stave>& stave, Tick tick, KeySigType keySigType, int keySigMode);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] KeySigType GetKeySigType() const { return m_keySigType; }
    [[nodiscard]] int GetKeySigMode() const { return m_keySigMode; }

private:
    KeySigType m_keySigType;
    int m_keySigMode;
};

} // namespace qs
