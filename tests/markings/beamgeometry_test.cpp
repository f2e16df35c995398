/*
 * Checks the searches that pick out the notes a beam is shaped by: the outer notes of its end
 * chords, the extremes of the whole list and the note furthest from the line through the ends. The
 * fixture owns the notes and passes weak links to the static functions, so a test can delete a
 * note and see it skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "qscore/markings/beamgeometry.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/itieable.h"
#include "testsupport/songkit.h"
#include "testsupport/testobjectplace.h"

namespace qs {
namespace {

class BeamGeometryTest : public ::testing::Test, public test::SongKit {
protected:
    // Keeps the notes alive; the beam only holds them weakly.
    BeamGeometry::Notes Notes(const std::vector<std::pair<Tick, NotePitch>>& places)
    {
        BeamGeometry::Notes notes;
        for (const auto& [tick, pitch] : places) {
            m_kept.push_back(std::dynamic_pointer_cast<ITieable>(MakeObjectViewWithoutSong({tick, pitch})));
            notes.push_back(m_kept.back());
        }
        return notes;
    }

    // Indexes run on over all Notes calls of a test. After a first list of three, the middle note
    // of the second is Kept(4), which is 3 + 1.
    std::shared_ptr<ITieable> Kept(std::size_t index) const { return m_kept.at(index); }
    // Empties the slot without removing it, so the other indexes stay valid while the weak links
    // to this note expire.
    void Delete(std::size_t index) { m_kept.at(index).reset(); }

private:
    std::vector<std::shared_ptr<ITieable>> m_kept;
};

TEST_F(BeamGeometryTest, OuterNotesOfTheFirstAndLastChords)
{
    const auto notes = Notes({{0, 40}, {0, 44}, {240, 38}, {240, 41}});
    EXPECT_EQ(BeamGeometry::FirstChordHighest(notes), Kept(1));
    EXPECT_EQ(BeamGeometry::FirstChordLowest(notes), Kept(0));
    EXPECT_EQ(BeamGeometry::LastChordHighest(notes), Kept(3));
    EXPECT_EQ(BeamGeometry::LastChordLowest(notes), Kept(2));
    const auto extremes = BeamGeometry::ScanNoteExtremes(notes);
    EXPECT_EQ(extremes.first, Kept(0));
    EXPECT_EQ(extremes.last, Kept(3));
    EXPECT_EQ(extremes.highest, Kept(1));
    EXPECT_EQ(extremes.lowest, Kept(2));
}

TEST_F(BeamGeometryTest, DeletedNotesAreSkipped)
{
    const auto notes = Notes({{0, 40}, {120, 42}, {240, 38}});
    Delete(0);
    // With the note at tick 0 gone, the first chord is the one at 120.
    EXPECT_EQ(BeamGeometry::FirstChordHighest(notes), Kept(1));
    EXPECT_EQ(BeamGeometry::ScanNoteExtremes(notes).first, Kept(1));
    Delete(2);
    // Kept(1) is the sole note left, so it now stands for the last chord as well.
    EXPECT_EQ(BeamGeometry::LastChordLowest(notes), Kept(1));
}

TEST_F(BeamGeometryTest, EmptyListGivesNothing)
{
    const BeamGeometry::Notes none;
    const auto extremes = BeamGeometry::ScanNoteExtremes(none);
    EXPECT_FALSE(extremes.first || extremes.last || extremes.highest || extremes.lowest);
    // An empty list yields null, which callers have to expect.
    EXPECT_EQ(BeamGeometry::FirstChordHighest(none), nullptr);
    EXPECT_EQ(BeamGeometry::LastChordLowest(none), nullptr);
    EXPECT_EQ(BeamGeometry::FurthestAboveLine(none), nullptr);
    EXPECT_EQ(BeamGeometry::FurthestBelowLine(none), nullptr);
}

TEST_F(BeamGeometryTest, FurthestFromTheLineThroughTheEnds)
{
    // Line from 40 to 44: the middle note at 45 stands 3 above it, at 39 3 below.
    const auto above = Notes({{0, 40}, {240, 45}, {480, 44}});
    EXPECT_EQ(BeamGeometry::FurthestAboveLine(above), Kept(1));
    const auto below = Notes({{0, 40}, {240, 39}, {480, 44}});
    EXPECT_EQ(BeamGeometry::FurthestBelowLine(below), Kept(4));
    // Two notes equally far above: the earlier wins.
    const auto tie = Notes({{0, 40}, {120, 45}, {240, 45}, {360, 40}});
    // The line is level at 40 and both middle notes are 5 above it. Six notes came before this
    // list, so index 7 is the one at tick 120.
    EXPECT_EQ(BeamGeometry::FurthestAboveLine(tie), Kept(7));
}

TEST_F(BeamGeometryTest, OneChordGivesTheFirstChordNote)
{
    const auto chord = Notes({{0, 40}, {0, 47}, {0, 35}});
    // A single tick gives no line to measure from, so the highest note, 47, and the lowest, 35,
    // are returned.
    EXPECT_EQ(BeamGeometry::FurthestAboveLine(chord), Kept(1));
    EXPECT_EQ(BeamGeometry::FurthestBelowLine(chord), Kept(2));
}

} // namespace
} // namespace qs
