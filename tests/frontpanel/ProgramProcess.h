#pragma once
// The real program as a child process on a private X server, driven like a trainee drives it:
// synthetic pointer and key events through the X server's test extension, never through the
// program's own functions. The screen is read back from the server's frame buffer.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/host/Xvfb.h"

namespace programtest {

using Clock = std::chrono::steady_clock;

// Synthetic input through the X server.
class TXInput {
 public:
  bool Open(const std::string& display) {
    dpy_ = XOpenDisplay(display.c_str());
    int event, error, major, minor;
    return dpy_ && XTestQueryExtension(dpy_, &event, &error, &major, &minor);
  }
  ~TXInput() {
    if (dpy_) XCloseDisplay(dpy_);
  }
  void MoveTo(int x, int y) {
    XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
    XFlush(dpy_);
  }
  // Button 1 left, 2 middle, 3 right, 4 wheel forward, 5 wheel back.
  void Button(unsigned button, bool down) {
    XTestFakeButtonEvent(dpy_, button, down ? True : False, CurrentTime);
    XFlush(dpy_);
  }
  void Click(int x, int y, unsigned button = 1) {
    MoveTo(x, y);
    Pause(60);
    Button(button, true);
    Pause(60);
    Button(button, false);
  }
  void Wheel(int notches) {  // forward (> 0) or back
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) {
      Button(notches > 0 ? 4 : 5, true);
      Button(notches > 0 ? 4 : 5, false);
      Pause(40);
    }
  }
  void Key(KeySym sym) {
    const KeyCode code = XKeysymToKeycode(dpy_, sym);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XFlush(dpy_);
    Pause(40);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XFlush(dpy_);
  }
  static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

 private:
  Display* dpy_ = nullptr;
};

// The program running on the server.
class TProgram {
 public:
  // Extra entries of the environment ("NAME=value") come first and win.
  bool Start(const std::string& binary, const std::string& display, const std::vector<std::string>& args = {},
             const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> argv = {binary};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> a;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    std::vector<std::string> env = extraEnv;
    env.insert(env.end(), {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                                    // No sound card on a test machine: the tones go nowhere.
                                    "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("SDL_", 0) != 0 && v.rfind("ASAN_OPTIONS=", 0) != 0) env.push_back(v);
    }
    std::vector<char*> e;
    for (auto& s : env) e.push_back(s.data());
    e.push_back(nullptr);
    started_ = Clock::now();
    return posix_spawn(&pid_, binary.c_str(), nullptr, nullptr, a.data(), e.data()) == 0;
  }
  ~TProgram() { Kill(); }
  void Kill() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
  }
  pid_t Pid() const { return pid_; }
  Clock::time_point Started() const { return started_; }
  // Whether it ended within ms; its exit status then (-1 when killed by a signal).
  bool WaitExit(int ms, int& status) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
      int s = 0;
      if (waitpid(pid_, &s, WNOHANG) == pid_) {
        pid_ = 0;
        status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        return true;
      }
      TXInput::Pause(20);
    }
    return false;
  }
  bool Running() {
    int s = 0;
    if (pid_ <= 0) return false;
    if (waitpid(pid_, &s, WNOHANG) == pid_) {
      pid_ = 0;
      return false;
    }
    return true;
  }
  // User and system time the process used so far, in clock ticks.
  long CpuTicks() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
      if (i == 14) utime = std::stol(field);
      if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
  }

 private:
  pid_t pid_ = 0;
  Clock::time_point started_;
};

// The pixel at (x, y) of the server's frame buffer file (XWD) as 0x00RRGGBB, reading only the
// header and that pixel; 0xFFFFFFFF when it cannot be read.
inline uint32_t ScreenPixel(const std::string& frameFile, int x, int y) {
  std::ifstream in(frameFile, std::ios::binary);
  uint8_t h[100];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0xFFFFFFFFu;
  auto be32 = [&h](size_t at) {
    return static_cast<uint32_t>(h[at]) << 24 | static_cast<uint32_t>(h[at + 1]) << 16 |
           static_cast<uint32_t>(h[at + 2]) << 8 | h[at + 3];
  };
  const uint32_t headerSize = be32(0), byteOrder = be32(28), bpp = be32(44), bytesPerLine = be32(48);
  const uint32_t redMask = be32(56), greenMask = be32(60), blueMask = be32(64), colours = be32(76);
  if (bpp != 32) return 0xFFFFFFFFu;
  in.seekg(static_cast<std::streamoff>(headerSize + colours * 12 + static_cast<uint64_t>(y) * bytesPerLine +
                                       static_cast<uint64_t>(x) * 4));
  uint8_t b[4];
  if (!in.read(reinterpret_cast<char*>(b), 4)) return 0xFFFFFFFFu;
  const uint32_t p = byteOrder == 0 ? b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24
                                    : static_cast<uint32_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
  auto channel = [p](uint32_t mask) {
    uint32_t v = p & mask;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      v >>= 1;
    }
    return v & 0xFF;
  };
  return channel(redMask) << 16 | channel(greenMask) << 8 | channel(blueMask);
}

// Waits until Condition holds on the screen, at most ms; false when it never did.
inline bool WaitFor(int ms, const std::function<bool()>& condition) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < until) {
    if (condition()) return true;
    TXInput::Pause(5);
  }
  return condition();
}

}  // namespace programtest
