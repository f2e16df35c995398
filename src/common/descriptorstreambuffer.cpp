/*
 * Collects output in a memory buffer and writes it to the descriptor when the buffer fills, on a
 * flush or in Finish. All three go through Drain, which refuses to write once Keep has recorded an
 * error. Finish must run before destruction, since the destructor closes the descriptor without
 * writing what is still buffered.
 */
#include "common/descriptorstreambuffer.h"

#include <cerrno>

#include <unistd.h>

namespace qs {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

} // namespace

DescriptorStreamBuffer::DescriptorStreamBuffer(int fd) : m_fd(fd), m_buffer(kBufferBytes)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

DescriptorStreamBuffer::~DescriptorStreamBuffer()
{
    if (m_fd >= 0) ::close(m_fd);
}

void DescriptorStreamBuffer::Keep(int error)
{
    if (m_error == 0) m_error = error;
}

bool DescriptorStreamBuffer::Drain()
{
    if (m_error != 0 || m_fd < 0) return false;
    const char* next = pbase();
    while (next < pptr()) {
        const auto written = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Keep(written < 0 ? errno : EIO);
            return false;
        }
        // A write may take only part of the data, so the loop goes on from the first unwritten
        // byte.
        next += written;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return true;
}

DescriptorStreamBuffer::int_type DescriptorStreamBuffer::overflow(int_type c)
{
    if (!Drain()) return traits_type::eof();
    // An end-of-file argument asks for a flush only, and the answer must differ from eof to mean
    // success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorStreamBuffer::sync() { return Drain() ? 0 : -1; }

int DescriptorStreamBuffer::Finish()
{
    if (m_fd < 0) return m_error;
    if (Drain() && ::fsync(m_fd) != 0) Keep(errno);
    if (::close(m_fd) != 0) Keep(errno);
    // Makes a second Finish return the same result and keeps the destructor from closing the
    // descriptor again.
    m_fd = -1;
    return m_error;
}

} // namespace qs
