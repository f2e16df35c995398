#pragma once

#include <cstddef>
#include <iterator>
#include <memory>

namespace qs {

// How many entries on a walk reads ahead.
inline constexpr std::size_t kReadAhead = 16;

// What of a score object a walk reads: a note made shared keeps the counts
// of its pointer just before it and its tick, stave and links well past its
// start, on lines apart from the first.
inline constexpr std::ptrdiff_t kObjectReadFrom = -16;
inline constexpr std::ptrdiff_t kObjectReadTo = 152;
inline constexpr std::ptrdiff_t kCacheLine = 64;

// Starts reading every cache line of an object's fields.
inline void ReadObjectAhead(const void* object)
{
    const auto* bytes = static_cast<const char*>(object);
    for (std::ptrdiff_t at = kObjectReadFrom; at < kObjectReadTo; at += kCacheLine) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + kObjectReadTo - 1);
}

// Reads the object a few places after this one in a list of objects into the
// cache, for a walk over the list that looks at each object in turn. The
// list holds shared or plain pointers.
template <class Objects>
void ReadAhead(const Objects& objects, std::size_t index)
{
    if (index + kReadAhead < objects.size()) ReadObjectAhead(std::to_address(objects[index + kReadAhead]));
}

// An entry some places ahead of a walk over a stretch of a list, which
// stays at the stretch's end once it gets there.
template <class Iterator>
class EntryAhead {
public:
    EntryAhead(Iterator from, Iterator last, std::size_t places) : m_at(from), m_last(last)
    {
        for (std::size_t i = 0; i < places && m_at != m_last; ++i) ++m_at;
    }
    // Hands the entry to the function, if there is one, and moves on.
    template <class Function>
    void Step(Function function)
    {
        if (m_at == m_last) return;
        function(*m_at);
        ++m_at;
    }

private:
    Iterator m_at;
    Iterator m_last;
};

// Calls the function with each entry of a stretch of a song list, in order,
// while the object of an entry a few places on is read into the cache: the
// objects of a big song lie apart in memory, and a walk that waited for each
// in turn spent most of its time waiting.
template <class Iterator, class Function>
void WalkReadingAhead(Iterator first, Iterator last, Function function)
{
    EntryAhead ahead(first, last, kReadAhead);
    for (; first != last; ++first) {
        ahead.Step([](const auto& entry) { ReadObjectAhead(entry.second.get()); });
        function(*first);
    }
}

// As WalkReadingAhead, for a walk that also reads something found through
// each object: `readAhead` is called with an entry a few places on, whose
// object was asked for a few places before that, so that what it reads
// apart from the object is in the cache by the time the walk comes to it.
template <class Iterator, class ReadAhead, class Function>
void WalkReadingAheadTwice(Iterator first, Iterator last, ReadAhead readAhead, Function function)
{
    EntryAhead objectAhead(first, last, 2 * kReadAhead);
    EntryAhead ahead(first, last, kReadAhead);
    for (; first != last; ++first) {
        objectAhead.Step([](const auto& entry) { ReadObjectAhead(entry.second.get()); });
        ahead.Step(readAhead);
        function(*first);
    }
}

} // namespace qs
