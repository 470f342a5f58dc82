#pragma once
// A private Xvfb server for the window smoke tests, with its frame buffer in a file that the
// tests read pixels back from.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;
// The X client libraries that SDL loads keep a few allocations to the end of the process and
// are unloaded before the leak check can name them; the window part runs with the check off.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace xvfbtest {

struct LeakCheckOff {
  LeakCheckOff() { if (__lsan_disable) __lsan_disable(); }
  ~LeakCheckOff() { if (__lsan_enable) __lsan_enable(); }
};

inline std::string FindXvfb() {
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    const std::string path = std::string(dir) + "Xvfb";
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

inline bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// A private X server with its frame buffer in a file (XWD format).
class Xvfb {
 public:
  // Screen is "WIDTHxHEIGHTxDEPTH".
  bool Start(const std::string& binary, std::string& error, const std::string& screen = "1280x1024x24") {
    dir_ = ::testing::TempDir() + "xvfb-" + std::to_string(getpid());
    mkdir(dir_.c_str(), 0700);
    for (int n = 90 + getpid() % 50; n < 400; ++n) {
      if (Exists("/tmp/.X11-unix/X" + std::to_string(n)) || Exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      display_ = ":" + std::to_string(n);
      std::vector<std::string> args = {binary, display_, "-screen", "0", screen, "-fbdir", dir_,
                                        "-nolisten", "tcp", "-noreset"};
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
      const int rc = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
      posix_spawn_file_actions_destroy(&actions);
      if (rc != 0) {
        error = "cannot start Xvfb";
        return false;
      }
      for (int i = 0; i < 100; ++i) {
        if (Exists("/tmp/.X11-unix/X" + std::to_string(n)) && Exists(FrameFile())) return true;
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
          pid_ = 0;
          break;  // that display was taken after all: try the next
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      Stop();
    }
    error = "no free X display";
    return false;
  }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
  }
  ~Xvfb() {
    Stop();
    std::remove(FrameFile().c_str());
    rmdir(dir_.c_str());
  }
  const std::string& Display() const { return display_; }
  std::string FrameFile() const { return dir_ + "/Xvfb_screen0"; }

 private:
  std::string dir_;
  std::string display_;
  pid_t pid_ = 0;
};

inline uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// The pixel at (x, y) of the XWD file as 0x00RRGGBB; false when the file is not readable.
inline bool ReadXwdPixel(const std::string& path, int x, int y, uint32_t& rgb) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 100) return false;
  const uint32_t headerSize = Be32(b, 0), byteOrder = Be32(b, 28), bpp = Be32(b, 44), bytesPerLine = Be32(b, 48);
  const uint32_t redMask = Be32(b, 56), greenMask = Be32(b, 60), blueMask = Be32(b, 64);
  const uint32_t colours = Be32(b, 76);
  if (bpp != 32) return false;
  const size_t at = headerSize + colours * 12 + static_cast<size_t>(y) * bytesPerLine + static_cast<size_t>(x) * 4;
  if (at + 4 > b.size()) return false;
  const uint32_t p = byteOrder == 0 ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24
                                    : Be32(b, at);
  auto channel = [p](uint32_t mask) {
    uint32_t v = p & mask;
    while (mask && !(mask & 1)) {
      mask >>= 1;
      v >>= 1;
    }
    return v & 0xFF;
  };
  rgb = channel(redMask) << 16 | channel(greenMask) << 8 | channel(blueMask);
  return true;
}

// A test that runs against its own Xvfb server, with DISPLAY pointing at it; skipped only
// when Xvfb is not installed.
class XvfbDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string binary = FindXvfb();
    if (binary.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh test installs it)";
    ASSERT_TRUE(server.Start(binary, error)) << error;
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  Xvfb server;
  std::string error;
};

}  // namespace xvfbtest
