#!/usr/bin/env bash
# Runs one test program where Qt's accessibility turns on as it does beside a
# screen reader: on an X display of its own (Xvfb) and in a D-Bus session of
# its own, with the accessibility bus (at-spi-bus-launcher) registered on it.
# Under the offscreen platform Qt never turns it on, and then no update
# handler hears a single event.
#
#   sessaoleitor.sh program [argument...]
#
# Returns the program's exit status. Each run has its own display (Xvfb picks
# a free one itself), session bus, accessibility bus and runtime folder, so
# runs side by side do not meet. Whatever it started is stopped before it
# returns. A missing piece fails the run: it never skips.
set -euo pipefail

falha() {
  echo "sessaoleitor: $*" >&2
  exit 1
}

# The log of a step that failed, on the test's own output.
mostraLog() {
  if [ -s "$1" ]; then
    echo "---- $(basename "$1")" >&2
    cat "$1" >&2
  fi
}

# Waits up to ten seconds until the command given succeeds; fails the run if
# the process `vivo` ends first.
espera() {
  local vivo=$1 oque=$2 log=$3
  shift 3
  local fim=$((SECONDS + 10))
  while ((SECONDS < fim)); do
    if "$@"; then return 0; fi
    if ! kill -0 "$vivo" 2>/dev/null; then
      mostraLog "$log"
      falha "$oque ended before it was ready"
    fi
    sleep 0.05
  done
  mostraLog "$log"
  falha "$oque not ready after 10 s"
}

# Stops a process this run started, and waits for it.
para() {
  local pid=$1
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}

# --- Inside the D-Bus session: the accessibility bus, then the program. ---
if [ "${1:-}" = "--na-sessao" ]; then
  shift
  pasta=$SESSAOLEITOR_PASTA
  lancador=""
  trap '[ -z "$lancador" ] || para "$lancador"' EXIT
  "$SESSAOLEITOR_LANCADOR" --launch-immediately >"$pasta/barramento.log" 2>&1 &
  lancador=$!
  # The bus must be up before the program starts: a launcher that fails then
  # says so here, and not as a test that heard nothing.
  registrado() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
  }
  espera "$lancador" "at-spi-bus-launcher" "$pasta/barramento.log" registrado
  endereco=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2>>"$pasta/barramento.log" | sed -n 's/^ *string "\(.*\)"$/\1/p')
  if [ -z "$endereco" ]; then
    mostraLog "$pasta/barramento.log"
    falha "the accessibility bus gave no address"
  fi
  status=0
  "$@" || status=$?
  exit "$status"
fi

# --- Outside: the pieces, the display, the session. ---
[ $# -ge 1 ] || falha "usage: sessaoleitor.sh program [argument...]"
command -v "$1" >/dev/null || falha "$1 is not a program"
faltam=()
for c in Xvfb dbus-run-session dbus-daemon dbus-send; do
  command -v "$c" >/dev/null || faltam+=("$c")
done
lancador=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [ -x "$l" ]; then lancador=$l; break; fi
done
[ -n "$lancador" ] || faltam+=(at-spi-bus-launcher)
if [ ${#faltam[@]} -gt 0 ]; then
  falha "missing ${faltam[*]} (scripts/dependencias.sh installs them: xvfb, dbus-daemon, at-spi2-core)"
fi

pasta=$(mktemp -d "${TMPDIR:-/tmp}/sessaoleitor.XXXXXX")
xvfb=""
sessao=""
# Every process of this run carries the folder's name in its environment,
# those the buses start for themselves included (the registry daemon leaves
# its parent): whatever is still running at the end is found by it.
restantes() {
  local e pid v
  for e in /proc/[0-9]*/environ; do
    pid=${e#/proc/}
    pid=${pid%/environ}
    [ "$pid" != $$ ] || continue
    # Read with builtins only: a child started here would carry the name too.
    while IFS= read -r -d '' v; do
      if [ "$v" = "SESSAOLEITOR_PASTA=$pasta" ]; then
        echo "$pid"
        break
      fi
    done 2>/dev/null <"$e" || true
  done
}
limpa() {
  export -n SESSAOLEITOR_PASTA
  [ -z "$sessao" ] || para "$sessao"
  [ -z "$xvfb" ] || para "$xvfb"
  local i pids
  for ((i = 0; i < 40; i++)); do
    pids=$(restantes)
    [ -n "$pids" ] || break
    # shellcheck disable=SC2086
    if [ "$i" -lt 20 ]; then kill -TERM $pids 2>/dev/null || true; else kill -KILL $pids 2>/dev/null || true; fi
    sleep 0.05
  done
  rm -rf "$pasta"
}
trap limpa EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export SESSAOLEITOR_PASTA=$pasta SESSAOLEITOR_LANCADOR=$lancador
# Qt and the bus launcher keep their sockets here, the accessibility bus's
# named after the display: one folder per run keeps them apart.
mkdir -m 700 "$pasta/run"
export XDG_RUNTIME_DIR=$pasta/run

# Xvfb writes the number of the free display it took once it accepts clients.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$pasta/tela" >"$pasta/xvfb.log" 2>&1 &
xvfb=$!
temTela() { grep -qx '[0-9]\+' "$pasta/tela"; }
espera "$xvfb" "Xvfb" "$pasta/xvfb.log" temTela
DISPLAY=:$(cat "$pasta/tela")
export DISPLAY

# Qt's bridge ignores the session bus when this is set, and never turns on.
unset AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# In the background, so that a signal to this script stops the run at once.
dbus-run-session -- "$BASH" "$0" --na-sessao "$@" &
sessao=$!
status=0
wait "$sessao" || status=$?
sessao=""
exit "$status"
