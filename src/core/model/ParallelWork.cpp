#include "model/ParallelWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <signal.h>
#include <thread>
#include <vector>

namespace vexlor {

size_t WorkerCount() { return std::max<size_t>(1, std::thread::hardware_concurrency()); }

void RunInOrder(size_t count, const std::function<void(size_t)>& work, const std::function<void(size_t)>& report,
                size_t workers) {
    if (count == 0) return;
    if (workers == 0) workers = WorkerCount();
    workers = std::min(workers, count);

    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<char> done(count, 0);

    const auto runJobs = [&] {
        for (size_t i = next++; i < count; i = next++) {
            work(i);
            {
                std::lock_guard<std::mutex> lock(mutex);
                done[i] = 1;
            }
            finished.notify_one();
        }
    };
    // The workers start with the ending signals blocked, so an interrupt is handled on the
    // calling thread: the removal of half-written temporary files then never races with a
    // worker that has just made one and not yet registered it.
    sigset_t ending, previous;
    sigemptyset(&ending);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, sig);
    pthread_sigmask(SIG_BLOCK, &ending, &previous);
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (size_t t = 0; t < workers; ++t) threads.emplace_back(runJobs);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    for (size_t i = 0; i < count; ++i) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return done[i] != 0; });
        }
        if (report) report(i);
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace vexlor
