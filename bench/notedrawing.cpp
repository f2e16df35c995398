// Laying out and drawing the parts of 100,000 notes: where each part lies,
// and painting every part on a device that only keeps its state, so the
// figure is the drawing code's own cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "kit/bigsong.h"
#include "platform/dcimpl.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/noteparts.h"
#include "qscore/program/qscontext.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/undomanager.h"

namespace {

// Times two stages of note drawing apart from each other: working out a note's parts from a plain
// input, and drawing finished part objects. One fixture builds the notes and a placement input for
// each, in two vectors matched by index, and both benches read it without changing it. The drawing
// bench places the parts and makes their display objects before its timed loop, so only the draw
// calls count there.
constexpr int kNotes = 100000;
constexpr int kGap = 100;

// Keeps the state and draws nothing.
class NullDc : public platform::DcImpl {
public:
    NullDc() : DcImpl({600, 600}) {}
    platform::Technology GetTechnology() const override { return platform::Technology::RasterDisplay; }
    geom::Size<int> GetDeviceSize() const override { return {5000, 7000}; }
    bool LineTo(geom::Point<int> p) override
    {
        // The current position is part of the kept state: it moves to the end of the line, where
        // the next LineTo starts.
        SetPosition(p);
        return true;
    }
    bool Polyline(std::span<const geom::Point<int>>) override { return true; }
    bool Polygon(std::span<const geom::Point<int>>) override { return true; }
    bool Rectangle(const geom::Rect<int>&) override { return true; }
    bool RoundRect(const geom::Rect<int>&, geom::Size<int>) override { return true; }
    bool Ellipse(const geom::Rect<int>&) override { return true; }
    bool Arc(const geom::Rect<int>&, geom::Point<int>, geom::Point<int>) override { return true; }
    bool FillRect(const geom::Rect<int>&, const platform::Brush&) override { return true; }
    bool TextOut(geom::Point<int>, std::string_view) override { return true; }
    bool ExtTextOut(geom::Point<int>, unsigned, const std::optional<geom::Rect<int>>&, std::string_view) override
    {
        return true;
    }
    geom::Size<int> GetTextExtent(std::string_view text) const override
    {
        // Measured without a font: 10 units for each byte and a fixed height of 20, so a text of 3
        // bytes is 30 by 20.
        return {static_cast<int>(text.size()) * 10, 20};
    }
    platform::TextMetrics GetTextMetrics() const override { return {}; }
    // No pixels are held, so reading gives nothing and PutPixels reports failure, while the
    // drawing calls above report success.
    std::optional<platform::PixelBlock> GetPixels(const geom::Rect<int>&) const override { return std::nullopt; }
    bool PutPixels(const platform::PixelBlock&, geom::Point<int>) override { return false; }
};

// Members are destroyed in reverse order, so notifier and undoManager must stay above the song and
// the notes, which are given their addresses. notes[i] and inputs[i] belong to the same note.
struct ManyNotes {
    qs::Notifier notifier;
    std::shared_ptr<qs::Config> config = std::make_shared<qs::Config>(&notifier);
    qs::QSContext context;
    qs::UndoManager undoManager;
    std::shared_ptr<qs::Song> song;
    std::vector<std::shared_ptr<qs::Note>> notes;
    std::vector<qs::NoteParts::Input> inputs;

    ManyNotes()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
        context.CreateServices();
        context.PageGeometry().SetLineGap(kGap);
        qs::FitHeadWidthToLineGap(context.PageGeometry());
        song = qs::MakeSong(&notifier, &undoManager, *config, qs::kDefaultCrotchetDuration);
        CurrentSongOf(context).SetSong(song);
        const qs::Tick durations[] = {60, 120, 180, 240, 480, 720, 960};
        for (int i = 0; i < kNotes; ++i) {
            // Pitches run from 24 to 47 and accidentals from 1 to 6. Six divides 24, so a pitch
            // gets the same accidental each time, while the seven durations shift against both:
            // the mix repeats after 168 notes.
            const qs::NotePitch pitch = 24 + i % 24;
            const auto accidental = static_cast<qs::SharpOrFlat>(1 + i % 6);
            auto note = qs::bench::BigSong::MakeNote(qs::ScoreServices{song, &notifier, &undoManager}, nullptr, nullptr,
                                                     i * 240, pitch, accidental, durations[i % 7]);
            // Set before the stem length is taken from the note's view below, and by the same test
            // as stemUp, so that the note and its input agree.
            qs::bench::BigSong::SetOrientation(*note, pitch < 35 ? 1 : 0);
            notes.push_back(note);
            const qs::INoteView& view = qs::bench::BigSong::View(note);
            const auto [type, dot] =
                view.GetDisplayedNoteType(qs::DisplaySettings::DoubleDottedOf(&context.ViewSettings()));
            qs::NoteParts::Input input;
            // A step of pitch is half a gap: pitch 35 lies at y 1000, 24 at 1550 and 47 at 400.
            // The x position runs through 40 columns, from 300 to 15900, and starts over.
            input.centre = {300 + (i % 40) * 400, 1000 + (35 - pitch) * kGap / 2};
            input.staveTop = 800;
            input.fullGap = input.gap = kGap;
            input.headWidth = 13 * kGap / 10;
            input.type = type;
            input.dot = dot;
            input.stemUp = input.ownStemUp = pitch < 35;
            input.accidental = accidental;
            input.stemLength = qs::NotePlacement::StemLength(view, context.GetRenderInput(), qs::DoubleDotted::Yes);
            inputs.push_back(input);
        }
    }
    // The context outlives undoManager, which the song was given, so the song is taken out of the
    // context while both still exist.
    ~ManyNotes() { CurrentSongOf(context).SetSong(nullptr); }
};

// Built on the first call and kept until the program ends, so the benches share one set of notes.
// Both call it ahead of their timed loop, which keeps the building out of the figures.
ManyNotes& Notes()
{
    static ManyNotes notes;
    return notes;
}

void PlaceNoteParts(benchmark::State& state)
{
    auto& notes = Notes();
    for (auto _ : state) {
        std::size_t parts = 0;
        for (const auto& input : notes.inputs) parts += qs::NoteParts::Place(input).size();
        // The sizes are summed and handed to DoNotOptimize so that the compiler cannot drop the
        // placing as unused work.
        benchmark::DoNotOptimize(parts);
    }
    // Items are notes, not parts, in both benches, so their rates can be compared note for note.
    state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(PlaceNoteParts)->Unit(benchmark::kMillisecond);

void DrawNoteParts(benchmark::State& state)
{
    auto& notes = Notes();
    std::vector<std::shared_ptr<qs::IDisplayable>> parts;
    const qs::RenderInput& input = notes.context.GetRenderInput();
    for (int i = 0; i < kNotes; ++i) {
        const auto owner = qs::bench::BigSong::Owner(notes.notes[i]);
        const auto& object = qs::bench::BigSong::View(notes.notes[i]).Object();
        for (const auto& part : qs::NoteParts::Place(notes.inputs[i])) {
            parts.push_back(qs::DisplayObjectFactory::Create(part.position, part.rect, owner, part.type, nullptr, -1,
                                                             input.PainterOf(object)));
        }
    }
    NullDc dc;
    for (auto _ : state) {
        // The cast is part of the timed work. It is made to a reference, so a part that cannot be
        // drawn throws std::bad_cast instead of being passed over.
        for (const auto& part : parts) dynamic_cast<qs::IDrawable&>(*part).DrawObject(dc);
    }
    state.counters["parts"] = static_cast<double>(parts.size());
    state.SetItemsProcessed(state.iterations() * kNotes);
}
BENCHMARK(DrawNoteParts)->Unit(benchmark::kMillisecond);

} // namespace
