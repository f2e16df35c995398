#pragma once

#include "qscore/context/iqscontext.h"
#include "qscore/context/livescoresettings.h"
#include "testsupport/fakecurrentsong.h"
#include "testsupport/fakeeditsettings.h"
#include "testsupport/fakepagegeometry.h"
#include "testsupport/fakeprogramservices.h"
#include "testsupport/fakeviewsettings.h"

namespace qs::test {

// A context for the tests of the low areas (base, context, display): it hands
// out the fake roles those areas read, each holding plain values with the
// program's defaults, which a test sets directly (`context.view.isRedrawing`).
// The roles the low areas never read (window ports, song texts, dialog
// memory, support lists, display requests) it has no fake for: asking for one
// raises std::logic_error, so a test that needs them uses the test kit's
// real context. It keeps the current song itself (`context.song`), as the
// program's context does.
class FakeContext : public IQSContext, public FakeCurrentSong {
public:
    FakeContext() { services.scoreSettings = &scoreSettings; }
    FakeContext(const FakeContext&) = delete;
    FakeContext& operator=(const FakeContext&) = delete;

    IProgramServices& Services() override { return services; }
    const IProgramServices& Services() const override { return services; }
    IWindowPorts& Ports() override;
    const IWindowPorts& Ports() const override;
    ISongTexts& SongTexts() override;
    const ISongTexts& SongTexts() const override;
    IEditSettings& EditSettings() override { return edit; }
    const IEditSettings& EditSettings() const override { return edit; }
    IViewSettings& ViewSettings() override { return view; }
    const IViewSettings& ViewSettings() const override { return view; }
    IPageGeometry& PageGeometry() override { return page; }
    const IPageGeometry& PageGeometry() const override { return page; }
    IDialogMemory& DialogMemory() override;
    const IDialogMemory& DialogMemory() const override;
    ISupportLists& SupportLists() override;
    const ISupportLists& SupportLists() const override;
    IDisplayRequests& DisplayRequests() override;
    const IDisplayRequests& DisplayRequests() const override;

    FakeProgramServices services;
    FakeEditSettings edit;
    FakeViewSettings view;
    FakePageGeometry page;
    // Read from `edit` and `view` above, as the program's are from its own.
    LiveScoreSettings scoreSettings{edit, view};
};

} // namespace qs::test
