/*
 * Checks that ThreadTask runs its work on a worker thread while completions and error logs wait
 * for a frame on the main thread. Most tests hold the worker at a gate, a shared future that opens
 * when the promise is set, so the order of events does not depend on timing. UntilDone then waits
 * for the work alone, and running a frame delivers the outcome.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/tasks/ThreadTask.h"
#include "support/EngineTest.h"

namespace {
using ThreadTaskTest = EngineTest;

// Waits for the worker outside the frame loop, as a test may; the game only polls.
void UntilDone(const ThreadTaskBase& task) {
  while (!task.IsCompleted()) std::this_thread::yield();
}

TEST_F(ThreadTaskTest, ResultIsReadOnTheMainThreadOnceDone) {
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  auto task = ThreadTask<int>::Start([gate] {
    gate.wait();
    return 42;
  });
  // Certain to hold, because the worker cannot pass the gate before set_value.
  EXPECT_FALSE(task->IsCompleted());
  EXPECT_EQ(ErrorOf([&] { (void)task->Result(); }), "Thread work not complete.");
  RoutineHandle first = task->WaitForCompletion(), second = task->WaitForCompletion();
  FrameLoop::RunFrames(2, 0.1f);
  EXPECT_TRUE(first.IsRunning());
  release.set_value();
  UntilDone(*task);
  // The result can be read as soon as the work is done, but the two waiting routines end only with
  // the next frame.
  EXPECT_EQ(task->Result(), 42);
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(ThreadTaskTest, CompletionRunsOnceOnTheMainThreadAfterTheWork) {
  const std::thread::id mainThread = std::this_thread::get_id();
  int effect = 0, calls = 0, seen = -1;
  std::thread::id completionThread;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  // The work writes effect and the completion copies it to seen, so a 7 there proves the order.
  auto task = ThreadTask<>::Start(
      [&effect, gate] {
        gate.wait();
        effect = 7;
      },
      [&] {
        ++calls;
        seen = effect;
        completionThread = std::this_thread::get_id();
      });
  release.set_value();
  UntilDone(*task);
  EXPECT_EQ(calls, 0) << "only a frame runs the completion";
  // More frames than needed, to show that the completion is not repeated.
  FrameLoop::RunFrames(3, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(completionThread, mainThread);

  std::string value;
  auto text =
      ThreadTask<std::string>::Start([] { return std::string("done"); }, [&](const std::string& s) { value = s; });
  UntilDone(*text);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(value, "done");
}

TEST_F(ThreadTaskTest, AFinishedTaskEndsItsWaitInsideTheStartCall) {
  auto task = ThreadTask<>::Start([] {});
  UntilDone(*task);
  EXPECT_FALSE(task->WaitForCompletion().IsRunning());
  RoutineHandle waiting = ThreadTask<>::StartAndWait([] {});
  FrameLoop::RunFrames(1, 0.1f);
  (void)waiting;
}

TEST_F(ThreadTaskTest, AThrowingTaskIsReportedOnTheMainThread) {
  LogCapture log;
  bool completed = false;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  auto task = ThreadTask<>::Start(
      [gate] {
        gate.wait();
        throw std::runtime_error("boom");
      },
      [&] { completed = true; });
  RoutineHandle waiting = task->WaitForCompletion();
  release.set_value();
  UntilDone(*task);
  EXPECT_TRUE(task->IsFaulted());
  EXPECT_EQ(task->ErrorMessage(), "boom");
  EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 0) << "nothing is logged from the worker";
  // The frames log the error and end the wait, but the completion is skipped because the work
  // failed.
  FrameLoop::RunFrames(2, 0.1f);
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_FALSE(completed);
  EXPECT_EQ(log.Count(LogLevel::Error, "thread task failed: boom"), 1);
  // The worker's exception keeps its type when it is thrown again here.
  EXPECT_THROW(task->Rethrow(), std::runtime_error);

  auto valued = ThreadTask<int>::Start([]() -> int { throw LibraryError("no value"); });
  UntilDone(*valued);
  EXPECT_EQ(ErrorOf([&] { (void)valued->Result(); }), "no value");
}

TEST_F(ThreadTaskTest, DroppingARunningTaskDoesNotBlock) {
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> finished{false};
  {
    // The handle goes out of scope while the worker is still at the gate. A destructor that waited
    // for it would hang, since the gate opens only after this block.
    auto task = ThreadTask<>::Start([gate, &finished] {
      gate.wait();
      finished = true;
    });
  }
  release.set_value();
  while (!finished) std::this_thread::yield();
}
}  // namespace
