// A seeded soak: the whole program under long runs of random mouse and key
// input (soak_events.h), with what a person relies on checked after every
// event (soak_run.h).
//
// Each run starts the program afresh in a child process, so that a crash or a
// sanitizer report is a failed run of a known seed like any other. A failure
// prints the seed and the shortest sequence that still fails the same way,
// then runs that sequence again saying the state after each event.
//
// The test command runs a bounded soak. A long one, and the replay of a seed:
//   LANXIU_SOAK_RUNS=100000 LANXIU_SOAK_EVENTS=300 build/native/tests/soak_tests
//   LANXIU_SOAK_SEED=1234 LANXIU_SOAK_RUNS=1 LANXIU_SOAK_VERBOSE=1 build/native/tests/soak_tests
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "soak_run.h"

namespace app_test {
namespace {

// ---- Runs in child processes, and shrinking ----

struct Outcome {
  bool failed = false;
  std::string what;
  Verdict verdict;
};

Outcome RunInChild(const std::vector<Event>& events, bool verbose) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return Outcome{true, "no pipe"};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const Verdict verdict = RunSoak(events, verbose);
    std::ostringstream report;
    report << static_cast<int>(verdict.way) << " " << verdict.sent << " " << verdict.boxes << " "
           << verdict.menus << " " << verdict.toggles << " " << verdict.moves << " "
           << verdict.broken;
    const std::string text = report.str();
    if (write(pipe_ends[1], text.data(), text.size()) < 0) _exit(2);
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string report;
  char buffer[256];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty()) {
    return Outcome{true, "the program crashed or a sanitizer stopped it (status " +
                             std::to_string(status) + ")"};
  }
  std::istringstream fields(report);
  Outcome outcome;
  Verdict& v = outcome.verdict;
  int way = 0;
  fields >> way >> v.sent >> v.boxes >> v.menus >> v.toggles >> v.moves;
  v.way = static_cast<Way>(way);
  fields.get();
  std::getline(fields, outcome.what);
  outcome.failed = !outcome.what.empty();
  return outcome;
}

// Delta debugging: leaves out ever smaller chunks of events as long as the
// run still fails the same way.
std::vector<Event> Shrink(std::vector<Event> events, const std::string& failure) {
  size_t chunks = 2;
  while (events.size() >= 2) {
    const size_t size = (events.size() + chunks - 1) / chunks;
    bool reduced = false;
    for (size_t start = 0; start < events.size(); start += size) {
      std::vector<Event> candidate(events.begin(), events.begin() + start);
      candidate.insert(candidate.end(), events.begin() + std::min(events.size(), start + size),
                       events.end());
      const Outcome outcome = RunInChild(candidate, false);
      if (outcome.failed && outcome.what == failure) {
        events = candidate;
        chunks = std::max<size_t>(chunks - 1, 2);
        reduced = true;
        break;
      }
    }
    if (reduced) continue;
    if (size == 1) break;
    chunks = std::min(chunks * 2, events.size());
  }
  return events;
}

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// What the runs reached together: a soak that never opens the box or ends
// by one of the ways of closing has not held those invariants.
struct Totals {
  long sent = 0;
  int boxes = 0, menus = 0, toggles = 0, moves = 0;
  std::map<Way, int> ways;

  void Add(const Verdict& v) {
    sent += v.sent;
    boxes += v.boxes;
    menus += v.menus;
    toggles += v.toggles;
    moves += v.moves;
    ++ways[v.way];
  }

  std::string Endings() const {
    std::ostringstream text;
    for (const auto& [way, runs] : ways) {
      if (way != Way::kNone) text << ", " << runs << " by " << WayName(way);
    }
    return text.str();
  }
};

TEST(SoakTest, RandomInputHoldsTheInvariants) {
  const int first_seed = Setting("LANXIU_SOAK_SEED", 1);
  const int runs = Setting("LANXIU_SOAK_RUNS", 160);
  const int per_run = Setting("LANXIU_SOAK_EVENTS", 200);
  const bool verbose = Setting("LANXIU_SOAK_VERBOSE", 0) != 0;
  Totals totals;
  for (int run = 0; run < runs; ++run) {
    const uint64_t seed = static_cast<uint64_t>(first_seed) + run;
    const std::vector<Event> events = EventsOf(seed, per_run);
    const Outcome outcome = RunInChild(events, verbose);
    totals.Add(outcome.verdict);
    if (!outcome.failed) continue;
    std::ostringstream shortest;
    const std::vector<Event> shrunk = Shrink(events, outcome.what);
    for (const Event& e : shrunk) shortest << "\n  " << Describe(e);
    std::fprintf(stderr, "the shortest sequence again, with the state after each event:\n");
    RunInChild(shrunk, true);
    FAIL() << "seed " << seed << ": " << outcome.what << "\nshortest sequence (" << shrunk.size()
           << " of " << events.size() << " events):" << shortest.str();
  }
  std::printf(
      "soak: %d runs from seed %d, %ld events, every invariant held: %d boxes and %d system menus "
      "opened, %d marks changed, %d moves of the window; %d runs still open at their end%s\n",
      runs, first_seed, totals.sent, totals.boxes, totals.menus, totals.toggles, totals.moves,
      totals.ways[Way::kNone], totals.Endings().c_str());
}

}  // namespace
}  // namespace app_test
