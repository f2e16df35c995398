#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/rulemarktype.h"

namespace qs {

class IQSContext;
class INotifier;
class Ruler;
class Stave;

// The lines (rulers) of the page that is laid out, in order of their start
// ticks, and the line the user is working on. Whatever turns a tick into a
// place on the page, or a place back into a score position, asks here.
class Layout {
public:
    using Rulers = std::vector<std::shared_ptr<Ruler>>;

    Layout(IQSContext* context, INotifier* notifier);

    [[nodiscard]] int GetRulerCount() const { return m_rulerCount; }
    [[nodiscard]] const Rulers& GetRulers() const { return m_rulers; }

    // Drops every ruler of the page and the current one.
    void ClearRulers();
    // After every ruler that starts at the same tick or earlier.
    void InsertRuler(const std::shared_ptr<Ruler>& ruler);

    [[nodiscard]] std::shared_ptr<Ruler> GetCurrentRuler() const { return m_currentRuler; }
    // Announces "Current.Ruler" when the line changes.
    void SetCurrentRuler(const std::shared_ptr<Ruler>& ruler);
    // Keeps the current line when no line holds the tick.
    void SetCurrentRulerFromTick(Tick tick);

    [[nodiscard]] std::shared_ptr<Ruler> GetRulerForTick(Tick tick) const;
    // -1 when no line holds the tick.
    [[nodiscard]] int GetRulerTopForTick(Tick tick) const;
    [[nodiscard]] std::expected<int, Error> GetXPosForTick(Tick tick, RuleMarkType type) const;

    // Staves of the current line, in the song's order, shown on the device.
    // An empty or unknown stave starts the search at the song's first stave.
    [[nodiscard]] std::shared_ptr<Stave> GetNextStaveInRuler(OutputDeviceType device,
                                                             const std::shared_ptr<Stave>& stave) const;
    [[nodiscard]] std::shared_ptr<Stave> GetPreviousStaveInRuler(OutputDeviceType device,
                                                                 const std::shared_ptr<Stave>& stave) const;
    [[nodiscard]] bool HasStaveInRuler(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const;
    // Distance between the middle lines of the stave and the shown one above it.
    [[nodiscard]] int GetStaveOffset(OutputDeviceType device, const std::shared_ptr<Stave>& stave) const;
    // The stave whose band centre on the current line is nearest; the earlier wins a tie.
    [[nodiscard]] std::shared_ptr<Stave> NearestStaveToY(int y) const;

    // The rulers' text forms joined with ", ".
    [[nodiscard]] std::string ToString() const;

    [[nodiscard]] IQSContext* GetContext() const { return m_context; }

private:
    struct StaveNumbers {
        int first{0};
        int last{0};
    };
    [[nodiscard]] StaveNumbers CurrentStaveNumbers() const;
    [[nodiscard]] bool IsShownInCurrent(OutputDeviceType device, const Stave& stave) const;
    [[nodiscard]] int LineGap() const;

    IQSContext* m_context;
    INotifier* m_notifier;
    Rulers m_rulers;
    int m_rulerCount{0};
    std::shared_ptr<Ruler> m_currentRuler;
};

} // namespace qs
