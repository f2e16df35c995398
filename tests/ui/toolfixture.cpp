/*
 * Builds slurs and a tie across line breaks by selecting pairs of notes and running the frame's
 * own slur command, so the fixture's song and selection change.
 */
#include "ui/toolfixture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/note.h"
#include "ui/commandids.h"

namespace qs::test {

std::shared_ptr<const IMusicObjectView> ToolFixture::DragView() { return DragObject(); }

std::shared_ptr<MusicObjectImpl> ToolFixture::CurvesOverLineBreaks()
{
    std::vector<std::shared_ptr<Note>> notes;
    for (const auto& [key, object] : song->GetNoteList())
        if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object)))
            notes.push_back(note);
    // Returns the first note at the tick, and throws rather than hand back null when there is
    // none.
    const auto at = [&](Tick tick) {
        const auto found = std::ranges::find_if(notes, [tick](const auto& note) { return note->GetTick() == tick; });
        if (found == notes.end()) throw std::logic_error("no crotchet at the line break");
        return *found;
    };
    for (const auto& [from, to] : {std::pair{4560, 5040}, std::pair{9360, 9840}}) {
        // Clears the previous pair, so the command finds only these two notes selected.
        song->DeselectAll();
        at(from)->AddToSelection();
        at(to)->AddToSelection();
        EXPECT_TRUE(frame->DispatchCommand(kSlurSelected));
    }
    AddTie(at(4560), at(4800));
    song->DeselectAll();
    // The first slur ends at 5040, so it is reached from that note's left side; null if the cast
    // fails.
    return std::dynamic_pointer_cast<MusicObjectImpl>(at(5040)->GetSlurLeft());
}

} // namespace qs::test
