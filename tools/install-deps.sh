#!/bin/sh
# Installs what building and testing the editor needs on Debian 12, only
# what is missing. Safe to run again; run as root.
set -eu

. "$(dirname "$0")/wine-env.sh"  # where Marlett goes: ZELT_MARLETT

NATIVE="g++ cmake make libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev libcli11-dev nlohmann-json3-dev"
WINDOWS="g++-mingw-w64-i686 g++-mingw-w64-i686-posix wine wine32:i386 xvfb fonts-wqy-microhei fonts-arphic-uming x11-apps imagemagick zip unzip"

missing=""
for pkg in $NATIVE $WINDOWS; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
[ -z "$missing" ] && [ -f "$ZELT_MARLETT" ] && exit 0

if [ "$(id -u)" != 0 ]; then
  [ -f "$ZELT_MARLETT" ] || missing="$missing $ZELT_MARLETT"
  echo "missing:$missing (run as root to install them)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$missing" ]; then
  case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in
    *" i386 "*) ;;
    *) dpkg --add-architecture i386 ;;
  esac
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
fi

# Marlett alone, out of the fonts-wine package file (the package itself is
# never installed: see tools/wine-env.sh). The file comes from the package
# cache when it is there, else it is downloaded.
if [ ! -f "$ZELT_MARLETT" ]; then
  unpack=$(mktemp -d)
  trap 'rm -rf "$unpack"' EXIT
  chmod 755 "$unpack"  # apt's download user writes there
  deb=$(ls /var/cache/apt/archives/fonts-wine_*.deb 2>/dev/null | head -n 1 || true)
  if [ -z "$deb" ]; then
    (cd "$unpack" && { apt-get download -qq fonts-wine 2>/dev/null || { apt-get update -qq && apt-get download -qq fonts-wine; }; })
    deb=$(ls "$unpack"/fonts-wine_*.deb)
  fi
  dpkg-deb -x "$deb" "$unpack/files"
  font=$(find "$unpack/files" -name marlett.ttf | head -n 1)
  [ -n "$font" ] || { echo "fonts-wine holds no marlett.ttf" >&2; exit 1; }
  install -D -m 644 "$font" "$ZELT_MARLETT"
fi
