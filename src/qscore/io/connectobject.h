#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace qs {
class MusicObjectImpl;
}

namespace qs::io {

// The reader's placeholder of one connector record (tie, slur, tuplet or
// beam) while the notes that name it by its link index are read.
struct ConnectObject {
    int key{0};
    std::shared_ptr<MusicObjectImpl> object;
    bool usedAsLeft{false};
    bool usedAsRight{false};
};

// The placeholders of one load in the order read, found by link index in
// constant time. A later record with the same index takes over the index;
// the earlier one stays in the order, for the notes that already name it.
class ConnectList {
public:
    [[nodiscard]] std::shared_ptr<ConnectObject> Find(int key) const;
    void Add(const std::shared_ptr<ConnectObject>& placeholder);
    void Remove(int key);
    // Every placeholder, in the order read.
    [[nodiscard]] const std::vector<std::shared_ptr<ConnectObject>>& InOrder() const { return m_order; }

private:
    std::vector<std::shared_ptr<ConnectObject>> m_order;
    std::unordered_map<int, std::shared_ptr<ConnectObject>> m_byKey;
};

} // namespace qs::io
