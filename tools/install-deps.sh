#!/bin/sh
# Installs what building and testing the editor needs on Debian 12, only
# what is missing. Safe to run again; run as root.
set -eu

NATIVE="g++ cmake make libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev libcli11-dev nlohmann-json3-dev"
WINDOWS="g++-mingw-w64-i686 g++-mingw-w64-i686-posix wine wine32:i386 xvfb fonts-wqy-microhei fonts-arphic-uming x11-apps imagemagick zip unzip"

missing=""
for pkg in $NATIVE $WINDOWS; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" != 0 ]; then
  echo "missing packages:$missing (run as root to install them)" >&2
  exit 1
fi
case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in
  *" i386 "*) ;;
  *) dpkg --add-architecture i386 ;;
esac
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends $missing
