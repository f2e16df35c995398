#pragma once

#include <string>

#include "common/objecttype.h"

namespace qs {

// The song list an object is filed in, as GetListType reports it; 0 is never
// stored and the song itself reports kSongList.
enum ListType : int {
    kNoteList = 1,
    kExtrasList = 2, // connectors: ties, slurs, tuplets, beams
    kKeySigList = 3, // key signatures and clefs
    kGlobalList = 4, // time signatures, tempos, jumps and other song-wide marks
    kTextList = 5,
    kStaveList = 6,
    kTrackList = 7,
    kMarkerList = 8, // play and record markers
    kSongList = 9,
};

// Identity, list kind, type and sort key of everything a song stores: score
// objects, staves and tracks.
class IPersistable {
public:
    virtual ~IPersistable() = default;

    // One of ListType.
    virtual int GetListType() const = 0;
    virtual int GetClassNumber() const = 0;
    virtual ObjectType GetObjectType() const = 0;
    virtual std::string GetTypeName() const = 0;
    // Sort key in the song's multimaps.
    virtual unsigned GetKey() const = 0;
    virtual bool IsSameObject(const IPersistable& other) const = 0;
    // 0 until the song files the object.
    virtual int GetId() const = 0;
    virtual void SetId(int id) = 0;
    // The undo operation count at which the object last saved its undo copy.
    virtual int GetLastOpCount() const = 0;
    virtual void NotifyRemoved() const = 0;
    virtual bool IsLastOpCount(int opCount) const = 0;
};

} // namespace qs
