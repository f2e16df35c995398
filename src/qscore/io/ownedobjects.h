#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qs {

class ISong;
class MusicObjectImpl;
class Stave;
class Track;

// The score objects of each track and each stave of a song, counted in one
// walk over its lists (note, extras, key-signature, global and text lists),
// with the first few of each kept. The import removes the tracks and staves
// that hold no note and fewer than a few objects, and finds their objects
// here rather than by walking the whole song again for each kind of owner.
class OwnedObjects {
public:
    // One of the song's lists, in the order they are walked.
    enum class List { Notes, Extras, KeySigs, Globals, Texts };
    struct Owned {
        List list;
        std::shared_ptr<MusicObjectImpl> object;
    };
    struct Owner {
        int count{0};
        // Of them, notes: an owner that holds one is never empty.
        int notes{0};
        // Of them, those that keep their owner however few they are.
        int keepers{0};
        // The first `kept` objects in list order, less those forgotten.
        std::vector<Owned> first;

        // Whether the kept objects are all the owner has.
        [[nodiscard]] bool IsWhole() const { return static_cast<std::size_t>(count) == first.size(); }
    };

    // Whether an object keeps its track, or its stave, in the song.
    using Keeps = std::function<bool(const MusicObjectImpl&)>;

    OwnedObjects(const ISong& song, std::size_t kept, Keeps keepsTrack = {}, Keeps keepsStave = {});

    [[nodiscard]] const Owner& OfTrack(const Track* track) const { return Find(m_tracks, track); }
    [[nodiscard]] const Owner& OfStave(const Stave* stave) const { return Find(m_staves, stave); }
    // The object left the song: it counts no more for its track and stave.
    void Forget(const MusicObjectImpl& object);

private:
    template <class Key>
    static const Owner& Find(const std::unordered_map<const Key*, Owner>& owners, const Key* key)
    {
        static const Owner none;
        const auto found = owners.find(key);
        return found == owners.end() ? none : found->second;
    }
    void Count(List list, const std::shared_ptr<MusicObjectImpl>& object);
    static void Drop(Owner& owner, const MusicObjectImpl& object, bool keeper);

    std::size_t m_kept;
    Keeps m_keepsTrack;
    Keeps m_keepsStave;
    std::unordered_map<const Track*, Owner> m_tracks;
    std::unordered_map<const Stave*, Owner> m_staves;
};

} // namespace qs
