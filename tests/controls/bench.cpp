// Every test starts with a fresh bench, so that the reports, answers and
// tasks of an earlier test's program never reach the next one.
#include "controls/bench.h"

#include "fresh_each_test.h"

namespace {

const bool kRegistered = FreshEachTest<Bench, TheBench>::Register();

}  // namespace
