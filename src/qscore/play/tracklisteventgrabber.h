#pragma once

#include <memory>
#include <optional>

#include "common/musictypes.h"
#include "qscore/base/objectlist.h"

namespace qs {

class IMusicObjectView;

// Hands a play run, one at a time and in tick order, the playable objects of
// the song's note list that lie in the run's range [from, to) (no upper
// bound when to is not above from), of tracks that sound. The cursor only
// moves forward: a source serves one run.
class TrackListEventGrabber {
public:
    explicit TrackListEventGrabber(const ObjectList* list);
    virtual ~TrackListEventGrabber() = default;
    TrackListEventGrabber(const TrackListEventGrabber&) = delete;
    TrackListEventGrabber& operator=(const TrackListEventGrabber&) = delete;

    // The next object, empty at the end; previous is not consulted.
    virtual std::shared_ptr<IMusicObjectView> GetNext(const std::shared_ptr<IMusicObjectView>& previous, Tick from,
                                                      Tick to);
    // The object the next GetNext will return, without taking it.
    std::shared_ptr<IMusicObjectView> Peek(const std::shared_ptr<IMusicObjectView>& previous, Tick from, Tick to);
    // Where the music this source plays ends, when it ends before the song
    // does; a run without an end of its own clicks up to there.
    [[nodiscard]] virtual std::optional<Tick> GetMusicEnd() const { return std::nullopt; }

protected:
    // Whether an object of the list, playable and at or after from, is one
    // this source plays: by default, one of a track that sounds.
    [[nodiscard]] virtual bool Accepts(const IMusicObjectView& object) const;
    // The object a Peek left, which the next GetNext hands out first.
    std::shared_ptr<IMusicObjectView> TakePending();

private:
    const ObjectList* m_list;
    ObjectList::const_iterator m_cursor;
    std::shared_ptr<IMusicObjectView> m_pending;
};

} // namespace qs
