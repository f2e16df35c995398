/*
 * Registers the built music fonts one by one, failing the test for each that is refused but still
 * trying the rest. Only those that got an id are removed at the end.
 */
#include "platform_qt/builtmusicfonts.h"

#include <gtest/gtest.h>

#include "platform_qt/shownimage.h"

namespace qs::test {

BuiltMusicFonts::BuiltMusicFonts()
{
    for (const char* file : {"qswsymbols.ttf", "ru3symbols2.ttf", "qswguitartabs.ttf"}) {
        const auto id = m_registry.AddPrivateFont(BuildDir() / "fonts" / file);
        EXPECT_TRUE(id) << id.error().text;
        if (id) m_ids.push_back(*id);
    }
}

BuiltMusicFonts::~BuiltMusicFonts()
{
    for (const int id : m_ids) m_registry.RemovePrivateFont(id);
}

} // namespace qs::test
