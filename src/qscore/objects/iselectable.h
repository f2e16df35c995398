#pragma once

#include "common/objecttype.h"

namespace qs {

struct SelectionSummary;

// The selection side of an object: what a selection list asks of its entries.
class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual int GetId() const = 0;
    virtual ObjectType GetObjectType() const = 0;
    virtual int GetClassNumber() const = 0;
    // Adds the object's values to the summary the Edit Selected dialog shows.
    virtual void AddToSelectText(SelectionSummary& summary) const = 0;
    virtual bool IsTuplet() const = 0;
};

} // namespace qs
