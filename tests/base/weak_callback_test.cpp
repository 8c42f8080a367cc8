#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/support_weak_callback.h"
#include "base/task_closure.h"
#include "base/weak_callback_flag.h"

namespace {

class Owner : public base::SupportWeakCallback {};

TEST(WeakCallbackTest, DoesNothingAfterItsOwnerDied) {
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  auto add = owner->MakeWeakCallback([&calls](int n) { return (calls += n) > 0; });
  auto name = owner->MakeWeakCallback([] { return std::string("alive"); });
  base::TaskClosure task = owner->MakeWeakCallback([&calls] { ++calls; });
  auto copy = add;

  EXPECT_TRUE(add(2));
  task();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(name(), "alive");

  owner.reset();
  // Copies and the closures made from them expire together; results are the defaults.
  EXPECT_FALSE(add(5));
  EXPECT_FALSE(copy(5));
  EXPECT_TRUE(copy.Expired());
  EXPECT_EQ(name(), "");
  task();
  EXPECT_EQ(calls, 3);
}

TEST(WeakCallbackTest, NeverBoundIsExpired) {
  base::WeakCallback<base::TaskClosure> unbound;
  EXPECT_TRUE(unbound.Expired());
  unbound();
  base::WeakCallback<std::function<bool()>> unbound_bool(std::weak_ptr<base::WeakFlag>(),
                                                         [] { return true; });
  EXPECT_FALSE(unbound_bool());
}

TEST(WeakCallbackTest, RevokeCancelsEarlierCallbacksOnly) {
  base::WeakCallbackFlag flag;
  int calls = 0;
  auto before = flag.MakeWeakCallback([&calls] { ++calls; });
  flag.Revoke();
  auto after = flag.MakeWeakCallback([&calls] { calls += 10; });
  before();
  after();
  EXPECT_EQ(calls, 10);
  EXPECT_TRUE(before.Expired());
  EXPECT_FALSE(after.Expired());
}

TEST(WeakCallbackTest, ACopiedOwnerHasAFlagOfItsOwn) {
  auto original = std::make_unique<Owner>();
  auto original_callback = original->MakeWeakCallback([] {});
  Owner copy = *original;
  auto copy_callback = copy.MakeWeakCallback([] {});
  original.reset();
  EXPECT_TRUE(original_callback.Expired());
  EXPECT_FALSE(copy_callback.Expired());
}

TEST(WeakCallbackTest, RewrapsAsTaskClosureUnderTheSameFlag) {
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  base::WeakCallback<base::TaskClosure> wrapped = owner->MakeWeakCallback([&calls] { ++calls; });
  wrapped();
  owner.reset();
  wrapped();
  EXPECT_EQ(calls, 1);
}

}  // namespace
