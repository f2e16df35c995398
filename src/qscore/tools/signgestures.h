#pragma once

#include <memory>

#include "qscore/tools/kindgestures.h"

namespace qs {

class Stave;

// The gestures of a sign that is moved and edited as a whole: the press opens
// the move's undo step under the kind's caption, the drop moves the sign as
// the kind's rules say, and a double click or Properties runs its dialog.
// What tells the kinds apart is the rules; a kind overrides Drag for the
// outline it shows, and whatever else its rules do not say.
class SignGestures : public KindGestures {
public:
    // Where a drop moves the sign.
    enum class Drop {
        // To the drop's tick, pitch and stave, the page as it is
        // (MusicObjectImpl::MoveTo, which waits while the player plays).
        ToPlace,
        // To the drop's tick only (the sign stands on every stave); the page
        // is laid out again.
        ToTick,
        // To the drop's tick and stave; the page is laid out again.
        ToTickAndStave,
    };
    // What a move, or a change applied in the dialog, does to the page shown.
    enum class PageUpdate { None, Refresh, LayOut };

    struct Rules {
        // The Undo menu's name of a move by the mouse.
        const char* moveCaption = "";
        Drop drop = Drop::ToPlace;
        bool movesWhilePlaying = false;
        bool editsWhilePlaying = true;
        PageUpdate afterEdit = PageUpdate::None;
    };

    explicit SignGestures(const Rules& rules) : m_rules(rules) {}

    void Start(IQSContext& context, MusicObjectImpl& object, const geom::Point<int>& point,
               DisplayObjectType part) const override;
    // A drop where no score position is valid, or whose stave is gone,
    // changes nothing.
    void Finish(IQSContext& context, MusicObjectImpl& object, OutputDeviceType device, const CursorPos& cursor,
                NotePitch pitch, const std::shared_ptr<IDisplayable>& part) const override;
    void LButtonDblClk(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                       DisplayObjectType part) const override;
    // As a double click.
    void EditProperties(IQSContext& context, MusicObjectImpl& object, geom::Point<int> point,
                        DisplayObjectType part) const override;

protected:
    // A kind's own rule of where a drop to a tick and stave may put it; by
    // default anywhere.
    [[nodiscard]] virtual bool MayMoveTo(const MusicObjectImpl& object, Tick tick,
                                         const std::shared_ptr<Stave>& stave) const;

private:
    void MoveToTickAndStave(MusicObjectImpl& object, Tick tick, const std::shared_ptr<Stave>& stave) const;
    void UpdatePage(MusicObjectImpl& object, PageUpdate update) const;

    Rules m_rules;
};

} // namespace qs
