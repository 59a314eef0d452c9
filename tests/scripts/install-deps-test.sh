#!/usr/bin/env bash
# install-deps.sh takes the bookworm-backports line from the Debian mirror the system's own apt sources use (one-line
# and deb822 files), falls back to the standard mirror only when they name none, and writes nothing when backports
# are there already. It runs on a fake Debian 12 with every package missing: dpkg-query, id, sudo and apt-get are
# stand-ins on PATH, and apt's folder is a fake one.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin"
printf 'ID=debian\nVERSION_ID="12"\nPRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\n' > "$work/os-release"
printf '#!/bin/sh\necho "unknown ok not-installed"\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\ncase "$1" in -u) echo "${FAKE_UID:-1000}" ;; -un) echo tester ;; esac\n' > "$work/bin/id"
printf '#!/bin/sh\nexit 1\n' > "$work/bin/sudo"
printf '#!/bin/sh\necho "apt-get $*" >> "%s/apt-get.log"\n' "$work" > "$work/bin/apt-get"
chmod +x "$work/bin/"*

fresh_apt() {
  rm -rf "$work/apt" "$work/apt-get.log"
  mkdir -p "$work/apt/sources.list.d"
}

run() { # run <uid>: the script's output and status, on the fake system
  FAKE_UID=$1 PATH="$work/bin:$PATH" TOVANEL_OS_RELEASE="$work/os-release" TOVANEL_APT_DIR="$work/apt" \
    bash "$script" </dev/null 2>&1 || echo "status $?"
}

failures=0
passes=0
check() { # check <what> <ok?> <output>
  if [ "$2" = yes ]; then
    echo "ok: $1"; passes=$((passes + 1))
  else
    echo "FAIL: $1; the script said:"; echo "$3"; failures=$((failures + 1))
  fi
}

# A user who cannot become root is told the line, built from the mirror <expected>, and no host of the script's own.
expect_told() { # expect_told <what> <expected mirror> <words>
  local out ok=no
  out=$(run 1000)
  if grep -qF "echo 'deb $2 bookworm-backports main' > $work/apt/sources.list.d/bookworm-backports.list" <<<"$out" \
    && grep -qF "$3" <<<"$out" && grep -q "status 1" <<<"$out" && [ ! -e "$work/apt-get.log" ] \
    && [ "$(grep -c 'bookworm-backports main' <<<"$out")" -eq 1 ]; then
    ok=yes
  fi
  check "$1" $ok "$out"
}

# Root gets the line written, then apt-get runs.
expect_written() { # expect_written <what> <expected mirror>
  local out ok=no
  out=$(run 0)
  if [ "$(cat "$work/apt/sources.list.d/bookworm-backports.list" 2>/dev/null)" = "deb $2 bookworm-backports main" ] \
    && grep -q "apt-get install .* -t bookworm-backports libsqlcipher-dev sqlcipher" "$work/apt-get.log"; then
    ok=yes
  fi
  check "$1" $ok "$out"
}

# deb822: a source stanza, a disabled one and the security archive come first; the first URI of the first binary
# bookworm stanza counts.
fresh_apt
cat > "$work/apt/sources.list.d/debian.sources" <<'EOF'
# the system's sources
Types: deb-src
URIs: http://sources-only.example.org/debian
Suites: bookworm

Types: deb
URIs: http://disabled.example.org/debian
Suites: bookworm
Enabled: no
Components: main

Types: deb
URIs: http://security.example.org/debian-security
Suites: bookworm-security
Components: main

types: deb deb-src
uris: http://mirror.example.org/debian/
  http://second.example.org/debian
suites: bookworm bookworm-updates
components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
printf 'Types: deb\nURIs: https://vendor.example.com/apt\nSuites: stable\nComponents: main\n' \
  > "$work/apt/sources.list.d/a-vendor.sources"
expect_told "deb822 sources: told the first binary bookworm mirror" http://mirror.example.org/debian/ \
  "the Debian mirror this system's own sources already use"
expect_written "deb822 sources: root gets it written" http://mirror.example.org/debian/

# One-line sources.list: comments, a CD-ROM, a source line and options before the mirror; it comes before the files
# of sources.list.d.
fresh_apt
cat > "$work/apt/sources.list" <<'EOF'
# deb http://commented.example.org/debian bookworm main
deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm contrib main
deb-src http://sources-only.example.org/debian bookworm main
deb http://security.example.org/debian-security bookworm-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://ftp.example.net/debian bookworm main
EOF
printf 'deb http://later.example.org/debian bookworm main\n' > "$work/apt/sources.list.d/debian.list"
expect_told "sources.list: told the first binary bookworm mirror" http://ftp.example.net/debian \
  "the Debian mirror this system's own sources already use"
expect_written "sources.list: root gets it written" http://ftp.example.net/debian

# No Debian bookworm mirror at all (apt reads no file of another name): the standard one, and the words say why.
fresh_apt
printf 'deb https://vendor.example.com/apt stable main\n' > "$work/apt/sources.list.d/vendor.list"
printf 'deb http://old.example.org/debian bookworm-backports main\n' > "$work/apt/sources.list.d/old.list.disabled"
expect_told "no Debian mirror: the standard one" http://deb.debian.org/debian "the standard Debian mirror"

# Backports configured already (a commented line does not count): nothing written, nothing told about it.
fresh_apt
printf 'deb http://ftp.example.net/debian bookworm main\n# deb http://x.example.org/debian bookworm-backports main\n' \
  > "$work/apt/sources.list"
printf 'deb http://ftp.example.net/debian bookworm-backports main\n' > "$work/apt/sources.list.d/backports.list"
out=$(run 0)
check "backports present: nothing added" \
  "$([ ! -e "$work/apt/sources.list.d/bookworm-backports.list" ] && grep -q 'apt-get update' "$work/apt-get.log" \
    && echo yes || echo no)" "$out"
out=$(run 1000)
check "backports present: no line to add in the explanation" \
  "$(! grep -q "echo 'deb" <<<"$out" && grep -q 'bookworm-backports libsqlcipher-dev' <<<"$out" && echo yes || echo no)" \
  "$out"

echo "install-deps: $passes passed, $failures failed"
[ $failures -eq 0 ]
