/*
 * Checks the order in which a report calls its handlers and what happens when a handler changes
 * the report while it is being emitted. A handler removed before its turn is skipped, one added
 * during an emit waits for the next, and the rest still run even if the report itself is
 * destroyed.
 */
#include "platform/sdk/report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::sdk::Report;

TEST(ReportTest, HandlersRunInOrderAndADoubleSubscriptionRunsTwice) {
  Report<int> report;
  std::vector<std::string> seen;
  auto handler = [&](int v) { seen.push_back("a" + std::to_string(v)); };
  report.Subscribe(handler);
  const auto b = report.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
  report.Subscribe(handler);
  report.Emit(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a1"}));

  seen.clear();
  EXPECT_TRUE(report.Unsubscribe(b));
  EXPECT_FALSE(report.Unsubscribe(b));
  report.Emit(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a2", "a2"}));
  EXPECT_EQ(report.SubscriberCount(), 2u);
}

TEST(ReportTest, ChangesDuringEmitTakeEffectSafely) {
  Report<> report;
  std::vector<std::string> seen;
  // Captured by reference, because the id is known only after the first handler has been
  // subscribed.
  platform::sdk::SubscriptionId second = 0;
  report.Subscribe([&] {
    seen.push_back("first");
    report.Unsubscribe(second);                         // removed before its turn: skipped
    report.Subscribe([&] { seen.push_back("late"); });  // added now: runs from the next report
  });
  second = report.Subscribe([&] { seen.push_back("second"); });
  report.Emit();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  seen.clear();
  // The first handler adds another "late" here too, but that one would run from a third emit, so
  // the word appears once.
  report.Emit();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(ReportTest, AHandlerMayDestroyTheReportsOwner) {
  // An ad's "closed" handler often releases the ad that owns the report.
  struct Owner {
    Report<> closed;
  };
  auto owner = std::make_unique<Owner>();
  int after = 0;
  // Destroys the report in the middle of its own Emit. The second handler must still run, so Emit
  // can't rely on the report's members after calling a handler.
  owner->closed.Subscribe([&] { owner.reset(); });
  owner->closed.Subscribe([&] { ++after; });
  owner->closed.Emit();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(after, 1);
}
