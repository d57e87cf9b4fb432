// Numbers written as the windows show them: plain decimals, and zero-padded counts in the
// shape of a "000" format (at least that many digits, never cut).
#pragma once

#include <string>

namespace num {

inline std::u16string Str(long long v) {
  bool neg = v < 0;
  unsigned long long u = neg ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char16_t buf[24];
  int i = 24;
  do {
    buf[--i] = static_cast<char16_t>(u'0' + u % 10);
    u /= 10;
  } while (u);
  if (neg) buf[--i] = u'-';
  return std::u16string(buf + i, buf + 24);
}

// v with leading zeros up to `digits` digits ("007" for 7 and 3); a longer number in full.
inline std::u16string Pad(long long v, int digits) {
  std::u16string s = Str(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < digits) s.insert(0, static_cast<size_t>(digits) - s.size(), u'0');
  if (v < 0) s.insert(0, 1, u'-');
  return s;
}

// v in a count format written as zeros ("000", "0000", "00000").
inline std::u16string Format(long long v, const std::u16string& zeros) {
  return Pad(v, static_cast<int>(zeros.size()));
}

}  // namespace num
