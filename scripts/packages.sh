#!/usr/bin/env bash
# Sourced by the set-up scripts: makes sure the Debian packages the project needs are there.
# As root it installs what is missing; otherwise it prints the exact command and stops.

SHADECUBE_PACKAGES=(
  cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins qt6-image-formats-plugins libgtest-dev
  libbenchmark-dev fonts-dejavu-core fonts-liberation2 xvfb xdotool imagemagick clang-format
  clang-tidy
)
# Drawing the icon, and checking the desktop files and the Debian package.
SHADECUBE_PACKAGES+=(
  zlib1g-dev desktop-file-utils appstream lintian dpkg-dev file man-db librsvg2-bin
)
# Fuzzing: clang's libFuzzer and sanitizer runtimes.
SHADECUBE_PACKAGES+=(
  clang libclang-rt-14-dev
)
# Reading what screen readers see of the program through the accessibility bus.
SHADECUBE_PACKAGES+=(
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
)
# The stand-in desktop portal the colour pick's tests talk to over a private session bus.
SHADECUBE_PACKAGES+=(
  python3-dbus
)
# Reading back, as another program, what a pick from the screen put on the clipboard.
SHADECUBE_PACKAGES+=(
  xclip
)

ensure_packages() {
  local missing=()
  local package
  for package in "${SHADECUBE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
