#include "qscore/base/nodepool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "qscore/base/poolallocator.h"

namespace qs {
namespace {

struct Node {
    std::int64_t a;
    std::int64_t b;
    std::int64_t c;
};

TEST(NodePool, HandsBackTakenBlocksAndLetsItsChunksGoWhenAllAreBack)
{
    NodePool pool;
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(pool.Allocate(sizeof(Node)));
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    EXPECT_EQ(pool.InUse(), 100U);

    // A block given back is the next one handed out.
    void* freed = blocks[40];
    pool.Deallocate(freed, sizeof(Node));
    blocks[40] = pool.Allocate(sizeof(Node));
    EXPECT_EQ(blocks[40], freed);

    // Another size is not the pool's: it neither counts nor lands in a chunk.
    void* other = pool.Allocate(3 * sizeof(Node));
    EXPECT_EQ(pool.InUse(), 100U);
    pool.Deallocate(other, 3 * sizeof(Node));

    for (void* block : blocks) pool.Deallocate(block, sizeof(Node));
    EXPECT_EQ(pool.InUse(), 0U);
    // Emptied, it starts again from a fresh chunk and serves as before.
    void* again = pool.Allocate(sizeof(Node));
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(pool.InUse(), 1U);
    pool.Deallocate(again, sizeof(Node));
}

TEST(NodePool, AnAllocatorServesAStandardContainerAndItsCopies)
{
    NodePool pool;
    {
        std::set<int, std::less<int>, PoolAllocator<int>> numbers{PoolAllocator<int>{&pool}};
        for (int i = 0; i < 5000; ++i) numbers.insert((i * 7919) % 5000);
        EXPECT_EQ(pool.InUse(), 5000U);
        EXPECT_EQ(*numbers.begin(), 0);
        EXPECT_EQ(*numbers.rbegin(), 4999);
        for (int i = 0; i < 5000; i += 2) numbers.erase(i);
        EXPECT_EQ(pool.InUse(), 2500U);
        EXPECT_EQ(PoolAllocator<double>{numbers.get_allocator()}, numbers.get_allocator());
    }
    EXPECT_EQ(pool.InUse(), 0U);
}

} // namespace
} // namespace qs
