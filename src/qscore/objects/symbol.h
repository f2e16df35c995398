#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/objects/isymbolview.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A user symbol at a tick on a stave: a short text in a font of its own,
// taken from the user symbol definition it names. Only the name is kept, so a
// changed definition changes every symbol that uses it. Its pitch is a staff
// position (35 on the middle line), as an ornament's.
class Symbol final : public MusicObjectImpl, public ISymbolView {
public:
    // As the song file makes them.
    Symbol(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           Tick tick, NotePitch pitch, const std::string& name, ObjectType objectType, int xAdjust);
    // The palette's prototype: no track or stave yet, at tick 0.
    Symbol(const ScoreServices& services, const std::string& name, ObjectType objectType);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    [[nodiscard]] bool HoldsSameValues(const MusicObjectImpl& other) const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] bool IsNoteLike() const override;
    [[nodiscard]] bool CanTie() const override;

    [[nodiscard]] const std::string& GetSymbolName() const override { return m_symbolName; }

private:
    std::string m_symbolName;
};

} // namespace qs
