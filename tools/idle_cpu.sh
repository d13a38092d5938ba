#!/usr/bin/env bash
# Sourced by tools/bench.sh: the processor time a running window program
# takes while nobody uses it, read from the host's process accounting (Wine
# reports no times for other processes), its own threads and the wine
# server's time in the same stretch, which serves its timers and messages.
# shellcheck shell=bash

# Nanoseconds on a processor of every thread of a host process.
idle_cpu_ns() {
  local pid=$1 total=0 t ns
  for t in /proc/"$pid"/task/*/schedstat; do
    read -r ns _ <"$t" 2>/dev/null || continue
    total=$((total + ns))
  done
  echo "$total"
}

# The host process of a program started in `dir` whose command line names `exe`.
idle_cpu_find() {
  local dir=$1 exe=$2 p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/cwd" 2>/dev/null)" = "$dir" ] || continue
    tr '\0' ' ' <"$p/cmdline" 2>/dev/null | grep -qi "$exe" && { basename "$p"; return 0; }
  done
  return 1
}

# The wine server of this prefix.
idle_cpu_server() {
  local p
  for p in /proc/[0-9]*; do
    case "$(cat "$p/comm" 2>/dev/null)" in wineserver*) ;; *) continue ;; esac
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && { basename "$p"; return 0; }
  done
  return 1
}

# Starts `exe` in `dir`, lets it settle, and prints "<program ms> <server ms>"
# over `seconds` idle seconds; ends the program again.
idle_cpu_measure() {
  local dir=$1 exe=$2 seconds=$3 pid server p0 p1 s0 s1
  (cd "$dir" && exec "$PELVANE_WINE" "./$exe" >/dev/null 2>&1 </dev/null) &
  sleep 8  # start-up, and the docking panel's retreat 1.3 s after it
  pid=$(idle_cpu_find "$dir" "$exe") || { echo "no process of $exe" >&2; return 1; }
  server=$(idle_cpu_server) || { echo "no wine server" >&2; return 1; }
  p0=$(idle_cpu_ns "$pid"); s0=$(idle_cpu_ns "$server")
  sleep "$seconds"
  p1=$(idle_cpu_ns "$pid"); s1=$(idle_cpu_ns "$server")
  kill "$pid" 2>/dev/null
  wait 2>/dev/null
  echo "$(((p1 - p0) / 1000000)) $(((s1 - s0) / 1000000))"
}
