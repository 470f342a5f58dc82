#pragma once
// The program's process-wide objects, made in one place in the order the program needs them
// and freed in reverse:
//
//   the class registrations and the resource store (the forms and pictures built in);
//   the first stage: the shared rich-text scanner; the edit stack with the shared empty text
//   list; the fallback bitmap and the sine table; the language module (chosen by the last
//   argument, beside the program); the logbook, the curve-scale registry and the trend
//   recorder (whose acquire creates the simulation model); the weaning-session logger; the
//   off-screen buffer pool; the curve and trend registries; the display font beside the
//   program; the output the alarm-tone player will play on (the first alarm value creates the
//   player);
//   and the window system (host, screen, desktop) for the program's windows.
//
// The tools, the test harness and the program all start through it, each at the level it
// needs; nothing else makes or frees these objects. A new folder adds its registration to
// RegisterClasses and its object to its place in TStartup::Make (docs/style.md).
//
//   startup::TStartup process({.level = startup::TStartupLevel::slProgram, .host = &host});
//   auto app = platform::CreateUnowned<platform::TApplication>();
//   process.Windows().Attach(*app);
//   ... the main window, the data module, app->Run() ...
//   app.reset();  // windows and modules go before the process-wide objects

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simdevice/beeper/AlarmBeeper.h"

namespace model {
class TVentModel;
}  // namespace model

namespace platform {
class THost;
class TWindowSystem;
}  // namespace platform

namespace startup {

enum class TStartupLevel : uint8_t {
  slModel,       // the simulation model alone, held for the whole run (modelrun)
  slWindows,     // the class registrations and the window system (the harness of the platform)
  slFirstStage,  // the registrations, the resources and the first stage (formcheck, data tests)
  slProgram,     // all of it: the first stage and the window system (the program, its harness)
};

struct TStartupOptions {
  TStartupLevel level = TStartupLevel::slProgram;
  // The host the window system opens (slWindows, slProgram); it must outlive the start-up.
  platform::THost* host = nullptr;
  // What the alarm-tone player plays on; null: the sound card and the steady clock.
  simdevice::TBeeperOutputFactory beeperOutput = nullptr;
  // The command line without the program's name: its last argument chooses the language.
  std::vector<std::string> arguments = {};
  // The program file beside which the language modules and the display font are looked for;
  // empty: the running program's.
  std::string programFile = {};
};

// Registers every folder's classes (each Register<Folder>Classes, base folders first).
void RegisterClasses();

class TStartup {
 public:
  // Makes the objects of the level; when one cannot be made (no display), frees what was
  // made and throws platform::Exception with the reason.
  explicit TStartup(const TStartupOptions& options);
  // Frees them, last made first.
  ~TStartup();
  TStartup(const TStartup&) = delete;
  TStartup& operator=(const TStartup&) = delete;

  // slWindows and slProgram.
  platform::TWindowSystem& Windows();
  // slModel.
  model::TVentModel& Model();

 private:
  // One process-wide object: made by the caller, freed when its handle goes.
  class TMade {
   public:
    explicit TMade(std::function<void()> free) : free_(std::move(free)) {}
    ~TMade() { free_(); }
    TMade(const TMade&) = delete;
    TMade& operator=(const TMade&) = delete;

   private:
    std::function<void()> free_;
  };

  void Make(const TStartupOptions& options);
  // Runs Make, then keeps Free for the teardown.
  void Add(const std::function<void()>& make, std::function<void()> free);
  void FreeAll();

  std::vector<std::unique_ptr<TMade>> made_;  // in making order
  std::unique_ptr<platform::TWindowSystem> windows_;
  model::TVentModel* model_ = nullptr;
};

}  // namespace startup
