// Every kind of score object of the program's list, made, filed, counted,
// drawn, saved and loaded (song file and clipboard image), exported, undone
// and redone: a kind that lacks one of these fails under its own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/outputdevicetype.h"
#include "qscore/base/objectkinds.h"
#include "qscore/context/displayini.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/idrawable.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/io/jsonwriter.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/playmarkerkind.h"
#include "qscore/program/everykind.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/rulerstaves.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/kindcalls.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

constexpr PlayMarkerKind kPlayMarkerKinds[] = {PlayMarkerKind::RecordFrom, PlayMarkerKind::RecordTo,
                                               PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo};

using Image = std::vector<std::uint8_t>;

std::string KindName(const ObjectKind& kind) { return ObjectKinds::ShownName(kind); }

// A song with a stave that has its clef and key signature, shown as the
// current song; every MIDI event and tempo mark shows on the screen.
class EveryKindTest : public ::testing::Test, public SongKit, public ::testing::WithParamInterface<const ObjectKind*> {
protected:
    static constexpr Tick kTick = 960;
    static constexpr int kTop = 1000;

    EveryKindTest()
    {
        context.PageGeometry().SetLineGap(40);
        context.ViewSettings().GetDisplayIni()->midiEvents = 200;
        track = AddTrack("Lead");
        stave = AddStave("Upper", 0, ClefType::Treble);
        Add<KeySig>(stave, 0, KeySigDetails{KeySigType::CMajor, 0}, 0);
        ShowSong();
    }

    ~EveryKindTest() override { CurrentSongOf(context).SetSong(nullptr); }

    [[nodiscard]] KindSample Where() { return KindSample{Services(), track, stave, kTick, &context}; }

    // One line of two bars over every stave of the song, the page's only one and its current, whose signs may
    // change at the sample's bar.
    void LayLine()
    {
        const auto& staves = song->GetStaves();
        auto line =
            std::make_shared<Ruler>(LayoutOf(context), &notifier, kTop, kTop + 400 * static_cast<int>(staves.size()),
                                    staves.front(), staves.back());
        line->SetStartTick(0);
        line->SetEndTick(1920);
        for (const RuleMark& mark :
             {RuleMark{RuleMarkType::Bar, 100, 0}, RuleMark{RuleMarkType::Clef, 150, 0},
              RuleMark{RuleMarkType::KeySig, 300, 0}, RuleMark{RuleMarkType::TimeSig, 500, 0},
              RuleMark{RuleMarkType::Division, 700, 0}, RuleMark{RuleMarkType::Bar, 1500, kTick},
              RuleMark{RuleMarkType::Clef, 1550, kTick}, RuleMark{RuleMarkType::KeySig, 1600, kTick},
              RuleMark{RuleMarkType::TimeSig, 1650, kTick}, RuleMark{RuleMarkType::Division, 1700, kTick},
              RuleMark{RuleMarkType::Division, 1850, kTick + 120}, RuleMark{RuleMarkType::Division, 2000, kTick + 240},
              RuleMark{RuleMarkType::Bar, 2300, 1920}}) {
            line->AddRuleMark(mark);
        }
        LayoutOf(context)->InsertRuler(line);
        LayoutOf(context)->SetCurrentRuler(line);
        PageDetailsOf(context)->SetPageRange(context.ViewSettings().GetCurrentPage(), 0, 1920);
    }

    // Saved and loaded through the song file and the clipboard image, and
    // exported, the object and the count of its kind come back.
    void SavedLoadedAndExported(const ObjectKind& kind, const MusicObjectImpl& object, int count);

    // The object's parts on the line: a stave's are made with the line's.
    [[nodiscard]] DisplayObjects PartsOnLine(const std::shared_ptr<MusicObjectImpl>& object)
    {
        LayLine();
        if (object->GetListType() != kStaveList) return test::PartsOf(object, OutputDeviceType::Screen);
        const auto measure = [](const std::string& text) {
            return geom::Size<int>{40 * static_cast<int>(text.size()), 100};
        };
        DisplayObjects parts;
        for (const auto& part : RulerStaves(*RenderInputOf(context), *song, OutputDeviceType::Screen, measure)
                                    .ComputeStavesInRuler(LayoutOf(context)->GetCurrentRuler(), true)) {
            if (part->GetOwner() != nullptr && part->GetOwner()->GetId() == object->GetId()) parts.push_back(part);
        }
        return parts;
    }

    // The song, or its selection, as the writer writes it.
    [[nodiscard]] std::optional<Image> Saved(ISong& from, bool wholeSong, const Filter* filter)
    {
        io::QS2FileWriter writer(&context, "Every kind");
        return writer.SaveImage(&from, 0, io::songformat::kNewestRevision, wholeSong, filter);
    }

    [[nodiscard]] std::shared_ptr<ISong> Loaded(const Image& image, const Filter* filter)
    {
        io::QS2FileReader reader(&context, "Every kind");
        auto read = reader.LoadImage(
            image, [this] { return MakeSong(); }, 0, 0, false, filter);
        EXPECT_TRUE(read.ok) << read.failure;
        return read.song;
    }

    [[nodiscard]] const Filter* DefaultFilter() const
    {
        const auto& filters = context.Services().GetFilters();
        const auto found = filters.find(FilterList::Default);
        return found == filters.end() ? nullptr : &found->second;
    }

    void SelectEverything()
    {
        auto& select = song->GetSelectList();
        const auto add = [&](const auto& entry) {
            if (auto selectable = std::dynamic_pointer_cast<ISelectable>(entry)) select.AddObject(selectable);
        };
        for (const ObjectList* list :
             {&song->GetNoteList(), &song->GetExtrasList(), &song->GetKeySigList(), &song->GetGlobalList()}) {
            for (const auto& [key, entry] : *list) add(entry);
        }
        for (const auto& text : song->GetTextList()) add(text);
        for (const auto& stave : song->GetStaves()) add(stave);
    }

    // Counted in the list that files the kind: the song's own count leaves
    // bar marks and play markers out, as its type table does.
    [[nodiscard]] int Count(const ISong& in, ObjectType type) const
    {
        const ObjectKind* kind = ObjectKinds::ByType(type);
        const int list = kind != nullptr ? kind->list : kNoteList;
        if (list == kMarkerList) {
            return static_cast<int>(std::ranges::count_if(
                kPlayMarkerKinds, [&](PlayMarkerKind marker) { return in.GetMarkers().IsPlaced(marker); }));
        }
        if (list != kGlobalList) return in.CountObjectsOfType(type);
        return static_cast<int>(std::ranges::count_if(
            in.GetGlobalList(), [type](const auto& entry) { return entry.second->GetObjectType() == type; }));
    }

    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    RecordingDc dc;
};

TEST_P(EveryKindTest, IsMadeFiledCountedUndoneDrawnSavedLoadedAndExported)
{
    const ObjectKind& kind = *GetParam();
    ASSERT_NE(kind.makeSample, nullptr) << "no sample";
    // The song holds its four play markers outside its lists: the song file
    // and the export's entries keep none (the export names their ticks among
    // the song's own fields).
    const bool heldBySong = kind.list == kMarkerList;

    // Made and filed as one undo step, with whatever it joins; counted.
    const int before = Count(*song, kind.type);
    song->StartNewOperation("Add", ISong::kOpenOperation);
    const auto object = kind.makeSample(Where());
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(song->IsInSong(object)) << "not filed";
    EXPECT_EQ(Count(*song, kind.type), before + 1) << "not counted once filed";
    // The record says what the object says of itself.
    EXPECT_EQ(object->GetObjectType(), kind.type);
    EXPECT_EQ(object->GetClassNumber(), kind.classNumber);
    EXPECT_EQ(object->GetListType(), kind.list);
    EXPECT_EQ(object->GetDisplayObjectType(), kind.displayType);

    // Drawn: parts on the screen, each of which paints something.
    const auto parts = PartsOnLine(object);
    EXPECT_FALSE(parts.empty()) << "no parts on the page";
    for (const auto& part : parts) {
        IDrawable* drawable = part->Drawable();
        ASSERT_NE(drawable, nullptr);
        drawable->DrawObject(dc);
    }
    EXPECT_FALSE(dc.Calls().empty()) << "its parts paint nothing";
    if (!heldBySong) SavedLoadedAndExported(kind, *object, before + 1);

    // Undone and redone as the user's Undo and Redo do it, with recording
    // paused: a replay that recorded would take its objects out as a delete
    // does, and a connector would come back without its notes. The song then
    // saves as it did before.
    const auto beforeUndo = Saved(*song, true, nullptr);
    song->Undo();
    EXPECT_EQ(Count(*song, kind.type), before) << "not taken out by undo";
    song->Redo();
    EXPECT_EQ(Count(*song, kind.type), before + 1) << "not filed again by redo";
    EXPECT_TRUE(song->IsInSong(object)) << "redo filed another object";
    EXPECT_EQ(Saved(*song, true, nullptr), beforeUndo) << "changed by undo and redo";
}

void EveryKindTest::SavedLoadedAndExported(const ObjectKind& kind, const MusicObjectImpl& object, int count)
{
    // The song file: the loaded song holds it and is written as the saved one.
    const auto image = Saved(*song, true, nullptr);
    ASSERT_TRUE(image) << "not written";
    const auto loaded = Loaded(*image, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Count(*loaded, kind.type), count) << "lost by saving and loading";
    EXPECT_EQ(Saved(*loaded, true, nullptr), image) << "changed by saving and loading";

    // The clipboard image of the whole song selected.
    SelectEverything();
    const auto copied = Saved(*song, false, DefaultFilter());
    ASSERT_TRUE(copied) << "not copied";
    const auto pasted = Loaded(*copied, DefaultFilter());
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Count(*pasted, kind.type), Count(*song, kind.type)) << "lost by the clipboard";

    // The JSON export: an entry under the kind's name with its fields.
    const auto entries = JsonWriter::CollectObjects(*song);
    const auto fields = JsonProperties::Of(object);
    EXPECT_TRUE(std::ranges::any_of(entries, [&](const JsonWriter::Entry& entry) {
        return entry.name == KindName(kind) && entry.properties == fields;
    })) << "not exported";
}

std::vector<const ObjectKind*> Kinds()
{
    std::vector<const ObjectKind*> kinds;
    for (const ObjectKind& kind : EveryObjectKind()) kinds.push_back(&kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EveryKindTest, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<const ObjectKind*>& info) {
                             std::string name = KindName(*info.param);
                             std::erase(name, ' ');
                             return name;
                         });

} // namespace
} // namespace qs::test
