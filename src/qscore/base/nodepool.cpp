#include "qscore/base/nodepool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QS_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QS_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QS_POOL_POISON(address, size) static_cast<void>(0)
#define QS_POOL_UNPOISON(address, size) static_cast<void>(0)
#endif

namespace qs {

namespace {

// A first chunk small enough for the many short lists, and chunks that stop
// growing where one more allocation per chunk no longer shows.
constexpr std::size_t kFirstChunkBlocks = 8;
constexpr std::size_t kLargestChunkBlocks = 2048;

std::size_t Aligned(std::size_t bytes)
{
    const std::size_t size = std::max(bytes, sizeof(void*));
    return (size + alignof(void*) - 1) / alignof(void*) * alignof(void*);
}

} // namespace

NodePool::~NodePool() { ReleaseChunks(); }

void* NodePool::Allocate(std::size_t bytes)
{
    if (m_blockSize == 0) {
        m_blockSize = Aligned(bytes);
    }
    if (Aligned(bytes) != m_blockSize) {
        return ::operator new(bytes);
    }
    void* block = nullptr;
    if (m_free != nullptr) {
        QS_POOL_UNPOISON(m_free, m_blockSize);
        block = m_free;
        m_free = m_free->next;
    } else {
        if (m_fresh == m_freshEnd) {
            AddChunk();
        }
        block = m_fresh;
        m_fresh += m_blockSize;
        QS_POOL_UNPOISON(block, m_blockSize);
    }
    ++m_inUse;
    return block;
}

void NodePool::Deallocate(void* block, std::size_t bytes) noexcept
{
    if (Aligned(bytes) != m_blockSize) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = m_free;
    m_free = freed;
    QS_POOL_POISON(block, m_blockSize);
    // A pool that never outgrew its first chunk keeps it: a short list that
    // empties and fills again, as the reader's pending notes do, then costs
    // nothing.
    if (--m_inUse == 0 && m_chunks.size() > 1) {
        ReleaseChunks();
    }
}

void NodePool::AddChunk()
{
    m_nextChunkBlocks = std::clamp(m_nextChunkBlocks * 2, kFirstChunkBlocks, kLargestChunkBlocks);
    const std::size_t bytes = m_nextChunkBlocks * m_blockSize;
    m_chunks.reserve(m_chunks.size() + 1);
    auto* chunk = static_cast<std::byte*>(::operator new(bytes));
    m_chunks.push_back(chunk);
    m_fresh = chunk;
    m_freshEnd = chunk + bytes;
    QS_POOL_POISON(chunk, bytes);
}

void NodePool::ReleaseChunks() noexcept
{
    for (std::size_t i = 0, blocks = kFirstChunkBlocks; i < m_chunks.size();
         ++i, blocks = std::min(blocks * 2, kLargestChunkBlocks)) {
        QS_POOL_UNPOISON(m_chunks[i], blocks * m_blockSize);
        ::operator delete(m_chunks[i]);
    }
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_free = nullptr;
    m_fresh = nullptr;
    m_freshEnd = nullptr;
    m_nextChunkBlocks = 0;
}

} // namespace qs
