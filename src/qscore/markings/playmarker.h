#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscleancore/symbolindex.h"
#include "qscore/base/scoreservices.h"
#include "qscore/markings/iplaymarkeredit.h"
#include "qscore/markings/playmarkerkind.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// Where playing or recording starts or stops. A song holds exactly one marker
// of each kind outside its lists; a marker placed from the palette never goes
// into the song, it moves the song's own marker of its kind.
class PlayMarker final : public MusicObjectImpl, public IPlayMarkerEdit {
public:
    PlayMarker(const ScoreServices& services, Tick tick, PlayMarkerKind kind);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    // Also tells the play window the song's new end and keeps the presence
    // flag true to the restored tick.
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    [[nodiscard]] PlayMarkerKind GetMarkerKind() const override { return m_kind; }
    [[nodiscard]] SymbolIndex GetCharCode() const override { return static_cast<SymbolIndex>(m_kind); }
    [[nodiscard]] static bool IsMarkerKind(PlayMarkerKind kind);

    // Moves the song's marker of this kind to the tick; tick -1 unsets it. The
    // song is the one being edited: a palette's prototype belongs to none.
    void MoveSongMarker(ISong& song, Tick tick) override;
    // A marker placed on the page: one undoable step "Add Marker", none when
    // the song's marker stays as it is.
    void PlaceSongMarker(ISong& song, Tick tick) override;

private:
    // The song's marker already placed at the tick, or unset and to be unset.
    [[nodiscard]] bool LeavesSongMarker(ISong& song, Tick tick) const;

    PlayMarkerKind m_kind;
};

[[nodiscard]] std::shared_ptr<PlayMarker> MakePlayMarker(const ScoreServices& services, Tick tick, PlayMarkerKind kind);

} // namespace qs
