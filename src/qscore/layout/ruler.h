#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/snap.h"
#include "qscore/layout/rulemark.h"

namespace qs {

class INotifier;
class Layout;
class Stave;

// One line of music on the shown page: the ticks it covers, how high it is,
// which staves it shows and the marks that tie its ticks to x positions.
// Marks are kept in x order, which is also tick order, so lookups are binary
// searches.
class Ruler : public std::enable_shared_from_this<Ruler> {
public:
    using Marks = std::vector<RuleMark>;

    // The layout the line belongs to gives its line gap, the current line and
    // the song's staves; without one the gap is 0.
    Ruler(const Layout* layout, INotifier* notifier, int topY, int bottomY, const std::shared_ptr<Stave>& firstStave,
          const std::shared_ptr<Stave>& lastStave);

    [[nodiscard]] const Marks& GetRuleMarks() const { return m_marks; }
    void ClearRuleMarks() { m_marks.clear(); }
    // After every mark at the same or a smaller x.
    void AddRuleMark(const RuleMark& mark);
    // Drops whatever was laid out past the first bar line at or after the tick.
    void TruncateAfterBar(Tick tick);
    // Spreads the marks so the last lands on rightX; the first stays put.
    void Stretch(int rightX);

    [[nodiscard]] std::expected<int, Error> GetXPos(Tick tick, RuleMarkType type) const;
    // 0 when the line has no mark for its own edge; the failure is logged.
    [[nodiscard]] int GetLeftXPos() const;
    [[nodiscard]] int GetRightXPos() const;
    // -1 for a line without marks. A tick on the right edge belongs to this line.
    [[nodiscard]] Tick TickForX(int x, Snap snap) const;
    [[nodiscard]] std::expected<RuleMark, Error> NearestMark(int x, const std::vector<RuleMarkType>& allowed) const;

    [[nodiscard]] bool ContainsStave(const std::shared_ptr<Stave>& stave) const;

    // The y of a note pitch on the stave, from the line's top, read with the
    // clef in force on that stave at the tick.
    [[nodiscard]] std::expected<int, Error> GetPitchY(const std::shared_ptr<Stave>& stave, NotePitch pitch,
                                                      Tick tick) const;
    // The page y of a pitch counted in the treble clef; -1 off this line.
    [[nodiscard]] int GetTreblePitchY(const std::shared_ptr<Stave>& stave, NotePitch pitch) const;
    // The page y of a pitch; -1 off this line or without a clef.
    [[nodiscard]] int GetStaveY(const std::shared_ptr<Stave>& stave, NotePitch pitch, Tick tick) const;
    // The note pitch at a page y, read with the clef in force at the tick.
    [[nodiscard]] std::expected<NotePitch, Error> YToNotePitch(const std::shared_ptr<Stave>& stave, int y,
                                                               Tick tick) const;
    // The pitch snapped to the staff: the pitch at the y the pitch is drawn at.
    [[nodiscard]] std::expected<NotePitch, Error> GetStavePitchY(const std::shared_ptr<Stave>& stave, Tick tick,
                                                                 NotePitch pitch) const;
    // Whether y lies on the stave's band widened by the room of its shown
    // neighbours on the current line; neighbouring bands overlap. Never on a
    // stave the device does not show: it keeps the offset it was last laid
    // out at, which may now be a shown stave's.
    [[nodiscard]] bool IsYOnStave(OutputDeviceType device, const std::shared_ptr<Stave>& stave, int y) const;
    // The stave of this line shown on the device whose band centre is
    // nearest y; the earlier wins a tie.
    [[nodiscard]] std::shared_ptr<Stave> NearestStave(OutputDeviceType device, int y) const;

    [[nodiscard]] Tick GetStartTick() const { return m_startTick; }
    void SetStartTick(Tick tick) { m_startTick = tick; }
    [[nodiscard]] Tick GetEndTick() const { return m_endTick; }
    void SetEndTick(Tick tick) { m_endTick = tick; }
    [[nodiscard]] int GetTopY() const { return m_topY; }
    [[nodiscard]] int GetBottomY() const { return m_bottomY; }
    [[nodiscard]] std::shared_ptr<Stave> GetFirstStave() const { return m_firstStave.lock(); }
    [[nodiscard]] std::shared_ptr<Stave> GetLastStave() const { return m_lastStave.lock(); }
    [[nodiscard]] INotifier* GetNotifier() const { return m_notifier; }

private:
    [[nodiscard]] int EdgeX(Tick tick) const;
    [[nodiscard]] Tick CurrentLineEndTick() const;
    [[nodiscard]] int LineGap() const;
    [[nodiscard]] int PitchOffsetY(const Stave& stave, NotePitch pitch, int midCOffset) const;

    Marks m_marks;
    const Layout* m_layout;
    INotifier* m_notifier;
    std::weak_ptr<Stave> m_firstStave;
    std::weak_ptr<Stave> m_lastStave;
    Tick m_startTick{0};
    Tick m_endTick{0};
    int m_topY;
    int m_bottomY;
};

// "tick <start>, <end> y <top>, <bottom>"
[[nodiscard]] std::string FormatRuler(const Ruler& ruler);

} // namespace qs
