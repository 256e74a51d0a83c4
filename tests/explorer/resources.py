"""The long-session resource mode: one start of the product, thousands of random steps that keep
it open, and after each one what the process holds, grouped by the state it is in (the window
alone, the box open, the menu open, menu mode). A leak shows as a level that climbs: in each state
the counts must come back to the same level every time once the session has warmed up: its first
half may create what the platform makes once, on first use (the system menu, the box's class,
cached brushes and fonts): a 2,000-step session still rose once after its first quarter, then
stayed flat.

What is read, from outside the process, since GetGuiResources and GetProcessHandleCount are stubs
under wine that answer 0:
- GDI objects: the count of the process's GDI handles that wine's own gdi trace prints at every
  allocation and free of one ("allocated ... N/65536"), read from the product's error output;
- windows: every window of the process, hidden and message-only ones too (the state reader);
- kernel handles: the process's entries in the system's handle list (the state reader).
"""

import os
import re
from collections import defaultdict

import judge
import vocabulary
from sides import SCREEN

GDI_COUNT = re.compile(rb"(?:allocated|freed) \S+ \S+ (\d+)/\d+")
WINE_GDI_TRACE = "-all,trace+gdi"
WARM_UP_LEAST = 50


class GdiTrace:
    """The last GDI handle count in the product's error output, read on from where it was."""

    def __init__(self, program):
        self.program, self.offset, self.count, self.tail = program, 0, None, b""

    def read(self):
        descriptor = self.program.errors.fileno()
        while True:
            chunk = os.pread(descriptor, 1 << 20, self.offset)
            if not chunk:
                return self.count
            self.offset += len(chunk)
            lines = (self.tail + chunk).split(b"\n")
            self.tail = lines.pop()
            for line in reversed(lines):
                found = GDI_COUNT.search(line)
                if found:
                    self.count = int(found.group(1))
                    break


def state_of(observation):
    state = observation.state
    if state.get("box") == "open":
        return "box open"
    if state.get("menu") == "1":
        return "menu open"
    if int(state.get("mode", "0")) & judge.IN_MENU_MODE:
        return "menu mode"
    return "window alone"


def long_session(side, steps, seed, leave_out, report=print):
    """Runs the session; returns the levels per state and the states whose counts did not come
    back to one level."""
    before = side.start(WINEDEBUG=WINE_GDI_TRACE)
    gdi = GdiTrace(side.program)
    generator = vocabulary.Generator(seed, leave_out)
    visits = defaultdict(list)  # state: [(gdi, windows, handles)] after each step
    taken = 0
    while taken < steps:
        resolved = {}

        def applicable(step):
            if judge.may_close(step, before, before):
                return False  # one start for the whole session
            resolved[step.text] = vocabulary.commands(step, before, side, SCREEN)
            return resolved[step.text] is not None
        step = generator.next(before.state, applicable)
        side.act(resolved[step.text])
        after = side.observe()
        if not after.running:
            raise RuntimeError(f"the product ended at step {taken + 1} ({step})")
        answer = side.session.ask(f"resources {after.state['process']}")[0]
        taken += 1
        visits[state_of(after)].append((taken, (gdi.read(), int(answer["windows"]),
                                                int(answer["handles"]))))
        if taken % 500 == 0:
            report(f"  {taken} steps", flush=True)
        before = after
    side.end()
    warm_up = max(WARM_UP_LEAST, steps // 2)
    climbing = []
    report(f"  (GDI objects, windows, kernel handles) after each step, by state; warm-up "
           f"{warm_up} steps")
    for state, counts in sorted(visits.items()):
        early = [c for n, c in counts if n <= warm_up]
        later = [c for n, c in counts if n > warm_up]
        levels = sorted(set(later))
        rises = [f"{c} at step {n}" for (_, b), (n, c) in zip(counts, counts[1:]) if c != b]
        report(f"  {state}: {len(counts)} visits; in the warm-up "
               + (f"{min(early)} to {max(early)}" if early else "none") + "; after it "
               + (", ".join(f"{level} x{later.count(level)}" for level in levels) or "none")
               + "; changes: " + (", ".join(rises) or "none"))
        if len(levels) > 1:
            climbing.append(state)
    return climbing
