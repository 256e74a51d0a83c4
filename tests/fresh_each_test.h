// Gives every test of a binary a fresh copy of a test state that the test's
// program shares with the test, so that what an earlier test's program left
// there never reaches the next one.
#pragma once

#include <gtest/gtest.h>

template <typename State, State& (*TheState)()>
class FreshEachTest : public ::testing::EmptyTestEventListener {
 public:
  // Call once, at static initialisation: `const bool kRegistered = Register();`
  static bool Register() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEachTest);
    return true;
  }

 private:
  void OnTestStart(const ::testing::TestInfo&) override { TheState() = State{}; }
};
