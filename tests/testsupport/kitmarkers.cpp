/*
 * Finds a song's play marker by its kind, then moves it, reads its tick or hands it out.
 * MarkerObject's plain pointer doesn't keep the marker alive, whereas MarkerEntry's shared one
 * does.
 */
#include "testsupport/kitmarkers.h"

#include "qscore/markings/playmarker.h"
#include "qscore/song/songmarkers.h"

namespace qs::test {

void SetMarkerTick(SongMarkers& markers, PlayMarkerKind kind, Tick tick) { markers.GetMarker(kind)->SetTick(tick); }

Tick MarkerTickOf(const SongMarkers& markers, PlayMarkerKind kind) { return markers.GetMarker(kind)->GetTick(); }

const IPersistable* MarkerObject(const SongMarkers& markers, PlayMarkerKind kind)
{
    return markers.GetMarker(kind).get();
}

std::shared_ptr<IPersistable> MarkerEntry(const SongMarkers& markers, PlayMarkerKind kind)
{
    return markers.GetMarker(kind);
}

} // namespace qs::test
