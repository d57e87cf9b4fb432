// Caps the size of every file the test process writes, as a full disk would, while it lives.
// The signal that the cap raises is ignored, so that the write fails with EFBIG instead.
#pragma once

#include <sys/resource.h>

#include <csignal>

class SizeCap {
 public:
  explicit SizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit capped = old_;
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~SizeCap() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  SizeCap(const SizeCap&) = delete;
  SizeCap& operator=(const SizeCap&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};
