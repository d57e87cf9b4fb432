/*
 * Serves the compiled verses either as string lists, shared or freshly copied, or as a view of one
 * line in place.
 */
#include "text/builtin_text.h"

#include <stdexcept>

#include "text/builtin_text_data.h"

namespace text {

namespace {

std::vector<std::u16string> load(const data::Variant& lines) {
  std::vector<std::u16string> out;
  out.reserve(static_cast<size_t>(data::kLineCount));
  for (int i = 0; i < data::kLineCount; ++i) out.emplace_back(lines.Line(i));
  return out;
}

}  // namespace

const std::vector<std::u16string>& VerseLines(bool wawJoined) {
  // The first call builds both lists, whichever variant it asks for; later calls reuse them.
  static const std::vector<std::u16string> joined = load(data::kJoinedLines);
  static const std::vector<std::u16string> apart = load(data::kApartLines);
  return wawJoined ? joined : apart;
}

std::u16string_view CompiledVerse(int k, bool wawJoined) {
  // Line checks no bounds: k = 0 would read starts[-1].
  if (k < 1 || k > data::kLineCount) throw std::out_of_range("CompiledVerse: no such verse");
  return (wawJoined ? data::kJoinedLines : data::kApartLines).Line(k - 1);
}

std::vector<std::u16string> LoadVerseLines(bool wawJoined) { return load(wawJoined ? data::kJoinedLines : data::kApartLines); }

}  // namespace text
