#include "platform/async/Recycler.h"

#include "platform/async/Finally.h"
#include "platform/async/Function.h"
#include "platform/tween/Tweens.h"
#include "support/WorldTest.h"

#ifdef NYRA_COUNTS_ALLOCATIONS
#include "bench/Allocations.h"
#endif

#include <thread>

namespace Platform {
namespace {

namespace Recycler = Detail::Recycler;

TEST(RecyclerTest, HandsAGivenBlockToTheNextOfItsSizeAndKeepsNoMoreThanItsBound) {
    if (!Recycler::Recycles()) {
        GTEST_SKIP() << "Every block comes from the heap here";
    }
    void* block = Recycler::Take(40);
    Recycler::Give(block, 40);
    EXPECT_EQ(Recycler::Take(33), block) << "the same size, rounded";
    void* larger = Recycler::Take(100);
    EXPECT_NE(larger, block);
    Recycler::Give(larger, 100);
    Recycler::Give(block, 33);

    // A burst is given back to the heap, beyond what is kept of its size.
    const std::size_t before = Recycler::Kept();
    std::vector<void*> burst(5000);
    for (void*& taken : burst) {
        taken = Recycler::Take(64);
    }
    for (void* taken : burst) {
        Recycler::Give(taken, 64);
    }
    EXPECT_LE(Recycler::Kept(), before + 32 * 1024 / 64);

    // Too big to keep.
    const std::size_t kept = Recycler::Kept();
    Recycler::Give(Recycler::Take(1 << 20), 1 << 20);
    EXPECT_EQ(Recycler::Kept(), kept);
}

TEST(RecyclerTest, ABlockMayBeGivenBackOnAnotherThreadAndAThreadsBlocksAreFreedWithIt) {
    // A size that hardly anything else takes, so that this thread has room for all of them.
    constexpr std::size_t Size = 1900;
    std::vector<void*> fromWorker(10);
    std::thread([&] {
        for (void*& block : fromWorker) {
            block = Recycler::Take(Size);
        }
        Recycler::Give(Recycler::Take(200), 200); // Kept by the worker until it ends.
    }).join();
    std::vector<void*> fromMain(100);
    for (void*& block : fromMain) {
        block = Recycler::Take(24);
    }
    std::thread([&] {
        for (void* block : fromMain) {
            Recycler::Give(block, 24);
        }
    }).join();
    // The worker's blocks outlive it, and this thread keeps them.
    const std::size_t before = Recycler::Kept();
    for (void* block : fromWorker) {
        std::memset(block, 0xAB, Size);
        Recycler::Give(block, Size);
    }
    EXPECT_EQ(Recycler::Kept(), before + (Recycler::Recycles() ? fromWorker.size() : 0));
}

/// Counts its copies, moves and destructions.
struct Probe {
    explicit Probe(std::vector<std::string>& trace) : trace(&trace) {}
    Probe(Probe&& other) noexcept : trace(other.trace), padding(other.padding) { trace->emplace_back("move"); }
    Probe(const Probe& other) : trace(other.trace), padding(other.padding) { trace->emplace_back("copy"); }
    Probe& operator=(const Probe&) = delete;
    Probe& operator=(Probe&&) = delete;
    ~Probe() { trace->emplace_back("destroy"); }

    int operator()(int value) const { return value + static_cast<int>(padding.size()); }

    std::vector<std::string>* trace;
    std::array<char, 3> padding{};
};

struct Big {
    std::array<double, 16> values{};
    int operator()(int value) const { return value + static_cast<int>(values[15]); }
};

TEST(FunctionTest, MovesASmallCallableAndDestroysItOnce) {
    std::vector<std::string> trace;
    {
        Function<int(int)> small = Probe(trace);
        Function<int(int)> moved = std::move(small);
        EXPECT_FALSE(small); // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(moved(1), 4);
        moved = nullptr;
        EXPECT_TRUE(moved == nullptr);
        EXPECT_THAT(trace, ::testing::ElementsAre("move", "destroy", "move", "destroy", "destroy"));
    }
}

TEST(FunctionTest, HoldsALargeOrMoveOnlyCallable) {
    Big big;
    big.values[15] = 5;
    Function<int(int)> large = big;
    Function<int(int)> other = [](int value) { return value; };
    other = std::move(large);
    EXPECT_EQ(other(1), 6);

    // Move-only captures are welcome.
    const Function<int()> owning = [value = std::make_unique<int>(9)] { return *value; };
    EXPECT_EQ(owning(), 9);
}

TEST(FunctionTest, AnEmptyOneThrowsWhenCalledAsStdFunctionDoes) {
    // A std::function keeps its emptiness; calling nothing throws as it does.
    const Function<void()> empty = std::function<void()>();
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(), std::bad_function_call);
}

using SteadyTest = Testing::WorldTest;

/// Runs like the movers of the map: shows a node, moves it, waits, listens and hides it again.
struct Mover : Owner {
    Task<> Run(Ref<Node> node, Lifetime& run) {
        const Finally hidden([node] { node->SetActive(false); });
        node->SetActive(true);
        co_await Tweens::LocalMove(*node, Vec3(5, 0, 0), 0.3F).SetEase(Ease::Linear).OwnedBy(run);
        co_await Delay(0.2);
        bool told = false;
        done.SubscribeOnce(run, [&told] { told = true; });
        done.Publish();
        co_await WaitUntil([&told] { return told; });
    }

    Subject<> done;
};

TEST_F(SteadyTest, OverlappingRunsOfTasksTweensAndSubscriptionsTakeNothingFromTheHeapOnceWarm) {
#ifndef NYRA_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "Allocations are not counted here";
#else
    Mover mover;
    Lifetime runs;
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 3; ++i) {
        Node& node = world.Scene().AddChild("mover");
        for (int child = 0; child < 20; ++child) {
            node.AddChild("part");
        }
        node.SetActive(false);
        nodes.emplace_back(node);
    }
    // Each round starts the runs a few frames apart, so that they overlap.
    const auto round = [&] {
        for (const Ref<Node>& node : nodes) {
            mover.Run(node, runs).Forget();
            RunFrames(4);
        }
        RunFor(1);
    };
    // Warm once the lifetimes have swept their lists: until then, what they watch keeps the memory of work that ended.
    for (int i = 0; i < 12; ++i) {
        round();
    }
    const std::int64_t before = Bench::AllocationCount();
    for (int i = 0; i < 8; ++i) {
        round();
    }
    EXPECT_EQ(Bench::AllocationCount() - before, 0);
    EXPECT_FALSE(nodes[0]->IsActiveSelf());
#endif
}

} // namespace
} // namespace Platform
