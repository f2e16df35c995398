#pragma once

// Template of a score object: copy to src/qscore/objects/<kind>.h (a marking
// to src/qscore/markings/), then replace Widget, widget and the field. The
// object holds data, rules and getters only: its parts and their painting are
// its renderer's (widgetrenderer.h), the mouse its gestures' (widgetgestures.h),
// its dialog its editor's (widgeteditor.h), its record in the song file io's
// (widgetrecord.h); its entry (widgetkind.txt) names them all.

#include <expected>
#include <memory>
#include <string>

#include "common/displayobjecttype.h"
#include "common/objecttype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Say in a line what the object stands for in the music.
class Widget final : public MusicObjectImpl {
public:
    // Its numbers, kept here and named by its entry in the list of every kind,
    // so that no shared table grows. The code of its records in the song file
    // and the number GetClassNumber answers are its own: take values no other
    // kind has (the list refuses a second holder when the program starts) and
    // no record of the file uses (above ObjectType's last value, and above the
    // class numbers in base/classnumbers.h). Its drawn part's type stays below
    // 1000, the band of whole objects that the mouse picks; a family of kinds
    // may share one (the regions share Region).
    static constexpr ObjectType kType{80};
    static constexpr int kClassNumber = 360;
    static constexpr DisplayObjectType kDisplayType{140};

    Widget(const ScoreServices& services, Tick tick, int size);

    // A rule the setter, the editor and the file reader all keep.
    [[nodiscard]] static bool IsValidSize(int size);

    // Which of the song's lists files it (kGlobalList for a sign of every stave).
    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] int GetSize() const { return m_size; }
    // Undoable: records an undo copy and announces the change; an invalid
    // size is refused (false) and changes nothing.
    bool SetSize(int size);

private:
    int m_size;
};

[[nodiscard]] std::shared_ptr<Widget> MakeWidget(const ScoreServices& services, Tick tick, int size);

} // namespace qs
