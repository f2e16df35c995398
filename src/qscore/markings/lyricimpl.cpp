/*
 * Holds the text, font and alignment of a text object and guards changes to them. The constructor
 * settles the font through FontOrDefault, and SetFont refuses an empty holder, so neither leaves
 * the object without a font choice.
 */
#include "qscore/markings/lyricimpl.h"

#include "qscore/base/iscoresettings.h"
#include "qscore/base/scoreservices.h"

namespace qs {

namespace {

// The caller hands in the font (the last-used one for a new text); a holder
// without one takes the program's default font, to draw and save with.
SharedFont FontOrDefault(const ScoreServices& services, const SharedFont& font)
{
    if (font.HasFont()) return font;
    // Without settings the holder is built from a default-constructed LogFont.
    return SharedFont(services.settings != nullptr ? services.settings->DefaultFont() : LogFont{});
}

} // namespace

LyricImpl::LyricImpl(const ScoreServices& services, const std::weak_ptr<Track>& track,
                     const std::weak_ptr<Stave>& stave, Tick tick, NotePitch pitch, int xAdjust,
                     const std::string& text, const SharedFont& font, int alignment, ObjectType objectType)
    : MusicObjectImpl(services, track, stave, tick, pitch, objectType, SharpOrFlat::None, MusicObjectFlags{}, 0, 0, 0,
                      0, xAdjust, MusicObjectLinks{}, false),
      m_text(text),
      m_font(FontOrDefault(services, font)),
      m_alignment(alignment)
{}

void LyricImpl::CopyFrom(const IPersistable& other)
{
    // A source of another type leaves text, font and alignment alone, but the common values are
    // still copied below.
    if (const auto* source = dynamic_cast<const LyricImpl*>(&other)) {
        m_text = source->m_text;
        m_font = source->m_font;
        m_alignment = source->m_alignment;
    }
    MusicObjectImpl::CopyFrom(other);
}

void LyricImpl::SetText(const std::string& text) { EditField(text, m_text); }

void LyricImpl::SetFont(const SharedFont& font)
{
    // An equivalent font is turned away too, so choosing the same font again leaves no undo step.
    if (IsTrackLocked() || !font.HasFont() || m_font.IsEquivalent(font)) return;
    // The undo copy has to be taken while m_font still holds the old font.
    BuildUndoObject();
    m_font = font;
    NotifyRefresh();
}

void LyricImpl::SetAlignment(int alignment) { EditField(alignment, m_alignment); }

} // namespace qs
