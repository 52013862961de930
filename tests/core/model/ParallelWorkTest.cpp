#include "model/ParallelWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vexlor {
namespace {

// Each job once, reports in job order on the calling thread, whatever order the jobs end in.
TEST(ParallelWork, EveryJobOnceAndReportsInOrder) {
    struct Case {
        size_t count;
        size_t workers;
    };
    for (const Case c : {Case{0, 0}, Case{1, 4}, Case{37, 3}, Case{200, 0}, Case{5, 1}}) {
        std::vector<std::atomic<int>> runs(c.count);
        std::vector<size_t> reported;
        const std::thread::id caller = std::this_thread::get_id();
        bool reportedElsewhere = false;
        RunInOrder(
            c.count,
            [&](size_t i) {
                // Early jobs take longest, so later ones finish first.
                if (i < 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ++runs[i];
            },
            [&](size_t i) {
                reportedElsewhere = reportedElsewhere || std::this_thread::get_id() != caller;
                EXPECT_EQ(runs[i].load(), 1);
                reported.push_back(i);
            },
            c.workers);
        ASSERT_EQ(reported.size(), c.count);
        for (size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(reported[i], i);
            EXPECT_EQ(runs[i].load(), 1);
        }
        EXPECT_FALSE(reportedElsewhere);
    }
}

}  // namespace
}  // namespace vexlor
