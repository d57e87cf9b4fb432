// Runs a check as another, unprivileged user: in a child process that drops to that user, so
// that permissions and ownership are those of an ordinary user even where the tests run as root.
// Only root can switch users: elsewhere the check is skipped.
#pragma once

#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The users that the checks become; they need not exist.
constexpr uid_t kNobody = 65534;
constexpr uid_t kOtherUser = 65533;
constexpr gid_t kSharedGroup = 65532;

struct AsUserResult {
  bool skipped = false;
  std::string failure;  // empty when the check held
};

// Runs `body` in a child process and gives back what it wrote to the pipe, or nothing when the
// child did not finish (a crash, a signal) or could not be started.
inline std::optional<std::string> RunInChild(const std::function<std::string()>& body) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(pipe[0]);
    const std::string out = body();
    [[maybe_unused]] ssize_t n = ::write(pipe[1], out.data(), out.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; (n = ::read(pipe[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return std::nullopt;
  return out;
}

// `check` returns what went wrong, or nothing. Its findings come back through a pipe.
inline AsUserResult RunAsUser(uid_t uid, gid_t gid, std::vector<gid_t> groups, const std::function<std::string()>& check) {
  if (::geteuid() != 0) return {true, {}};
  const std::optional<std::string> out = RunInChild([&] {
    if (::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) return check();
    return std::string("skip");
  });
  if (!out) return {false, "the child process did not finish"};
  if (*out == "skip") return {true, {}};
  return {false, *out};
}

// A check that holds, or a skip where users cannot be switched.
#define EXPECT_AS_USER(uid, gid, groups, check)                             \
  do {                                                                      \
    const AsUserResult result_ = RunAsUser(uid, gid, groups, check);        \
    if (result_.skipped) GTEST_SKIP() << "no other user to run as";         \
    EXPECT_EQ(result_.failure, "");                                         \
  } while (false)
