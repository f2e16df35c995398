#pragma once

#include <expected>
#include <string>
#include <vector>

#include "common/error.h"

namespace qs::io::iface {

// A support list file, read as its lines after the header.
class IDataList {
public:
    virtual ~IDataList() = default;

    virtual std::expected<std::vector<std::string>, Error> LoadFile() = 0;
};

} // namespace qs::io::iface
