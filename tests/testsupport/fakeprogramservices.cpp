/*
 * Refuses the work that needs files, and otherwise passes on what the test supplied: flags go into
 * the flags store, and the settings store comes from the config field.
 */
#include "testsupport/fakeprogramservices.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qs::test {

namespace {

[[noreturn]] void Refuse(const char* what)
{
    throw std::logic_error(std::string("FakeProgramServices cannot ") + what + ": use the test kit's real context");
}

} // namespace

void FakeProgramServices::SetupControlFlags() { Refuse("read the control flags from a configuration file"); }

void FakeProgramServices::SetControlFlags(std::shared_ptr<const ControlFlags> flags)
{
    controlFlags.Set(std::move(flags));
}

std::shared_ptr<IConfig> FakeProgramServices::GetConfig() const
{
    // Unlike Refuse's logic_error, this one goes away once the test sets config.
    if (!config) throw std::runtime_error("the fake services were given no settings store");
    return config;
}

void FakeProgramServices::LoadFilters() { Refuse("load filters"); }

void FakeProgramServices::SaveFilters() { Refuse("save filters"); }

} // namespace qs::test
