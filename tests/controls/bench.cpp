// Every test starts with a fresh bench, so that the reports, answers and
// tasks of an earlier test's program never reach the next one.
#include "controls/bench.h"

#include <gtest/gtest.h>

namespace {

class FreshBench : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { TheBench() = Bench{}; }
};

const bool kRegistered =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshBench), true);

}  // namespace
