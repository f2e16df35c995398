#pragma once

#include <memory>
#include <utility>

#include "qscore/song/iselectlist.h"

namespace qs {

class Stave;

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
    // Whether moving the selected notes onto the stave would take one of them
    // out of a tie, slur, tuplet or beam that the selection does not wholly
    // hold: from the first note that is not on that stave on, some note has a
    // connector whose notes are not all selected.
    static bool MoveBreaksAttachments(const Objects& objects, const std::shared_ptr<Stave>& target);
};

} // namespace qs
