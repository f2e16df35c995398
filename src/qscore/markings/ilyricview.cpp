#include "qscore/markings/ilyricview.h"

#include <typeinfo>

#include "qscore/markings/lyric.h"
#include "qscore/markings/lyricimpl.h"
#include "qscore/markings/text.h"

namespace qs {

namespace {

const LyricImpl& Self(const ILyricView& view) { return static_cast<const LyricImpl&>(view); }

// Told by the exact type: lyrics and texts are final, and a page asks this
// of every lyric it draws.
template <class Kind>
const ILyricView* LyricIfKind(const IPartOwner& object)
{
    return typeid(object) == typeid(Kind) ? &static_cast<const Kind&>(object) : nullptr;
}

} // namespace

const IMusicObjectView& ILyricView::Object() const { return Self(*this); }

const std::string& ILyricView::GetText() const { return Self(*this).GetText(); }
const SharedFont& ILyricView::GetFont() const { return Self(*this).GetFont(); }
int ILyricView::GetAlignment() const { return Self(*this).GetAlignment(); }

const ILyricView* AsLyric(const IPartOwner& object)
{
    if (const auto* lyric = LyricIfKind<Lyric>(object)) return lyric;
    return LyricIfKind<Text>(object);
}

} // namespace qs
