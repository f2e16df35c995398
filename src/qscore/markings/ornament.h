#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/iornamentview.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A sign of the music font at a tick on a stave; rests and dynamics marks are
// ornaments too. Its pitch is a staff position (35 on the middle line).
class Ornament final : public MusicObjectImpl, public IOrnamentView {
public:
    Ornament(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
             Tick tick, NotePitch pitch, int characterCode);
    // As the song file and automatic layout make them.
    Ornament(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
             Tick tick, NotePitch pitch, int characterCode, int xAdjust, const MusicObjectLinks& links,
             ObjectType objectType);
    // The palettes' prototype: no track or stave yet, at tick 0.
    Ornament(const ScoreServices& services, int characterCode);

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

    [[nodiscard]] int GetCharacterCode() const { return m_characterCode; }
    // The 21 rest signs: 113 to 126 and 220 to 226.
    [[nodiscard]] bool IsRest() const;

    // The caption of the ornament's dialog and of the step that applies it:
    // "Edit Rest" for the rest glyphs 112 to 126, else "Edit Ornament".
    [[nodiscard]] std::string EditCaption() const;
    // Applies the ornament dialog as one undoable step: the horizontal
    // adjustment, and the stave and track by name.
    void ApplyEdit(double xAdjust, const std::string& staveName, const std::string& trackName);

private:
    int m_characterCode;
};

} // namespace qs
