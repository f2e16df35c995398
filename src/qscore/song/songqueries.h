#pragma once

#include <memory>

#include "common/musictypes.h"
#include "common/objecttype.h"
#include "qscore/base/objectlist.h"
#include "qscore/song/isong.h"

namespace qs {

class MusicObjectImpl;
class Stave;
class Track;

// Counts the score objects of one list of the given type on the stave and
// track (either may be empty for any). After-touch counts the entries the
// notes hold; Rest and OrnamentAlt split the ornaments into rests and others.
[[nodiscard]] int CountInList(const ObjectList& list, ObjectType type, const std::shared_ptr<Stave>& stave,
                              const std::shared_ptr<Track>& track);
[[nodiscard]] int CountOnStaveInList(const ObjectList& list, const std::shared_ptr<Stave>& stave);
[[nodiscard]] int CountOnTrackInList(const ObjectList& list, const std::shared_ptr<Track>& track);

// Maps every note's patch through the record-patch list. A note without a
// patch, or with one outside the list, keeps it.
void TranslatePatchesOfNotes(const RecordPatchMap& table, const ObjectList& noteList);

// The tick of the last end-of-song mark that ends the song, or -1 when there is none.
[[nodiscard]] Tick FindEndOfSongTick(const ObjectList& globalList);

// The tick of the last object of a list (the list runs in tick order), or -1
// when the list is empty.
[[nodiscard]] Tick LastTickOf(const ObjectList& list);
// The last tick an object reaches in the lists: a region's end is one.
[[nodiscard]] Tick LastTickOf(const MusicObjectImpl& object);

// The highest page a text of the list is placed on alone, 0 when none is: a
// text may stand on a page after the last page of music.
[[nodiscard]] int HighestTextPage(const TextList& texts);

} // namespace qs
