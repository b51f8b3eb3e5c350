#!/bin/sh
# Runs a command on its own session bus with the desktop's accessibility
# switched on, as a screen reader such as Orca switches it on. Run it on X.
# Usage: with_accessibility_bus.sh COMMAND [ARGS...]
exec dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
        >/dev/null || exit 1
    exec "$@"' with_accessibility_bus "$@"
