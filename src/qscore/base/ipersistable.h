#pragma once

#include <map>
#include <string>

#include "common/objecttype.h"

namespace qs {

// Identity, list kind, type, sort key and property map of everything a song
// stores: score objects, staves and tracks.
class IPersistable {
public:
    virtual ~IPersistable() = default;

    // 1 notes, 2 extras (connectors), 3 key signatures and clefs, 4 globals,
    // 5 texts, 6 staves, 7 tracks, 8 play markers; 0 is never stored.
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
    virtual std::map<std::string, std::string> WriteJson() const = 0;
    virtual bool IsLastOpCount(int opCount) const = 0;
};

} // namespace qs
