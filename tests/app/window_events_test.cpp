// The main window's own events, which the system binds to nothing: a test
// binds recording routines to them to see when they are raised.
#include <algorithm>
#include <vector>

#include "app_test.h"
#include "shell/app_state.h"

namespace app_test {
namespace {

std::vector<int> raised;

template <int kEvent>
void Record() {
  raised.push_back(kEvent);
}

class WindowEventsTest : public AppTest {
 protected:
  // Starts the program with a recording routine bound to each event, under
  // a name of its own.
  void StartRecording() {
    raised.clear();
    Start(lw::testing::Options(), [](shell::AppState& state) {
      Bind<ui::kEventWindowCreated>(state, "RecordCreated");
      Bind<ui::kEventWindowMoved>(state, "RecordMoved");
      Bind<ui::kEventWindowResized>(state, "RecordResized");
      Bind<ui::kEventWindowActivated>(state, "RecordActivated");
      Bind<ui::kEventWindowIdle>(state, "RecordIdle");
    });
  }

  static int Count(int event) {
    return static_cast<int>(std::count(raised.begin(), raised.end(), event));
  }

 private:
  template <int kEvent>
  static void Bind(shell::AppState& state, const char* name) {
    state.routines.push_back({name, &Record<kEvent>});
    state.stored_definitions[0].units[0].bindings.push_back({kEvent, name});
  }
};

// Creating the window moves and sizes it, and so do the checks after
// creation; those events are dropped. Once the units are shown, the window
// raises created, moved and resized once each, then showing it activates it.
TEST_F(WindowEventsTest, EventsRaisedWhileLoadingAreDropped) {
  StartRecording();
  raised.erase(std::remove(raised.begin(), raised.end(), ui::kEventWindowIdle), raised.end());
  EXPECT_EQ(raised, (std::vector<int>{ui::kEventWindowCreated, ui::kEventWindowMoved,
                                      ui::kEventWindowResized, ui::kEventWindowActivated}));
}

// The loop raises the idle notification once each time it finds its queue
// empty, then waits: input that brings no message starts no new idle period.
TEST_F(WindowEventsTest, OneIdleNotificationPerIdlePeriod) {
  StartRecording();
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
