#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Safe to run again: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  # Qt 6.4
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
  # the X11 protocol, for a raised window's startup id and user time
  libxcb1-dev
  qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-shapes qml6-module-qtqml-models qml6-module-qttest
  qt6-qpa-plugins
  qt6-speech-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin
  # the pages: pictures, colour emoji
  libqt6svg6 qt6-svg-dev
  fonts-noto-color-emoji
  # libraries
  libsqlite3-dev libssl-dev zlib1g-dev libbenchmark-dev
  # the desktop's secret store: QtKeychain, and the libsecret it loads at run time
  qtkeychain-qt6-dev libsecret-1-0
  # resources compiled in
  fonts-opendyslexic
  # test peers: Python with its cryptography and statistics packages, a real browser,
  # PDF tools, a session bus, the desktop-file checkers and the package checker
  python3 python3-cryptography python3-scipy sqlite3 chromium poppler-utils
  dbus dbus-daemon dbus-bin desktop-file-utils appstream lintian
  # a real secret store for the password tests, and a reader of it that is not ours
  gnome-keyring libsecret-tools
  # the Debian source package's build (dpkg-buildpackage with debhelper's cmake support)
  debhelper dpkg-dev
  # end-to-end journeys through the accessibility tree, and their screenshots
  xvfb xauth at-spi2-core python3-pyatspi xdotool imagemagick
  # what the window manager would read on a window (the startup id), and a
  # stand-in for the panel's tray on the journey's session bus
  x11-utils python3-gi
  # the fingerprint journey on the real daemon: fprintd with libfprint's virtual
  # image reader, fed with fingerprints drawn by numpy
  fprintd python3-numpy
  # two real Syncthing daemons on loopback carry the sync journey's folder
  syncthing
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm drive the browser test; a node from elsewhere that already brings npm is fine.
if ! command -v npm >/dev/null 2>&1; then missing+=(nodejs npm); fi

if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  # Another set-up may hold apt's locks: wait for it rather than fail.
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    $SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq && break
    sleep 15
  done
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core for the browser test, exactly as locked; it drives Debian's chromium
# and never downloads a browser of its own.
BROWSER_TEST="$(dirname "$0")/../tests/security/browser"
if [ ! -f "$BROWSER_TEST/node_modules/.package-lock.json" ] \
   || [ "$BROWSER_TEST/package-lock.json" -nt "$BROWSER_TEST/node_modules/.package-lock.json" ]; then
  (cd "$BROWSER_TEST" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
