// Runs code that is handed FIFOs and notices when it blocks on them instead of refusing them.
// A reader that waits on a FIFO would hang the test for ever; after a grace period the guard
// opens each FIFO for writing and closes it again, which lets a blocked open or read return,
// and records that it had to.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarnwick::testing {

class FifoGuard {
public:
    explicit FifoGuard(std::vector<std::string> fifos,
                       std::chrono::milliseconds patience = std::chrono::milliseconds(2000))
        : fifos_(std::move(fifos)), patience_(patience) {}

    // Runs `f`; true when it returned within the grace period without the guard's help.
    bool ReturnsAtOnce(const std::function<void()>& f) {
        helped_ = false;
        done_ = false;
        std::thread watcher([this] { Watch(); });
        f();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watcher.join();
        return !helped_;
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, patience_, [this] { return done_; })) return;
        // Still running: free whatever it waits on, as often as it takes.
        while (!done_) {
            lock.unlock();
            for (const std::string& fifo : fifos_) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    helped_ = true;
                    ::close(fd);
                }
            }
            lock.lock();
            wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
        }
    }

    std::vector<std::string> fifos_;
    std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> helped_{false};
};

}  // namespace tarnwick::testing
