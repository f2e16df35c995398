#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A stave of the song. Its number orders the song's staves; its visible and
// printable flags say whether it appears on the screen and on paper.
class Stave final : public MusicObjectImpl {
public:
    Stave(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
          gsl::not_null<IUndoManager*> undoManager, std::string name, int number, MusicObjectFlags flags);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] unsigned GetKey() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    [[nodiscard]] int GetNumber() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    // Set and cleared by the song's selection marking; no undo.
    [[nodiscard]] std::uint8_t GetSelectionMark() const { return m_selectionMark; }
    void SetSelectionMark(std::uint8_t mark) { m_selectionMark = mark; }

private:
    void CopyOwnFields(const Stave& other);

    std::string m_name;
    int m_number;
    std::uint8_t m_selectionMark{0};
};

[[nodiscard]] std::shared_ptr<Stave> MakeStave(IQSContext* context, const std::weak_ptr<ISong>& song,
                                               gsl::not_null<INotifier*> notifier,
                                               gsl::not_null<IUndoManager*> undoManager, const std::string& name,
                                               int number, MusicObjectFlags flags = {});

} // namespace qs
