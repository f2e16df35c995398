#pragma once

#include <memory>
#include <string>

#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Which of the song's four markers a play marker is; the values are the
// marker's sign in the music font.
enum class PlayMarkerKind : int {
    RecordFrom = 34,
    RecordTo = 35,
    PlayFrom = 36,
    PlayTo = 37,
};

// A play or record marker of the song: where playing or recording starts or stops.
class PlayMarker final : public MusicObjectImpl {
public:
    PlayMarker(IQSContext* context, const std::weak_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
               gsl::not_null<IUndoManager*> undoManager, Tick tick, PlayMarkerKind kind);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] PlayMarkerKind GetMarkerKind() const { return m_kind; }

private:
    PlayMarkerKind m_kind;
};

[[nodiscard]] std::shared_ptr<PlayMarker> MakePlayMarker(IQSContext* context, const std::weak_ptr<ISong>& song,
                                                         gsl::not_null<INotifier*> notifier,
                                                         gsl::not_null<IUndoManager*> undoManager, Tick tick,
                                                         PlayMarkerKind kind);

} // namespace qs
