// The program's start-up against two yardsticks measured in the same run,
// runs interleaved, medians printed with ratios:
//  - floor_window: a window program that imports the same system libraries,
//    carries the same manifest and initialises OLE the same way;
//  - minimal_window: a bare window program.
// Figures, each from the moment the process is created: the first visible
// window, that window painted with icons in cells 1 and 32 (read back from
// the screen), input-idle (WaitForInputIdle); then committed memory, working
// set and loaded modules one second after start (or once painted, if later).
// Two settings files: the full one of a heavy user and an almost empty one.
// With "trace", the traced build of the program is also run with the full
// file and the time and memory at each of its marks are printed, with
// when the benchmark saw its icons on the screen and its input-idle.
//
// Every start waits until the previous program has gone and Wine is idle:
// its handle signalled, its process out of the system's list, and the
// wineserver (its host process id in PELVANE_WINESERVER_PID) no longer
// using the processor. A figure far from its program's other runs is left
// out of the median; a program with too few clean runs, a floor out of
// proportion to the minimal window, or a machine busy with other work
// before the starts makes the goals "not measured" rather than met.
//
// Usage: startup_bench <folder> [runs] [trace | trace-only]
//   <folder> holds pelvane.exe, floor_window.exe and minimal_window.exe, and
//   pelvane_traced.exe for the trace.
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/full_settings.h"
#include "bench/win32/cell_probe.h"
#include "bench/win32/figures.h"
#include "bench/win32/system_programs.h"
#include "platform/codepage.h"
#include "platform/win32/wide.h"

namespace {

using pelvane::bench::Median;
using pelvane::win32::Narrow;
using pelvane::win32::Widen;

constexpr int kTimeoutMs = 15000;
constexpr int kSampleAfterMs = 1000;

double Seconds(LONGLONG ticks) {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  return static_cast<double>(ticks) / frequency;
}

LONGLONG Now() {
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return c.QuadPart;
}

struct Sample {
  double visibleMs = 0, paintedMs = 0, inputIdleMs = 0;
  double committedKb = 0, workingSetKb = 0, modules = 0;
  // The share of the processors others used while this start waited for quiet.
  double busyBefore = 0;
  bool quietBefore = true;
};

// How long to wait for the previous program's end and for Wine to go idle.
constexpr int kQuietTimeoutMs = 20000;
// Wine is idle when the wineserver used no processor time over this long.
constexpr int kServerIdleMs = 150;
constexpr int kQuietPollMs = 25;

bool ProcessListed(DWORD pid) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
    found = entry.th32ProcessID == pid;
  }
  CloseHandle(snapshot);
  return found;
}

// The wineserver's processor time in clock ticks, read from the host's
// /proc through Wine's drive of the root; -1 when unknown.
long long ServerTicks() {
  static const std::string stat = [] {
    const char* pid = std::getenv("PELVANE_WINESERVER_PID");
    return pid && *pid ? std::string("Z:\\proc\\") + pid + "\\stat" : std::string();
  }();
  if (stat.empty()) return -1;
  std::ifstream in(stat.c_str());
  std::string text;
  if (!std::getline(in, text)) return -1;
  // Fields after the name in parentheses: state is 3rd, utime 14th, stime 15th.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  long long utime = 0, stime = 0;
  for (int n = 3; n <= 15 && fields >> field; ++n) {
    if (n == 14) utime = std::atoll(field.c_str());
    if (n == 15) stime = std::atoll(field.c_str());
  }
  return utime + stime;
}

// The processors' busy and total time since boot in clock ticks, from the
// host's /proc/stat (the system's own figures under Wine are too coarse).
bool SystemTimes(unsigned long long& busy, unsigned long long& total) {
  std::ifstream in("Z:\\proc\\stat");
  std::string cpu;
  unsigned long long v[8] = {};
  if (!(in >> cpu) || cpu != "cpu") return false;
  for (unsigned long long& field : v) in >> field;
  total = 0;
  for (unsigned long long field : v) total += field;
  busy = total - v[3] - v[4];  // less idle and waiting for the disk
  return total > 0;
}

// Waits until the process `pid` (ended, if not 0) is out of the system's
// list and the wineserver is idle; tells how busy the processors were while
// the wineserver was still, which is other programs' work.
void WaitForQuiet(DWORD pid, Sample& next) {
  const LONGLONG start = Now();
  auto elapsedMs = [start] { return Seconds(Now() - start) * 1e3; };
  bool gone = pid == 0 || !ProcessListed(pid);
  while (!gone && elapsedMs() < kQuietTimeoutMs) {
    Sleep(kQuietPollMs);
    gone = !ProcessListed(pid);
  }
  unsigned long long busy0 = 0, total0 = 0, busy1 = 0, total1 = 0;
  bool times = SystemTimes(busy0, total0);
  long long ticks = ServerTicks();
  LONGLONG stillSince = Now();
  bool idle = false;
  // Without the wineserver's figures the wait is a still window all the same.
  while (gone && !idle && elapsedMs() < kQuietTimeoutMs) {
    Sleep(kQuietPollMs);
    const long long now = ServerTicks();
    if (now != ticks) {
      ticks = now;
      stillSince = Now();
      times = SystemTimes(busy0, total0);
    }
    idle = Seconds(Now() - stillSince) * 1e3 >= kServerIdleMs;
  }
  next.quietBefore = gone && idle;
  if (times && SystemTimes(busy1, total1) && total1 > total0) {
    next.busyBefore = static_cast<double>(busy1 - busy0) / static_cast<double>(total1 - total0);
  }
}

// The program's visible top-level window of its class. One lookup by class
// asks little of the window server, which the program under test needs.
HWND VisibleWindow(const wchar_t* className, DWORD pid) {
  HWND h = FindWindowW(className, nullptr);
  DWORD owner = 0;
  if (!h || !GetWindowThreadProcessId(h, &owner) || owner != pid || !IsWindowVisible(h)) return nullptr;
  return h;
}

// Screen pixels of a rectangle in a window's client area, as 0x00RRGGBB.
class ScreenReader {
 public:
  ScreenReader() {
    screen_ = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSide;
    info.bmiHeader.biHeight = -kSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_ = CreateDIBSection(screen_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(memory_, bitmap_);
    dpiX_ = GetDeviceCaps(screen_, LOGPIXELSX);
    dpiY_ = GetDeviceCaps(screen_, LOGPIXELSY);
  }
  ~ScreenReader() {
    SelectObject(memory_, old_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    ReleaseDC(nullptr, screen_);
  }

  // A painted icon has several colours; an empty or unpainted cell has one
  // or two (the face, or what lay under the window).
  bool CellShowsIcon(HWND window, int cell) {
    RECT r = pelvane::bench::CellPixels(cell, dpiX_, dpiY_);
    POINT origin{r.left, r.top};
    if (!ClientToScreen(window, &origin)) return false;
    const int w = std::min<int>(r.right - r.left, kSide), h = std::min<int>(r.bottom - r.top, kSide);
    if (!BitBlt(memory_, 0, 0, w, h, screen_, origin.x, origin.y, SRCCOPY)) return false;
    GdiFlush();
    std::set<DWORD> colours;
    for (int y = 0; y < h && colours.size() < 3; ++y) {
      for (int x = 0; x < w; ++x) colours.insert(bits_[y * kSide + x] & 0xFFFFFF);
    }
    return colours.size() >= 3;
  }

 private:
  static constexpr int kSide = 64;
  HDC screen_ = nullptr, memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  DWORD* bits_ = nullptr;
  int dpiX_ = 96, dpiY_ = 96;
};

struct IdleWait {
  HANDLE process;
  LONGLONG at = 0;
};

DWORD WINAPI WaitIdle(void* p) {
  auto* w = static_cast<IdleWait*>(p);
  if (WaitForInputIdle(w->process, kTimeoutMs) == 0) w->at = Now();
  return 0;
}

// Starts the program in its own folder; `start` is the moment just before.
bool Launch(const std::wstring& exe, PROCESS_INFORMATION& pi, LONGLONG& start) {
  const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\'));
  std::wstring cmd = L"\"" + exe + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  start = Now();
  return CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi) != 0;
}

// Ends the program and waits until it has gone; returns its id for the
// next start's wait for quiet.
DWORD End(PROCESS_INFORMATION& pi) {
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, kQuietTimeoutMs);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return pi.dwProcessId;
}

// The id of the program that ran last, gone or going.
DWORD previousProgram = 0;

// Polled every few milliseconds, so the probe takes little from the
// program it watches.
constexpr int kPollMs = 4;

// `started`, if given, gets the moment just before the start.
bool Measure(ScreenReader& screen, const std::wstring& exe, const wchar_t* className, bool icons, Sample& out,
             LONGLONG* started = nullptr) {
  WaitForQuiet(previousProgram, out);
  PROCESS_INFORMATION pi{};
  LONGLONG start = 0;
  if (!Launch(exe, pi, start)) return false;
  if (started) *started = start;
  auto since = [start](LONGLONG t) { return Seconds(t - start) * 1e3; };
  IdleWait idle{pi.hProcess};
  HANDLE idleThread = CreateThread(nullptr, 0, &WaitIdle, &idle, 0, nullptr);
  HWND window = nullptr;
  bool painted = false;
  while (!painted && since(Now()) < kTimeoutMs) {
    if (!window && (window = VisibleWindow(className, pi.dwProcessId))) out.visibleMs = since(Now());
    if (window && (!icons || (screen.CellShowsIcon(window, 1) && screen.CellShowsIcon(window, 32)))) {
      out.paintedMs = since(Now());
      painted = true;
    }
    if (!painted) Sleep(kPollMs);
  }
  WaitForSingleObject(idleThread, kTimeoutMs);
  CloseHandle(idleThread);
  out.inputIdleMs = idle.at ? since(idle.at) : 0;
  const double wait = kSampleAfterMs - since(Now());
  if (wait > 0) Sleep(static_cast<DWORD>(wait));
  PROCESS_MEMORY_COUNTERS_EX pmc{};
  pmc.cb = sizeof pmc;
  GetProcessMemoryInfo(pi.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pmc), sizeof pmc);
  out.workingSetKb = static_cast<double>(pmc.WorkingSetSize) / 1024.0;
  out.committedKb = static_cast<double>(pmc.PagefileUsage) / 1024.0;
  HMODULE modules[1024];
  DWORD needed = 0;
  if (EnumProcessModules(pi.hProcess, modules, sizeof modules, &needed)) out.modules = needed / sizeof(HMODULE);
  previousProgram = End(pi);
  return painted && idle.at != 0;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size();
  CloseHandle(h);
  return ok;
}

std::string ReadBytes(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Program {
  const char* name;
  std::wstring exe;
  const wchar_t* className;
  std::vector<Sample> samples;
};

using pelvane::bench::CleanFigure;
using pelvane::bench::Figure;

// A run this far from the median of its program's runs is left out.
constexpr double kSaneFactor = 1.5;
// The floor and the minimal window start alike; beyond this they measured
// something else (a wait, a program still ending).
constexpr double kYardstickFactor = 3;
// Others' share of the processors while Wine was idle, above which the
// machine counts as busy and no goal is judged.
constexpr double kBusyShare = 0.25;

Figure FigureOf(const Program& p, double Sample::*field) {
  std::vector<double> v;
  for (const Sample& s : p.samples) v.push_back(s.*field);
  return CleanFigure(v, kSaneFactor);
}

std::string Ratio(const Figure& ours, const Figure& base, bool baseInRange) {
  if (!ours.Sane() || !base.Sane() || !baseInRange || base.median <= 0) return "not measured";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f x", ours.median / base.median);
  return text;
}

std::string Kept(const Figure& f) {
  return f.clean == f.runs ? "" : " (" + std::to_string(f.clean) + " of " + std::to_string(f.runs) + ")";
}

// Runs the three programs `runs` times each, interleaved, with `settings`
// beside the program, and prints the medians.
// With `full`, the panel must show icons in cells 1 and 32.
bool RunScenario(const char* title, const std::wstring& folder, const std::wstring& base, const std::string& settings,
                 int runs, bool full) {
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = folder + L"\\pelvane.exe";
  const std::wstring ini = folder + L"\\TOLV.INI";
  if (!CopyFileW((base + L"\\pelvane.exe").c_str(), exe.c_str(), FALSE)) return false;
  std::vector<Program> programs = {{"pelvane", exe, L"PelvanePanel", {}},
                                   {"floor", base + L"\\floor_window.exe", L"YardstickWindow", {}},
                                   {"minimal", base + L"\\minimal_window.exe", L"YardstickWindow", {}}};
  ScreenReader screen;
  int startsThatWrote = 0;
  for (int r = 0; r < runs; ++r) {
    if (!WriteBytes(ini, settings)) return false;
    for (int k = 0; k < 3; ++k) {
      Program& p = programs[(r + k) % 3];  // each takes each place in turn
      Sample s;
      if (!Measure(screen, p.exe, p.className, full, s)) {
        std::fprintf(stderr, "%s: no painted window or no input-idle within %d ms\n", p.name, kTimeoutMs);
        return false;
      }
      p.samples.push_back(s);
    }
    if (ReadBytes(ini) != settings) ++startsThatWrote;
  }
  const Program &ours = programs[0], &floor = programs[1], &minimal = programs[2];
  std::vector<double> busy;
  int unquiet = 0;
  for (const Program& p : programs) {
    for (const Sample& s : p.samples) {
      busy.push_back(s.busyBefore);
      if (!s.quietBefore) ++unquiet;
    }
  }
  const double busyShare = Median(busy);
  // The yardsticks' start must be of one size; otherwise neither is a yardstick.
  bool yardsticks = true;
  for (double Sample::*field : {&Sample::visibleMs, &Sample::inputIdleMs}) {
    const double f = FigureOf(floor, field).median, m = FigureOf(minimal, field).median;
    if (f <= 0 || m <= 0 || f > m * kYardstickFactor || m > f * kYardstickFactor) yardsticks = false;
  }

  std::printf("%s (%zu bytes; median of %d interleaved runs)\n", title, settings.size(), runs);
  std::printf("  %-26s %9s %9s %9s %14s %14s\n", "", "pelvane", "floor", "minimal", "/ floor", "/ minimal");
  std::string dropped;
  auto row = [&](const char* label, const char* unit, double Sample::*field, bool difference) {
    const Figure o = FigureOf(ours, field), f = FigureOf(floor, field), m = FigureOf(minimal, field);
    std::printf("  %-26s %9.1f %9.1f %9.1f %14s %14s", label, o.median, f.median, m.median,
                Ratio(o, f, yardsticks).c_str(), Ratio(o, m, yardsticks).c_str());
    if (difference) std::printf("   floor %+.0f %s", o.median - f.median, unit);
    std::printf("\n");
    for (const auto& [name, fig] : {std::pair{"pelvane", o}, std::pair{"floor", f}, std::pair{"minimal", m}}) {
      if (fig.clean != fig.runs) dropped += std::string(dropped.empty() ? " " : "; ") + label + " " + name + Kept(fig);
    }
  };
  row("visible window (ms)", "ms", &Sample::visibleMs, false);
  if (full) row("painted with icons (ms)", "ms", &Sample::paintedMs, false);
  row("input-idle (ms)", "ms", &Sample::inputIdleMs, false);
  row("committed memory (KiB)", "KiB", &Sample::committedKb, true);
  row("working set (KiB)", "KiB", &Sample::workingSetKb, true);
  row("loaded modules", "", &Sample::modules, true);
  std::printf("  starts that changed the settings file: %d of %d\n", startsThatWrote, runs);
  if (!dropped.empty()) std::printf("  runs kept within %.1f x of their median:%s\n", kSaneFactor, dropped.c_str());
  std::printf("  others' share of the processors before the starts: %.0f %%; starts without a quiet Wine: %d\n",
              busyShare * 100, unquiet);
  if (!full) return true;

  // The goals, against the minimal window: judged only on clean figures.
  std::string why;
  if (!yardsticks) why = "the floor and the minimal window are out of proportion";
  if (busyShare > kBusyShare) why = "the machine was busy with other work";
  if (unquiet > 0) why = "Wine was not idle before every start";
  auto goal = [&](const char* label, double Sample::*field, double goal, double stretch) {
    const Figure o = FigureOf(ours, field), m = FigureOf(minimal, field);
    const std::string ratio = Ratio(o, m, yardsticks);
    std::printf("  goal %s <= %.1f x minimal (stretch %.1f x): ", label, goal, stretch);
    if (!why.empty() || ratio == "not measured") {
      std::printf("%s, not measured (%s)\n", ratio.c_str(), why.empty() ? "too few clean runs" : why.c_str());
      return;
    }
    const double r = o.median / m.median;
    std::printf("%s (%s)\n", ratio.c_str(), r <= stretch ? "met, stretch met" : r <= goal ? "met" : "not met");
  };
  goal("painted with icons", &Sample::paintedMs, 1.5, 1.3);
  goal("input-idle", &Sample::inputIdleMs, 1.5, 1.5);
  const Figure oc = FigureOf(ours, &Sample::committedKb), mc = FigureOf(minimal, &Sample::committedKb);
  const double extra = (oc.median - mc.median) / 1024.0;
  std::printf("  goal committed <= minimal + 4 MiB (stretch + 3 MiB): %+.1f MiB", extra);
  if (!why.empty() || !oc.Sane() || !mc.Sane()) {
    std::printf(", not measured (%s)\n", why.empty() ? "too few clean runs" : why.c_str());
  } else {
    std::printf(" (%s)\n", extra <= 3 ? "met, stretch met" : extra <= 4 ? "met" : "not met");
  }
  return true;
}

struct TraceLine {
  double ms = 0, committedKb = 0;
  // Since the mark before it in the same run: the step it ends.
  double stepMs = 0, stepKb = 0;
};

// Reads one run's trace: steps by name and occurrence, time since `start`.
std::map<std::string, TraceLine> ReadTrace(const std::wstring& path, LONGLONG start, std::vector<std::string>& order) {
  std::map<std::string, TraceLine> out;
  std::map<std::string, int> seen;
  std::ifstream in(path.c_str());
  long long ticks = 0, frequency = 1;
  unsigned long long committed = 0, workingSet = 0;
  TraceLine last;
  std::string line;
  size_t next = 0;  // where a mark first seen in this run goes
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string step;
    if (!(fields >> ticks >> frequency >> committed >> workingSet)) continue;
    std::getline(fields >> std::ws, step);
    const int n = ++seen[step];
    const std::string key = n == 1 ? step : step + " #" + std::to_string(n);
    // A mark first seen in a later run goes after the mark before it.
    const auto at = std::find(order.begin(), order.end(), key);
    if (at == order.end()) {
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(next), key);
      ++next;
    } else {
      next = static_cast<size_t>(at - order.begin()) + 1;
    }
    TraceLine t;
    t.ms = static_cast<double>(ticks - start) * 1e3 / static_cast<double>(frequency);
    t.committedKb = static_cast<double>(committed) / 1024.0;
    t.stepMs = t.ms - last.ms;
    t.stepKb = out.empty() ? 0 : t.committedKb - last.committedKb;
    out[key] = t;
    last = t;
  }
  return out;
}

bool RunTrace(const std::wstring& folder, const std::wstring& base, const std::string& settings, int runs) {
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring exe = folder + L"\\pelvane_traced.exe";
  if (!CopyFileW((base + L"\\pelvane_traced.exe").c_str(), exe.c_str(), FALSE)) return false;
  std::map<std::string, std::vector<TraceLine>> steps;
  std::vector<std::string> order;
  const std::string kSeenPainted = "icons of cells 1 and 32 on the screen", kSeenIdle = "input-idle";
  std::map<std::string, std::vector<double>> outside;
  ScreenReader screen;
  for (int r = 0; r < runs; ++r) {
    if (!WriteBytes(folder + L"\\TOLV.INI", settings)) return false;
    DeleteFileW((folder + L"\\trace.txt").c_str());
    Sample seen;
    LONGLONG start = 0;
    if (!Measure(screen, exe, L"PelvanePanel", true, seen, &start)) return false;
    for (const auto& [key, line] : ReadTrace(folder + L"\\trace.txt", start, order)) steps[key].push_back(line);
    outside[kSeenPainted].push_back(seen.paintedMs);
    outside[kSeenIdle].push_back(seen.inputIdleMs);
  }
  // The benchmark's own view goes among the marks by its median time.
  for (const auto& [key, at] : outside) {
    const double when = Median(at);
    auto place = std::find_if(order.begin(), order.end(), [&](const std::string& k) {
      std::vector<double> v;
      for (const TraceLine& l : steps[k]) v.push_back(l.ms);
      return Median(v) > when;
    });
    order.insert(place, key);
  }
  std::printf("trace of the traced build, full settings file (medians of %d runs; a step is the time and\n", runs);
  std::printf("  memory from the mark before to this one, in the same run; lines in brackets are what the\n");
  std::printf("  benchmark saw from outside in the same runs)\n");
  std::printf("  %9s %9s %12s %10s  %s\n", "at ms", "step ms", "commit KiB", "step KiB", "mark");
  for (const std::string& key : order) {
    if (outside.count(key)) {
      std::printf("  %9.1f %9s %12s %10s  [%s]\n", Median(outside[key]), "", "", "", key.c_str());
      continue;
    }
    std::vector<double> at, step, kb, stepKb;
    for (const TraceLine& l : steps[key]) {
      at.push_back(l.ms);
      step.push_back(l.stepMs);
      kb.push_back(l.committedKb);
      stepKb.push_back(l.stepKb);
    }
    std::printf("  %9.1f %9.1f %12.0f %+10.0f  %s", Median(at), Median(step), Median(kb), Median(stepKb), key.c_str());
    if (static_cast<int>(at.size()) < runs) std::printf(" (in %zu of %d runs)", at.size(), runs);
    std::printf("\n");
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench folder [runs] [trace]\n");
    return 2;
  }
  const std::wstring base = argv[1];
  const int runs = argc > 2 ? std::max(1, _wtoi(argv[2])) : 7;
  const std::wstring mode = argc > 3 ? argv[3] : L"";
  const bool traceOnly = mode == L"trace-only", trace = traceOnly || mode == L"trace";

  const std::string full = pelvane::bench::FullSettingsBytesForNow();
  SYSTEMTIME now;
  GetLocalTime(&now);
  const std::string empty = pelvane::platform::Utf8ToCp936(pelvane::bench::AlmostEmptySettingsText(now.wDay));

  if (!traceOnly) {
    if (!RunScenario("start-up, full settings file", base + L"\\full", base, full, runs, true)) return 1;
    if (!RunScenario("start-up, almost empty settings file", base + L"\\empty", base, empty, runs, false)) return 1;
  }
  if (trace && !RunTrace(base + L"\\full", base, full, runs)) return 1;
  return 0;
}
