#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gsl/gsl>

#include "common/outputdevicetype.h"
#include "qscore/base/cleftype.h"

namespace qs {

class INotifier;
class Layout;
class PageDetails;
class Ruler;
class Stave;
class StaveIndex;
struct ScoreServices;
namespace data {
struct AddStaveArgs;
} // namespace data

// The operations on a song's staves, which are kept ordered by stave number
// and numbered 0, 1, 2, ... in that order.
class StaveList {
public:
    using Staves = std::vector<std::shared_ptr<Stave>>;

    // Gives the stave an id unless it has one, appends it, orders the staves by
    // number and renumbers them from 0, then announces the redraw and the
    // addition. Returns the id given, or 0 when the stave had one.
    static int AddStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier);
    // The same for a list that keeps an index of itself: a stave that goes
    // after the others of a list the index matches is appended without
    // sorting or renumbering them, and its name is looked up in the index.
    static int AddStave(Staves& staves, StaveIndex& index, const std::shared_ptr<Stave>& stave,
                        gsl::not_null<INotifier*> notifier);
    // A stave numbered 0 goes after the highest-numbered one; then AddStave.
    static int InsertStave(Staves& staves, const std::shared_ptr<Stave>& stave, gsl::not_null<INotifier*> notifier);
    // Gives a stave numbered 0 the number after the highest one (0 when there are none).
    static void NumberAfterLast(const Staves& staves, Stave& stave);
    // Numbers the staves 0, 1, 2, ... in their order, through the undoable setter.
    static void Renumber(const Staves& staves);
    // Orders the staves by number, a stave after those of its number that
    // stand before it.
    static void SortByNumber(Staves& staves);
    // SortByNumber, then renumbers them.
    static void SortAndRenumber(Staves& staves);
    // After a stave was dragged on the line to a new offset: it goes before
    // the first other stave of the line lying lower, or last; the staves are
    // renumbered in the new order and sorted. False, with nothing changed,
    // for a stave that is not in the list.
    static bool ReorderByOffset(Staves& staves, const std::shared_ptr<Ruler>& ruler,
                                const std::shared_ptr<Stave>& moved, int newOffset);
    // The first stave whose name equals the text without regard to case; an
    // empty text finds nothing.
    [[nodiscard]] static std::shared_ptr<Stave> FindByName(const Staves& staves, const std::string& name);
    [[nodiscard]] static bool HasStaveNamed(const Staves& staves, const std::string& name);
    [[nodiscard]] static std::shared_ptr<Stave> FindByNumber(const Staves& staves, int number);
    // Staves are found by name, whatever its case: when another stave of the
    // list has the stave's name in any case, the stave is renamed "NAME 2",
    // "NAME 3" ..., the first that none of them has in any case.
    static void MakeNameUnique(const Staves& others, Stave& stave);
    // "Untitled Stave 2", "Untitled Stave 3", ...: the first that no stave has.
    [[nodiscard]] static std::string MakeUntitledName(const Staves& staves);
    // The stave palette's add: one undoable operation under the caption that
    // files an untitled stave after the others with the clef given, C major and
    // the room of the last Edit Stave record (without one, a new stave's own).
    // The caller adds nothing while the song plays. With nothing laid out in
    // the page's layout, its pages lay out page 1 for the screen first.
    static void AddNewStave(const ScoreServices& services, const data::AddStaveArgs* lastRecord, ClefType clef,
                            const std::string& caption, const Layout* layout, PageDetails* pages);
};

// The one stave shown on the device (visible on the screen and in metafiles,
// printable on paper), or empty when none or several are.
[[nodiscard]] std::shared_ptr<Stave> SingleShownStave(const StaveList::Staves& staves, OutputDeviceType device);

// The y of the stave's middle line on a line with the given top; 0 when the
// line does not hold the stave.
[[nodiscard]] int StaveMiddleLineY(const std::shared_ptr<Ruler>& ruler, int topY, int lineGap,
                                   const std::shared_ptr<Stave>& stave);

} // namespace qs
