// The commands that edit lyrics: the Edit Selected Lyrics dialog and lining
// every lyric up with the first.
#include <memory>
#include <vector>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/middleline.h"
#include "qscore/markings/lyricimpl.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/song/lyriceditdata.h"
#include "qscore/song/scoreobjectwalk.h"
#include "qscore/song/song.h"

namespace qs {

namespace {

// The vertical position of a lyric counts from the middle line of the stave.

std::shared_ptr<LyricImpl> AsLyric(const std::shared_ptr<MusicObjectImpl>& object)
{
    return object && object->GetObjectType() == ObjectType::Lyric ? std::dynamic_pointer_cast<LyricImpl>(object)
                                                                  : nullptr;
}

} // namespace

void Song::EditSelectedLyrics(const LyricEditData& data)
{
    std::vector<std::shared_ptr<LyricImpl>> lyrics;
    for (const auto& object : SelectedScoreObjects()) {
        if (auto lyric = AsLyric(object)) lyrics.push_back(std::move(lyric));
    }
    // One font record that every edited lyric shares.
    const SharedFont font = data.font ? SharedFont(*data.font) : SharedFont();
    for (const auto& lyric : lyrics) {
        if (!data.track.empty()) lyric->SetTrackFromName(data.track);
        if (!data.stave.empty()) lyric->SetStaveFromName(data.stave);
        if (data.alignment) lyric->SetAlignment(*data.alignment);
        if (!data.text.empty()) lyric->SetText(data.text);
        if (data.yPosition) lyric->SetPitch(*data.yPosition + kMiddleLinePitch);
        if (data.xOffset) lyric->SetXAdjust(*data.xOffset);
        if (font.HasFont()) lyric->SetFont(font);
    }
    if (!lyrics.empty()) m_notifier->Notify(SignalType::RebuildPage);
}

void Song::AlignLyrics()
{
    std::vector<std::shared_ptr<LyricImpl>> lyrics;
    ForEachScoreObject(m_noteList, "notelist", [&lyrics](const std::shared_ptr<MusicObjectImpl>& object) {
        if (auto lyric = AsLyric(object)) lyrics.push_back(std::move(lyric));
    });
    if (lyrics.empty()) return;
    const auto first = std::ranges::min_element(lyrics, {}, [](const auto& lyric) { return lyric->GetTick(); });
    const NotePitch pitch = (*first)->GetPitch();
    StartNewOperation("Align Lyrics", ISong::kOpenOperation);
    for (const auto& lyric : lyrics) lyric->SetPitch(pitch);
}

} // namespace qs
