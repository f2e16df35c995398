#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace qs::test {

// The window thread's queue of posted calls: any thread posts, the test
// runs them on its own thread when it chooses.
class PostedCalls {
public:
    void Post(std::function<void()> call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    // Runs what was posted so far (calls they post wait for the next Run).
    int Run()
    {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(m_mutex);
            calls.swap(m_calls);
        }
        for (auto& call : calls) call();
        return static_cast<int>(calls.size());
    }
    // Runs until nothing more is posted.
    void RunAll()
    {
        while (Run() != 0) {}
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_calls;
};

} // namespace qs::test
