#!/bin/bash
# run-headless.sh CMD [ARGS...]
#
# Gives CMD a desktop of its own: an Xvfb display, a private session bus and
# the accessibility bus, so that Qt programs it starts can be driven through
# AT-SPI without any real display. Exits with CMD's status and ends only what
# it started itself. Several runs side by side do not meet.
set -u

if [ -z "${TOVELIN_E2E_BUS:-}" ]; then
    # First half: a private session bus that ends with us.
    export TOVELIN_E2E_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
unset TOVELIN_E2E_BUS

runtime=$(mktemp -d /tmp/tovelin-e2e.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

xvfb= launcher= cmd=
cleanup() {
    [ -n "$cmd" ] && kill -TERM -- "-$cmd" 2>/dev/null
    [ -n "$launcher" ] && kill -TERM "$launcher" 2>/dev/null && wait "$launcher" 2>/dev/null
    [ -n "$xvfb" ] && kill -TERM "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Large enough for the biggest window at 200 % scale. Xvfb picks a free
# display number itself and reports it on the descriptor.
exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 2400x2000x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$runtime/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$runtime/display" ]; then
    echo "run-headless.sh: Xvfb did not start" >&2
    cat "$runtime/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$runtime/display")"

# Services the bus starts on demand (a secret store, dconf) keep their files
# in this run's own folder, never in the real home.
mkdir -m 700 "$runtime/home"
dbus-update-activation-environment HOME="$runtime/home" XDG_DATA_HOME="$runtime/home/.local/share" \
    XDG_CONFIG_HOME="$runtime/home/.config" XDG_CACHE_HOME="$runtime/home/.cache" \
    XDG_RUNTIME_DIR="$runtime" 2>/dev/null

# The accessibility bus: the launcher owns org.a11y.Bus and starts its daemon.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
        grep -q 'boolean true' && break
    sleep 0.05
done

export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# CMD in a process group of its own, so that cleanup ends all it started.
setsid "$@" &
cmd=$!
wait "$cmd"
status=$?
exit $status
