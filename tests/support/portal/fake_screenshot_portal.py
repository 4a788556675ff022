#!/usr/bin/python3
"""A stand-in for the desktop portal's screenshot interface, for tests.

Owns org.freedesktop.portal.Desktop on the session bus of DBUS_SESSION_BUS_ADDRESS and answers
org.freedesktop.portal.Screenshot.PickColor as its command line says, as xdg-desktop-portal
does: the call is answered with the request's handle (request/SENDER/TOKEN from the caller's
unique name and its handle_token), and the answer comes after it as the Response signal of
org.freedesktop.portal.Request on that object. Each call it takes is printed on standard output.

    fake_screenshot_portal.py [--ready-fd FD] [--version 1] [--before-reply] [--own-handle]
                              [--refuse-introspection] ANSWER

ANSWER is one of
    colour R G B   response 0 with the colour (R, G, B), each as Python's float() reads it
    no-colour      response 0 without a colour
    cancel         response 1 (the user cancelled)
    other          response 2 (the interaction ended some other way)
    error          a D-Bus error in reply to the call
    silent         the handle, and never an answer
--version 1 offers the interface as its version 1 did, without PickColor; --before-reply sends
the answer before replying to the call; --own-handle answers on a handle of its own, as portals
before xdg-desktop-portal 0.9 did, and sends the answer again every 100 ms, since a caller can
only listen on it once it has the reply; --refuse-introspection answers Introspect with a D-Bus
error. "ready" is written to FD once the name is owned.
"""

import argparse
import os
import random
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.portal.Screenshot"
REQUEST = "org.freedesktop.portal.Request"
PROPERTIES = "org.freedesktop.DBus.Properties"


def log(*words):
    print(*words, flush=True)


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass

    @dbus.service.method(REQUEST, in_signature="", out_signature="")
    def Close(self):
        log("Close", self.__dbus_object_path__)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    """Screenshot as version 1 offered it: a screenshot, no colour pick."""

    version = 1

    def __init__(self, bus, options):
        super().__init__(bus, PATH)
        self.bus = bus
        self.options = options

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o")
    def Screenshot(self, parent_window, options):
        raise dbus.exceptions.DBusException(
            "this stand-in takes no screenshots", name="org.freedesktop.portal.Error.NotAllowed")

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, in_signature="", out_signature="s",
                         path_keyword="object_path", connection_keyword="connection")
    def Introspect(self, object_path, connection):
        if self.options.refuse_introspection:
            raise dbus.exceptions.DBusException(
                "the stand-in will not say what it offers",
                name="org.freedesktop.DBus.Error.AccessDenied")
        return super().Introspect(object_path, connection)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(self.version)
        raise dbus.exceptions.DBusException(
            "no property " + name, name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface == SCREENSHOT:
            return dbus.Dictionary({"version": dbus.UInt32(self.version)}, signature="sv")
        return dbus.Dictionary({}, signature="sv")


class PickingPortal(Portal):
    """Screenshot from version 2 on, with PickColor."""

    version = 2

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def PickColor(self, parent_window, options, sender=None):
        token = options.get("handle_token")
        log("PickColor", "parent_window=" + repr(str(parent_window)),
            "handle_token=" + repr(None if token is None else str(token)))
        answer = self.options.answer
        if answer[0] == "error":
            raise dbus.exceptions.DBusException(
                "the stand-in was told to fail", name="org.freedesktop.portal.Error.Failed")
        if self.options.own_handle or token is None:
            handle = PATH + "/request/stand_in/" + str(random.randrange(1 << 30))
        else:
            handle = PATH + "/request/" + sender[1:].replace(".", "_") + "/" + str(token)
        request = Request(self.bus, handle)
        if answer[0] == "silent":
            return dbus.ObjectPath(handle)
        response, results = response_of(answer)

        def respond():
            request.Response(dbus.UInt32(response), results)
            return self.options.own_handle

        if self.options.before_reply:
            respond()
        else:
            GLib.timeout_add(100 if self.options.own_handle else 20, respond)
        return dbus.ObjectPath(handle)


def response_of(answer):
    """The response and results the answer on the command line names."""
    kind = answer[0]
    if kind == "colour":
        colour = dbus.Struct([float(channel) for channel in answer[1:4]], signature="ddd")
        return 0, dbus.Dictionary({"color": colour}, signature="sv")
    responses = {"no-colour": 0, "cancel": 1, "other": 2}
    return responses[kind], dbus.Dictionary({}, signature="sv")


def main():
    parser = argparse.ArgumentParser(description="a stand-in desktop portal for tests")
    parser.add_argument("--ready-fd", type=int)
    parser.add_argument("--version", type=int, choices=[1, 2], default=2)
    parser.add_argument("--before-reply", action="store_true")
    parser.add_argument("--own-handle", action="store_true")
    parser.add_argument("--refuse-introspection", action="store_true")
    parser.add_argument("answer", nargs="+")
    options = parser.parse_args()
    kinds = {"colour": 4, "no-colour": 1, "cancel": 1, "other": 1, "error": 1, "silent": 1}
    if kinds.get(options.answer[0]) != len(options.answer):
        parser.error("unknown answer: " + " ".join(options.answer))

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = (PickingPortal if options.version == 2 else Portal)(bus, options)
    # Owned for as long as this reference lives.
    name = dbus.service.BusName(SERVICE, bus, do_not_queue=True)
    if options.ready_fd is not None:
        os.write(options.ready_fd, b"ready\n")
        os.close(options.ready_fd)
    log("serving", SERVICE, "version", portal.version)
    GLib.MainLoop().run()


if __name__ == "__main__":
    sys.exit(main())
