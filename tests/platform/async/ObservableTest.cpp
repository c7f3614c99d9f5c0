/*
 * Pins down what happens when handlers change the very thing that is calling them. Values,
 * subjects and maps all publish to handlers bound to a lifetime, mostly that of the fixture. The
 * traces show who was called, in which order and with what.
 */
#include "platform/async/ObservableMap.h"
#include "support/LoopTest.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ObservableTest = Testing::LoopTest;

TEST_F(ObservableTest, ReplaysIgnoresEqualValuesAndCanBeForced) {
    Observable<int> value(1);
    std::vector<int> seen;
    value.Subscribe(*this, [&](int next) { seen.push_back(next); });
    value.Set(1);
    value.Set(2);
    value.SetAndNotify(2);
    EXPECT_THAT(seen, ElementsAre(1, 2, 2));
}

TEST_F(ObservableTest, ValueSetInMidPublishIsTheLastOneEveryoneSees) {
    Observable<int> value;
    std::vector<int> seen;
    // Told 50, this handler sets 10; told 10, it sets 10 again, which is equal and so ends the
    // chain. The second handler must not get the outdated 50 afterwards.
    value.Changed().Subscribe(*this, [&](int next) { value.Set(std::min(next, 10)); });
    value.Changed().Subscribe(*this, [&](int next) { seen.push_back(next); });
    value.Set(50);
    EXPECT_THAT(seen, ElementsAre(10));
}

TEST_F(ObservableTest, HandlersMayChangeAnythingInMidPublish) {
    auto subject = std::make_unique<Subject<>>();
    auto owner = std::make_unique<Lifetime>();
    std::string trace;
    subject->Subscribe(*owner, [&] {
        // Ends the subscription that is running. The closure has to survive until it returns,
        // because the lines below still use its captures.
        owner.reset();
        subject->Subscribe(*this, [&] {
            subject.reset();
            trace += "late ";
        });
        // Stays silent: it is added too late for the first publish, and in the second the handler
        // before it destroys the subject.
        subject->Subscribe(*this, [&] { trace += "orphan "; });
        trace += "first ";
    });
    subject->Subscribe(*owner, [&] { trace += "dead "; });
    subject->SubscribeOnce(*this, [] { throw std::runtime_error("broken"); });
    subject->Publish();
    EXPECT_EQ(trace, "first ");
    subject->Publish();
    EXPECT_EQ(trace, "first late ");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(ObservableTest, AHandlerMayHoldTheLastHandleOnItsOwner) {
    Subject<> subject;
    auto owner = std::make_shared<Lifetime>();
    const std::weak_ptr<Lifetime> watched = owner;
    // The closure owns the lifetime that its subscription hangs on, a cycle that only dropping the
    // closure after its single call can break.
    subject.SubscribeOnce(*owner, [owner] {});
    owner.reset();
    subject.Publish();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ObservableTest, MapReportsChangesAndKeepsInsertionOrder) {
    ObservableMap<int, int> map;
    std::string trace;
    map.Added().Subscribe(*this, [&] { trace += '+'; });
    map.Removed().Subscribe(*this, [&] { trace += '-'; });
    map.Replaced().Subscribe(*this, [&](int, int old, int next) { trace += fmt::format("{}>{}", old, next); });
    map.Set(9, 1);
    map.Set(5, 1);
    map.Set(3, 1);
    map.Set(9, 2);
    map.Remove(5);
    EXPECT_EQ(trace, "+++1>2-");
    // Replacing the value of 9 keeps its place at the front, so the order is neither that of the
    // keys nor that of the last change.
    EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(std::pair(9, 2), std::pair(3, 1)));
}

} // namespace
} // namespace Platform
