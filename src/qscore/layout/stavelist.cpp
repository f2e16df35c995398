#include "qscore/layout/stavelist.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/actiontype.h"
#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveshown.h"
#include "qscore/song/readertext.h"
#include "qscore/song/undorecords.h"

namespace qs {

int StaveList::AddStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier)
{
    const int id = GiveObjectId(*stave);
    staves.push_back(stave);
    // A stable sort keeps a new stave after an old one of the same number.
    std::ranges::stable_sort(staves, {}, [](const auto& s) { return s->GetNumber(); });
    Renumber(staves);
    notifier->Notify(SignalType::Repaint);
    notifier->Notify(ActionType::Added, static_cast<const IPersistable*>(stave.get()));
    return id;
}

int StaveList::InsertStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier)
{
    if (stave->GetNumber() == 0) {
        const auto highest = std::ranges::max_element(staves, {}, [](const auto& s) { return s->GetNumber(); });
        stave->SetStaveNumber(highest != staves.end() ? (*highest)->GetNumber() + 1 : 0);
    }
    return AddStave(staves, stave, notifier);
}

void StaveList::Renumber(const Staves& staves)
{
    for (std::size_t index = 0; index < staves.size(); ++index) {
        staves[index]->SetStaveNumber(static_cast<int>(index));
    }
}

std::shared_ptr<Stave> StaveList::FindByName(const Staves& staves, const std::string& name)
{
    if (name.empty()) {
        return nullptr;
    }
    auto found = std::ranges::find_if(staves, [&](const auto& stave) { return EqualsNoCase(stave->GetName(), name); });
    return found != staves.end() ? *found : nullptr;
}

bool StaveList::HasStaveNamed(const Staves& staves, const std::string& name)
{
    return FindByName(staves, name) != nullptr;
}

std::shared_ptr<Stave> StaveList::FindByNumber(const Staves& staves, int number)
{
    auto found = std::ranges::find_if(staves, [number](const auto& stave) { return stave->GetNumber() == number; });
    return found != staves.end() ? *found : nullptr;
}

std::string StaveList::MakeUntitledName(const Staves& staves)
{
    // Each stave can take at most one name, so this many tries always find a free one.
    const std::size_t last = staves.size() + 2;
    for (std::size_t n = 2;; ++n) {
        std::string name = fmt::format("Untitled Stave {}", n);
        if (n >= last || !HasStaveNamed(staves, name)) {
            return name;
        }
    }
}

std::shared_ptr<Stave> SingleShownStave(const StaveList::Staves& staves, OutputDeviceType device)
{
    std::shared_ptr<Stave> shown;
    for (const auto& stave : staves) {
        if (IsStaveShown(*stave, device)) {
            if (shown) {
                return nullptr;
            }
            shown = stave;
        }
    }
    return shown;
}

} // namespace qs
