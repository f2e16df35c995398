/*
 * Places notes, runs the layout engine on the song and reads the outcome back in forms a test can
 * compare: tuples, text lines, bytes or beam objects. Run() replaces the engine on each call,
 * while progress and beamWarnings keep growing until a test clears them. The readers go through
 * the song and its objects rather than the engine, so they serve equally before a run, after it
 * and after Undo.
 */
#include "autolayoutfixture.h"

#include <algorithm>

#include "qscore/io/jsonproperties.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/ornament.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/tiewarning.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {

dlg::AutoLayoutArgs AutoLayoutFixture::NoSteps()
{
    dlg::AutoLayoutArgs args;
    // A step left out of this chain would keep its default and could run unasked in a test.
    args.ConcatenateNotes = args.VisualQuantise = args.AutoSplit = args.AutoRest = args.AutoOrient = args.AutoFlip =
        args.AutoAccident = args.AutoBeam = false;
    return args;
}

std::shared_ptr<Note> AutoLayoutFixture::Selected(Tick tick, NotePitch pitch, Tick duration, SharpOrFlat accidental)
{
    auto note = Unselected(tick, pitch, duration, accidental);
    Select(note);
    return note;
}

std::shared_ptr<Note> AutoLayoutFixture::Unselected(Tick tick, NotePitch pitch, Tick duration, SharpOrFlat accidental)
{
    return AddNote({tick, pitch, duration, stave, track, accidental});
}

bool AutoLayoutFixture::Tie(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to)
{
    // The warning is answered with true, so a doubtful tie may go ahead; Run() answers beam
    // warnings with false.
    return from->AddTie(to, [](TieWarning) { return true; });
}

bool AutoLayoutFixture::Slur(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to)
{
    return from->AddSlur(to, [](TieWarning) { return true; });
}

bool AutoLayoutFixture::Tuplet(const std::shared_ptr<Note>& from, const std::shared_ptr<Note>& to)
{
    return from->AddTuplet(to, 3, true, [](TieWarning) { return true; });
}

const ITieView* AutoLayoutFixture::CurveOf(const std::shared_ptr<ITieable>& curve)
{
    // A null curve is allowed: dynamic_cast of a null pointer gives null, and so does the
    // function.
    const auto* owner = dynamic_cast<const IPartOwner*>(curve.get());
    return owner != nullptr ? AsTie(*owner) : nullptr;
}

void AutoLayoutFixture::SetCurveOrientation(const std::shared_ptr<ITieable>& curve, int orientation)
{
    // The reference cast throws std::bad_cast for another kind of curve, and the pointer itself
    // must not be null.
    dynamic_cast<TieImpl&>(*curve).SetOrientation(orientation);
}

std::expected<void, Error> AutoLayoutFixture::Run(const dlg::AutoLayoutArgs& args, Tick crotchet, int numerator,
                                                  int denominator)
{
    // The engine is kept after this call, so it is given the member and not the caller's args,
    // which may be a temporary.
    options = args;
    engine = AutoLayout::Create(song, &notifier, {crotchet, numerator, denominator, DoubleDotted::No}, names, options,
                                MakeRestFactory(Services()), [this](BeamWarning warning) {
                                    beamWarnings.push_back(warning);
                                    return false;
                                });
    // Connected before Execute(), or the texts of this run would be missed.
    engine->ConnectProgress([this](const std::string& text) { progress.push_back(text); });
    // Opened before Execute(), so the run's changes fall into one operation that a single Undo
    // takes back.
    song->StartNewOperation("Auto Layout", ISong::kOpenOperation);
    return engine->Execute();
}

std::vector<std::tuple<Tick, NotePitch, Tick>> AutoLayoutFixture::Notes() const
{
    std::vector<std::tuple<Tick, NotePitch, Tick>> result;
    for (const auto& [key, object] : song->GetNoteList()) {
        // The note list holds rests as well, so other kinds of object are skipped.
        if (const auto* note = dynamic_cast<const Note*>(object.get())) {
            result.emplace_back(note->GetTick(), note->GetPitch(), note->GetDuration());
        }
    }
    return result;
}

std::vector<std::string> AutoLayoutFixture::Snapshot() const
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

std::vector<std::uint8_t> AutoLayoutFixture::SongBytes()
{
    // A failed save gives an empty vector.
    return io::QS2FileWriter(&context, "Auto Layout")
        .SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr)
        .value_or(std::vector<std::uint8_t>{});
}

void AutoLayoutFixture::ExpectUndoAndRedoGiveBack(const std::vector<std::string>& before,
                                                  const std::vector<std::string>& after)
{
    song->Undo();
    EXPECT_EQ(Snapshot(), before);
    song->Redo();
    EXPECT_EQ(Snapshot(), after);
    // Leaves the song as it was before the run; a test that goes on to look at the result must
    // Redo first.
    song->Undo();
    EXPECT_EQ(Snapshot(), before);
}

namespace {

// RestObjects() and Rests() both draw on this, so while the song is unchanged, entry i of one is
// the same rest as entry i of the other.
std::vector<std::shared_ptr<Ornament>> RestsIn(const ObjectList& list)
{
    std::vector<std::shared_ptr<Ornament>> result;
    for (const auto& [key, object] : list) {
        if (auto rest = std::dynamic_pointer_cast<Ornament>(object); rest && rest->IsRest()) {
            result.push_back(std::move(rest));
        }
    }
    return result;
}

} // namespace

std::vector<std::shared_ptr<ISelectable>> AutoLayoutFixture::RestObjects() const
{
    std::vector<std::shared_ptr<ISelectable>> result;
    for (const auto& rest : RestsIn(song->GetNoteList())) result.push_back(rest);
    return result;
}

std::vector<RestAt> AutoLayoutFixture::Rests() const
{
    std::vector<RestAt> result;
    for (const auto& rest : RestsIn(song->GetNoteList())) {
        result.emplace_back(rest->GetTick(), static_cast<SymbolIndex>(rest->GetCharacterCode()), rest->GetPitch());
    }
    return result;
}

std::vector<std::shared_ptr<Beam>> AutoLayoutFixture::Beams() const
{
    std::vector<std::shared_ptr<Beam>> result;
    for (const auto& [key, object] : song->GetExtrasList()) {
        // A beam without notes is left out, because the sort below calls front(), which is
        // undefined on an empty list.
        if (auto beam = std::dynamic_pointer_cast<Beam>(object); beam && !beam->GetNotes().empty()) {
            result.push_back(std::move(beam));
        }
    }
    // The sort isn't stable, so beams with the same first tick come in no promised order.
    std::ranges::sort(result, {}, [](const auto& beam) { return beam->GetNotes().front()->GetTick(); });
    return result;
}

std::vector<Tick> AutoLayoutFixture::NoteTicksOf(const std::shared_ptr<Beam>& beam)
{
    std::vector<Tick> ticks;
    for (const auto& note : beam->GetNotes()) ticks.push_back(note->GetTick());
    return ticks;
}

int AutoLayoutFixture::OrientationOf(const std::shared_ptr<Beam>& beam) { return beam->GetOrientation(); }

std::pair<int, int> AutoLayoutFixture::EndPitchesOf(const std::shared_ptr<Beam>& beam)
{
    return {beam->GetLeftPitch(), beam->GetRightPitch()};
}

} // namespace qs::test
