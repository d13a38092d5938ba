# Sourced by tools/test.sh and tools/run.sh: the Wine environment the
# program runs and is tested in. Everything is made here, never by hand:
#   wine_env_init BUILD_DIR   private prefix (created once), zh_CN locale,
#                             CJK font, stub browser in place of the real one,
#                             a recorder as the default browser of the web
#   wine_env_start            private Xvfb display with two monitors side by
#                             side (the primary 1024x768, a second 800x600 at
#                             its right), a sound server with a null output,
#                             and a persistent wineserver
#   wine_env_stop             ends what wine_env_start started
# shellcheck shell=bash

# The prefix layout changes with this number; a change re-creates it.
PELVANE_PREFIX_VERSION=5

# A host path as Wine sees it (drive Z: is the host's root).
wine_path() {
  local p="$1"
  printf 'Z:%s' "${p//\//\\}"
}

wine_env_init() {
  local build="$1"
  export WINEPREFIX="$build/wineprefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
  # No Mono or Gecko installers; the browser is our stub, loaded as a native
  # program; Wine's bridge to the host's browser is switched off.
  export WINEDLLOVERRIDES="mscoree=;mshtml=;iexplore.exe=n;winebrowser.exe=d"
  # The tests run the 64-bit build: Wine's 64-bit loader runs it whether or
  # not this machine can run 32-bit programs.
  export PELVANE_WINE=/usr/lib/wine/wine64
  [ -x "$PELVANE_WINE" ] || PELVANE_WINE=$(command -v wine64 || command -v wine)

  local stamp="$WINEPREFIX/.pelvane-prefix-$PELVANE_PREFIX_VERSION"
  if [ ! -f "$stamp" ]; then
    echo "wine: creating the test prefix in $WINEPREFIX" >&2
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$PELVANE_WINE" wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    local reg="$build/pelvane-prefix.reg"
    {
      printf 'Windows Registry Editor Version 5.00\r\n\r\n'
      printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
      for face in SimSun 宋体 NSimSun 新宋体 "Microsoft YaHei" 微软雅黑 SimHei 黑体; do
        printf '"%s"="WenQuanYi Micro Hei"\r\n' "$face"
      done
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Decorated"="N"\r\n'
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\r\n"iexplore.exe"="native"\r\n'
      # Monitors as the display's Xinerama reports them: the monitors that
      # wine_env_start defines on the one X screen.
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"UseXRandR"="N"\r\n'
      # The web's addresses open in the recorder, never in a real browser:
      # it takes the place of Wine's own handler, which would start the
      # host's browser (Wine's shell reads the machine's classes only).
      local scheme
      for scheme in http https; do
        printf '\r\n[HKEY_CLASSES_ROOT\\%s\\shell\\open\\command]\r\n' "$scheme"
        printf '@="\\"C:\\\\windows\\\\pelvane-default-browser.exe\\" %%1"\r\n'
      done
      printf '\r\n'
    } | iconv -f UTF-8 -t UTF-16 >"$reg"
    "$PELVANE_WINE" regedit /S "$(wine_path "$reg")" >/dev/null 2>&1
    wineserver -w || true
    touch "$stamp"
  fi
}

# Puts the stub browser where the system keeps the real one, and the
# default browser's recorder (built beside it) where the prefix registers it.
wine_env_install_stub_browser() {
  local stub="$1"
  local target
  for target in "$WINEPREFIX/drive_c/windows/system32/iexplore.exe" \
                "$WINEPREFIX/drive_c/Program Files/Internet Explorer/iexplore.exe"; do
    mkdir -p "$(dirname "$target")"
    cp -f "$stub" "$target"
  done
  local recorder
  recorder="$(dirname "$stub")/pelvane-default-browser.exe"
  [ -f "$recorder" ] && cp -f "$recorder" "$WINEPREFIX/drive_c/windows/pelvane-default-browser.exe"
  return 0
}

wine_env_start() {
  local fdfile
  fdfile=$(mktemp)
  # One X screen wide enough for both monitors; kept as it is when its last
  # client leaves, so the monitors defined below stay.
  Xvfb -displayfd 3 -screen 0 1824x768x24 -nolisten tcp -noreset -ac 3>"$fdfile" >/dev/null 2>&1 &
  PELVANE_XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  # The primary monitor keeps the size the tests were written for; the
  # second stands at its right, smaller, so its foot is off screen.
  xrandr --setmonitor pelvane-primary 1024/271x768/203+0+0 screen >/dev/null 2>&1 ||
    echo "wine: the first monitor was not defined; the monitor tests will fail" >&2
  xrandr --setmonitor pelvane-second 800/212x600/159+1024+0 none >/dev/null 2>&1 ||
    echo "wine: the second monitor was not defined; the monitor tests will fail" >&2
  # A sound server of our own with an output that plays into nothing, so
  # Wine has an audio device and the player is tested for real.
  PELVANE_PULSE_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR="$PELVANE_PULSE_DIR"
  if ! pulseaudio -D -n --exit-idle-time=-1 --log-target=stderr --log-level=error \
      --load="module-null-sink sink_name=null" --load=module-native-protocol-unix 2>/dev/null; then
    echo "wine: the sound server did not start; the audio tests will fail" >&2
  fi
  wineserver -p
  PELVANE_WINESERVER_STARTED=1
  # Start Wine's own background processes (services, the desktop) now, with
  # no output attached: started by a test they would hold its output pipe
  # open and keep the test runner waiting.
  "$PELVANE_WINE" cmd /c exit >/dev/null 2>&1 </dev/null || true
}

wine_env_stop() {
  if [ -n "${PELVANE_WINESERVER_STARTED:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    PELVANE_WINESERVER_STARTED=
  fi
  if [ -n "${PELVANE_PULSE_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$PELVANE_PULSE_DIR" pulseaudio --kill >/dev/null 2>&1 || true
    rm -rf "$PELVANE_PULSE_DIR"
    PELVANE_PULSE_DIR=
  fi
  if [ -n "${PELVANE_XVFB_PID:-}" ]; then
    kill "$PELVANE_XVFB_PID" >/dev/null 2>&1 || true
    wait "$PELVANE_XVFB_PID" 2>/dev/null || true
    PELVANE_XVFB_PID=
  fi
}
