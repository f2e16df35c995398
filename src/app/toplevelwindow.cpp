#include "app/toplevelwindow.h"

#include <QPointer>

#include "app/placeholderwindow.h"
#include "platform/qt/qtmessagequeue.h"

namespace qs {

TopLevelWindow MakeTopLevelWindow(IQSContext& context, const std::filesystem::path& fileToOpen,
                                  platform::qt::QtMessageQueue& messages)
{
    const QString text = fileToOpen.empty()
                             ? QString("Quillstave")
                             : QString("Quillstave\n%1").arg(QString::fromStdString(fileToOpen.string()));
    auto window = std::make_unique<PlaceholderWindow>(context, text);
    QPointer<PlaceholderWindow> target(window.get());
    const auto handle = messages.Register([target](const platform::Message& message) {
        if (target) target->OnMessage(message);
    });
    return {std::move(window), handle};
}

} // namespace qs
