// Saving and loading a large text beside plain system calls moving the same bytes: the save is
// ui::SaveTextFile (encoding, the safe writer, its sync) against write() and fsync() of the
// encoded bytes into a file; the load is ui::LoadTextFile (reading and decoding) against read()
// of the file into a buffer. The time reported is the program's; the counters give the plain
// calls' time and the ratio of the two.
//
// Each case has two rows: "cold" is the first run, and for a load the file's pages are dropped
// from the system's cache first, so both read from the disk; "warm" is the median of later
// runs, the file in the cache.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/run_folder.h"
#include "text/builtin_text.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/rich_edit.h"
#include "ui/scripted_host.h"
#include "ui/text_file.h"
#include "ui/utf.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The built-in text, verse by verse with CR LF, repeated until it is `megabytes` of UTF-8.
const std::u16string& LargeText(int megabytes) {
  static std::map<int, std::u16string> made;
  const auto [at, fresh] = made.try_emplace(megabytes);
  std::u16string& text = at->second;
  if (!fresh) return text;
  std::size_t bytes = 0;
  const std::size_t target = static_cast<std::size_t>(megabytes) << 20;
  while (bytes < target) {
    for (const std::u16string& verse : text::VerseLines(false)) {
      text += verse;
      text += u"\r\n";
      bytes += verse.size() * 2 + 2;  // Arabic letters take two bytes in UTF-8, blanks one: near enough
    }
  }
  return text;
}

void DropFromCache(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// write() and fsync() of the bytes into a file, as a program that writes its file in place.
double PlainSave(const std::string& path, const std::string& bytes) {
  const Clock::time_point start = Clock::now();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  for (std::size_t at = 0; fd >= 0 && at < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return Seconds(start);
}

// read() of the whole file into a buffer of its size.
double PlainLoad(const std::string& path) {
  const Clock::time_point start = Clock::now();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  ::fstat(fd, &st);
  std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(st.st_size)]);
  for (std::size_t at = 0; at < static_cast<std::size_t>(st.st_size);) {
    const ssize_t n = ::read(fd, buffer.get() + at, static_cast<std::size_t>(st.st_size) - at);
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  ::close(fd);
  benchmark::DoNotOptimize(buffer.get());
  return Seconds(start);
}

// The notebook's own control, which loads and saves its text through the same routines.
ui::RichEdit& Notebook() {
  static ui::ScriptedHost host;
  static ui::Application app(host);
  static ui::Form form(app, u"Form5");
  static ui::RichEdit& notes = form.Make<ui::RichEdit>(u"RichEdit1");
  return notes;
}

struct Round {
  double ours = 0, plain = 0;
};

// The bytes the plain calls write: the text encoded once, outside the timing.
const std::string& EncodedOnce(const std::u16string& text, ui::TextEncoding encoding, const std::string& tag) {
  static std::map<std::string, std::string> made;
  const auto [at, fresh] = made.try_emplace(tag);
  if (fresh) at->second = ui::EncodeText(text, encoding);
  return at->second;
}

// The plain calls and the program take turns at going first, so that neither always meets
// what the other left the disk to do.
Round SaveRound(const std::u16string& text, ui::TextEncoding encoding, const std::string& tag, bool notebook) {
  static int turn = 0;
  const std::string plainPath = bench_files::InRunFolder(tag + "-plain").string();
  const std::u16string ours = ui::FromUtf8(bench_files::InRunFolder(tag + "-ours").string());
  const std::string& bytes = EncodedOnce(text, encoding, tag);
  if (notebook && Notebook().Text().size() != text.size()) {
    Notebook().Encoding = encoding;
    Notebook().SetText(text);
  }
  Round r;
  const bool plainFirst = turn++ % 2 == 0;
  if (plainFirst) r.plain = PlainSave(plainPath, bytes);
  const Clock::time_point start = Clock::now();
  if (notebook) Notebook().SaveToFile(ours);
  else ui::SaveTextFile(ours, text, encoding);
  r.ours = Seconds(start);
  if (!plainFirst) r.plain = PlainSave(plainPath, bytes);
  return r;
}

Round LoadRound(const std::u16string& text, ui::TextEncoding encoding, const std::string& tag, bool cold, bool notebook) {
  const std::string path = bench_files::InRunFolder(tag + "-load").string();
  if (!std::filesystem::exists(path)) ui::SaveTextFile(ui::FromUtf8(path), text, encoding);
  Round r;
  if (cold) DropFromCache(path);
  r.plain = PlainLoad(path);
  if (cold) DropFromCache(path);
  const Clock::time_point start = Clock::now();
  std::u16string loaded;
  if (notebook) Notebook().LoadFromFile(ui::FromUtf8(path));
  else loaded = ui::LoadTextFile(ui::FromUtf8(path));
  r.ours = Seconds(start);
  if ((notebook ? Notebook().Text().size() : loaded.size()) != text.size())
    throw std::runtime_error("the text did not load whole");
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One row: the first run ("cold"), or the median of five runs after one more ("warm").
void Report(benchmark::State& state, const std::function<Round(bool cold)>& round, bool cold) {
  for (auto _ : state) {
    std::vector<Round> rounds;
    if (cold) {
      rounds.push_back(round(true));
    } else {
      round(false);
      for (int i = 0; i < 5; ++i) rounds.push_back(round(false));
    }
    std::vector<double> ours, plain, ratio;
    for (const Round& r : rounds) {
      ours.push_back(r.ours);
      plain.push_back(r.plain);
      ratio.push_back(r.ours / r.plain);
    }
    state.SetIterationTime(Median(ours));
    state.counters["plain_ms"] = Median(plain) * 1000;
    state.counters["ratio"] = Median(ratio);
  }
}

struct Case {
  const char* name;
  int megabytes;
  ui::TextEncoding encoding;
  bool notebook;  // through the notebook's control, as at start and at quit
};

// 60 MB of Arabic text, saved and loaded as the phrase list and the exports do, in UTF-8 and in
// UTF-16; and a notebook of 100 MB, loaded and saved by the notebook's control.
const Case kCases[] = {
    {"arabic_60MB_utf8", 60, ui::TextEncoding::Utf8, false},
    {"arabic_60MB_utf16le", 60, ui::TextEncoding::Utf16LE, false},
    {"notebook_100MB_utf8", 100, ui::TextEncoding::Utf8, true},
};

void Register() {
  for (const Case& c : kCases) {
    for (bool cold : {true, false}) {
      const std::string which = cold ? "cold_first" : "warm_median";
      benchmark::RegisterBenchmark(("BM_TextFileSave/" + std::string(c.name) + "/" + which).c_str(),
                                   [c, cold](benchmark::State& state) {
                                     const std::u16string& text = LargeText(c.megabytes);
                                     Report(state, [&](bool) { return SaveRound(text, c.encoding, c.name, c.notebook); }, cold);
                                   })
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_TextFileLoad/" + std::string(c.name) + "/" + which).c_str(),
                                   [c, cold](benchmark::State& state) {
                                     const std::u16string& text = LargeText(c.megabytes);
                                     Report(state, [&](bool first) { return LoadRound(text, c.encoding, c.name, first, c.notebook); },
                                            cold);
                                   })
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

const bool kRegistered = (Register(), true);

}  // namespace
