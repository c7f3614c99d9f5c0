/*
 * Exercises a loop that does the work for each index on other threads and then uses the results
 * one by one on the calling thread. Atomic counters shared by both callbacks record how far work
 * runs ahead of use. The first test checks order, threads and that lead over several sizes; the
 * second lets either callback throw and checks how soon everything stops.
 */
#include "platform/async/Parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Platform {
namespace {

TEST(ParallelTest, InOrderUsesEachIndexInTurnHereAndNeverWorksTooFarAhead) {
    struct Case {
        std::size_t count;
        std::size_t ahead;
    };
    // Covers no items at all, a window wider than the count, and a window of 0, which has to
    // behave as 1 or nothing could start.
    for (const auto [count, ahead] : {Case{0, 4}, Case{1, 1}, Case{60, 1}, Case{200, 8}, Case{5, 50}, Case{30, 0}}) {
        const std::thread::id caller = std::this_thread::get_id();
        std::vector<std::atomic<int>> worked(count);
        std::atomic<std::size_t> used = 0;
        std::atomic<std::size_t> furthest = 0;
        std::atomic<bool> workedHere = false;
        std::vector<std::size_t> order;
        ForEachInOrder(
            count, ahead,
            [&](std::size_t index) {
                ++worked[index];
                workedHere = workedHere || std::this_thread::get_id() == caller;
                // Cannot wrap below zero: an index is used only after its work, so at most index
                // uses are complete here.
                const std::size_t lead = index - used.load();
                // Raises the shared maximum without a lock. A failed exchange reloads seen, so the
                // loop ends once this lead is stored or another thread has stored one at least as
                // large.
                for (std::size_t seen = furthest; lead > seen && !furthest.compare_exchange_weak(seen, lead);) {
                }
                // Later indices often finish first.
                std::this_thread::sleep_for(std::chrono::microseconds(index % 7 == 0 ? 300 : 10));
            },
            [&](std::size_t index) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                EXPECT_EQ(worked[index], 1) << "used before its work was done";
                order.push_back(index);
                ++used;
            });
        std::vector<std::size_t> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(order, expected) << count << " by " << ahead;
        EXPECT_TRUE(std::ranges::all_of(worked, [](const std::atomic<int>& each) { return each == 1; }));
        // With a window of 4 and nothing used yet, indices 0 to 3 may start, so the largest lead
        // is 3.
        EXPECT_LT(furthest.load(), std::max<std::size_t>(ahead, 1)) << count << " by " << ahead;
        EXPECT_FALSE(workedHere);
    }
}

TEST(ParallelTest, InOrderStopsAtAFailureOfEitherSideAndRethrowsIt) {
    constexpr std::size_t Count = 100;
    constexpr std::size_t Ahead = 4;
    constexpr std::size_t Failing = 20;
    for (const bool inWork : {true, false}) {
        std::atomic<std::size_t> worked = 0;
        std::size_t used = 0;
        const auto fail = [](std::size_t index) {
            if (index == Failing) {
                throw std::runtime_error("damaged");
            }
        };
        EXPECT_THROW(ForEachInOrder(
                         Count, Ahead,
                         [&](std::size_t index) {
                             ++worked;
                             if (inWork) {
                                 fail(index);
                             }
                         },
                         [&](std::size_t index) {
                             ++used;
                             if (!inWork) {
                                 fail(index);
                             }
                         }),
                     std::runtime_error);
        if (inWork) {
            // Only indices 0 to 19 can be used before the failed one, and the failure may cut in
            // before all of them are.
            EXPECT_LE(used, Failing);
        } else {
            // The counter goes up before the throw, so uses 0 to 20 make exactly 21.
            EXPECT_EQ(used, Failing + 1);
        }
        // While index 20 is the next to be used, work may have started up to index 23, which makes
        // 24 calls.
        EXPECT_LE(worked, Failing + Ahead) << "work went on after the failure";
    }
}

} // namespace
} // namespace Platform
