#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <string>
#include <vector>

namespace qs::test {

// Rejects the next modal dialog as soon as it is open, noting its caption.
inline void RejectNextDialog(std::vector<std::string>& titles)
{
    QTimer::singleShot(0, [&titles] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        titles.push_back(dialog->windowTitle().toStdString());
        dialog->reject();
    });
}

} // namespace qs::test
