#pragma once

#include <memory>
#include <string>

#include "qscore/base/scoreservices.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// The common base of lyrics and free texts: a line of text in a shared font
// with an alignment.
class LyricImpl : public MusicObjectImpl, public ILyricView {
public:
    // A font holder without a record gives the object the context's default font.
    LyricImpl(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
              Tick tick, NotePitch pitch, int xAdjust, const std::string& text, const SharedFont& font, int alignment,
              ObjectType objectType);
    LyricImpl(const LyricImpl& other) = default;

    void CopyFrom(const IPersistable& other) override;

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    [[nodiscard]] const SharedFont& GetFont() const { return m_font; }
    // 0 left, 1 centred, any other value right.
    [[nodiscard]] int GetAlignment() const { return m_alignment; }

    void SetText(const std::string& text);
    // A holder without a font is refused: a text always has one to draw with.
    void SetFont(const SharedFont& font);
    void SetAlignment(int alignment);

private:
    std::string m_text;
    SharedFont m_font;
    int m_alignment;
};

} // namespace qs
