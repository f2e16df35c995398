#pragma once

#include <memory>
#include <string>

#include "qscore/markings/guitartab.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/markings/text.h"
#include "testsupport/editors/scoredialogsfixture.h"

namespace qs::test {

// The score dialogs' song, for the editors and dialogs of lyrics, texts and
// guitar chords, which read the text objects they are handed.
class TextDialogsFixture : public ScoreDialogsFixture {
protected:
    // A syllable in Arial at the tick, its height counted from the middle line.
    std::shared_ptr<Lyric> AddLyric(Tick tick, int height, const std::string& text, int xAdjust = 0,
                                    const std::shared_ptr<Stave>& on = nullptr)
    {
        LogFont font;
        font.SetFaceName("Arial");
        font.height = -12;
        return Add<Lyric>(piano, on ? on : upper, tick, height + 35, xAdjust, text, SharedFont(font), 1);
    }
};

} // namespace qs::test
