/*
 * Builds songs from short rhythm cells and writes them as notes into a song the caller supplies.
 * The starting time and tempo go in first, then one part after another. A part cycles its cells
 * until the song's length is reached and draws its pitches from a fixed walk of its own, so a
 * recipe gives the same notes every time.
 */
#include "renditionsongs.h"

#include <cstddef>

#include "qscore/base/pitchconversion.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/note.h"
#include "qscore/song/newsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"

namespace qs::test {

namespace {

using Cells = std::vector<std::vector<int>>;

RenditionSongRecipe Study()
{
    // A cell fills one bar of 16 semiquavers, but the last, 4 + 16 + 12, fills two, and its 16
    // sounds across the bar line. The melody thus comes round after 13 bars, the chords after 6.
    const Cells melody{{4, 4, 4, 4},
                       {2, 2, 2, 2, 2, 2, 2, 2},
                       {3, 1, 3, 1, 3, 1, 3, 1},
                       {8, 4, 2, 2},
                       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                       {6, 2, 8},
                       {2, 4, 4, 4, 2},
                       {-4, 4, -2, 2, 4},
                       {16},
                       {12, 4},
                       {2, 2, 2, 2, -4, 4},
                       {4, 16, 12}};
    const Cells chords{{8, 8}, {4, 4, 4, 4}, {16}, {4, -4, 8}, {-8, 8}, {12, 4}};
    return {"Study in 4/4",
            4,
            4,
            64,
            {{"Melody", ClefType::Treble, 62, 81, {0}, melody}, {"Chords", ClefType::Bass, 43, 55, {0, 4, 7}, chords}}};
}

RenditionSongRecipe Waltz()
{
    const Cells melody{{4, 4, 4}, {8, 4}, {12}, {2, 2, 4, 4}, {3, 1, 4, 4}, {4, -4, 4}, {6, 2, 4}, {2, 2, 2, 2, 4}};
    const Cells accompaniment{{4, 4, 4}, {12}, {-4, 4, 4}};
    return {"Waltz in 3/4",
            3,
            4,
            48,
            {{"Tune", ClefType::Treble, 64, 83, {0}, melody},
             {"Oom-pah-pah", ClefType::Bass, 41, 53, {0, 7}, accompaniment}}};
}

RenditionSongRecipe Jig()
{
    const Cells melody{{2, 2, 2, 2, 2, 2}, {4, 2, 4, 2}, {6, 6}, {12}, {3, 1, 2, 6}, {4, 2, 6}, {2, 2, 2, 6}};
    const Cells bass{{6, 6}, {12}, {4, 2, 4, 2}};
    return {"Jig in 6/8",
            6,
            8,
            48,
            {{"Fiddle", ClefType::Treble, 62, 81, {0}, melody}, {"Bass", ClefType::Bass, 36, 50, {0}, bass}}};
}

RenditionSongRecipe SwingTune()
{
    const Cells melody{
        {2, 2, 2, 2, 2, 2, 2, 2}, {4, 2, 2, 4, 2, 2}, {2, 2, 4, 2, 2, 4}, {8, 2, 2, 2, 2}, {-2, 2, 2, 2, 4, 4}};
    const Cells walking{{4, 4, 4, 4}, {4, 4, 8}};
    const Cells comping{{2, 2, -4, 2, 2, -4}, {-8, 2, 2, -4}};
    return {"Swing tune in 4/4",
            4,
            4,
            48,
            {{"Horn", ClefType::Treble, 60, 79, {0}, melody},
             {"Piano", ClefType::Treble, 60, 72, {0, 3, 7}, comping},
             {"Double bass", ClefType::Bass, 31, 48, {0}, walking}}};
}

// Steps of the scale walk, cycled: up and down by step and leap.
constexpr int kSteps[] = {1, 1, 2, -1, 3, -2, -1, 1, -3, 2};
// Semitones of the major scale's degrees.
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};

// The next key of the walk within the register, on the C major scale.
class ScaleWalk {
public:
    // The register widens to whole octaves from C to B: keys 62 to 81 become degrees 35 to 48,
    // which are keys 60 to 83.
    ScaleWalk(int lowKey, int highKey) : m_low(lowKey / 12 * 7), m_high(highKey / 12 * 7 + 6), m_degree(m_low + 2) {}
    int Next()
    {
        m_degree += kSteps[m_step++ % std::size(kSteps)];
        // Past one end the walk goes on from the other: with 35 to 48, degree 49 becomes 36 and 34
        // becomes 47. The ten steps add up to 3, so the walk drifts upwards and comes here again
        // and again.
        if (m_degree > m_high) m_degree = m_low + (m_degree - m_high);
        if (m_degree < m_low) m_degree = m_high - (m_low - m_degree);
        return m_degree / 7 * 12 + kMajorScale[m_degree % 7];
    }

private:
    int m_low;
    int m_high;
    int m_degree;
    std::size_t m_step{0};
};

void FillPart(const RenditionPart& part, int number, Tick end, const ScoreServices& services)
{
    const auto song = services.song.lock();
    auto track = MakeTrack(services, part.name, number, 0, "", 0, 0, 100, SharpOrFlat::None, true, true, true, 0);
    song->AddToList(track);
    auto stave = MakeStave(services, part.name, number);
    song->AddToList(stave);
    song->AddToList(std::make_shared<Clef>(services, stave, 0, part.clef, 100));
    const Tick semiquaver = song->GetCrotchetDuration() / 4;
    ScaleWalk walk(part.lowKey, part.highKey);
    Tick tick = 0;
    // The end is tested between cells, so the last may run past it: the study's two-bar cell
    // starts in bar 64 and sounds through bar 65. A part needs cells that add up to more than 0,
    // or the tick never reaches the end.
    for (std::size_t cell = 0; tick < end; ++cell) {
        for (const int units : part.cells[cell % part.cells.size()]) {
            const Tick length = (units < 0 ? -units : units) * semiquaver;
            // A rest moves the tick on but leaves the walk where it is.
            if (units > 0) {
                const int root = walk.Next();
                // Intervals are semitones, not scale steps, so {0, 4, 7} is a major triad on any
                // root.
                for (const int interval : part.chord) {
                    const auto [pitch, accidental] = MidiPitchToNotePitch({}, static_cast<MidiPitch>(root + interval));
                    song->AddToList(std::make_shared<Note>(services, track, stave, tick, pitch, accidental, length));
                }
            }
            tick += length;
        }
    }
}

} // namespace

const std::vector<RenditionSongRecipe>& RenditionSongRecipes()
{
    // Kept until the program ends, so callers may hold references to a recipe.
    static const std::vector<RenditionSongRecipe> recipes{Study(), Waltz(), Jig(), SwingTune()};
    return recipes;
}

void FillRenditionSong(const RenditionSongRecipe& recipe, const ScoreServices& services)
{
    const auto song = std::dynamic_pointer_cast<Song>(services.song.lock());
    AddStartingTimeAndTempo(services, song, recipe.numerator, recipe.denominator, 120);
    // Multiplying first keeps the division exact: a crotchet of 240 in 6/8 gives 960 * 6 / 8 =
    // 720, twelve semiquavers of 60.
    const Tick bar = song->GetCrotchetDuration() * 4 * recipe.numerator / recipe.denominator;
    for (std::size_t n = 0; n < recipe.parts.size(); ++n)
        FillPart(recipe.parts[n], static_cast<int>(n), recipe.bars * bar, services);
}

} // namespace qs::test
