#include "qscore/layout/stavelist.h"

#include <algorithm>

#include "common/actiontype.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/layout/stave.h"
#include "qscore/song/readertext.h"
#include "qscore/song/undorecords.h"

namespace qs {

void StaveList::AddStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier)
{
    GiveObjectId(*stave);
    staves.push_back(stave);
    // A stable sort keeps a new stave after an old one of the same number.
    std::ranges::stable_sort(staves, {}, [](const auto& s) { return s->GetNumber(); });
    for (std::size_t index = 0; index < staves.size(); ++index) {
        staves[index]->SetNumber(static_cast<int>(index));
    }
    notifier->Notify(SignalType::Repaint);
    notifier->Notify(ActionType::Added, static_cast<const IPersistable*>(stave.get()));
}

std::shared_ptr<Stave> StaveList::FindByName(const Staves& staves, const std::string& name)
{
    if (name.empty()) {
        return nullptr;
    }
    auto found = std::ranges::find_if(staves, [&](const auto& stave) { return EqualsNoCase(stave->GetName(), name); });
    return found != staves.end() ? *found : nullptr;
}

std::shared_ptr<Stave> StaveList::FindByNumber(const Staves& staves, int number)
{
    auto found = std::ranges::find_if(staves, [number](const auto& stave) { return stave->GetNumber() == number; });
    return found != staves.end() ? *found : nullptr;
}

} // namespace qs
