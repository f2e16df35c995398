#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace qs {

class IPersistable;

// One of the song's tick-keyed lists: a multimap from the list key
// (tick * 200 + pitch + 300) to the object, in which equal keys keep their order
// of insertion. Beside it an index by object id keeps look-ups by id constant
// time, because every display update names its object by id.
//
// Iterators are those of the multimap; change entries only through insert and
// erase so that the index stays true. An object's id must not change while it
// is filed.
class ObjectList {
public:
    using Map = std::multimap<unsigned int, std::shared_ptr<IPersistable>>;
    using key_type = Map::key_type;
    using mapped_type = Map::mapped_type;
    using value_type = Map::value_type;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;
    using reverse_iterator = Map::reverse_iterator;
    using const_reverse_iterator = Map::const_reverse_iterator;
    using size_type = Map::size_type;

    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    [[nodiscard]] iterator begin() { return m_map.begin(); }
    [[nodiscard]] iterator end() { return m_map.end(); }
    [[nodiscard]] const_iterator begin() const { return m_map.begin(); }
    [[nodiscard]] const_iterator end() const { return m_map.end(); }
    [[nodiscard]] const_iterator cbegin() const { return m_map.cbegin(); }
    [[nodiscard]] const_iterator cend() const { return m_map.cend(); }
    [[nodiscard]] reverse_iterator rbegin() { return m_map.rbegin(); }
    [[nodiscard]] reverse_iterator rend() { return m_map.rend(); }
    [[nodiscard]] const_reverse_iterator rbegin() const { return m_map.rbegin(); }
    [[nodiscard]] const_reverse_iterator rend() const { return m_map.rend(); }
    [[nodiscard]] size_type size() const { return m_map.size(); }
    [[nodiscard]] bool empty() const { return m_map.empty(); }

    // Files the object after every entry with an equal key.
    iterator insert(key_type key, std::shared_ptr<IPersistable> object);
    iterator insert(const value_type& entry) { return insert(entry.first, entry.second); }
    iterator emplace(key_type key, std::shared_ptr<IPersistable> object) { return insert(key, std::move(object)); }
    iterator erase(const_iterator position);
    iterator erase(iterator position) { return erase(const_iterator{position}); }
    void clear();

    [[nodiscard]] std::pair<iterator, iterator> equal_range(key_type key) { return m_map.equal_range(key); }
    [[nodiscard]] std::pair<const_iterator, const_iterator> equal_range(key_type key) const
    {
        return m_map.equal_range(key);
    }
    [[nodiscard]] iterator lower_bound(key_type key) { return m_map.lower_bound(key); }
    [[nodiscard]] const_iterator lower_bound(key_type key) const { return m_map.lower_bound(key); }
    [[nodiscard]] iterator upper_bound(key_type key) { return m_map.upper_bound(key); }
    [[nodiscard]] const_iterator upper_bound(key_type key) const { return m_map.upper_bound(key); }
    [[nodiscard]] iterator find(key_type key) { return m_map.find(key); }
    [[nodiscard]] const_iterator find(key_type key) const { return m_map.find(key); }
    [[nodiscard]] size_type count(key_type key) const { return m_map.count(key); }

    // The entry holding an object with this id, or end().
    [[nodiscard]] const_iterator FindById(int id) const;
    [[nodiscard]] iterator FindById(int id);

    // The entry holding this very object: first among the entries under the
    // given key, then through the id index, then through the whole list (an
    // object whose key changed since it was filed is still found).
    [[nodiscard]] const_iterator FindObject(const IPersistable* object, key_type key) const;
    [[nodiscard]] iterator FindObject(const IPersistable* object, key_type key);

private:
    void Unindex(const_iterator position);

    Map m_map;
    std::unordered_multimap<int, iterator> m_byId;
};

} // namespace qs
