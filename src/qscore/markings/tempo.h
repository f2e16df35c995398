#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/itempoedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A tempo change: crotchet beats per minute from its tick on. Shown like a MIDI
// event, at the top of the line, on the screen only.
class Tempo final : public MusicObjectImpl, public ITempoEdit {
public:
    Tempo(const ScoreServices& services, Tick tick, int tempo);

    // Playback divides by the tempo, so only a positive one may be filed or set.
    [[nodiscard]] static bool IsFileable(int tempo);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    [[nodiscard]] bool HoldsSameValues(const MusicObjectImpl& other) const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] int GetTempo() const override { return m_tempo; }
    // Records an undo copy and announces the change; a tempo of 0 or less is
    // refused (false) and changes nothing.
    bool SetTempo(int tempo) override;

private:
    int m_tempo;
};

[[nodiscard]] std::shared_ptr<Tempo> MakeTempo(const ScoreServices& services, Tick tick, int tempo);

} // namespace qs
