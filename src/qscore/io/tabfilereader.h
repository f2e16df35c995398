#pragma once

#include <filesystem>

#include "qscore/io/idatalist.h"

namespace qs::io {

// The guitar-tab list ("qs_tabs.lst"): checks the header line and hands back
// the lines after it, as read, without blank lines. A trailing CR is dropped
// from every line, so files with either line end read alike.
class TabFileReader : public iface::IDataList {
public:
    explicit TabFileReader(std::filesystem::path path);

    std::expected<std::vector<std::string>, Error> LoadFile() override;

private:
    std::filesystem::path m_path;
};

} // namespace qs::io
