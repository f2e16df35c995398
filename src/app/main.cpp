// The program's entry.
#include <clocale>
#include <iostream>

#include <QApplication>

#include "app/qsapp.h"
#include "common/logger.h"
#include "common/privatetempfile.h"
#include "platform/heapsettings.h"
#include "qscore/context/commandline.h"

int main(int argc, char* argv[])
{
    platform::KeepFreedMemory();
    const auto commandLine = qs::CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (commandLine.exitCode) return *commandLine.exitCode;

    QApplication application(argc, argv);
    // Numbers written as text never depend on the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    try {
        int exitCode = 0;
        {
            QSApp app(commandLine.options);
            app.InitMainWindow();
            exitCode = app.Run();
        }
        // What the services logged while they ended reaches the file.
        logger::FlushLogger();
        qs::RemoveEmptyPrivateTempFiles();
        return exitCode;
    } catch (const std::exception& e) {
        std::cerr << "Quillstave could not start: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "Quillstave could not start.\n";
    }
    return 2;
}
