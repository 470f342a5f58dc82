/*
 * Resolves the Linux link /proc/self/exe to get the program's path; passing an error_code makes a
 * failed read yield "" instead of throwing.
 */
#include "platform/core/ProgramPath.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string ProgramFileName() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

std::string ProgramFolder(const std::string& programFile) {
  return std::filesystem::path(programFile).parent_path().string();
}

}  // namespace platform
