#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/tieimpl.h"

namespace qs {

// The bracket or curve over a tuplet, from its first note to its last, with
// the number of notes it shows. The notes' own play offsets and tuplet flags
// make them sound in the tuplet's time; removing the bracket gives them back
// their ordinary timing.
class Triplet final : public TieImpl {
public:
    Triplet(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
            const std::weak_ptr<ITieable>& first, const std::weak_ptr<ITieable>& last, SharpOrFlat accidental,
            MusicObjectFlags flags, int orientation, int startGap, int endGap, int midOffset, int numberToShow);

    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] bool IsTuplet() const override { return true; }
    [[nodiscard]] DisplayObjectType GetWholeDisplayType() const override { return DisplayObjectType::Triplet; }
    [[nodiscard]] DisplayObjectType GetLeftHandleType() const override { return DisplayObjectType::TripletLeft; }
    [[nodiscard]] DisplayObjectType GetRightHandleType() const override { return DisplayObjectType::TripletRight; }
    [[nodiscard]] DisplayObjectType GetExtraType() const override { return DisplayObjectType::TripletExtra; }
    [[nodiscard]] int GetNumberToShow() const override { return m_numberToShow; }

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    // The notes under the bracket get their ordinary timing back, then the
    // ends let go of it.
    void Disconnect() override;
    void SetNumberToShow(int numberToShow);
    // The number of ordinary notes in whose time the tuplet plays; set by the
    // tuplet editor, absent until then.
    [[nodiscard]] std::optional<int> GetSpan() const { return m_span; }
    // For a tuplet not yet filed (a prototype): no undo copy and no notice.
    void SetSpan(std::optional<int> span) { m_span = span; }
    // The editor's changes: an undo copy and a refresh; nothing when unchanged
    // or when the tuplet's track is locked.
    void EditSpan(int span);
    void SetVisible(bool isVisible);

private:
    int m_numberToShow;
    std::optional<int> m_span;
};

} // namespace qs
