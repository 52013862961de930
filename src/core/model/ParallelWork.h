// Independent jobs on every core, their results reported in job order: the folder
// commands read and write hundreds of files, and a user reads their outcome by name.
#pragma once

#include <cstddef>
#include <functional>

namespace vexlor {

// The number of threads the folder commands use: one per core, at least one.
size_t WorkerCount();

// Runs work(i) for i from 0 to count - 1 on up to `workers` threads (WorkerCount() when 0)
// and calls report(i) on the calling thread in order of i, each as soon as jobs 0 to i are
// done. `work` must be safe to call from several threads at once for different i; `report`
// (which may be empty) is never called concurrently. A job that throws is the caller's
// fault: work is expected to catch what it can cause and keep it in its result.
void RunInOrder(size_t count, const std::function<void(size_t)>& work, const std::function<void(size_t)>& report,
                size_t workers = 0);

}  // namespace vexlor
