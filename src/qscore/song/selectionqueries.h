#pragma once

#include <memory>
#include <utility>

#include "qscore/song/iselectlist.h"

namespace qs {

// What both kinds of selection list answer about their objects. Only score
// objects take part; of two, the earlier is the one with the smaller tick.
class SelectionQueries {
public:
    using Objects = ISelectList::Objects;
    using ObjectPtr = std::shared_ptr<MusicObjectImpl>;

    static ObjectPtr FirstObject(const Objects& objects);
    static std::pair<ObjectPtr, ObjectPtr> ObjectRange(const Objects& objects);
    static ObjectPtr FirstStaveObject(const Objects& objects);
    static std::pair<int, int> TickRange(const Objects& objects);
    static SelectionSummary Summary(const Objects& objects);
};

} // namespace qs
