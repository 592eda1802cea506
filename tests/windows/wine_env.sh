# shellcheck shell=bash disable=SC2154
# Sourced by the Wine checks with the Windows build tree in $win: picks the
# Wine loader for the tree's width (/usr/lib/wine/wine for i686,
# /usr/lib/wine/wine64 for x86_64), gives the tree its own prefix, and runs
# a tiny program of that width first. A 32-bit tree on a machine that cannot
# execute 32-bit code is skipped (exit 77) with one line saying why; a
# 64-bit tree that does not run is a failure.
probe="$win/tests/windows/wine_probe.exe"
if [ ! -f "$probe" ]; then echo "$probe: not built" >&2; exit 1; fi
case "$(objdump -f "$probe" | sed -n 's/.*file format //p')" in
  pei-i386) wine=/usr/lib/wine/wine; bits=32 ;;
  *) wine=/usr/lib/wine/wine64; bits=64 ;;
esac
cannot_run() {
  if [ "$bits" = 32 ]; then
    echo "SKIPPED: 32-bit Windows code does not run on this machine ($1)"
    exit 77
  fi
  echo "64-bit Windows code does not run under Wine: $1" >&2
  exit 1
}
[ -x "$wine" ] || cannot_run "$wine is missing: scripts/install-deps.sh installs wine32:i386 beside wine64"
export WINEPREFIX="$win/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || "$wine" wineboot -i >/dev/null 2>&1 || true
answer=$("$wine" "$probe" 2>&1 | tr -d '\r' | tail -n 1) || true
[ "$answer" = "ort-wine-probe $bits" ] || cannot_run "the probe answered: ${answer:-nothing}"
# The checks' private X server has no window manager: Wine would wait for
# one each time a dialog or other top-level window is hidden, seconds per
# dialog. Unmanaged windows need none.
if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
fi
