#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "qscore/io/connectobject.h"

namespace qs::io {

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
