// Every test starts with a fresh journal, so that the records, colours and
// hooks of an earlier test's program never reach the next one.
#include "platform/harness.h"

#include <gtest/gtest.h>

namespace {

class FreshJournal : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { TheJournal() = Journal{}; }
};

const bool kRegistered =
    (::testing::UnitTest::GetInstance()->listeners().Append(new FreshJournal), true);

}  // namespace
