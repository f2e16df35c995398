#include "qscore/render/keptparts.h"

#include <algorithm>
#include <unordered_set>

#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/layout/ruler.h"

namespace qs {

KeptParts::KeptParts(const DisplayList& list, const std::vector<std::shared_ptr<Ruler>>& lines, std::size_t count)
{
    const auto& made = list.GetLineParts();
    if (count == 0 || count > lines.size() || count > made.size()) return;
    std::unordered_set<const IDisplayable*> present;
    for (const auto& part : list.GetObjects()) {
        if (part) present.insert(part.get());
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A stave part that an edit took off the page since leaves its line
        // to be drawn again, and with it every line below.
        const bool whole = made[i].line == lines[i] && std::ranges::all_of(made[i].parts, [&](const auto& part) {
                               return part && present.contains(part.get());
                           });
        if (!whole) {
            m_lines.clear();
            return;
        }
        m_lines.push_back(made[i]);
    }
    KeepObjects(list, lines[count - 1]->GetBottomY());
}

// An object is kept whole or not at all: a part on a later line, or reaching
// below the kept lines, or on no line, has it made again.
void KeptParts::KeepObjects(const DisplayList& list, int boundaryY)
{
    std::unordered_set<const IDisplayable*> staveParts;
    for (const auto& line : list.GetLineParts()) {
        for (const auto& part : line.parts) staveParts.insert(part.get());
    }
    std::unordered_set<const IPartOwner*> remade;
    for (const auto& part : list.GetObjects()) {
        if (!part || staveParts.contains(part.get())) continue;
        const IPartOwner* owner = part->GetOwner();
        if (owner == nullptr || remade.contains(owner)) continue;
        const auto line = part->GetRuler();
        const auto rect = part->GetRect().Normalized();
        if (line && IsKept(*line) && rect.bottom <= boundaryY) {
            m_objects[owner].push_back(part);
        } else {
            remade.insert(owner);
            m_objects.erase(owner);
        }
    }
}

bool KeptParts::IsKept(const Ruler& line) const
{
    return std::ranges::any_of(m_lines, [&line](const LineParts& kept) { return kept.line.get() == &line; });
}

const DisplayObjects* KeptParts::StaveParts(const Ruler& line) const
{
    const auto kept =
        std::ranges::find_if(m_lines, [&line](const LineParts& parts) { return parts.line.get() == &line; });
    return kept != m_lines.end() ? &kept->parts : nullptr;
}

const DisplayObjects* KeptParts::ObjectParts(const IPartOwner* object) const
{
    const auto kept = m_objects.find(object);
    return kept != m_objects.end() ? &kept->second : nullptr;
}

} // namespace qs
