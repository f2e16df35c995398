#pragma once

#include <cstddef>
#include <vector>

namespace qs {

// Hands out blocks of one size, the size of the first block asked for, from
// chunks it allocates a growing number of blocks at a time, and takes them back
// onto a free list. A list of a big song files one tree node per object: the
// pool spares each node the allocator's header and rounding, and a node's
// allocation and release become a few instructions. Other sizes come from
// operator new. When the last block comes back to a pool grown past its first
// chunk, the chunks go: an emptied big list holds no memory, a short one no churn.
//
// Not thread-safe: it belongs to one container.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool();

    [[nodiscard]] void* Allocate(std::size_t bytes);
    void Deallocate(void* block, std::size_t bytes) noexcept;

    // The blocks handed out and not yet taken back.
    [[nodiscard]] std::size_t InUse() const { return m_inUse; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    void AddChunk();
    void ReleaseChunks() noexcept;

    std::size_t m_blockSize{0};
    std::size_t m_inUse{0};
    std::size_t m_nextChunkBlocks{0};
    FreeBlock* m_free{nullptr};
    // The part of the newest chunk never handed out yet.
    std::byte* m_fresh{nullptr};
    std::byte* m_freshEnd{nullptr};
    std::vector<std::byte*> m_chunks;
};

} // namespace qs
