/*
 * Builds the song as each test object is constructed, and looks notes up in that song's select
 * list.
 */
#include "testsupport/editors/selectfixture.h"

#include "qscore/objects/note.h"

namespace qs::test {

SelectFixture::SelectFixture()
{
    piano = AddTrack("Piano");
    organ = AddTrack("Organ");
    upper = AddStave("Upper", 0, ClefType::Treble);
    lower = AddStave("Lower", 1, ClefType::Bass);
    for (int i = 0; i < 4; ++i) {
        melody.push_back(AddNote({.tick = 240 * i, .pitch = 34 + i, .stave = upper, .track = piano}));
    }
    // Shares its tick with the first melody note and its staff step, 35, with the second, but
    // neither's stave or track.
    bass = AddNote({.tick = 0, .pitch = 35, .stave = lower, .track = organ});
    ShowSong();
}

bool SelectFixture::Selected(const std::shared_ptr<Note>& note) const
{
    return song->GetSelectList().IsSelected(std::static_pointer_cast<ISelectable>(note));
}

} // namespace qs::test
