#pragma once

#include <string>

namespace qs {

class IMusicObjectView;
class IPartOwner;
class SharedFont;

// What the page reads of a lyric or a text: the words, the font they are
// drawn in and how they stand against their anchor, so that drawing them
// compiles without the score objects' implementation. AsLyric finds it on
// anything that may be one.
//
// The object answers through its own class, as a note answers INoteView: a
// song holds lyrics in numbers, and a second table pointer would make each
// of them bigger.
class ILyricView {
public:
    // The lyric as every score object answers, for what reads any kind.
    [[nodiscard]] const IMusicObjectView& Object() const;

    [[nodiscard]] const std::string& GetText() const;
    [[nodiscard]] const SharedFont& GetFont() const;
    // 0 left, 1 centred, any other value right.
    [[nodiscard]] int GetAlignment() const;

protected:
    // Only a lyric or a text is one.
    ILyricView() = default;
    ILyricView(const ILyricView&) = default;
    ILyricView& operator=(const ILyricView&) = default;
    ~ILyricView() = default;
};

// The object as a lyric or a text, or null when it is of another kind.
[[nodiscard]] const ILyricView* AsLyric(const IPartOwner& object);

} // namespace qs
