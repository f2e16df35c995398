#include "bigsong.h"

#include <cstddef>

#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/tempo.h"
#include "qscore/markings/tie.h"
#include "qscore/objects/note.h"

namespace qs::bench {

BigSong::BigSong(int staveCount, int trackCount)
{
    context.KeepNotifier(&notifier);
    context.KeepConfig(config, {});
    context.CreateServices();
    context.EditSettings().SetCrotchetDuration(240);
    CurrentSongOf(context).InitNewSong();
    context.PageGeometry().SetLineGap(40);
    context.PageGeometry().SetHeadWidth(40);
    context.PageGeometry().SetWidthFactor(100);
    context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);

    song = SongOf(context);
    for (int i = 0; i < trackCount; ++i) {
        tracks.push_back(
            qs::MakeTrack(Services(), "Track", i, 0, "", 0, 0, 64, qs::SharpOrFlat::None, true, true, true, 0));
        song->AddToList(tracks.back());
    }
    for (int i = 0; i < staveCount; ++i) {
        staves.push_back(qs::MakeStave(Services(), "Stave", i));
        song->AddToList(staves.back());
        song->AddToList(std::make_shared<qs::Clef>(Services(), staves.back(), 0, qs::ClefType::Treble, 100));
    }
}

ScoreServices BigSong::Services() { return ScoreServices{song, &notifier, UndoManagerOf(context)}; }

std::shared_ptr<qs::Note> BigSong::AddNote(int stave, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int track,
                                           qs::SharpOrFlat accidental)
{
    auto note = std::make_shared<qs::Note>(Services(), tracks[static_cast<std::size_t>(track)],
                                           staves[static_cast<std::size_t>(stave)], tick, pitch, accidental, length);
    song->AddToList(note);
    return note;
}

void BigSong::AddBeamedNotes(int stave, int track, qs::Tick tick, qs::NotePitch pitch, qs::Tick length, int count)
{
    auto beam = std::make_shared<qs::Beam>(Services(), tracks[static_cast<std::size_t>(track)],
                                           staves[static_cast<std::size_t>(stave)], 35, 36, 1);
    song->AddToList(beam);
    for (int j = 0; j < count; ++j) {
        const auto note = AddNote(stave, tick + j * length, pitch, length, track);
        note->SetBeam(beam);
        beam->AddNote(note);
    }
}

void BigSong::AddKeySig(int stave, qs::Tick tick, qs::KeySigType type)
{
    song->AddToList(std::make_shared<qs::KeySig>(Services(), std::weak_ptr<qs::Track>{},
                                                 staves[static_cast<std::size_t>(stave)], tick, type, 0));
}

void BigSong::AddTempo(qs::Tick tick, int tempo) { song->AddToList(qs::MakeTempo(Services(), tick, tempo)); }

void BigSong::AddTie(int stave, int track, const std::shared_ptr<qs::Note>& from, const std::shared_ptr<qs::Note>& to)
{
    auto tie = std::make_shared<qs::Tie>(Services(), tracks[static_cast<std::size_t>(track)],
                                         staves[static_cast<std::size_t>(stave)], from, to, 0, 2, 2, 4);
    song->AddToList(tie);
    from->SetTieRight(tie);
    to->SetTieLeft(tie);
}

void BigSong::AddEndOfSong(qs::Tick tick) { song->AddToList(std::make_shared<qs::EndOfSong>(Services(), tick)); }

void BigSong::Finish() { song->ClearUndo(); }

const qs::INoteView& BigSong::View(const std::shared_ptr<qs::Note>& note) { return *note; }

std::shared_ptr<qs::ISelectable> BigSong::Selectable(const std::shared_ptr<qs::Note>& note) { return note; }

bool BigSong::SetPatchOfNote(qs::ISelectable& object, std::uint16_t patch)
{
    auto* note = dynamic_cast<qs::Note*>(&object);
    if (note == nullptr) return false;
    note->SetPatch(patch);
    return true;
}

} // namespace qs::bench
