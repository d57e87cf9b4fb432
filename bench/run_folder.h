// A temporary folder of the benchmark program's own run: made (mkdtemp) when first asked for,
// removed with everything in it when the program ends. Two runs at once never meet each
// other's files.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace bench_files {

class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zendrik-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the benchmarks");
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file name in the run's own folder.
inline std::filesystem::path InRunFolder(const std::string& name) {
  static const RunFolder folder;
  return folder.path() / name;
}

}  // namespace bench_files
