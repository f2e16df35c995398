#pragma once

#include <array>
#include <memory>
#include <vector>

#include <gsl/gsl>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/markings/playmarkerkind.h"

namespace qs {

class INotifier;
class IUndoManager;
class ISong;
class PlayMarker;

// The song's four play and record markers. They always exist; placing or
// removing one only sets or clears its presence flag.
class SongMarkers {
public:
    // Makes the markers in the order play-from, play-to, record-from, record-to
    // and gives them four consecutive ids in that order.
    explicit SongMarkers(const ScoreServices& services);

    // The marker with this id, trying play-from, play-to, record-from, record-to.
    [[nodiscard]] std::shared_ptr<PlayMarker> GetMarkerById(int id) const;
    [[nodiscard]] const std::shared_ptr<PlayMarker>& GetMarker(PlayMarkerKind kind) const;

    // Sets or clears only this kind's flag: placing or removing one marker
    // leaves the other three as they are.
    void SetPlaced(PlayMarkerKind kind, bool placed);
    [[nodiscard]] bool IsPlaced(PlayMarkerKind kind) const;
    // The marker's tick while it is placed, else -1.
    [[nodiscard]] Tick GetPlacedTick(PlayMarkerKind kind) const;

    [[nodiscard]] Tick GetCurrentTick() const { return m_currentTick; }
    void SetCurrentTick(Tick tick) { m_currentTick = tick; }

private:
    // Play-from, play-to, record-from, record-to.
    static constexpr std::array<PlayMarkerKind, 4> kOrder{PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo,
                                                          PlayMarkerKind::RecordFrom, PlayMarkerKind::RecordTo};
    [[nodiscard]] static std::size_t Slot(PlayMarkerKind kind);

    Tick m_currentTick{0};
    std::array<std::shared_ptr<PlayMarker>, 4> m_markers;
    std::array<bool, 4> m_placed{};
};

} // namespace qs
