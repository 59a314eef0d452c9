#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Tovanel needs.
# Idempotent: packages already present are left alone; nothing is fetched when all are there.
# Made for Debian 12 (bookworm); elsewhere, and for a user who cannot become root, it says what to install instead of
# changing anything.
set -euo pipefail

os_release=${TOVANEL_OS_RELEASE:-/etc/os-release}
os_id=
os_version=
os_name="an unknown system"
if [ -r "$os_release" ]; then
  # shellcheck disable=SC1090
  os_id=$(. "$os_release" && echo "${ID:-}")
  os_version=$(. "$os_release" && echo "${VERSION_ID:-}")
  os_name=$(. "$os_release" && echo "${PRETTY_NAME:-${NAME:-an unknown system}}")
fi
on_debian12=0
if [ "$os_id" = debian ] && [ "$os_version" = 12 ]; then
  on_debian12=1
else
  echo "install-deps: this system is $os_name, not Debian 12 (bookworm); the package names below are Debian 12's," \
    "and nothing is installed here." >&2
fi

PACKAGES=(
  # toolchain (lld: the build links with it, far faster than GNU ld)
  build-essential cmake ninja-build ccache lld pkg-config clang-format git python3
  # libraries
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-svg-dev qt6-image-formats-plugins qt6-multimedia-dev libgl-dev
  libsodium-dev libssl-dev libicu-dev libtesseract-dev tesseract-ocr-eng
  libx11-dev libxfixes-dev libxtst-dev libxi-dev libxkbcommon-x11-dev libsecret-1-dev libsystemd-dev libfontconfig-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libpoppler-qt6-dev libheif-dev
  # the text of copies offered only as HTML (libxml2's HTML parser)
  libxml2-dev
  # Wayland sessions: the client library and wayland-scanner (libwayland-bin comes along); the ext-data-control
  # protocol file is in wayland-protocols from bookworm-backports (below)
  libwayland-dev
  # (the program opens the text recognition engine, the movie libraries and libheif at run time, and its modules link
  # poppler and Qt Multimedia: the -dev packages above bring those runtime libraries along, libheif1 with its HEVC
  # decoder libde265 and the x265 encoder the tests make HEIC pictures with)
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xclip xdotool xterm rxvt-unicode openbox trayer dbus dbus-x11 gnome-keyring libsecret-tools xdg-utils x11-utils
  # a compositing manager, started by the end-to-end cases that need a composited desktop
  xcompmgr
  # the Wayland session of the end-to-end cases: a headless sway with XWayland (xhost lets the tests' root clients
  # in), wl-copy and wl-paste as other clients, Qt's Wayland platform for a native window, and wtype, which types
  # through the compositor as a keyboard does
  sway xwayland x11-xserver-utils wl-clipboard qt6-wayland wtype
  # the accessibility bus and its Python reader, through which an end-to-end case reads the windows as a screen
  # reader does (the session bus starts the bus when asked)
  at-spi2-core python3-pyatspi
  # the running application's desktop pieces, and the databases its installed file type and entry go into
  qt6-qpa-plugins fonts-dejavu-core shared-mime-info desktop-file-utils
  # an icon theme with the files' type icons, behind a desktop whose own theme has none
  adwaita-icon-theme
  # fonts the views pin in tests and screenshots, the icon font of the named symbols, and the colour emoji font behind
  # the interface font (emoji in clips are empty boxes without it)
  fonts-inter fonts-material-design-icons-iconfont fonts-noto-color-emoji
  # the Japanese, Chinese and Korean texts of the translations (the desktop falls back to them; none is asked for by
  # name), and Qt's own translations for the few texts Qt draws itself
  fonts-noto-cjk qt6-translations-l10n
)
BACKPORTS_PACKAGES=(libsqlcipher-dev sqlcipher wayland-protocols)

missing=()
backports_ok=0
if command -v dpkg-query >/dev/null 2>&1; then
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if dpkg-query -W -f='${Status} ${Version}' libsqlcipher-dev 2>/dev/null | grep -q "install ok installed 4\."; then
    backports_ok=1
  fi
  # ext-data-control came with wayland-protocols 1.39; bookworm itself carries 1.31.
  protocols=$(dpkg-query -W -f='${Status} ${Version}' wayland-protocols 2>/dev/null || true)
  case $protocols in
    "install ok installed "*)
      dpkg --compare-versions "${protocols##* }" ge 1.39 2>/dev/null || backports_ok=0 ;;
    *) backports_ok=0 ;;
  esac
else
  missing=("${PACKAGES[@]}")
fi

if [ ${#missing[@]} -eq 0 ] && [ $backports_ok -eq 1 ]; then
  exit 0
fi

# apt's configuration folder (a fake one in tests/scripts/install-deps-test.sh).
apt_dir=${TOVANEL_APT_DIR:-/etc/apt}
backports_list="$apt_dir/sources.list.d/bookworm-backports.list"

# The system's apt sources in the order apt reads them: sources.list, then the files of sources.list.d by name,
# one-line .list files and deb822 .sources files alike (apt ignores any other name there).
apt_sources=()
[ -f "$apt_dir/sources.list" ] && apt_sources+=("$apt_dir/sources.list")
for file in "$apt_dir"/sources.list.d/*; do
  case $file in *.list | *.sources) [ -f "$file" ] && apt_sources+=("$file") ;; esac
done

# The first Debian bookworm mirror of those sources. Binary entries only; the security archive and CD-ROMs carry no
# backports. Prints nothing when there is none.
debian_mirror() {
  [ ${#apt_sources[@]} -gt 0 ] || return 0
  awk '
    function wanted(suite, uri) {
      return suite ~ /^bookworm(-updates|-backports)?$/ && uri !~ /^cdrom:/
    }
    function flush(  n, i, uris, suites, types, found) {
      if (stanza_enabled != "no" && (" " stanza_types " ") ~ / deb /) {
        n = split(stanza_suites, suites, /[ \t]+/)
        for (i = 1; i <= n; i++) if (wanted(suites[i], "")) found = 1
        n = split(stanza_uris, uris, /[ \t]+/)
        for (i = 1; found && i <= n; i++) if (uris[i] != "" && uris[i] !~ /^cdrom:/) { print uris[i]; done = 1; exit }
      }
      stanza_types = stanza_uris = stanza_suites = stanza_enabled = field = ""
    }
    FNR == 1 { flush() }
    FILENAME ~ /\.sources$/ {
      if ($0 ~ /^#/) next
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      if ($0 ~ /^[ \t]/) { value = $0 } else {
        field = tolower($0); sub(/:.*/, "", field)
        value = $0; sub(/^[^:]*:/, "", value)
      }
      if (field == "types") stanza_types = stanza_types " " value
      else if (field == "uris") stanza_uris = stanza_uris " " value
      else if (field == "suites") stanza_suites = stanza_suites " " value
      else if (field == "enabled") { stanza_enabled = tolower(value); gsub(/[ \t]/, "", stanza_enabled) }
      next
    }
    {
      line = $0; sub(/#.*/, "", line)
      sub(/^[ \t]*deb[ \t]+\[[^]]*\]/, "deb", line)
      n = split(line, word, /[ \t]+/)
      if (word[1] == "") { for (i = 1; i < n; i++) word[i] = word[i + 1]; n-- }
      if (n >= 3 && word[1] == "deb" && wanted(word[3], word[2])) { print word[2]; done = 1; exit }
    }
    END { if (!done) flush() }
  ' "${apt_sources[@]}"
}
mirror=$(debian_mirror)
mirror_words="the Debian mirror this system's own sources already use"
if [ -z "$mirror" ]; then
  mirror=http://deb.debian.org/debian
  mirror_words="the standard Debian mirror, since this system's sources name no Debian bookworm mirror"
fi
backports_line="deb $mirror bookworm-backports main"
has_backports=0
if [ ${#apt_sources[@]} -gt 0 ] && grep -qsE '^[^#]*bookworm-backports' "${apt_sources[@]}"; then
  has_backports=1
fi

# What a user who can become root runs by hand.
explain() {
  echo "Install them as root (or with sudo):" >&2
  if [ $backports_ok -eq 0 ] && [ $has_backports -eq 0 ]; then
    echo "  (SQLCipher 4 and wayland-protocols 1.39 come from bookworm-backports: add that suite from $mirror_words)" >&2
    echo "  echo '$backports_line' > $backports_list" >&2
  fi
  echo "  apt-get update" >&2
  if [ ${#missing[@]} -gt 0 ]; then
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
  fi
  if [ $backports_ok -eq 0 ]; then
    echo "  apt-get install --no-install-recommends -t bookworm-backports ${BACKPORTS_PACKAGES[*]}" >&2
  fi
  echo "then run this script again." >&2
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}" >&2
fi
if [ $backports_ok -eq 0 ]; then
  echo "install-deps: SQLCipher 4 or wayland-protocols 1.39 is missing (${BACKPORTS_PACKAGES[*]} from" \
    "bookworm-backports)." >&2
fi
if [ $on_debian12 -eq 0 ]; then
  echo "Install the equivalent packages of your system (SQLCipher 4.x for libsqlcipher-dev), then build with" \
    "scripts/build.sh." >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO="sudo -n"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ] && sudo -v; then
  SUDO=sudo
else
  echo "install-deps: installing needs root, and this user ($(id -un)) cannot become root here." >&2
  explain
  exit 1
fi

# SQLCipher 4.x and wayland-protocols 1.39+ live in bookworm-backports (bookworm itself carries 3.4 and 1.31).
if [ $has_backports -eq 0 ]; then
  echo "install-deps: adding bookworm-backports from $mirror_words ($backports_list)." >&2
  echo "$backports_line" | $SUDO tee "$backports_list" >/dev/null
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ $backports_ok -eq 0 ]; then
  $SUDO apt-get install -y -qq --no-install-recommends -t bookworm-backports "${BACKPORTS_PACKAGES[@]}"
fi
