// Ties, slurs, tuplets and beams through Undo and Redo of the steps that make
// or remove them together with their notes: the song saved afterwards is the
// one saved before, and the connector comes back joined to both its notes in
// the song, in its file and in its clipboard image.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/base/ipartowner.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/itieview.h"
#include "qscore/objects/beamwarning.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/selecteddeletion.h"
#include "qscore/song/songmerge.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs::io {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A kind of connector: how the program joins two notes with it, and the links
// through which each end names it.
struct ConnectorKind {
    const char* name;
    ObjectType type;
    Tick noteLength;
    std::function<bool(ITieable& left, const std::shared_ptr<ITieable>& right)> join;
    std::shared_ptr<ITieable> (ITieable::*leftLink)() const;
    std::shared_ptr<ITieable> (ITieable::*rightLink)() const;
};

bool AcceptTie(TieWarning) { return true; }

const ConnectorKind kKinds[] = {
    {"Tie", ObjectType::Tie, 240,
     [](ITieable& l, const std::shared_ptr<ITieable>& r) { return l.AddTie(r, AcceptTie); }, &ITieable::GetTieRight,
     &ITieable::GetTieLeft},
    {"Slur", ObjectType::Slur, 240,
     [](ITieable& l, const std::shared_ptr<ITieable>& r) { return l.AddSlur(r, AcceptTie); }, &ITieable::GetSlurRight,
     &ITieable::GetSlurLeft},
    {"Tuplet", ObjectType::Triplet, 240,
     [](ITieable& l, const std::shared_ptr<ITieable>& r) { return l.AddTuplet(r, 3, true, AcceptTie); },
     &ITieable::GetTripletRight, &ITieable::GetTripletLeft},
    {"Beam", ObjectType::Beam, 120,
     [](ITieable& l, const std::shared_ptr<ITieable>& r) {
         return l.AddBeam(r, true, [](BeamWarning) { return false; });
     },
     &ITieable::GetBeam, &ITieable::GetBeam},
};

// What the user does, in one step or two, to two notes and their connector.
enum class Edit { FiledWithItsNotes, JoinedLater, Pasted, Cut, OneEndDeleted };

struct EditCase {
    Edit edit;
    const char* name;
};

const EditCase kEdits[] = {{Edit::FiledWithItsNotes, "FiledWithItsNotes"},
                           {Edit::JoinedLater, "JoinedLater"},
                           {Edit::Pasted, "Pasted"},
                           {Edit::Cut, "Cut"},
                           {Edit::OneEndDeleted, "OneEndDeleted"}};

class UndoneConnectors : public ::testing::TestWithParam<std::tuple<const ConnectorKind*, const EditCase*>>,
                         public test::SongKit {
protected:
    static constexpr Tick kPasteTick = 1920;

    UndoneConnectors() { ShowSong(); }
    ~UndoneConnectors() override { CurrentSongOf(context).SetSong(nullptr); }

    const ConnectorKind& Kind() const { return *std::get<0>(GetParam()); }

    std::shared_ptr<Note> NoteAt(Tick tick)
    {
        return AddNote({.tick = tick, .pitch = 35, .duration = Kind().noteLength, .stave = m_stave, .track = m_track});
    }

    // Two notes filed at the tick and joined, the joining in a step of its own
    // when asked: the notes, then their connector.
    std::vector<std::shared_ptr<ISelectable>> JoinedPair(Tick tick, bool joinInItsOwnStep)
    {
        const auto left = NoteAt(tick);
        const auto right = NoteAt(tick + Kind().noteLength);
        if (joinInItsOwnStep) song->StartNewOperation("Connect", ISong::kOpenOperation);
        const auto leftEnd = test::Tieable(left);
        EXPECT_TRUE(Kind().join(*leftEnd, test::Tieable(right)));
        const auto connector = std::dynamic_pointer_cast<ISelectable>((*leftEnd.*Kind().leftLink)());
        return {test::Selectable(left), test::Selectable(right), connector};
    }

    [[nodiscard]] const Filter* FilterOf(int type) const
    {
        const auto& filters = context.Services().GetFilters();
        const auto found = filters.find(type);
        return found == filters.end() ? nullptr : &found->second;
    }

    [[nodiscard]] Bytes Save(ISong& from, bool wholeSong = true)
    {
        QS2FileWriter writer(&context, "test");
        return writer
            .SaveImage(&from, 0, songformat::kNewestRevision, wholeSong,
                       wholeSong ? nullptr : FilterOf(FilterList::Default))
            .value();
    }

    [[nodiscard]] std::shared_ptr<ISong> Load(const Bytes& image, const Filter* filter = nullptr)
    {
        QS2FileReader reader(&context, "test");
        auto read = reader.LoadImage(
            image, [this] { return std::static_pointer_cast<ISong>(MakeSong()); }, 0, 0, false, filter);
        EXPECT_TRUE(read.ok) << read.failure;
        return read.song;
    }

    // The connectors of the kind in the song that name two notes which name them back.
    [[nodiscard]] int JoinedConnectors(const ISong& in) const
    {
        int joined = 0;
        for (const auto& [key, entry] : in.GetExtrasList()) {
            if (entry->GetObjectType() != Kind().type) continue;
            const auto connector = std::dynamic_pointer_cast<ITieable>(std::const_pointer_cast<IPersistable>(entry));
            const auto ends = Ends(*connector);
            if (ends.size() == 2 && ends[0] && ends[1] && (*ends[0].*Kind().leftLink)() == connector &&
                (*ends[1].*Kind().rightLink)() == connector) {
                ++joined;
            }
        }
        return joined;
    }

    [[nodiscard]] static std::vector<std::shared_ptr<ITieable>> Ends(const ITieable& connector)
    {
        if (const auto* curve = AsTie(dynamic_cast<const IPartOwner&>(connector))) {
            return {curve->GetTieFrom(), curve->GetTieTo()};
        }
        return test::BeamNotesOf(connector);
    }

    // Makes the edit, its steps opened as the user's commands open them, and
    // returns how many steps it took. What is pasted, cut or cleared was
    // joined in an earlier step, which the song saved before holds.
    int Apply(Edit edit)
    {
        if (edit == Edit::FiledWithItsNotes || edit == Edit::JoinedLater) {
            song->StartNewOperation("Add", ISong::kOpenOperation);
            (void)JoinedPair(0, edit == Edit::JoinedLater);
            return edit == Edit::JoinedLater ? 2 : 1;
        }
        song->StartNewOperation("Add", ISong::kOpenOperation);
        const auto joined = JoinedPair(0, false);
        m_before = Save(*song);
        if (edit == Edit::Pasted) {
            song->SelectAll();
            const auto copy = Save(*song, false);
            song->DeselectAll();
            song->StartNewOperation("Paste", ISong::kOpenOperation);
            const auto read = Load(copy, FilterOf(FilterList::Paste));
            MergeSong(read.get(), song, kPasteTick, 0, &notifier, &undoManager);
        } else {
            song->StartNewOperation(edit == Edit::Cut ? "Cut" : "Clear", ISong::kOpenOperation);
            (void)DeleteSelectedObjects(song, &notifier, edit == Edit::Cut ? joined : decltype(joined){joined[1]}, {});
        }
        return 1;
    }

    std::shared_ptr<IPersistable> FiledKey()
    {
        auto key = test::MakeKeySigAt(Services(), m_stave, 0, KeySigType::CMajor);
        song->AddToList(key);
        return key;
    }

    std::shared_ptr<Stave> m_stave = AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<IPersistable> m_key = FiledKey();
    std::shared_ptr<Track> m_track = AddTrack("Melody");
    Bytes m_before = Save(*song);
};

TEST_P(UndoneConnectors, UndoAndRedoGiveBackTheSongsBeforeAndAfterWithTheConnectorJoined)
{
    const Edit edit = std::get<1>(GetParam())->edit;
    const int steps = Apply(edit);
    const Bytes after = Save(*song);
    const int joinedAfter = JoinedConnectors(*song);
    EXPECT_EQ(joinedAfter, edit == Edit::Pasted ? 2 : edit == Edit::Cut || edit == Edit::OneEndDeleted ? 0 : 1);

    for (int i = 0; i < steps; ++i) song->Undo();
    EXPECT_EQ(Save(*song), m_before) << "undone";
    const bool madeByTheEdit = edit == Edit::FiledWithItsNotes || edit == Edit::JoinedLater;
    EXPECT_EQ(JoinedConnectors(*song), madeByTheEdit ? 0 : 1);
    for (int i = 0; i < steps; ++i) song->Redo();
    EXPECT_EQ(Save(*song), after) << "redone";
    EXPECT_EQ(JoinedConnectors(*song), joinedAfter);

    // What the redone song saves loads back joined, and saves the same again.
    const auto loaded = Load(after);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(JoinedConnectors(*loaded), joinedAfter) << "lost by the song file";
    EXPECT_EQ(Save(*loaded), after);
    // The same through its clipboard image.
    song->SelectAll();
    const auto pasted = Load(Save(*song, false), FilterOf(FilterList::Paste));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(JoinedConnectors(*pasted), joinedAfter) << "lost by the clipboard image";
}

template <class Case, std::size_t N>
std::vector<const Case*> Cases(const Case (&table)[N])
{
    std::vector<const Case*> cases;
    for (const Case& entry : table) cases.push_back(&entry);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(KindsAndEdits, UndoneConnectors,
                         ::testing::Combine(::testing::ValuesIn(Cases(kKinds)), ::testing::ValuesIn(Cases(kEdits))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->name) + std::get<1>(info.param)->name;
                         });

} // namespace
} // namespace qs::io
