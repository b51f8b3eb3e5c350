#!/usr/bin/env bash
# Runs COMMAND on a virtual X server of its own, on a display the server picks
# itself (-displayfd): any number of these may start at once, where two
# xvfb-run -a that start together can pick the same display. The server ends
# with the command.
#   with_x_server.sh SCREEN COMMAND [ARGS...]     (SCREEN as WIDTHxHEIGHTxDEPTH)
set -euo pipefail
screen=$1
shift
coproc server { exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp 2>/dev/null; }
server_pid=$server_PID
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
# The server writes its display's number once it listens there.
read -r display <&"${server[0]}" || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display "$@"
