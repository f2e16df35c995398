#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gsl/gsl>

namespace qs {

class INotifier;
class Stave;

// The operations on a song's staves, which are kept ordered by stave number.
class StaveList {
public:
    using Staves = std::vector<std::shared_ptr<Stave>>;

    // Gives the stave an id unless it has one, appends it, orders the staves by
    // number and renumbers them from 0, then announces the redraw and the addition.
    static void AddStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier);
    // The first stave whose name equals the text without regard to case; an
    // empty text finds nothing.
    [[nodiscard]] static std::shared_ptr<Stave> FindByName(const Staves& staves, const std::string& name);
    [[nodiscard]] static std::shared_ptr<Stave> FindByNumber(const Staves& staves, int number);
};

} // namespace qs
