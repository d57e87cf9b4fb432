// A temporary folder for the tests that write files, made the home folder while it lives (the
// notebook is kept under the home folder), so that no test touches the user's real home.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ui/text_file.h"
#include "ui/utf.h"

class TempHome {
 public:
  TempHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zendrik-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    dir_ = pattern;
    if (const char* old = std::getenv("HOME")) oldHome_ = old;
    setenv("HOME", dir_.c_str(), 1);
  }
  ~TempHome() {
    if (oldHome_) setenv("HOME", oldHome_->c_str(), 1);
    else unsetenv("HOME");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // A path inside the folder, as the program's string.
  std::u16string path(const std::string& name) const { return ui::FromUtf8((dir_ / name).string()); }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  std::string bytes(const std::string& name) const { return ui::ReadFileBytes(path(name)); }
  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((dir_ / name).parent_path());
    ui::WriteFileBytes(path(name), bytes);
  }

 private:
  std::filesystem::path dir_;
  std::optional<std::string> oldHome_;
};
