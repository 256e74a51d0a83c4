// Every test starts with a fresh journal, so that the records, colours and
// hooks of an earlier test's program never reach the next one.
#include "platform/harness.h"

#include "fresh_each_test.h"

namespace {

const bool kRegistered = FreshEachTest<Journal, TheJournal>::Register();

}  // namespace
