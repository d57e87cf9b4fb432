#include "main_window/locate_core.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <charconv>
#include <cmath>
#include <string>

#include "text/tri.h"

namespace locate_core {

std::optional<WordFound> FindWord(std::u16string_view T, int k) {
  if (k < 1) return std::nullopt;
  const int len = static_cast<int>(T.size());
  int ends = 0;
  int letters = 0;
  for (int p = 0; p < len; ++p) {
    const char16_t c = T[static_cast<size_t>(p)];
    if (Tri::is_harf(c)) ++letters;
    const bool wordEnd = (c == u' ' && (p + 1 >= len || T[static_cast<size_t>(p) + 1] != u' ')) ||
                         c == u'\n';
    if (!wordEnd || ++ends < k) continue;
    // Word k ends with the code unit before p; it begins after the nearest blank or line
    // feed found looking back from the code unit before that one.
    int start = 0;
    for (int q = p - 2; q >= 0; --q) {
      const char16_t b = T[static_cast<size_t>(q)];
      if (b == u' ' || b == u'\n') {
        start = q + 1;
        break;
      }
    }
    if (start > p) start = p;
    return WordFound{start, p - start, letters};
  }
  return std::nullopt;
}

std::optional<int> FindLetter(std::u16string_view T, int k) {
  if (k < 1) return std::nullopt;
  int seen = 0;
  for (size_t p = 0; p < T.size(); ++p)
    if (Tri::is_harf(T[p]) && ++seen == k) return static_cast<int>(p);
  return std::nullopt;
}

namespace {

// The locale of the user's number settings. On Windows ICU's default locale is the user's
// locale. Elsewhere it is the C library's number locale once the program has set one (the Qt
// application sets it from the environment), else the one the environment names (LC_ALL, then
// LC_NUMERIC, then LANG), as for every other program.
icu::Locale NumberLocale() {
#ifdef _WIN32
  return icu::Locale::getDefault();
#else
  std::string id;
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  if (current && std::strcmp(current, "C") != 0 && std::strcmp(current, "POSIX") != 0) {
    id = current;
  } else {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
      const char* value = std::getenv(variable);
      if (value && *value) {
        id = value;
        break;
      }
    }
  }
  id = id.substr(0, id.find_first_of(".@"));
  if (id.empty() || id == "C" || id == "POSIX") return icu::Locale("en_US_POSIX");
  return icu::Locale(id.c_str());
#endif
}

}  // namespace

std::u16string LocaleDecimalSeparator() {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(NumberLocale(), status);
  if (U_FAILURE(status)) return u".";
  icu::UnicodeString sep = symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  if (sep.isEmpty()) return u".";
  return std::u16string(sep.getBuffer(), static_cast<size_t>(sep.length()));
}

std::u16string PercentText(double value, std::u16string_view decimalSeparator) {
  // The shortest decimal that reads back as the value, written the same way under every C
  // locale; 0.390625 stays 0.390625, so rounding it to five decimals is exact.
  char buf[400];
  const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  const std::string digits(buf, written.ptr);
  const size_t dot = digits.find('.');
  std::string whole = digits.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
  // Half away from zero: a sixth decimal of 5 or more carries into the fifth.
  const bool up = fraction.size() > 5 && fraction[5] >= '5';
  fraction.resize(5, '0');
  if (up) {
    std::string all = whole + fraction;
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) all.insert(all.begin(), '1');
    else ++all[i - 1];
    whole = all.substr(0, all.size() - 5);
    fraction = all.substr(all.size() - 5);
  }
  while (whole.size() < 2) whole.insert(whole.begin(), '0');
  std::u16string out = u"% ";
  if (value < 0 && (whole + fraction).find_first_not_of('0') != std::string::npos) out += u'-';
  for (char c : whole) out += static_cast<char16_t>(c);
  out += decimalSeparator;
  for (char c : fraction) out += static_cast<char16_t>(c);
  return out;
}

std::u16string PercentText(double value) { return PercentText(value, LocaleDecimalSeparator()); }

}  // namespace locate_core
