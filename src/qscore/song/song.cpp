/*
 * Builds and tears down the song and gives the fixed answers its object interface asks for.
 * MakeSong is the way to a complete song: the constructor does not set up the selection list or
 * the markers, because both are given the shared pointer to the song, which exists only after
 * construction. The song then owns both.
 */
#include "qscore/song/song.h"

#include <fmt/format.h>

#include "qscore/markings/playmarkerkind.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/selectlist.h"
#include "qscore/song/songmarkers.h"
#include "qscore/song/songnumbering.h"

namespace qs {

namespace {

constexpr int kSongClassNumber = 351;

} // namespace

Song::Song(INotifier* notifier, IUndoManager* undoManager, const IConfig& config, Tick crotchetDuration,
           const ControlFlagsStore* controlFlags, const IScoreSettings* scoreSettings)
    : m_notifier(notifier),
      m_undoManager(undoManager),
      m_controlFlags(controlFlags),
      m_scoreSettings(scoreSettings),
      m_numbering(std::make_unique<SongNumbering>(config)),
      m_crotchetDuration(crotchetDuration)
{}

Song::~Song()
{
    // Objects outliving the song (undo records, display objects) must not try
    // to leave a selection that is going away.
    if (m_selectList) {
        // Reset rather than Clear, since Clear would announce the change to listeners while the
        // song is being destroyed.
        m_selectList->Reset();
    }
}

std::shared_ptr<Song> MakeSong(INotifier* notifier, IUndoManager* undoManager, const IConfig& config,
                               Tick crotchetDuration, const ControlFlagsStore* controlFlags,
                               const IScoreSettings* scoreSettings)
{
    auto song = std::make_shared<Song>(notifier, undoManager, config, crotchetDuration, controlFlags, scoreSettings);
    // The list keeps only a weak pointer to the song that owns it; a shared one would form a cycle
    // and neither would ever be freed.
    song->m_selectList = std::make_unique<SelectList>(song, notifier, undoManager);
    song->m_markers =
        std::make_unique<SongMarkers>(ScoreServices{song, notifier, undoManager, controlFlags, scoreSettings});
    return song;
}

int Song::GetListType() const { return kSongList; }

int Song::GetClassNumber() const { return kSongClassNumber; }

ObjectType Song::GetObjectType() const { return ObjectType::Song; }

std::string Song::GetTypeName() const { return "song"; }

unsigned Song::GetKey() const { return 0; }

// False even when compared with itself, so a song cannot be found by this test.
bool Song::IsSameObject(const IPersistable& /*other*/) const { return false; }

int Song::GetId() const { return 0; }

// Ignored: GetId goes on answering 0 whatever is set.
void Song::SetId(int /*id*/) {}

int Song::GetLastOpCount() const { return 0; }

void Song::NotifyRemoved() const {}

// False for 0 as well, although GetLastOpCount answers 0.
bool Song::IsLastOpCount(int /*opCount*/) const { return false; }

const SongNumbering& Song::GetNumbering() const { return *m_numbering; }

SongNumbering& Song::GetNumbering() { return *m_numbering; }

} // namespace qs
