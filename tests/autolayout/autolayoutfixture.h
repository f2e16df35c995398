#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/autolayoutrun.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/tiewarning.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

// A rest as a test states it: tick, sign, staff position.
using RestAt = std::tuple<Tick, SymbolIndex, NotePitch>;

// A treble stave and a track of the kit's shown song, notes placed on them
// and selected, and the automatic layout run over the selection with chosen
// options, its progress texts and beam warnings recorded.
class AutoLayoutFixture : public MarkingsFixture {
protected:
    AutoLayoutFixture() : names(kDefaultCrotchetDuration, "qsw") { track = AddTrack("Piano"); }

    // Every step off; a test turns on the ones it looks at.
    static dlg::AutoLayoutArgs NoSteps()
    {
        dlg::AutoLayoutArgs args;
        args.ConcatenateNotes = args.VisualQuantise = args.AutoSplit = args.AutoRest = args.AutoOrient = args.AutoFlip =
            args.AutoAccident = args.AutoBeam = false;
        return args;
    }

    std::shared_ptr<Note> Selected(Tick tick, NotePitch pitch, Tick duration = 240,
                                   SharpOrFlat accidental = SharpOrFlat::None)
    {
        auto note = Unselected(tick, pitch, duration, accidental);
        Select(note);
        return note;
    }
    std::shared_ptr<Note> Unselected(Tick tick, NotePitch pitch, Tick duration = 240,
                                     SharpOrFlat accidental = SharpOrFlat::None)
    {
        return AddNote({tick, pitch, duration, stave, track, accidental});
    }
    void Select(const std::shared_ptr<ISelectable>& object) { song->GetSelectList().AddObject(object); }
    bool IsSelected(const std::shared_ptr<ISelectable>& object) const
    {
        return song->GetSelectList().IsSelected(object);
    }
    static bool Tie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to)
    {
        return from->AddTie(to, [](TieWarning) { return true; });
    }

    std::expected<void, Error> Run(const dlg::AutoLayoutArgs& args, Tick crotchet = kDefaultCrotchetDuration,
                                   int numerator = 4, int denominator = 4)
    {
        options = args;
        engine = AutoLayout::Create(song, &notifier, {crotchet, numerator, denominator, DoubleDotted::No}, names,
                                    options, MakeRestFactory(Services()), [this](BeamWarning warning) {
                                        beamWarnings.push_back(warning);
                                        return false;
                                    });
        engine->ConnectProgress([this](const std::string& text) { progress.push_back(text); });
        song->StartNewOperation("Auto Layout", ISong::kOpenOperation);
        return engine->Execute();
    }

    // The notes of the note list, in its order, as (tick, pitch, duration).
    std::vector<std::tuple<Tick, NotePitch, Tick>> Notes() const
    {
        std::vector<std::tuple<Tick, NotePitch, Tick>> result;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (const auto* note = dynamic_cast<const Note*>(object.get())) {
                result.emplace_back(note->GetTick(), note->GetPitch(), note->GetDuration());
            }
        }
        return result;
    }
    // Every object of the note list and then of the other list, in list
    // order, as its key and all it writes of itself (links as ids): a song
    // given back exactly reads the same.
    std::vector<std::string> Snapshot() const
    {
        std::vector<std::string> result;
        for (const auto* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
            for (const auto& [key, object] : *list) {
                std::string line = std::to_string(key);
                for (const auto& [name, value] : JsonProperties::Of(*object)) line += " " + name + "=" + value;
                result.push_back(std::move(line));
            }
        }
        return result;
    }
    std::vector<std::shared_ptr<Ornament>> RestObjects() const
    {
        std::vector<std::shared_ptr<Ornament>> result;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto rest = std::dynamic_pointer_cast<Ornament>(object); rest && rest->IsRest()) {
                result.push_back(std::move(rest));
            }
        }
        return result;
    }
    std::vector<RestAt> Rests() const
    {
        std::vector<RestAt> result;
        for (const auto& rest : RestObjects()) {
            result.emplace_back(rest->GetTick(), static_cast<SymbolIndex>(rest->GetCharacterCode()), rest->GetPitch());
        }
        return result;
    }
    std::vector<std::shared_ptr<Beam>> Beams() const
    {
        std::vector<std::shared_ptr<Beam>> result;
        for (const auto& [key, object] : song->GetExtrasList()) {
            if (auto beam = std::dynamic_pointer_cast<Beam>(object); beam && !beam->GetNotes().empty()) {
                result.push_back(std::move(beam));
            }
        }
        std::ranges::sort(result, {}, [](const auto& beam) { return beam->GetNotes().front()->GetTick(); });
        return result;
    }

    NoteValueNames names;
    std::shared_ptr<Track> track;
    dlg::AutoLayoutArgs options;
    std::shared_ptr<AutoLayout> engine;
    std::vector<std::string> progress;
    std::vector<BeamWarning> beamWarnings;
};

} // namespace qs::test
