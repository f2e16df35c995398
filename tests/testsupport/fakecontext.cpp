/*
 * Turns a request for a role without a fake into an exception that names the role, so the test
 * stops at the very call that needs it.
 */
#include "testsupport/fakecontext.h"

#include <stdexcept>
#include <string>

namespace qs::test {

namespace {

// Being noreturn, it lets the accessors below end without a return statement, and no reference has
// to be made up for them.
[[noreturn]] void NoFake(const char* role)
{
    throw std::logic_error(std::string("FakeContext has no fake ") + role + ": use the test kit's real context");
}

} // namespace

IWindowPorts& FakeContext::Ports() { NoFake("window ports"); }
const IWindowPorts& FakeContext::Ports() const { NoFake("window ports"); }
ISongTexts& FakeContext::SongTexts() { NoFake("song texts"); }
const ISongTexts& FakeContext::SongTexts() const { NoFake("song texts"); }
IDialogMemory& FakeContext::DialogMemory() { NoFake("dialog memory"); }
const IDialogMemory& FakeContext::DialogMemory() const { NoFake("dialog memory"); }
ISupportLists& FakeContext::SupportLists() { NoFake("support lists"); }
const ISupportLists& FakeContext::SupportLists() const { NoFake("support lists"); }
IDisplayRequests& FakeContext::DisplayRequests() { NoFake("display requests"); }
const IDisplayRequests& FakeContext::DisplayRequests() const { NoFake("display requests"); }

} // namespace qs::test
