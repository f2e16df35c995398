// Feeds any bytes to the configuration store as the file it reads at start-up,
// then reads what start-up reads of it and saves it again. A file it refuses
// is kept aside by the program, so only a refusal may stop it; whatever it
// accepts must give settings without a crash or a hang, and what it saves
// must read back the same at the next start.
#include <boost/property_tree/exceptions.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "fuzzsongs.h"
#include "qscore/context/coloursettings.h"
#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/infotext.h"
#include "qscore/song/song.h"

namespace {

std::string Saved(qs::Config& config)
{
    std::ostringstream out;
    config.Save(out, ' ', 4);
    return out.str();
}

// What start-up takes from the store besides its plain values.
void ReadAsStartUpDoes(qs::fuzz::FuzzSongs& songs, const qs::Config& config)
{
    const qs::ControlFlags flags(config);
    (void)qs::ColourSettings::Load(config);
    qs::FilterSets filters;
    qs::LoadFilters(config, filters);
    const int crotchet = config.GetInt("Limits.CrotchetDuration", 240);
    (void)qs::MakeSong(songs.GetNotifier(), songs.Context().GetUndoManager(), config, crotchet > 0 ? crotchet : 240);
}

// The tree a saved file reads back as must be the tree that was saved: every
// key and value, quoted and escaped as they need, in the same order.
void CheckReadsBackEqual(const std::string& bytes)
{
    boost::property_tree::ptree tree;
    std::istringstream file(bytes);
    try {
        qs::ReadInfoText(file, tree);
    } catch (const boost::property_tree::ptree_error&) {
        return;
    }
    std::ostringstream saved;
    qs::WriteInfoText(saved, tree, ' ', 4);
    boost::property_tree::ptree again;
    std::istringstream savedFile(saved.str());
    try {
        qs::ReadInfoText(savedFile, again);
    } catch (const boost::property_tree::ptree_error& e) {
        std::cerr << "a saved configuration does not read back: " << e.what() << "\n" << saved.str();
        std::abort();
    }
    if (again != tree) {
        std::cerr << "a saved configuration reads back changed:\n" << saved.str();
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static qs::fuzz::FuzzSongs songs;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckReadsBackEqual(bytes);

    qs::Config config(songs.GetNotifier());
    std::istringstream file(bytes);
    try {
        config.Load2(file);
    } catch (const boost::property_tree::ptree_error&) {
        return 0;
    }
    ReadAsStartUpDoes(songs, config);

    const std::string saved = Saved(config);
    qs::Config next(songs.GetNotifier());
    std::istringstream again(saved);
    try {
        next.Load2(again);
    } catch (const boost::property_tree::ptree_error& e) {
        std::cerr << "a saved configuration does not read back: " << e.what() << "\n";
        std::abort();
    }
    if (Saved(next) != saved) {
        std::cerr << "a saved configuration reads back changed\n";
        std::abort();
    }
    return 0;
}
