// Linked into every test program: the program runs with a home folder of its own, made when it
// starts and removed when it ends, so that whatever a test keeps under the home folder (the
// notebook's folder and file) never lands in the user's real home.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct OwnHome {
  std::string dir;
  OwnHome() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "zendrik-home-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) pattern = "/nonexistent/zendrik-test-home";
    dir = pattern;
    setenv("HOME", dir.c_str(), 1);
  }
  ~OwnHome() {
    std::error_code ec;
    if (dir.rfind("/nonexistent", 0) != 0) std::filesystem::remove_all(dir, ec);
  }
} ownHome;

}  // namespace
