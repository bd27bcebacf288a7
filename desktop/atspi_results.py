"""What a screen reader hears of one program, read from AT-SPI events.

Run inside a session bus on an X display (atspi_results_check.sh sets both
up):  python3 atspi_results.py <program file>

Listens before the program starts, then starts it, gives its window the
keyboard and presses the keys a student would: F5 (and F6 in Mureth), then
Shift+F1. After each key it waits for the events that must carry the result:
the announcement's name change, the plots' description changes, the report's
inserted text; every text is read from the event's object as the event
arrives. Also checks that the main window and Objaśnienia are frames and
that the plots are named pictures. Prints one line per failure; exits 1 on
any.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Long enough for a loaded machine; a wait ends as soon as its event is in.
WAIT = 40.0
NUMBER = r"−?\d+(?:[.,]\d+)?"  # figure texts write a minus as U+2212
EQUATION = rf"{NUMBER}(?: [+−] {NUMBER}·x[₁₂]){{2}} = 0"
EXPLANATIONS_OPENED = "Otwarte okno Objaśnienia: legenda i statystyki uczenia."

NAME_CHANGE = "object:property-change:accessible-name"
DESCRIPTION_CHANGE = "object:property-change:accessible-description"
TEXT_INSERT = "object:text-changed:insert"
QUANTISATION_ERROR = r"błąd kwantyzacji \(średni kwadrat odległości próbek od zwycięzców\)"

# Per program: its window's title, the plots' names (left to right), and
# per key what must follow: the announcement, the plots' new descriptions
# and the texts inserted into fields, each as a pattern of the text.
PROGRAMS = {
    "Tarsil": {
        "title": "Perceptron demo",
        "plots": ["Wykres"],
        "keys": [
            {"key": "F5",
             "announced": rf"Trening: błędnie sklasyfikowane (\d+) z 11 próbek, prosta decyzyjna {EQUATION}\.",
             "described": {"Wykres": rf"11 próbek od inicjalizacji i ostatnia prosta decyzyjna {EQUATION}\."},
             "inserted": {"Raport": r"Wejście: [AB],  Wyjście: [AB]"}},
        ],
        # The announced count is the one Objaśnienia shows.
        "figure": ("Błędnie sklasyfikowane w ostatnim treningu", r"{0} z 11"),
    },
    "Wendor": {
        "title": "Metoda wstecznej propagacji błędu",
        "plots": ["Próbki", "Mapa decyzyjna"],
        "keys": [
            {"key": "F5",
             "announced": rf"Trening: licznik iteracji 1000, średni błąd kwadratowy {NUMBER}, "
                          r"mapa: (\d+) z 361 pól zgodnych z kołem\.",
             "described": {
                 "Mapa decyzyjna": r"Mapa decyzyjna sieci, mapa: \d+ z 361 pól zgodnych z kołem o promieniu 2\.",
                 "Próbki": r"Próbki uczące od inicjalizacji: 1002 kroki nauki\.",
             },
             "inserted": {"Licznik iteracji": r"1000"}},
        ],
        "figure": ("Zgodność mapy z kołem o promieniu 2", r"{NUMBER} % \({0} z 361\)"),
    },
    "Mureth": {
        "title": "Sieć Kohonena",
        "plots": ["Ślady prototypów", "Wykres Voronoia"],
        "keys": [
            {"key": "F5",
             "announced": rf"Koniec treningu: {QUANTISATION_ERROR} ({NUMBER}) \(2010 próbek\)\.",
             "described": {"Ślady prototypów": rf"Ślady 9 prototypów, {QUANTISATION_ERROR} {NUMBER} \(2010 próbek\)\."}},
            {"key": "F6",
             "announced": r"Mapa Voronoia narysowana: obszary 9 prototypów\.",
             "described": {"Wykres Voronoia":
                           r"Mapa Voronoia 9 prototypów: każdy kolor to obszar najbliższy jednemu z nich\."}},
            # The same result again is announced again.
            {"key": "F6", "announced": r"Mapa Voronoia narysowana: obszary 9 prototypów\."},
        ],
        "figure": ("Błąd kwantyzacji ostatniego treningu", r"{0} \(2010 próbek\)"),
    },
}


def expected_events(step):
    """The events a key must bring, as (event type, role, name, pattern of the
    text the event brings: the name, the description or the inserted text,
    whichever the type changes); the announcement first."""
    yield NAME_CHANGE, "notification", None, step["announced"]
    for plot, pattern in step.get("described", {}).items():
        yield DESCRIPTION_CHANGE, "image", plot, pattern
    for field, pattern in step.get("inserted", {}).items():
        yield TEXT_INSERT, "text", field, pattern


EVENT_TYPES = [
    NAME_CHANGE,
    DESCRIPTION_CHANGE,
    TEXT_INSERT,
    "object:state-changed:showing",
    "window:activate",
    "window:create",
]

failures = []
events = []


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def on_event(event):
    """Records the event with the texts of its object as they are now."""
    try:
        source = event.source
        role = source.get_role_name()
        name = source.get_name() or ""
        description = source.get_description() or ""
    except GLib.Error:
        return  # the object went away before its event was read
    if event.type.startswith("object:text-changed"):
        brought = event.any_data if isinstance(event.any_data, str) else ""
    elif event.type.endswith("accessible-description"):
        brought = description
    else:
        brought = name
    events.append({"type": event.type, "role": role, "name": name, "detail1": event.detail1,
                   "text": brought, "pid": source.get_process_id()})


def wait_for(condition, seconds=WAIT):
    """Runs the main loop until `condition()` holds; False after `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    tick = GLib.timeout_add(50, lambda: True)  # wakes the loop to look at the clock
    try:
        while not condition():
            if time.monotonic() > deadline:
                return False
            context.iteration(True)
        return True
    finally:
        GLib.source_remove(tick)


def find_event(since, pid, type_, role, name, pattern):
    for event in events[since:]:
        if (event["pid"] == pid and event["type"] == type_ and event["role"] == role
                and (name is None or event["name"] == name)
                and re.fullmatch(pattern, event["text"])):
            return event
    return None


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except GLib.Error:
            pass
    return None


def frame_named(application, title):
    for i in range(application.get_child_count()):
        child = application.get_child_at_index(i)
        if child is not None and child.get_name() == title:
            return child
    return None


def descendants(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def table_value(frame, label):
    """The value beside `label` in Objaśnienia's table of figures."""
    cells = [child.get_name() for child in descendants(frame) if child.get_role_name() == "table cell"]
    for i in range(len(cells) - 1):
        if cells[i] == label:
            return cells[i + 1]
    return None


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=WAIT)


def main():
    path = sys.argv[1]
    program = PROGRAMS[os.path.basename(path)]
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for type_ in EVENT_TYPES:
        listener.register(type_)

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([path, "--seed", "7"], env=environment)
    try:
        check(process.pid, program)
    finally:
        process.terminate()
        try:
            process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            process.kill()
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("all events seen")
    return 0


def check(pid, program):
    title = program["title"]
    holder = {}

    def main_frame_up():
        application = application_of(pid)
        holder["frame"] = application and frame_named(application, title)
        return holder["frame"] is not None

    if not wait_for(main_frame_up):
        fail(f"no accessible window '{title}' appeared")
        return
    frame = holder["frame"]
    if frame.get_role_name() != "frame":
        fail(f"the main window's role is '{frame.get_role_name()}', not 'frame'")
    images = [child for child in descendants(frame) if child.get_role_name() == "image"]
    names = [image.get_name() for image in images]
    if names != program["plots"]:
        fail(f"the plots are pictures named {names}, not {program['plots']}")

    # The keyboard to the window; the window's activation is an event too.
    since = len(events)
    found = xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid), "--name", title)
    window = found.stdout.split()[0] if found.stdout.split() else None
    if window is None:
        fail("the main window did not map")
        return
    xdotool("windowfocus", "--sync", window)
    if not wait_for(lambda: find_event(since, pid, "window:activate", "frame", title, re.escape(title))):
        fail("no window:activate event for the main window")

    announced = None
    for step in program["keys"]:
        key = step["key"]
        since = len(events)
        xdotool("key", key)
        for type_, role, name, pattern in expected_events(step):
            seen = wait_for(lambda: find_event(since, pid, type_, role, name, pattern))
            if not seen:
                texts = [e["text"] for e in events[since:] if e["type"] == type_ and e["role"] == role]
                fail(f"{key}: no {type_} on {role} {name or ''} matching '{pattern}'; saw {texts}")
            elif role == "notification" and key == "F5":
                announced = re.fullmatch(pattern, find_event(since, pid, type_, role, name, pattern)["text"])

    # Objaśnienia: its opening is announced, and its frame shows.
    since = len(events)
    xdotool("key", "shift+F1")
    if not wait_for(lambda: find_event(since, pid, NAME_CHANGE, "notification", None,
                                       re.escape(EXPLANATIONS_OPENED))):
        fail("Shift+F1: the opening of Objaśnienia was not announced")
    if not wait_for(lambda: find_event(since, pid, "object:state-changed:showing", "frame", "Objaśnienia",
                                       "Objaśnienia")):
        fail("Shift+F1: no showing event for the frame Objaśnienia")
    explanations = frame_named(application_of(pid), "Objaśnienia")
    if explanations is None or explanations.get_role_name() != "frame":
        fail("Objaśnienia is not a frame of the program")
    elif announced:
        label, value = program["figure"]
        shown = table_value(explanations, label)
        wanted = value.format(re.escape(announced.group(1)), NUMBER=NUMBER)
        if shown is None or not re.fullmatch(wanted, shown):
            fail(f"announced '{announced.group(0)}' but Objaśnienia shows {label}: {shown}")


if __name__ == "__main__":
    sys.exit(main())
