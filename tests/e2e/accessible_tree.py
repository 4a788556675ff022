#!/usr/bin/python3
"""Prints what screen readers see of a running program, read through the AT-SPI bus.

Usage: accessible_tree.py APPLICATION
       accessible_tree.py --watch-values SECONDS

The first form prints one line per accessible object of the application's windows, depth
first:
    depth<TAB>role<TAB>name<TAB>description<TAB>value<TAB>states
The value is the Value interface's current value where there is one, else the text of the
Text interface, else empty. States are comma-separated. It exits 1 with a message if the
application is not on the bus within ten seconds.

The second form prints "listening" once it is, then for SECONDS one line for each value change
a screen reader is told of, with the object's value as read when the line is written:
    role<TAB>name<TAB>value

Tabs, newlines and backslashes in the fields are written as \\t, \\n and \\\\.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def escaped(text):
    return (text or "").replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def value_of(node):
    interfaces = node.get_interfaces()
    if "Value" in interfaces:
        return "%g" % Atspi.Value.get_current_value(node)
    if "Text" in interfaces:
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    return ""


def states_of(node):
    states = node.get_state_set().get_states()
    return ",".join(sorted(Atspi.StateType(state).value_nick for state in states))


def print_tree(node, depth):
    fields = [str(depth), node.get_role_name(), node.get_name(), node.get_description(),
              value_of(node), states_of(node)]
    print("\t".join(escaped(field) for field in fields))
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            print_tree(child, depth + 1)


def find_application(name, timeout_seconds):
    deadline = time.monotonic() + timeout_seconds
    while True:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_name() == name:
                return application
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.2)


def watch_values(seconds):
    def on_value_change(event):
        source = event.source
        fields = [source.get_role_name(), source.get_name(), value_of(source)]
        print("\t".join(escaped(field) for field in fields), flush=True)

    listener = Atspi.EventListener.new(on_value_change)
    listener.register("object:property-change:accessible-value")
    print("listening", flush=True)
    GLib.timeout_add_seconds(seconds, Atspi.event_quit)
    Atspi.event_main()


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--watch-values":
        watch_values(int(sys.argv[2]))
        return
    if len(sys.argv) != 2:
        sys.exit("usage: accessible_tree.py APPLICATION | --watch-values SECONDS")
    application = find_application(sys.argv[1], 10)
    if application is None:
        sys.exit("no application named %s on the accessibility bus" % sys.argv[1])
    for index in range(application.get_child_count()):
        window = application.get_child_at_index(index)
        if window is not None:
            print_tree(window, 0)


if __name__ == "__main__":
    main()
