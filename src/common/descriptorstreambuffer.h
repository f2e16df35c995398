#pragma once

#include <streambuf>
#include <vector>

namespace qs {

// An output stream's buffer over an open file descriptor that keeps the
// system's reason for the first write that failed, which a file stream loses:
// a full disk is then told as "No space left on device", not as a bare
// failure. The descriptor is its own from construction.
class DescriptorStreamBuffer final : public std::streambuf {
public:
    explicit DescriptorStreamBuffer(int fd);
    ~DescriptorStreamBuffer() override;
    DescriptorStreamBuffer(const DescriptorStreamBuffer&) = delete;
    DescriptorStreamBuffer& operator=(const DescriptorStreamBuffer&) = delete;

    // Writes what is buffered, syncs the file to the disk and closes it.
    // Answers the error number of the first write, sync or close that failed,
    // or 0.
    int Finish();

    // The error number of the first failed write so far, or 0.
    [[nodiscard]] int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();
    void Keep(int error);

    int m_fd;
    int m_error{0};
    std::vector<char> m_buffer;
};

} // namespace qs
