#pragma once

#include <gsl/gsl>

#include "qscleancore/keptconnections.h"
#include "qscore/song/selectlistbase.h"

namespace qs {

// The song's own selection: every change is announced, so that the page
// redraws what changed, and objects the song deletes leave it at once.
class SelectList : public SelectListBase {
public:
    SelectList(std::weak_ptr<ISong> song, gsl::not_null<INotifier*> notifier, IUndoManager* undoManager);
    ~SelectList() override;

    // A copy for reading: it has no notifier, announces nothing and follows no deletions.
    std::unique_ptr<ISelectList> Clone() const override;

private:
    SelectList(std::weak_ptr<ISong> song, IUndoManager* undoManager, const SelectionEntries& entries);

    KeptConnections m_connection;
};

} // namespace qs
