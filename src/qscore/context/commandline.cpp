/*
 * Turns the program's arguments into a Result: either the options to start with or an exit code
 * that ends the program. Parsing runs in two steps, store and then notify, and the bound variables
 * are filled only by the second. Malformed input is reported on err, not thrown to the caller.
 */
#include "qscore/context/commandline.h"

#include <boost/program_options.hpp>

#include <system_error>

namespace qs {

namespace po = boost::program_options;

namespace {

constexpr unsigned kLineLength = 80;
constexpr unsigned kMinDescriptionColumn = 40;

// The table keeps the addresses of both variables, so they must outlive it.
po::options_description MakeOptionTable(bool& hideSplash, int& listenPort)
{
    po::options_description table("Options", kLineLength, kMinDescriptionColumn);
    table.add_options()("help", "print help message")("config", po::value<std::string>(), "configuration file")(
        "hidesplash", po::bool_switch(&hideSplash))("listenPort", po::value<int>(&listenPort))(
        "debug,d", po::value<int>(), "debug level")("file", po::value<std::vector<std::string>>(), "file");
    return table;
}

// The file is remembered (recent list, caption, Save) long after the program
// was started, and from another folder a relative name means another file.
std::filesystem::path AbsoluteFromHere(const std::filesystem::path& given)
{
    if (given.empty()) return given;
    std::error_code error;
    auto absolute = std::filesystem::absolute(given, error);
    // Started in /music/new, "../a.mid" becomes /music/a.mid. If the current folder cannot be
    // found, the name stays as given.
    return error ? given : absolute.lexically_normal();
}

} // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const argv[], std::ostream& out, std::ostream& err)
{
    Result result;
    bool hideSplash = false;
    int listenPort = 0;
    const po::options_description table = MakeOptionTable(hideSplash, listenPort);
    po::positional_options_description positional;
    // -1 sets no limit: any number of bare arguments are taken as "file".
    positional.add("file", -1);

    po::variables_map values;
    try {
        po::store(po::command_line_parser(argc, argv).options(table).positional(positional).run(), values);
        // Checked after the store, so a malformed option next to "help" still ends with code 1.
        if (values.count("help") != 0) {
            out << "this is how to get help\n";
            result.exitCode = 0;
            return result;
        }
        // Fills hideSplash and listenPort; reading them earlier would give their initial values.
        po::notify(values);
    } catch (const po::error& error) {
        err << "ERROR: " << error.what() << "\n\n" << table << "\n";
        result.exitCode = 1;
        return result;
    }

    Options& options = result.options;
    if (values.count("config") != 0) options.configFile = values["config"].as<std::string>();
    options.hideSplash = hideSplash;
    if (listenPort != 0) options.listenPort = listenPort;
    if (values.count("file") != 0) {
        const auto& files = values["file"].as<std::vector<std::string>>();
        if (!files.empty()) options.fileToOpen = AbsoluteFromHere(files.front());
    }
    return result;
}

} // namespace qs
