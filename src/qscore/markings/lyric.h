#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/lyricimpl.h"

namespace qs {

// One syllable or word of sung text at a tick under (or over) a stave. Its
// pitch is a staff position, used as it is whatever the clef.
class Lyric final : public LyricImpl {
public:
    Lyric(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
          Tick tick, NotePitch pitch, int xAdjust, const std::string& text, const SharedFont& font, int alignment);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    // An undo that puts the lyric back on another track, tick or pitch files it
    // again under its restored key.
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
};

} // namespace qs
