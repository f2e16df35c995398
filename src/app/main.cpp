// The program's entry.
#include <iostream>

#include "qscleancore/notifier.h"
#include "qscore/context/commandline.h"
#include "qscore/context/qscontext.h"

int main(int argc, char* argv[])
{
    const auto commandLine = qs::CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (commandLine.exitCode) return *commandLine.exitCode;

    qs::Notifier notifier;
    qs::QSContext context;
    context.KeepNotifier(&notifier);
    return 0;
}
