// The verse index: for a global verse index its surah label and verse number, for a surah its
// first verse, its number of verses and its name. All of it is constant data.
#include <algorithm>
#include <string_view>

#include "text/tri.h"

namespace Tri {

namespace {

// A surah's row in the table. The name is a view of a string literal, which lives as long as the
// program, so nothing is allocated here.
struct SurahData {
  std::u16string_view name;
  int verses;
};

// Row s - 1 describes surah s, so each lookup subtracts 1 from the surah number. The order of the
// rows matters: moving one would shift the verse indexes computed from the table.
constexpr std::array<SurahData, kSurahCount> kSurahs = {{
    {u"الفاتحة", 7},
    {u"البقرة", 286},
    {u"آل عمران", 200},
    {u"النساء", 176},
    {u"المائدة", 120},
    {u"الأنعام", 165},
    {u"الأعراف", 206},
    {u"الأنفال", 75},
    {u"التوبة", 129},
    {u"يونس", 109},
    {u"هود", 123},
    {u"يوسف", 111},
    {u"الرعد", 43},
    {u"إبراهيم", 52},
    {u"الحجر", 99},
    {u"النحل", 128},
    {u"الإسراء", 111},
    {u"الكهف", 110},
    {u"مريم", 98},
    {u"طه", 135},
    {u"الأنبياء", 112},
    {u"الحج", 78},
    {u"المؤمنون", 118},
    {u"النور", 64},
    {u"الفرقان", 77},
    {u"الشعراء", 227},
    {u"النمل", 93},
    {u"القصص", 88},
    {u"العنكبوت", 69},
    {u"الروم", 60},
    {u"لقمان", 34},
    {u"السجدة", 30},
    {u"الأحزاب", 73},
    {u"سبإ", 54},
    {u"فاطر", 45},
    {u"يس", 83},
    {u"الصافات", 182},
    {u"ص", 88},
    {u"الزمر", 75},
    {u"غافر", 85},
    {u"فصلت", 54},
    {u"الشورى", 53},
    {u"الزخرف", 89},
    {u"الدخان", 59},
    {u"الجاثية", 37},
    {u"الأحقاف", 35},
    {u"محمد", 38},
    {u"الفتح", 29},
    {u"الحجرات", 18},
    {u"ق", 45},
    {u"الذاريات", 60},
    {u"الطور", 49},
    {u"النجم", 62},
    {u"القمر", 55},
    {u"الرحمن", 78},
    {u"الواقعة", 96},
    {u"الحديد", 29},
    {u"المجادلة", 22},
    {u"الحشر", 24},
    {u"الممتحنة", 13},
    {u"الصف", 14},
    {u"الجمعة", 11},
    {u"المنافقون", 11},
    {u"التغابن", 18},
    {u"الطلاق", 12},
    {u"التحريم", 12},
    {u"الملك", 30},
    {u"القلم", 52},
    {u"الحاقة", 52},
    {u"المعارج", 44},
    {u"نوح", 28},
    {u"الجن", 28},
    {u"المزمل", 20},
    {u"المدثر", 56},
    {u"القيامة", 40},
    {u"الإنسان", 31},
    {u"المرسلات", 50},
    {u"النبإ", 40},
    {u"النازعات", 46},
    {u"عبس", 42},
    {u"التكوير", 29},
    {u"الإنفطار", 19},
    {u"المطففين", 36},
    {u"الإنشقاق", 25},
    {u"البروج", 22},
    {u"الطارق", 17},
    {u"الأعلى", 19},
    {u"الغاشية", 26},
    {u"الفجر", 30},
    {u"البلد", 20},
    {u"الشمس", 15},
    {u"الليل", 21},
    {u"الضحى", 11},
    {u"الشرح", 8},
    {u"التين", 8},
    {u"العلق", 19},
    {u"القدر", 5},
    {u"البينة", 8},
    {u"الزلزلة", 8},
    {u"العاديات", 11},
    {u"القارعة", 11},
    {u"التكاثر", 8},
    {u"العصر", 3},
    {u"الهمزة", 9},
    {u"الفيل", 5},
    {u"قريش", 4},
    {u"الماعون", 7},
    {u"الكوثر", 3},
    {u"الكافرون", 6},
    {u"النصر", 3},
    {u"المسد", 5},
    {u"الإخلاص", 4},
    {u"الفلق", 5},
    {u"الناس", 6},
}};

// Builds the running totals: last[s] is the global index of the last verse of surah s. Entry 0
// stays 0, so "the previous surah's last verse" also works for surah 1. The first steps give 0, 7,
// then 7 + 286 = 293.
constexpr std::array<int, kSurahCount + 1> make_last() {
  std::array<int, kSurahCount + 1> last{};
  for (int s = 1; s <= kSurahCount; ++s) last[static_cast<size_t>(s)] = last[static_cast<size_t>(s - 1)] + kSurahs[static_cast<size_t>(s - 1)].verses;
  return last;
}

constexpr std::array<int, kSurahCount + 1> kLast = make_last();
// A mistyped verse count that changes the total stops the build here. Two swapped rows would keep
// the total, so the next line also pins the first two entries.
static_assert(kLast[kSurahCount] == kAyaCount, "the surahs hold every verse");
static_assert(kLast[1] == 7 && kLast[2] == 293);

// Entry s is the name of surah s and entry 0 stays empty, so callers can index by surah number
// without subtracting.
std::array<std::u16string, kSurahCount + 1> make_names() {
  std::array<std::u16string, kSurahCount + 1> names;
  for (int s = 1; s <= kSurahCount; ++s) names[static_cast<size_t>(s)] = std::u16string(kSurahs[static_cast<size_t>(s - 1)].name);
  return names;
}

}  // namespace

const std::array<int, kSurahCount + 1> f = kLast;
// Filled by a run-time call during static initialisation, unlike kLast, which the compiler
// computes.
const std::array<std::u16string, kSurahCount + 1> ff = make_names();

// Gives 0 for an index outside 1 to kAyaCount. The search skips entry 0, so the iterator's
// distance from begin() is the surah number: 7 stops at entry 1, while 8 stops at 293, entry 2.
int surah_of(int k) {
  if (k < 1 || k > kAyaCount) return 0;
  // The first surah whose last verse is at or after k.
  return static_cast<int>(std::lower_bound(kLast.begin() + 1, kLast.end(), k) - kLast.begin());
}

// The number is padded to three digits, so surah 2 begins with "002-" and the label's first three
// characters can be read back as a number. An invalid verse index gives an empty label.
std::u16string name_surah(int k) {
  int s = surah_of(k);
  if (s == 0) return {};
  std::u16string_view name = kSurahs[static_cast<size_t>(s - 1)].name;
  std::u16string label;
  label.reserve(4 + name.size());
  label += static_cast<char16_t>(u'0' + s / 100);
  label += static_cast<char16_t>(u'0' + s / 10 % 10);
  label += static_cast<char16_t>(u'0' + s % 10);
  label += u'-';
  label += name;
  return label;
}

// Subtracts the last index of the previous surah: verse 8 is in surah 2, and 8 - 7 = 1. An invalid
// index gives 0.
int number_aya(int k) {
  int s = surah_of(k);
  return s == 0 ? 0 : k - kLast[static_cast<size_t>(s - 1)];
}

// One past the previous surah's last verse, so surah 2 starts at 8. An invalid surah falls back to
// verse 1, not to 0.
int surah(int s) { return s < 1 || s > kSurahCount ? 1 : kLast[static_cast<size_t>(s - 1)] + 1; }

int aya_count(int s) { return s < 1 || s > kSurahCount ? 0 : kSurahs[static_cast<size_t>(s - 1)].verses; }

// The verse count as text, empty for an invalid surah. The digits are ASCII, so copying them one
// by one into UTF-16 keeps their values.
std::u16string adad_ayat(int s) {
  int n = aya_count(s);
  if (n == 0) return {};
  std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

const std::array<int, kSurahCount + 1>& surah_souar() { return f; }

const std::array<std::u16string, kSurahCount + 1>& ism_soura() { return ff; }

}  // namespace Tri
