// The verse index, the surah tables, and the built-in text checked against its known totals
// and per-surah counts in both variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>

#include "text/builtin_text.h"
#include "text/tri.h"

namespace {

// A verse index k numbers the verses through the whole text, from 1 to 6236, and a label is the
// surah number in three digits, a hyphen and the name. The samples sit on both sides of
// boundaries, such as 7 and 8. The tests that follow check these lookups against the tables f and
// ff, then count words and letters in the text itself, once with the word "و" joined to what
// follows and once apart.
TEST(TriVerseIndex, SurahLabelAndVerseNumber) {
  EXPECT_EQ(Tri::name_surah(1), u"001-الفاتحة");
  EXPECT_EQ(Tri::name_surah(7), u"001-الفاتحة");
  EXPECT_EQ(Tri::name_surah(8), u"002-البقرة");
  EXPECT_EQ(Tri::name_surah(294), u"003-آل عمران");
  EXPECT_EQ(Tri::name_surah(2595), u"021-الأنبياء");
  EXPECT_EQ(Tri::name_surah(6236), u"114-الناس");
  // Out of range gives an empty label and 0, so 0 can stand for "no such verse". The two int
  // extremes catch arithmetic done before the range check. The minimum is written as a subtraction
  // because 2147483648 does not fit an int literal.
  for (int k : {0, -1, 6237, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(Tri::name_surah(k), u"") << k;
    EXPECT_EQ(Tri::number_aya(k), 0) << k;
    EXPECT_EQ(Tri::surah_of(k), 0) << k;
  }
  EXPECT_EQ(Tri::number_aya(7), 7);
  EXPECT_EQ(Tri::number_aya(8), 1);
  // Surah 2 starts at index 8, so 293 - 8 + 1 = 286, its last verse.
  EXPECT_EQ(Tri::number_aya(293), 286);
  EXPECT_EQ(Tri::number_aya(6236), 6);
  EXPECT_EQ(Tri::number_aya(2349), 1);
}

TEST(TriVerseIndex, SurahLookups) {
  EXPECT_EQ(Tri::surah(1), 1);
  EXPECT_EQ(Tri::surah(2), 8);
  EXPECT_EQ(Tri::surah(114), 6231);
  // The three lookups treat a bad surah number differently: the first-verse lookup falls back to
  // 1, the other two give empty and 0. A result of 1 from surah() therefore does not prove that
  // the argument was valid.
  for (int s : {0, -5, 115}) {
    EXPECT_EQ(Tri::surah(s), 1) << s;
    EXPECT_EQ(Tri::adad_ayat(s), u"") << s;
    EXPECT_EQ(Tri::aya_count(s), 0) << s;
  }
  EXPECT_EQ(Tri::adad_ayat(2), u"286");
  EXPECT_EQ(Tri::adad_ayat(103), u"3");
  EXPECT_EQ(Tri::adad_ayat(114), u"6");
}

TEST(TriVerseIndex, SurahTablesAreFilledFromTheStart) {
  // f holds the index of the last verse of a surah, while surah() gives the first. The entries are
  // running sums: 7, then 7 + 286 = 293.
  EXPECT_EQ(Tri::f[1], 7);
  EXPECT_EQ(Tri::f[2], 293);
  EXPECT_EQ(Tri::f[113], 6230);
  EXPECT_EQ(Tri::f[114], 6236);
  EXPECT_EQ(Tri::ff[1], u"الفاتحة");
  EXPECT_EQ(Tri::ff[34], u"سبإ");
  EXPECT_EQ(Tri::ff[114], u"الناس");
  // Addresses are compared, not contents: the accessors must hand out the tables themselves, and a
  // copy would fail here.
  EXPECT_EQ(&Tri::surah_souar(), &Tri::f);
  EXPECT_EQ(&Tri::ism_soura(), &Tri::ff);
  int total = 0;
  for (int s = 1; s <= 114; ++s) {
    total += Tri::aya_count(s);
    EXPECT_EQ(Tri::f[s], Tri::surah(s) + Tri::aya_count(s) - 1) << s;
    // Surah 114 has no successor: surah(115) falls back to 1, which would not match 6236 + 1.
    if (s < 114) {
      EXPECT_EQ(Tri::f[s] + 1, Tri::surah(s + 1)) << s;
    }
  }
  EXPECT_EQ(total, 6236);
}

TEST(TriVerseIndex, EveryIndexMapsBackToItsSurah) {
  for (int k = 1; k <= 6236; ++k) {
    int s = Tri::surah_of(k);
    // This stops the test at once, because s is used below as an index into ff and 0 means that no
    // surah was found.
    ASSERT_GE(s, 1);
    EXPECT_EQ(Tri::surah(s) + Tri::number_aya(k) - 1, k);
    // The sum above would still hold if the surah found were too early and the verse number too
    // large by the same amount. This bound rules that out.
    EXPECT_LE(Tri::number_aya(k), Tri::aya_count(s));
    std::u16string label = Tri::name_surah(k);
    // Four units are skipped: three digits and the hyphen. The digits are then read in base 10, so
    // "021" gives 21 and its leading zero does not make it octal.
    EXPECT_EQ(label.substr(4), Tri::ff[s]);
    EXPECT_EQ(std::stoi(std::string(label.begin(), label.begin() + 3)), s);
  }
}

// Expected figures for one surah. first and last are both inclusive, so last - first + 1 equals
// verses. Words have a figure for each variant, letters a single one, because blanks are not
// letters.
struct SurahRow {
  int surah;
  const char16_t* name;
  int verses, first, last, wordsApart, wordsJoined, letters;
};

// The rows cover verses 1 to 6236 without a gap, so their word and letter columns have to add up
// to the whole-text totals given further down. A change to the text means updating both places.
// The difference of the two word columns is the number of "و" set apart: 31 - 29 = 2 in surah 1,
// none in surah 102.
const SurahRow kSurahRows[] = {
    {1, u"الفاتحة", 7, 1, 7, 31, 29, 139},
    {2, u"البقرة", 286, 8, 293, 6948, 6117, 25613},
    {3, u"آل عمران", 200, 294, 493, 3948, 3481, 14605},
    {4, u"النساء", 176, 494, 669, 4254, 3747, 15937},
    {5, u"المائدة", 120, 670, 789, 3160, 2804, 11892},
    {6, u"الأنعام", 165, 790, 954, 3437, 3050, 12418},
    {7, u"الأعراف", 206, 955, 1160, 3697, 3320, 14071},
    {8, u"الأنفال", 75, 1161, 1235, 1420, 1234, 5299},
    {9, u"التوبة", 129, 1236, 1364, 2851, 2498, 10873},
    {10, u"يونس", 109, 1365, 1473, 2017, 1833, 7425},
    {11, u"هود", 123, 1474, 1596, 2135, 1917, 7633},
    {12, u"يوسف", 111, 1597, 1707, 1958, 1777, 7125},
    {13, u"الرعد", 43, 1708, 1750, 973, 854, 3450},
    {14, u"إبراهيم", 52, 1751, 1802, 934, 830, 3461},
    {15, u"الحجر", 99, 1803, 1901, 727, 654, 2797},
    {16, u"النحل", 128, 1902, 2029, 2080, 1844, 7642},
    {17, u"الإسراء", 111, 2030, 2140, 1743, 1556, 6480},
    {18, u"الكهف", 110, 2141, 2250, 1740, 1579, 6425},
    {19, u"مريم", 98, 2251, 2348, 1084, 961, 3835},
    {20, u"طه", 135, 2349, 2483, 1481, 1335, 5288},
    {21, u"الأنبياء", 112, 2484, 2595, 1322, 1169, 4925},
    {22, u"الحج", 78, 2596, 2673, 1437, 1274, 5196},
    {23, u"المؤمنون", 118, 2674, 2791, 1163, 1050, 4354},
    {24, u"النور", 64, 2792, 2855, 1481, 1316, 5596},
    {25, u"الفرقان", 77, 2856, 2932, 1027, 893, 3786},
    {26, u"الشعراء", 227, 2933, 3159, 1460, 1318, 5517},
    {27, u"النمل", 93, 3160, 3252, 1272, 1151, 4679},
    {28, u"القصص", 88, 3253, 3340, 1576, 1430, 5791},
    {29, u"العنكبوت", 69, 3341, 3409, 1114, 976, 4200},
    {30, u"الروم", 60, 3410, 3469, 913, 817, 3388},
    {31, u"لقمان", 34, 3470, 3503, 608, 546, 2121},
    {32, u"السجدة", 30, 3504, 3533, 405, 372, 1523},
    {33, u"الأحزاب", 73, 3534, 3606, 1501, 1287, 5618},
    {34, u"سبإ", 54, 3607, 3660, 993, 883, 3510},
    {35, u"فاطر", 45, 3661, 3705, 868, 775, 3159},
    {36, u"يس", 83, 3706, 3788, 804, 725, 2988},
    {37, u"الصافات", 182, 3789, 3970, 952, 861, 3790},
    {38, u"ص", 88, 3971, 4058, 819, 733, 2991},
    {39, u"الزمر", 75, 4059, 4133, 1272, 1172, 4741},
    {40, u"غافر", 85, 4134, 4218, 1343, 1219, 4984},
    {41, u"فصلت", 54, 4219, 4272, 894, 794, 3282},
    {42, u"الشورى", 53, 4273, 4325, 981, 860, 3431},
    {43, u"الزخرف", 89, 4326, 4414, 934, 830, 3508},
    {44, u"الدخان", 59, 4415, 4473, 381, 346, 1439},
    {45, u"الجاثية", 37, 4474, 4510, 554, 488, 2014},
    {46, u"الأحقاف", 35, 4511, 4545, 714, 643, 2602},
    {47, u"محمد", 38, 4546, 4583, 613, 539, 2360},
    {48, u"الفتح", 29, 4584, 4612, 637, 560, 2456},
    {49, u"الحجرات", 18, 4613, 4630, 387, 347, 1493},
    {50, u"ق", 45, 4631, 4675, 423, 373, 1473},
    {51, u"الذاريات", 60, 4676, 4735, 393, 360, 1510},
    {52, u"الطور", 49, 4736, 4784, 342, 312, 1293},
    {53, u"النجم", 62, 4785, 4846, 409, 360, 1405},
    {54, u"القمر", 55, 4847, 4901, 382, 342, 1438},
    {55, u"الرحمن", 78, 4902, 4979, 385, 351, 1585},
    {56, u"الواقعة", 96, 4980, 5075, 422, 379, 1692},
    {57, u"الحديد", 29, 5076, 5104, 672, 574, 2475},
    {58, u"المجادلة", 22, 5105, 5126, 525, 472, 1991},
    {59, u"الحشر", 24, 5127, 5150, 496, 445, 1913},
    {60, u"الممتحنة", 13, 5151, 5163, 395, 348, 1519},
    {61, u"الصف", 14, 5164, 5177, 244, 221, 936},
    {62, u"الجمعة", 11, 5178, 5188, 194, 175, 749},
    {63, u"المنافقون", 11, 5189, 5199, 200, 180, 780},
    {64, u"التغابن", 18, 5200, 5217, 286, 241, 1066},
    {65, u"الطلاق", 12, 5218, 5229, 318, 287, 1170},
    {66, u"التحريم", 12, 5230, 5241, 281, 249, 1067},
    {67, u"الملك", 30, 5242, 5271, 362, 333, 1316},
    {68, u"القلم", 52, 5272, 5323, 324, 300, 1258},
    {69, u"الحاقة", 52, 5324, 5375, 284, 258, 1107},
    {70, u"المعارج", 44, 5376, 5419, 241, 217, 947},
    {71, u"نوح", 28, 5420, 5447, 263, 226, 947},
    {72, u"الجن", 28, 5448, 5475, 320, 285, 1089},
    {73, u"المزمل", 20, 5476, 5495, 227, 199, 840},
    {74, u"المدثر", 56, 5496, 5551, 287, 255, 1015},
    {75, u"القيامة", 40, 5552, 5591, 180, 164, 664},
    {76, u"الإنسان", 31, 5592, 5622, 278, 243, 1065},
    {77, u"المرسلات", 50, 5623, 5672, 198, 181, 815},
    {78, u"النبإ", 40, 5673, 5712, 198, 173, 766},
    {79, u"النازعات", 46, 5713, 5758, 195, 179, 762},
    {80, u"عبس", 42, 5759, 5800, 151, 133, 538},
    {81, u"التكوير", 29, 5801, 5829, 122, 104, 425},
    {82, u"الإنفطار", 19, 5830, 5848, 89, 80, 326},
    {83, u"المطففين", 36, 5849, 5884, 179, 169, 740},
    {84, u"الإنشقاق", 25, 5885, 5909, 123, 107, 436},
    {85, u"البروج", 22, 5910, 5931, 124, 109, 459},
    {86, u"الطارق", 17, 5932, 5948, 70, 61, 249},
    {87, u"الأعلى", 19, 5949, 5967, 82, 72, 293},
    {88, u"الغاشية", 26, 5968, 5993, 100, 92, 378},
    {89, u"الفجر", 30, 5994, 6023, 155, 137, 573},
    {90, u"البلد", 20, 6024, 6043, 92, 82, 335},
    {91, u"الشمس", 15, 6044, 6058, 69, 54, 249},
    {92, u"الليل", 21, 6059, 6079, 87, 71, 312},
    {93, u"الضحى", 11, 6080, 6090, 49, 40, 164},
    {94, u"الشرح", 8, 6091, 6098, 30, 27, 102},
    {95, u"التين", 8, 6099, 6106, 39, 34, 156},
    {96, u"العلق", 19, 6107, 6125, 76, 72, 281},
    {97, u"القدر", 5, 6126, 6130, 32, 30, 112},
    {98, u"البينة", 8, 6131, 6138, 103, 94, 394},
    {99, u"الزلزلة", 8, 6139, 6146, 39, 36, 156},
    {100, u"العاديات", 11, 6147, 6157, 44, 40, 164},
    {101, u"القارعة", 11, 6158, 6168, 40, 36, 158},
    {102, u"التكاثر", 8, 6169, 6176, 28, 28, 122},
    {103, u"العصر", 3, 6177, 6179, 18, 14, 70},
    {104, u"الهمزة", 9, 6180, 6188, 35, 33, 133},
    {105, u"الفيل", 5, 6189, 6193, 24, 23, 96},
    {106, u"قريش", 4, 6194, 6197, 19, 17, 73},
    {107, u"الماعون", 7, 6198, 6204, 27, 25, 112},
    {108, u"الكوثر", 3, 6205, 6207, 11, 10, 42},
    {109, u"الكافرون", 6, 6208, 6213, 30, 26, 95},
    {110, u"النصر", 3, 6214, 6216, 22, 19, 79},
    {111, u"المسد", 5, 6217, 6221, 26, 23, 81},
    {112, u"الإخلاص", 4, 6222, 6225, 17, 15, 47},
    {113, u"الفلق", 5, 6226, 6230, 26, 23, 71},
    {114, u"الناس", 6, 6231, 6236, 21, 20, 80},
};

TEST(BuiltinTextCounts, EverySurahMatchesItsRow) {
  // The loop visits only the rows that exist, so a missing row would go unnoticed without this
  // count.
  ASSERT_EQ(std::size(kSurahRows), 114u);
  for (const auto& row : kSurahRows) {
    SCOPED_TRACE(row.surah);
    EXPECT_EQ(Tri::ff[row.surah], row.name);
    EXPECT_EQ(Tri::aya_count(row.surah), row.verses);
    const std::string verses = std::to_string(row.verses);
    EXPECT_EQ(Tri::adad_ayat(row.surah), std::u16string(verses.begin(), verses.end()));
    EXPECT_EQ(Tri::surah(row.surah), row.first);
    EXPECT_EQ(Tri::f[row.surah], row.last);
    // Each variant gets its own letter sum, though both are held to the same figure: splitting a
    // word must neither lose nor add a letter.
    int apart = 0, joined = 0, lettersApart = 0, lettersJoined = 0;
    for (int k = row.first; k <= row.last; ++k) {
      apart += Tri::nb_kalimat(text::Verse(k, false));
      joined += Tri::nb_kalimat(text::Verse(k, true));
      lettersApart += Tri::nb_harf(text::Verse(k, false));
      lettersJoined += Tri::nb_harf(text::Verse(k, true));
    }
    EXPECT_EQ(apart, row.wordsApart);
    EXPECT_EQ(joined, row.wordsJoined);
    EXPECT_EQ(lettersApart, row.letters);
    EXPECT_EQ(lettersJoined, row.letters);
  }
}

// Expected totals for one variant. longest and shortest are line lengths in UTF-16 units, blanks
// included, not verse numbers. The figures are tied together: characters = letters + blanks, and
// words - blanks = 6236, since a line has one word more than it has blanks.
struct Totals {
  bool wawJoined;
  int letters, words, blanks, characters, longest, shortest, distinctLines, distinctWords, oneWordVerses,
      loneWaw;
};

class BuiltinTextTotals : public ::testing::TestWithParam<Totals> {};

TEST_P(BuiltinTextTotals, MatchTheKnownFigures) {
  const Totals& t = GetParam();
  const auto& lines = text::VerseLines(t.wawJoined);
  // The loop compares with lines[0] from the start, so the size must be settled first.
  ASSERT_EQ(lines.size(), 6236u);
  int letters = 0, words = 0, blanks = 0, characters = 0, oneWord = 0, loneWaw = 0;
  size_t longest = 0, shortest = 0;
  std::unordered_set<std::u16string> distinctLines, distinctWords;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& line = lines[i];
    letters += Tri::nb_harf(line);
    int w = Tri::nb_kalimat(line);
    words += w;
    oneWord += w == 1;
    characters += static_cast<int>(line.size());
    // Both comparisons are strict, so the earliest line wins among equal lengths. The verse
    // expected as shortest is thus the first one with two letters.
    if (line.size() > lines[longest].size()) longest = i;
    if (line.size() < lines[shortest].size()) shortest = i;
    distinctLines.insert(line);
    // Every line: letters of the repertoire and single blanks, a letter at each end.
    ASSERT_FALSE(line.empty()) << i + 1;
    EXPECT_TRUE(Tri::is_harf(line.front()) && Tri::is_harf(line.back())) << i + 1;
    int runs = 0;
    size_t start = 0;
    // j runs one past the last unit so that the final word, which has no blank after it, is closed
    // too. The end test comes first, before line[j] is read.
    for (size_t j = 0; j <= line.size(); ++j) {
      if (j == line.size() || line[j] == u' ') {
        // A doubled blank gives an empty run, which is not counted as a word. The word count then
        // falls short of blanks + 1, and the check after this loop fails.
        if (j > start) {
          ++runs;
          std::u16string word = line.substr(start, j - start);
          // The comparison has to come before the insert, which moves the word away.
          loneWaw += word == u"و";
          distinctWords.insert(std::move(word));
        }
        start = j + 1;
        if (j < line.size()) ++blanks;
        continue;
      }
      char16_t c = line[j];
      // The two ranges hold 20 and 10 code units. Taking out teh marbuta (U+0629) and alef maksura
      // (U+0649) leaves 19 + 9 = 28 base letters. Hamza forms, tatweel and vowel marks fall
      // outside.
      bool base = (c >= u'\u0627' && c <= u'\u063A' && c != u'\u0629') || (c >= u'\u0641' && c <= u'\u064A' && c != u'\u0649');
      EXPECT_TRUE(base) << "verse " << i + 1 << " position " << j;
    }
    // The words found here by hand are compared with nb_kalimat, so its result is checked by a
    // second method before the totals are.
    EXPECT_EQ(runs, w) << i + 1;
    EXPECT_EQ(w, static_cast<int>(std::count(line.begin(), line.end(), u' ')) + 1) << i + 1;
  }
  EXPECT_EQ(letters, t.letters);
  EXPECT_EQ(words, t.words);
  EXPECT_EQ(blanks, t.blanks);
  EXPECT_EQ(characters, t.characters);
  // Positions count from 0 and verse indexes from 1, hence the + 1. Index 289 is verse 289 - 8 + 1
  // = 282 of surah 2.
  EXPECT_EQ(longest + 1, 289u);
  EXPECT_EQ(static_cast<int>(lines[longest].size()), t.longest);
  EXPECT_EQ(shortest + 1, 2349u);
  EXPECT_EQ(static_cast<int>(lines[shortest].size()), t.shortest);
  EXPECT_EQ(lines[shortest], u"طه");
  EXPECT_EQ(static_cast<int>(distinctLines.size()), t.distinctLines);
  EXPECT_EQ(static_cast<int>(distinctWords.size()), t.distinctWords);
  EXPECT_EQ(oneWord, t.oneWordVerses);
  EXPECT_EQ(loneWaw, t.loneWaw);
}

// The values follow the field order of Totals, and ten of them are plain ints, so a swapped pair
// would still compile. Each "و" set apart adds one word, one blank and one character: 86966 -
// 77432, 80730 - 71196 and 403334 - 393800 all give 9534, the last figure of the second set.
INSTANTIATE_TEST_SUITE_P(BothVariants, BuiltinTextTotals,
                         ::testing::Values(Totals{true, 322604, 77432, 71196, 393800, 670, 2, 6056, 14543, 28, 0},
                                           Totals{false, 322604, 86966, 80730, 403334, 688, 2, 6056, 13144, 24, 9534}));

TEST(BuiltinTextCounts, TheVariantsDifferOnlyByBlanksAfterAConjunctionWaw) {
  const auto& joined = text::VerseLines(true);
  const auto& apart = text::VerseLines(false);
  int differ = 0;
  // One index serves both lists, as each holds 6236 lines, which the totals test asserts.
  for (size_t i = 0; i < joined.size(); ++i) {
    std::u16string a = Tri::khalam(apart[i]), j = Tri::khalam(joined[i]);
    EXPECT_EQ(a, j) << i + 1;
    // Equal lines are passed over, so differ counts verses, not blanks: 4497 verses share the 9534
    // splits.
    if (apart[i] == joined[i]) continue;
    ++differ;
    // The apart line is the joined line with a blank after some words "و".
    std::u16string rejoined;
    for (size_t p = 0; p < apart[i].size(); ++p) {
      // The "و" must be a whole word: at the start or after a blank, and with a blank behind it. A
      // word that merely ends in "و" keeps its blank. The tests for p == 0 and p + 1 < size keep
      // both neighbour reads inside the line.
      bool loneWaw = apart[i][p] == u'و' && (p == 0 || apart[i][p - 1] == u' ') && p + 1 < apart[i].size() &&
                     apart[i][p + 1] == u' ';
      rejoined += apart[i][p];
      // The letter is already copied, and this extra step jumps over its blank: "نعبد و اياك"
      // becomes "نعبد واياك".
      if (loneWaw) ++p;
    }
    EXPECT_EQ(rejoined, joined[i]) << i + 1;
  }
  EXPECT_EQ(differ, 4497);
  EXPECT_EQ(text::Verse(1, true), u"بسم الله الرحمن الرحيم");
  EXPECT_EQ(text::Verse(5, true), u"اياك نعبد واياك نستعين");
  EXPECT_EQ(text::Verse(5, false), u"اياك نعبد و اياك نستعين");
  EXPECT_EQ(text::Verse(6236, true), u"من الجنه والناس");
  EXPECT_EQ(text::Verse(6236, false), u"من الجنه و الناس");
}

}  // namespace
