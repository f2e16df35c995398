#pragma once

#include <memory>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A bar mark that belongs to the whole song rather than to one stave: it has
// no track and no stave, only a tick, and lives in the song's global list.
// The concrete marks add their identity, their copy and their drawing.
class JumpImpl : public MusicObjectImpl {
public:
    JumpImpl(gsl::not_null<IQSContext*> context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
             gsl::not_null<IUndoManager*> undoManager, Tick tick, ObjectType objectType);

    [[nodiscard]] int GetListType() const override;
    // Jumps have no pitch, so nothing converts one by clef.
    [[nodiscard]] PitchType GetGroup() const override;
    void BuildUndoObject() override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    void Start(const geom::Point<int>& point, DisplayObjectType part) override;
    // A mark's parts get their rectangles from the line they stand on.
    [[nodiscard]] geom::Rect<int> GetExtents() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;

protected:
    // Every caption of a mark's mouse move is the same, whatever the class.
    static constexpr const char* kMoveCaption = "Move Bar IPersistable";
};

} // namespace qs
