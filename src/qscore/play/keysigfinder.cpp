/*
 * Takes hold of the current song's key signature list and tells whether a key signature stands at
 * tick 0. The song is looked up only in Reset, so after a change of song the finder goes on
 * reading the old list until Reset runs again.
 */
#include "qscore/play/keysigfinder.h"

#include "common/objecttype.h"
#include "qscore/context/iqscontext.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

KeySigFinder::KeySigFinder(IQSContext* context, std::shared_ptr<Stave> stave)
    : m_context(context),
      m_stave(std::move(stave))
{
    Reset();
}

void KeySigFinder::Reset()
{
    const auto song = SongOf(*m_context);
    m_song = song;
    m_list = song ? &song->GetKeySigList() : nullptr;
    if (m_list != nullptr) {
        // Without a song the cursor is left as it was, so it means something only while m_list is
        // set.
        m_cursor = m_list->begin();
    }
}

bool KeySigFinder::HasKeySigAtStart() const
{
    if (m_list == nullptr) {
        return false;
    }
    // The list is in tick order: only its opening entries can stand at tick 0.
    for (const auto& [key, persistable] : *m_list) {
        const auto* object = dynamic_cast<const IMusicObjectView*>(persistable.get());
        if (object == nullptr) {
            // An entry that is no music object has no tick to judge by, so it is passed over
            // instead of ending the search.
            continue;
        }
        if (object->GetTick() != 0) {
            break;
        }
        if (object->GetObjectType() == ObjectType::KeySig) {
            return true;
        }
    }
    return false;
}

} // namespace qs
