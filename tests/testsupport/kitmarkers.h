#pragma once

#include <memory>

#include "common/musictypes.h"
#include "qscore/markings/playmarkerkind.h"

namespace qs {
class IPersistable;
class SongMarkers;
} // namespace qs

namespace qs::test {

// The song's marker of the kind moved to a tick or read, and the marker as
// the notifier announces it, for a test that moves markers as a drag does
// without building against the marker's class.
void SetMarkerTick(SongMarkers& markers, PlayMarkerKind kind, Tick tick);
[[nodiscard]] Tick MarkerTickOf(const SongMarkers& markers, PlayMarkerKind kind);
[[nodiscard]] const IPersistable* MarkerObject(const SongMarkers& markers, PlayMarkerKind kind);
// The marker as the song files it, for a test that files it again.
[[nodiscard]] std::shared_ptr<IPersistable> MarkerEntry(const SongMarkers& markers, PlayMarkerKind kind);

} // namespace qs::test
