#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <string>

#include "platform/windows.h"
#include "tests/launcher/temp_dir.h"
#include "tests/platform/child_process.h"
#include "tests/ui_window/private_station.h"
#include "tests/ui_window/test_dialog.h"
#include "tests/ui_window/ui_thread_fixture.h"
#include "ui/window/async_modal_runner_manager.h"

namespace {

class AsyncModalRunnerTest : public ::testing::Test {
 protected:
  // Opens a dialog through the manager on the UI thread and waits until it shows.
  std::shared_ptr<TestDialogProbe> Open() {
    auto probe = std::make_shared<TestDialogProbe>();
    bool started = false;
    ui_.RunOn([&] { started = manager_->RunModal(new TestDialog(probe)); });
    EXPECT_TRUE(started);
    EXPECT_TRUE(Arrives(probe->openedFuture));
    return probe;
  }
  // Picks `value` in the dialog, which closes it.
  static void Pick(TestDialogProbe& probe, int value) {
    ASSERT_TRUE(PostMessageW(probe.openedFuture.get(), WM_APP, value, 0));
  }
  // Destroys the manager on the UI thread, where its removal tasks run.
  void DestroyManager() {
    ui_.RunOn([&] { manager_.reset(); });
  }

  UiTestThread ui_;
  std::unique_ptr<comp::AsyncModalRunnerManager> manager_ =
      std::make_unique<comp::AsyncModalRunnerManager>();
};

TEST_F(AsyncModalRunnerTest, DialogBlocksItsRunnerWhileTheUiThreadRuns) {
  auto probe = Open();
  ASSERT_TRUE(Arrives(probe->openedOnFuture));
  EXPECT_NE(probe->openedOnFuture.get(), ui_.id());
  // The UI thread serves tasks while the dialog's modal loop holds the runner.
  for (int i = 0; i < 3; ++i) ui_.RunOn([] {});
  EXPECT_EQ(probe->resultFuture.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

  Pick(*probe, 42);
  ASSERT_TRUE(Arrives(probe->resultFuture));
  const TestDialogProbe::Result result = probe->resultFuture.get();
  EXPECT_EQ(result.value, 42);
  EXPECT_EQ(result.thread, ui_.id());
  // The runner's removal follows on the UI thread and deletes the dialog there.
  ASSERT_TRUE(Arrives(probe->deletedOnFuture));
  EXPECT_EQ(probe->deletedOnFuture.get(), ui_.id());
  DestroyManager();
}

TEST_F(AsyncModalRunnerTest, TwoDialogsRunAtOnceAndCloseInAnyOrder) {
  auto first = Open();
  auto second = Open();
  ASSERT_TRUE(Arrives(first->openedOnFuture));
  ASSERT_TRUE(Arrives(second->openedOnFuture));
  EXPECT_NE(first->openedOnFuture.get(), second->openedOnFuture.get());

  Pick(*second, 2);
  ASSERT_TRUE(Arrives(second->resultFuture));
  EXPECT_EQ(second->resultFuture.get().value, 2);
  ASSERT_TRUE(Arrives(second->deletedOnFuture));
  EXPECT_EQ(first->resultFuture.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
      << "closing one dialog ended the other";

  Pick(*first, 1);
  ASSERT_TRUE(Arrives(first->resultFuture));
  EXPECT_EQ(first->resultFuture.get().value, 1);
  ASSERT_TRUE(Arrives(first->deletedOnFuture));
  DestroyManager();
}

TEST_F(AsyncModalRunnerTest, NullDialogStartsNothing) {
  bool started = true;
  ui_.RunOn([&] { started = manager_->RunModal(nullptr); });
  EXPECT_FALSE(started);
  DestroyManager();
}

// The manager's end (process exit) tells a dialog that is still open to quit and waits for
// it; the removal task that the ending runner posts then finds the manager gone.
TEST_F(AsyncModalRunnerTest, DestroyingTheManagerEndsOpenDialogsAndWaits) {
  auto probe = Open();
  DestroyManager();
  ASSERT_EQ(probe->deletedOnFuture.wait_for(std::chrono::seconds(0)), std::future_status::ready)
      << "the manager returned before the dialog was deleted";
  ASSERT_TRUE(Arrives(probe->resultFuture));
  EXPECT_EQ(probe->resultFuture.get().value, -1);
}

// A runner destroyed while its dialog is open ends the dialog's loop, waits for its thread and
// only then deletes the dialog, also when the dialog's loop has not begun yet.
TEST(AsyncModalRunnerAloneTest, DestroyingARunnerEndsItsOpenDialogFirst) {
  class CountingDelegate : public comp::AsyncModalRunner::Delegate {
   public:
    void OnRunnerExit(comp::AsyncModalRunner*) override { ++exits; }
    std::atomic<int> exits{0};
  };
  for (bool waitUntilOpen : {true, false}) {
    SCOPED_TRACE(waitUntilOpen);
    CountingDelegate delegate;
    auto probe = std::make_shared<TestDialogProbe>();
    {
      comp::AsyncModalRunner runner(&delegate);
      runner.SetDialog(std::make_unique<TestDialog>(probe));
      ASSERT_TRUE(runner.StartAndWait());
      if (waitUntilOpen) {
        ASSERT_TRUE(Arrives(probe->openedFuture));
      }
    }
    EXPECT_EQ(probe->openedFuture.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(probe->deletedOnFuture.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(delegate.exits, 1);
  }
}

// Closing the main window while a dialog of it is open ends the UI loop; at exit the manager
// posts WM_QUIT to the dialog's thread, waits for it and deletes the dialog.
TEST(AsyncModalRunnerProcessTest, ClosingTheOwnerWindowEndsItsOpenDialog) {
  UsePrivateWindowStation();
  TempDir dir;
  const std::string record = dir.Sub("record.txt");

  platform_test::ChildProcess owner({MODAL_OWNER_PATH, record});
  ASSERT_TRUE(owner.started());
  std::string line;
  ASSERT_TRUE(owner.ReadLine(&line, 30000));
  ASSERT_EQ(line.rfind("open ", 0), 0u) << line;
  const HWND window = reinterpret_cast<HWND>(std::stoull(line.substr(5)));
  ASSERT_TRUE(PostMessageW(window, WM_CLOSE, 0, 0));
  EXPECT_EQ(owner.Wait(), 0);

  std::ifstream in(record);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "quit\ndeleted\n");
}

}  // namespace
