#pragma once

#include "qscore/context/filter.h"

namespace qs {

// The file readers' and writers' questions to the filter set of an
// operation; no filter set admits everything.
class FilterAdmits {
public:
    static bool Test(const Filter* filter, bool (Filter::*test)() const)
    {
        return filter == nullptr || (filter->*test)();
    }
    static bool Flag(const Filter* filter, Filter::Flag flag) { return filter == nullptr || filter->Has(flag); }
    static bool ChannelEvent(const Filter* filter, Filter::Flag kind)
    {
        return filter == nullptr || filter->PassesChannelEvent(kind);
    }
    static bool ControlChange(const Filter* filter, int controller)
    {
        return filter == nullptr || filter->IsControlChangeEnabled(controller);
    }
};

} // namespace qs
