#pragma once

#include <memory>
#include <string>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A sign of the music font at a tick on a stave; rests are ornaments too.
class Ornament final : public MusicObjectImpl {
public:
    Ornament(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
             gsl::not_null<IUndoManager*> undoManager, const std::weak_ptr<Track>& track,
             const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, int characterCode);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] int GetCharacterCode() const { return m_characterCode; }
    // The 21 rest signs: 113 to 126 and 220 to 226.
    [[nodiscard]] bool IsRest() const;

private:
    int m_characterCode;
};

} // namespace qs
