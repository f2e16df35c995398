#include "qscore/context/rolefinder.h"

#include <memory>
#include <new>

#include <gtest/gtest.h>

#include "testsupport/fakecontext.h"

namespace qs {
namespace {

// A role declared above the context, as the page's layout is.
class IExtraRole {
public:
    virtual ~IExtraRole() = default;
    virtual int Answer() const = 0;
};

class ContextWithRole : public test::FakeContext, public IExtraRole {
public:
    int Answer() const override { return 7; }
};

class ContextWithoutRole : public test::FakeContext {};

TEST(FindRole, FindsTheRoleTheContextPlaysAndNoneWhereItPlaysNone)
{
    const ContextWithRole with;
    const ContextWithoutRole without;

    const IExtraRole* found = FindRole<IExtraRole>(&with);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Answer(), 7);
    EXPECT_EQ(found, static_cast<const IExtraRole*>(&with));
    EXPECT_EQ(FindRole<IExtraRole>(&without), nullptr);
    EXPECT_EQ(FindRole<IExtraRole>(nullptr), nullptr);
    // Asked again after another context, the first still answers.
    EXPECT_EQ(FindRole<IExtraRole>(&with), found);
}

// The answer kept for one context must not be handed to another one that
// comes to stand at the same address, as a test's contexts do one after another.
TEST(FindRole, AContextOfAnotherKindAtTheSameAddressIsAskedAfresh)
{
    alignas(ContextWithRole) unsigned char place[sizeof(ContextWithRole) + sizeof(ContextWithoutRole)];

    auto* first = std::construct_at(reinterpret_cast<ContextWithRole*>(place));
    const IQSContext* asked = first;
    EXPECT_NE(FindRole<IExtraRole>(asked), nullptr);
    std::destroy_at(first);

    auto* second = std::construct_at(reinterpret_cast<ContextWithoutRole*>(place));
    asked = second;
    EXPECT_EQ(FindRole<IExtraRole>(asked), nullptr);
    std::destroy_at(second);
}

} // namespace
} // namespace qs
