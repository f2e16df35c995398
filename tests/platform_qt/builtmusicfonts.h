#pragma once

#include <vector>

#include "platform/qt/qtfontregistry.h"

namespace qs::test {

// The music fonts the build made, registered for this process while the
// object lives; a font that cannot be registered fails the test.
class BuiltMusicFonts {
public:
    BuiltMusicFonts();
    ~BuiltMusicFonts();
    BuiltMusicFonts(const BuiltMusicFonts&) = delete;
    BuiltMusicFonts& operator=(const BuiltMusicFonts&) = delete;

private:
    platform::qt::QtFontRegistry m_registry;
    std::vector<int> m_ids;
};

} // namespace qs::test
