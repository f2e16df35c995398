#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/iguitartabedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A guitar chord at a note position: a chord grid with the chord's name above
// it. Only the chord's name is kept; the grid and the name shown come from the
// chord's definition in the guitar-tab list. Its pitch is a staff position.
class GuitarTab final : public MusicObjectImpl, public IGuitarTabEdit {
public:
    // As the song file makes them.
    GuitarTab(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
              Tick tick, NotePitch pitch, const std::string& tabName, bool showName, bool showMatrix,
              ObjectType objectType);
    // The palette's prototype: no track or stave yet, at tick 0, name and grid shown.
    GuitarTab(const ScoreServices& services, const std::string& tabName, ObjectType objectType);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;

    // The chord it names in the guitar-tab list, and which of its two parts,
    // the name and the grid, are shown.
    [[nodiscard]] const std::string& GetTabName() const override { return m_tabName; }
    [[nodiscard]] bool GetShowName() const override { return m_showName; }
    [[nodiscard]] bool GetShowMatrix() const override { return m_showMatrix; }
    void SetTabName(const char* name);
    void SetShowName(bool show);
    void SetShowMatrix(bool show);

    // Applies the dialog as one undoable step, "Edit Tab".
    void ApplyEdit(const Edit& edit) override;

private:
    std::string m_tabName;
    bool m_showName;
    bool m_showMatrix;
};

} // namespace qs
