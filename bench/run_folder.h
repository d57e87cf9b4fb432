// Temporary folders of the benchmarks' own: each made new (mkdtemp) and removed with everything
// in it when it goes. Two runs at once never meet each other's files.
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

// A file name in the folder of the benchmark program's run, made when first asked for and
// removed when the program ends.
inline std::filesystem::path InRunFolder(const std::string& name) {
  static const RunFolder folder;
  return folder.path() / name;
}

}  // namespace bench_files
