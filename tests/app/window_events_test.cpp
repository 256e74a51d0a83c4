// The main window's own events, which the system binds to nothing: a test
// binds recording routines to them to see when they are raised.
#include <algorithm>
#include <string>
#include <vector>

#include "app_test.h"
#include "commands/routines.h"
#include "ui/window_definition.h"

namespace app_test {
namespace {

std::vector<int> raised;

template <int kEvent>
void Record() {
  raised.push_back(kEvent);
}

class WindowEventsTest : public AppTest {
 protected:
  // Binds a recording routine to each event, under a name of its own.
  void SetUp() override {
    raised.clear();
    saved_routines_ = commands::RoutineTable();
    saved_bindings_ = WindowUnit().bindings;
    Bind<ui::kEventWindowCreated>("RecordCreated");
    Bind<ui::kEventWindowMoved>("RecordMoved");
    Bind<ui::kEventWindowResized>("RecordResized");
    Bind<ui::kEventWindowActivated>("RecordActivated");
    Bind<ui::kEventWindowIdle>("RecordIdle");
  }
  void TearDown() override {
    commands::RoutineTable() = saved_routines_;
    WindowUnit().bindings = saved_bindings_;
  }

  static int Count(int event) {
    int n = 0;
    for (int e : raised) n += e == event;
    return n;
  }

 private:
  static ui::UnitDefinition& WindowUnit() { return ui::StoredWindowDefinitions()[0].units[0]; }

  template <int kEvent>
  void Bind(const char* name) {
    commands::RoutineTable().push_back({name, &Record<kEvent>});
    WindowUnit().bindings.push_back({kEvent, name});
  }

  std::vector<commands::NamedRoutine> saved_routines_;
  std::vector<ui::EventBinding> saved_bindings_;
};

// Creating the window moves and sizes it, and so do the checks after
// creation; those events are dropped. Once the units are shown, the window
// raises created, moved and resized once each, then showing it activates it.
TEST_F(WindowEventsTest, EventsRaisedWhileLoadingAreDropped) {
  Start();
  raised.erase(std::remove(raised.begin(), raised.end(), ui::kEventWindowIdle), raised.end());
  EXPECT_EQ(raised, (std::vector<int>{ui::kEventWindowCreated, ui::kEventWindowMoved,
                                      ui::kEventWindowResized, ui::kEventWindowActivated}));
}

// The loop raises the idle notification once each time it finds its queue
// empty, then waits: input that brings no message starts no new idle period.
TEST_F(WindowEventsTest, OneIdleNotificationPerIdlePeriod) {
  Start();
  EXPECT_EQ(Count(ui::kEventWindowIdle), 1);
  session().KeyDown(VK_TAB);  // one idle period after the key and its character
  EXPECT_EQ(Count(ui::kEventWindowIdle), 2);
  session().KeyUp(VK_TAB);
  EXPECT_EQ(Count(ui::kEventWindowIdle), 3);
  session().MoveMouse(2, 2);  // over the desktop: no message for the program
  EXPECT_EQ(Count(ui::kEventWindowIdle), 3);
  session().Idle();
  EXPECT_EQ(Count(ui::kEventWindowIdle), 3);
}

}  // namespace
}  // namespace app_test
