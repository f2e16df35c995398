#pragma once

#include <memory>

#include "qscore/base/objectlist.h"
#include "qscore/play/basefinder.h"

namespace qs {

class IQSContext;
class Stave;

// Walks the key signatures of the current song for a recording onto a stave.
class KeySigFinder final : public BaseFinder {
public:
    KeySigFinder(IQSContext* context, std::shared_ptr<Stave> stave);

    void Reset() override;
    [[nodiscard]] bool HasKeySigAtStart() const override;

private:
    IQSContext* m_context;
    // The list of the song current at the last Reset; empty without a song.
    const ObjectList* m_list{nullptr};
    ObjectList::const_iterator m_cursor;
    std::shared_ptr<Stave> m_stave;
    // Keeps the list alive while the finder points into it.
    std::shared_ptr<const void> m_song;
};

} // namespace qs
