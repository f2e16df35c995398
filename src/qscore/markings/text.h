#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/itextedit.h"
#include "qscore/markings/lyricimpl.h"

namespace qs {

// Free text at a fixed point of the page (titles, headers, footers, remarks),
// on the pages chosen for it. It stands on no stave and at no tick. Codes in
// it ("&t" the title, "&p" the page number ...) are replaced when it is
// measured and drawn.
class Text final : public LyricImpl, public ITextEdit {
public:
    Text(const ScoreServices& services, const std::weak_ptr<Track>& track, const geom::Point<int>& where, int onPages,
         const std::string& text, const SharedFont& font, int alignment);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] bool IsText() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] const geom::Point<int>& GetWhere() const override { return m_where; }
    [[nodiscard]] int GetOnPages() const override { return m_onPages; }
    void SetPlacement(const geom::Point<int>& where) override;
    void SetOnPages(int onPages);

    [[nodiscard]] bool IsOnPage(int page) const override;

    // Applies the dialog as one undoable step, "Edit Text".
    void ApplyEdit(const Edit& edit) override;

private:
    geom::Point<int> m_where;
    int m_onPages;
};

} // namespace qs
