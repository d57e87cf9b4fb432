// The phrase list window's five searches: their matching rules, and what they write into the
// main window's verse table, status line, display box, ordering selector and gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main_window/search_frame.h"
#include "main_window_fixture.h"
#include "text/builtin_text.h"
#include "tool_windows/phrase_list_matching.h"
#include "tool_windows/phrase_list_window.h"
#include "ui/utf.h"
#include "verse_words.h"

namespace {

using Phrases = std::vector<std::u16string>;
using verse_words::WordsOf;

// ---------------------------------------------------------------- matching rules

// The code units of the text that some non-empty phrase covers where it occurs, phrase by
// phrase as the display box colours them.
std::vector<bool> CoveredOneByOne(std::u16string_view text, const Phrases& phrases) {
  std::vector<bool> covered(text.size(), false);
  for (const std::u16string& p : phrases)
    for (size_t pos = 0; !p.empty() && pos + p.size() <= text.size(); ++pos)
      if (text.substr(pos, p.size()) == p) std::fill(covered.begin() + pos, covered.begin() + pos + p.size(), true);
  return covered;
}

// The same out of the ranges found for all phrases at once, which must be ascending and apart.
std::vector<bool> CoveredAtOnce(std::u16string_view text, const Phrases& phrases) {
  std::vector<bool> covered(text.size(), false);
  int end = -1;
  for (const auto& [start, length] : phrase_search::CoveredRanges(text, phrases)) {
    EXPECT_GT(start, end);
    EXPECT_GT(length, 0);
    end = start + length;
    std::fill(covered.begin() + start, covered.begin() + end, true);
  }
  return covered;
}

// The begins and ends tests prepared for all texts at once, against the definitions.
int EdgeTestsDiffer(const std::vector<std::u16string_view>& texts, const Phrases& phrases, bool independent) {
  const phrase_search::EdgeTests both(phrases, texts, independent, true, true);
  const phrase_search::EdgeTests begins(phrases, texts, independent, true, false);
  int differ = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool b = phrase_search::BeginsWithAny(texts[i], phrases, independent);
    const bool e = phrase_search::EndsWithAny(texts[i], phrases, independent);
    differ += both.Begins(i) != b || both.Ends(i) != e || begins.Begins(i) != b || begins.Ends(i);
  }
  return differ;
}

TEST(PhraseMatching, TheScanSkipsPastLongMatchesWhileEveryOccurrenceCountsForAllPhrases) {
  struct Case {
    std::u16string text;
    Phrases phrases;
    bool independent;
    int scan, all;
  };
  const std::vector<Case> cases = {
      // A two-letter phrase three times in a row: the scan jumps over the middle one.
      {u"بسبسبس", {u"بس"}, false, 2, 3},
      // The earlier phrase decides where the later ones are tried.
      {u"الله", {u"ال", u"ا"}, false, 1, 2},
      {u"الله", {u"ا", u"ال"}, false, 2, 2},
      // A later phrase is tried right after an earlier one's match.
      {u"بسم", {u"بس", u"م"}, false, 2, 2},
      // Every phrase must occur for the sum; single letters do not move the scan.
      {u"ببب", {u"ب", u"ت"}, false, 3, 0},
      {u"ببب", {u"ب"}, false, 3, 3},
      // Independent matching: only between non-letters, the ends of the text counting as such.
      {u"والله", {u"الله"}, true, 0, 0},
      {u"و الله", {u"الله"}, true, 1, 1},
      {u"الله اكبر", {u"الله", u"اكبر"}, true, 2, 2},
      {u"اللهم", {u"الله"}, true, 0, 0},
      {u"اللهم", {u"الله"}, false, 1, 1},
      // The empty phrase: at every position as a substring, nowhere between letters.
      {u"بسم الله", {u""}, false, 8, 8},
      {u"بسم الله", {u""}, true, 0, 0},
      {u"", {u"ب"}, false, 0, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(phrase_search::ScanCount(c.text, c.phrases, c.independent), c.scan);
    EXPECT_EQ(phrase_search::AllCount(c.text, c.phrases, c.independent), c.all);
  }
}

// The prepared phrase list counts in one pass over the text what the definitions count phrase
// by phrase, and finds the same beginnings and endings; every case in both matching modes.
TEST(PhraseMatching, OnePassOverTheTextCountsExactlyAsPhraseByPhrase) {
  struct Case {
    std::u16string text;
    Phrases phrases;
  };
  const std::vector<Case> cases = {
      // Overlaps, and phrases that overlap one another.
      {u"بسبسبس", {u"بس"}},
      {u"بسبسبس", {u"بسب", u"سب"}},
      {u"ببببب", {u"بب", u"ب"}},
      {u"ببببب", {u"ب", u"بب", u"ببب"}},
      // Phrases that are prefixes of others, in every order.
      {u"الله الله", {u"ال", u"الله", u"ا"}},
      {u"الله الله", {u"الله", u"ال"}},
      {u"الله الله", {u"ا", u"ال", u"الل", u"الله"}},
      {u"اللهم الله", {u"الله", u"اللهم", u"ه"}},
      // Phrases that part late, and one that runs past the end of the text.
      {u"الذين امنوا و الذين كفروا", {u"الذين كفروا", u"الذين امنوا", u"الذين", u"الذين كفروا و"}},
      // Duplicates count each time they are tried.
      {u"بسبس", {u"ب", u"ب", u"بس", u"بس"}},
      {u"و الله والله", {u"الله", u"الله", u"و"}},
      {u"بسم", {u"بس", u"م", u"بس", u"م"}},
      // A later phrase is tried right after an earlier one's match, up to the very end.
      {u"بسم", {u"بس", u"م"}},
      {u"بس", {u"بس", u""}},
      {u"بس", {u"ب", u"س", u"بس"}},
      // Verse ends, a phrase equal to the whole text, a phrase longer than the text.
      {u"قال الله", {u"الله", u"قال"}},
      {u"قال الله", {u"قال الله"}},
      {u"قال", {u"قال الله", u"ق"}},
      {u"قال الله", {u"ل ا", u" "}},
      // The empty phrase among others.
      {u"ب ب", {u"", u"ب", u""}},
      {u"بسم الله", {u"بس", u"", u"الله"}},
      {u"", {u"", u"ب"}},
      // Non-letters beside a phrase: digits, a tatweel (a letter), the ends of the text.
      {u"12بس34", {u"بس"}},
      {u"ـبسـ بس", {u"بس"}},
      {u"بس", {u"ب", u"س"}},
      // An empty list counts nothing.
      {u"بسم", {}},
  };
  for (size_t i = 0; i < cases.size(); ++i)
    for (bool independent : {false, true}) {
      SCOPED_TRACE(std::to_string(i) + (independent ? " independent" : " substring"));
      const Case& c = cases[i];
      const phrase_search::PhraseSet set(c.phrases, independent);
      EXPECT_EQ(set.ScanCount(c.text), phrase_search::ScanCount(c.text, c.phrases, independent));
      EXPECT_EQ(set.AllCount(c.text), phrase_search::AllCount(c.text, c.phrases, independent));
      EXPECT_EQ(EdgeTestsDiffer({c.text}, c.phrases, independent), 0);
      EXPECT_EQ(CoveredAtOnce(c.text, c.phrases), CoveredOneByOne(c.text, c.phrases));
      // Repeated, the list is long enough to be looked up all at once rather than phrase by phrase.
      Phrases many;
      for (int k = 0; k < 40; ++k) many.insert(many.end(), c.phrases.begin(), c.phrases.end());
      EXPECT_EQ(CoveredAtOnce(c.text, many), CoveredOneByOne(c.text, c.phrases));
    }
  // Texts that share their beginnings and endings, or are equal, tested together.
  std::vector<std::u16string_view> texts;
  Phrases all;
  for (const Case& c : cases) {
    texts.push_back(c.text);
    all.insert(all.end(), c.phrases.begin(), c.phrases.end());
  }
  for (const Case& c : cases) texts.push_back(c.text);
  for (bool independent : {false, true}) {
    EXPECT_EQ(EdgeTestsDiffer(texts, all, independent), 0);
    for (const Case& c : cases) EXPECT_EQ(EdgeTestsDiffer(texts, c.phrases, independent), 0);
  }
}

// The same over every verse of both variants, with lists of letters, of words with their
// prefixes and repeats, and every 40th distinct word of the text.
TEST(PhraseMatching, OnePassAgreesWithPhraseByPhraseOnEveryVerse) {
  Phrases sampled;
  {
    std::set<std::u16string> seen;
    int n = 0;
    for (const auto& line : text::VerseLines(false))
      for (const std::u16string& word : WordsOf(line))
        if (seen.insert(word).second && n++ % 40 == 0) sampled.push_back(word);
  }
  const std::vector<Phrases> lists = {
      {u"ا", u"ب", u"ت", u"ل", u"م", u"ن", u"و", u"ي"},
      {u"ال", u"الله", u"ا", u"الرحمن", u"الرحيم", u"و", u"الله", u"من", u"ما", u"م"},
      {u"الله", u"", u"قال", u"ل"},
      {u"و ال", u"ا ", u" و", u"الذين امنوا"},
      sampled,
  };
  for (size_t i = 0; i < lists.size(); ++i)
    for (bool joined : {false, true})
      for (bool independent : {false, true}) {
        SCOPED_TRACE(std::to_string(i) + (joined ? " joined" : " apart") + (independent ? " independent" : " substring"));
        const phrase_search::PhraseSet set(lists[i], independent);
        long long scanned = 0, all = 0;
        int differ = 0, begun = 0, ended = 0;
        for (const auto& line : text::VerseLines(joined)) {
          const std::int64_t scan = phrase_search::ScanCount(line, lists[i], independent);
          const std::int64_t sum = phrase_search::AllCount(line, lists[i], independent);
          const bool begins = phrase_search::BeginsWithAny(line, lists[i], independent);
          const bool ends = phrase_search::EndsWithAny(line, lists[i], independent);
          differ += set.ScanCount(line) != scan || set.AllCount(line) != sum;
          scanned += scan;
          all += sum;
          begun += begins;
          ended += ends;
        }
        EXPECT_EQ(differ, 0);
        const auto& lines = text::VerseLines(joined);
        EXPECT_EQ(EdgeTestsDiffer(std::vector<std::u16string_view>(lines.begin(), lines.end()), lists[i], independent), 0);
        int uncovered = 0;
        for (size_t k = 0; k < lines.size(); k += 7)
          uncovered += CoveredAtOnce(lines[k], lists[i]) != CoveredOneByOne(lines[k], lists[i]);
        EXPECT_EQ(uncovered, 0);
        EXPECT_GT(scanned, 0);
        if (!independent && i != 3) {  // the lists of words begin and end some verses
          EXPECT_GT(begun, 0);
          EXPECT_GT(ended, 0);
        }
        if (i == 2 && !independent) {
          EXPECT_GT(all, 0);
        }
      }
}

// A long list of empty phrases counts every position of a text once per phrase: beyond what 32
// bits hold. 2^12 positions times 2^19 + 1 phrases is 2^31 + 2^12.
TEST(PhraseMatching, CountsGoBeyondThirtyTwoBits) {
  const std::u16string text(4096, u'ب');
  const Phrases empties(524289, u"");
  const phrase_search::PhraseSet set(empties, false);
  const std::int64_t expected = 2147487744;
  EXPECT_EQ(set.ScanCount(text), expected);
  EXPECT_EQ(set.AllCount(text), expected);
  // With a letter that does not occur there, nothing counts; with one that does, one more each.
  Phrases more = empties;
  more.push_back(u"ب");
  const phrase_search::PhraseSet withLetter(more, false);
  EXPECT_EQ(withLetter.ScanCount(text), expected + 4096);
  EXPECT_EQ(withLetter.AllCount(text), expected + 4096);
}

// The ranges that a plain find per phrase covers, each phrase found again one position after
// its last occurrence (so overlapping ones count), joined where they overlap or touch.
std::vector<std::pair<int, int>> PlainFindRanges(std::u16string_view text, const Phrases& phrases) {
  std::vector<bool> covered(text.size(), false);
  for (const std::u16string& p : phrases) {
    if (p.empty()) continue;
    for (size_t at = text.find(p); at != std::u16string_view::npos; at = text.find(p, at + 1))
      std::fill(covered.begin() + static_cast<long>(at), covered.begin() + static_cast<long>(at + p.size()), true);
  }
  std::vector<std::pair<int, int>> ranges;
  for (size_t k = 0; k < covered.size(); ++k) {
    if (!covered[k]) continue;
    if (!ranges.empty() && ranges.back().first + ranges.back().second == static_cast<int>(k)) ++ranges.back().second;
    else ranges.push_back({static_cast<int>(k), 1});
  }
  return ranges;
}

// The distinct words of both variants, in order of first appearance.
Phrases DistinctWords() {
  Phrases words;
  std::set<std::u16string> seen;
  for (bool joined : {false, true})
    for (const auto& line : text::VerseLines(joined))
      for (std::u16string& word : WordsOf(line))
        if (seen.insert(word).second) words.push_back(std::move(word));
  return words;
}

// The colouring of the display box finds, for a whole list at once, exactly the ranges that a
// plain find per phrase covers: over short texts made for the case and over verses of both
// variants, with short lists and with every verse of both variants and every distinct word.
TEST(PhraseMatching, TheColouringCoversExactlyWhatAPlainFindPerPhraseCovers) {
  struct Case {
    std::u16string text;  // empty: the verses below
    Phrases phrases;
  };
  const std::vector<Case> cases = {
      // Overlapping occurrences of one phrase, alone in the list.
      {u"بسبسبسب", {u"بسب"}},
      {u"ببببب", {u"بب"}},
      {u"ببببب", {u"ببب"}},
      {u"الله اللهم", {u"لل"}},
      // A phrase inside another, in either order; phrases that part late.
      {u"الرحمن الرحيم", {u"الرحمن", u"رحم"}},
      {u"الرحمن الرحيم", {u"رحم", u"الرحمن"}},
      {u"الله الله", {u"ا", u"ال", u"الل", u"الله"}},
      {u"الله الله", {u"الله", u"الل", u"ال", u"ا"}},
      {u"الذين امنوا و الذين كفروا", {u"الذين كفروا", u"الذين امنوا", u"الذين", u"الذين كفروا و", u"ين ا"}},
      // Ranges that touch but do not overlap are one.
      {u"بسم", {u"بس", u"م"}},
      {u"بسم", {u"م", u"بس"}},
      // The empty phrase colours nothing, among others or alone; duplicates change nothing.
      {u"ب ب", {u"", u"ب", u""}},
      {u"بسم", {u""}},
      {u"بسم الله", {u"الله", u"الله", u"بس", u"الله"}},
      // Longer than the text, equal to it, blanks.
      {u"قال", {u"قال الله", u"قالوا"}},
      {u"قال الله", {u"قال الله"}},
      {u"قال الله", {u" ", u"ل ا"}},
      {u"", {}},
      // The same lists over verses.
      {u"", {u"بسب", u"لل", u"ببب"}},
      {u"", {u"ا", u"ب", u"ت", u"ل", u"م", u"ن", u"و", u"ي"}},
      {u"", {u"ال", u"الله", u"ا", u"الرحمن", u"الرحيم", u"و", u"الله", u"من", u"ما", u"م", u""}},
      {u"", {u"و ال", u"ا ", u" و", u"الذين امنوا", u"الذين"}},
  };
  // Verses of both variants: the first, the longest, those of surah 2 that begin with "و" and
  // the last, and a stretch of several verses joined as a surah text is.
  std::vector<std::u16string> verses;
  for (bool joined : {false, true}) {
    const auto& lines = text::VerseLines(joined);
    const auto longest = std::max_element(lines.begin(), lines.end(),
                                          [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (size_t k : {size_t{0}, static_cast<size_t>(longest - lines.begin()), size_t{40}, size_t{6235}})
      verses.push_back(lines[k]);
    std::u16string stretch;
    for (size_t k = 7; k < 20; ++k) stretch += lines[k] + u" ";
    verses.push_back(stretch);
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::vector<std::u16string> texts = {c.text};
    if (c.text.empty()) texts = verses;
    for (size_t t = 0; t < texts.size(); ++t) {
      SCOPED_TRACE(std::to_string(i) + " text " + std::to_string(t));
      EXPECT_EQ(phrase_search::CoveredRanges(texts[t], c.phrases), PlainFindRanges(texts[t], c.phrases));
      // The list repeated many times over covers the same.
      Phrases many;
      for (int k = 0; k < 40; ++k) many.insert(many.end(), c.phrases.begin(), c.phrases.end());
      EXPECT_EQ(phrase_search::CoveredRanges(texts[t], many), PlainFindRanges(texts[t], c.phrases));
    }
  }
  // Every verse of both variants and every distinct word, over the verses and over the texts of
  // the cases; then the same list with the verses alone, and with the words alone.
  Phrases everything = DistinctWords();
  const Phrases words = everything;
  Phrases lines;
  for (bool joined : {false, true})
    for (const auto& line : text::VerseLines(joined)) lines.push_back(line);
  everything.insert(everything.end(), lines.begin(), lines.end());
  ASSERT_GT(everything.size(), 25000u);
  for (const Phrases* list : {&std::as_const(everything), &std::as_const(lines), &words}) {
    for (size_t t = 0; t < verses.size(); ++t) {
      SCOPED_TRACE("long list, verse " + std::to_string(t));
      EXPECT_EQ(phrase_search::CoveredRanges(verses[t], *list), PlainFindRanges(verses[t], *list));
    }
    for (const Case& c : cases)
      EXPECT_EQ(phrase_search::CoveredRanges(c.text, *list), PlainFindRanges(c.text, *list)) << ui::ToUtf8(c.text);
  }
}

// The colouring keeps the tree of the last list and builds a new one as soon as the list
// differs, whether in a phrase, in the order or in length, and whoever holds it.
TEST(PhraseMatching, TheKeptColouringTreeFollowsEveryChangeOfTheList) {
  const std::u16string text = u"بسم الله الرحمن الرحيم";
  Phrases list = {u"الله", u"الرحيم", u"بس"};
  std::vector<Phrases> steps;
  steps.push_back(list);
  list[1] = u"الرحمن";  // one phrase changed in place, the same length
  steps.push_back(list);
  list[1] = u"الرحمي";
  steps.push_back(list);
  list.push_back(u"م ا");
  steps.push_back(list);
  list.pop_back();
  list.pop_back();
  steps.push_back(list);
  steps.push_back({u"بس", u"الله"});
  steps.push_back({});
  steps.push_back({u""});
  steps.push_back(steps[0]);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(phrase_search::CoveredRanges(text, steps[i]), PlainFindRanges(text, steps[i]));
    // A copy of the list held elsewhere colours the same.
    const Phrases copy = steps[i];
    EXPECT_EQ(phrase_search::CoveredRanges(text, copy), PlainFindRanges(text, steps[i]));
  }
  // Prepared for one list, the tree is made again for another; let go of, again for the same.
  phrase_search::PrepareCover(steps[1]);
  EXPECT_EQ(phrase_search::CoveredRanges(text, steps[2]), PlainFindRanges(text, steps[2]));
  phrase_search::ForgetCover();
  EXPECT_EQ(phrase_search::CoveredRanges(text, steps[2]), PlainFindRanges(text, steps[2]));
}

TEST(PhraseMatching, BeginsAndEndsTestOnlyTheInnerSideInIndependentMatching) {
  struct Case {
    std::u16string text, phrase;
    bool independent, begins, ends;
  };
  const std::vector<Case> cases = {
      {u"طه", u"طه", true, true, true},  // a phrase equal to the whole text, both modes
      {u"طه", u"طه", false, true, true},
      {u"بسم الله", u"بسم", true, true, false},
      {u"بسم الله", u"بس", true, false, false},
      {u"بسم الله", u"بس", false, true, false},
      {u"بسم الله", u"الله", true, false, true},
      {u"بسم الله", u"له", true, false, false},
      {u"بسم الله", u"له", false, false, true},
      {u"بسم", u"بسم الله", false, false, false},  // longer than the text
      {u"بسم", u"", false, true, true},
      {u"بسم", u"", true, false, false},
  };
  for (const Case& c : cases) {
    const Phrases one{c.phrase};
    EXPECT_EQ(phrase_search::BeginsWithAny(c.text, one, c.independent), c.begins) << c.phrase.size();
    EXPECT_EQ(phrase_search::EndsWithAny(c.text, one, c.independent), c.ends) << c.phrase.size();
  }
}

// ---------------------------------------------------------------- the searches in the program

class MultiPhraseTest : public ShownMainWindow {
 protected:
  TForm4& w = program.Form4();

  void phrases(const Phrases& list) {
    w.ListBox1->Items.Assign(list);
    w.ShowCount();
  }
  void substring() { w.RadioButton1->UserClick(); }
  void scope(bool on) {
    if (f.N88->Checked != on) f.N88->Click();
  }
  int rows() { return grid().RowCount() - 1; }
  long long columnSum(int col) {
    long long s = 0;
    for (int r = 1; r <= rows(); ++r) s += search_frame::CellNumber(f, col, r);
    return s;
  }
  std::vector<int> indexes() {
    std::vector<int> v;
    for (int r = 1; r <= rows(); ++r) v.push_back(search_frame::CellNumber(f, 0, r));
    return v;
  }
  std::u16string endOfStatus(const std::u16string& tail) {
    const std::u16string& z = f.Unit1.ze;
    return z.size() >= tail.size() ? z.substr(z.size() - tail.size()) : z;
  }
  bool hasSixthOption() { return f.RadioGroup1->Items.Count() == 6; }
  // A table of the given verses as the main window lists them (scope tests).
  void table(const std::vector<int>& verses) {
    grid().SetRowCount(static_cast<int>(verses.size()) + 1);
    for (size_t i = 0; i < verses.size(); ++i)
      f.WriteVerseRow(static_cast<int>(i) + 1, verses[i], f.ActiveVariant()[verses[i] - 1]);
  }
};

TEST_F(MultiPhraseTest, OnePhraseGivesTheFiguresOfThePhraseSearchInBothModesAndVariants) {
  struct Case {
    bool joined, independent;
    int verses, occurrences;
  };
  // "الله": the apart variant 1746 verses with 2557 occurrences, 1661 with 2395 free-standing;
  // the joined variant 1746 / 2557 and 1567 / 2155 (a joined waw is a letter in front of it).
  const std::vector<Case> cases = {
      {false, false, 1746, 2557}, {false, true, 1661, 2395}, {true, false, 1746, 2557}, {true, true, 1567, 2155}};
  phrases({u"الله"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined * 2 + c.independent);
    if (f.Unit1.waw != c.joined) f.BitBtn5Click();
    if (c.independent) w.RadioButton2->UserClick(); else substring();
    for (ui::MenuItem* item : {w.N4, w.N5}) {
      item->Click();
      EXPECT_EQ(rows(), c.verses);
      EXPECT_EQ(columnSum(7), c.occurrences);
      EXPECT_EQ(endOfStatus(u"    مجموع التكرار " + num::Str(c.occurrences)),
                u"    مجموع التكرار " + num::Str(c.occurrences));
    }
  }
}

// Figures counted independently from the built-in text for each of the five searches: the
// number of verses listed, the first of them, and the whole status line.
TEST_F(MultiPhraseTest, FiguresOfTheBuiltInTextForEverySearch) {
  struct Case {
    bool joined, independent;
    ui::MenuItem* TForm4::*item;
    Phrases list;
    int verses;
    std::vector<int> first;  // the first listed verses
    std::u16string status;
  };
  const std::vector<Case> cases = {
      {false, false, &TForm4::N4, {u"الله", u"رب"}, 2550, {1, 2, 12},
       u"عدد الآيات 2550    مجموع الكلمات 50569    مجموع الحروف 185781    مجموع التكرار 3803"},
      {true, true, &TForm4::N4, {u"الله", u"رب"}, 1672, {1, 2, 14},
       u"عدد الآيات 1672    مجموع الكلمات 32891    مجموع الحروف 134981    مجموع التكرار 2283"},
      // A match of two letters moves the scan past it: "ا" never counts inside "ال".
      {false, false, &TForm4::N4, {u"ال", u"ا"}, 6124, {1, 2, 3},
       u"عدد الآيات 6124    مجموع الكلمات 86594    مجموع الحروف 321274    مجموع التكرار 52655"},
      {true, true, &TForm4::N4, {u"ال", u"ا"}, 22, {56, 57, 255},
       u"عدد الآيات 22    مجموع الكلمات 339    مجموع الحروف 1422    مجموع التكرار 23"},
      {false, false, &TForm4::N5, {u"الله", u"رب"}, 268, {33, 67, 68},
       u"عدد الآيات 268    مجموع الكلمات 8044    مجموع الحروف 29531    مجموع التكرار 757"},
      {false, true, &TForm4::N5, {u"الله", u"رب"}, 21, {267, 329, 333},
       u"عدد الآيات 21    مجموع الكلمات 460    مجموع الحروف 1631    مجموع التكرار 47"},
      {true, true, &TForm4::N5, {u"الله", u"رب"}, 19, {267, 333, 340},
       u"عدد الآيات 19    مجموع الكلمات 390    مجموع الحروف 1499    مجموع التكرار 43"},
      {false, false, &TForm4::N1, {u"قل", u"يا"}, 319, {28, 45, 101},
       u"عدد الآيات 319    مجموع الكلمات 6703    مجموع الحروف 25121"},
      {true, true, &TForm4::N1, {u"قل", u"يا"}, 177, {101, 104, 146},
       u"عدد الآيات 177    مجموع الكلمات 2901    مجموع الحروف 11244"},
      {false, false, &TForm4::N2, {u"ون", u"ين"}, 3052, {2, 4, 5},
       u"عدد الآيات 3052    مجموع الكلمات 43915    مجموع الحروف 165265"},
      {true, true, &TForm4::N2, {u"حكيم", u"عليم"}, 94, {36, 122, 165},
       u"عدد الآيات 94    مجموع الكلمات 2007    مجموع الحروف 8175"},
      {false, false, &TForm4::N3, {u"ال", u"ون"}, 89, {10, 19, 22},
       u"عدد الآيات 89    مجموع الكلمات 1418    مجموع الحروف 5514"},
      {true, false, &TForm4::N3, {u"ال", u"ون"}, 100, {10, 19, 22},
       u"عدد الآيات 100    مجموع الكلمات 1444    مجموع الحروف 6179"},
      {false, true, &TForm4::N3, {u"قل", u"الناس"}, 1, {6231}, u"عدد الآيات 1    مجموع الكلمات 4    مجموع الحروف 14"},
      {false, true, &TForm4::N2, {u"ون", u"ين"}, 0, {}, u"لا يوجد نتائج"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ui::ToUtf8(c.list[0] + u" " + c.list[1]) + (c.joined ? " joined" : " apart") +
                 (c.independent ? " independent" : " substring"));
    if (f.Unit1.waw != c.joined) f.BitBtn5Click();
    ASSERT_EQ(f.Unit1.waw, c.joined);
    if (c.independent) w.RadioButton2->UserClick(); else substring();
    phrases(c.list);
    (w.*c.item)->Click();
    if (c.verses == 0) {
      EXPECT_EQ(rows(), 1);
      EXPECT_EQ(grid().Cell(4, 1), u"");
    } else {
      EXPECT_EQ(rows(), c.verses);
      const std::vector<int> all = indexes();
      EXPECT_EQ(std::vector<int>(all.begin(), all.begin() + static_cast<long>(c.first.size())), c.first);
    }
    EXPECT_EQ(f.Unit1.ze, c.status);
    EXPECT_EQ(f.Unit1.n, 2);
  }
}

TEST_F(MultiPhraseTest, ACountingSearchRewritesTheTableShowsRowOneAndPublishesTheStatus) {
  phrases({u"الرحمن", u"الرحيم"});
  f.Unit1.ar3ibara2 = {u"", u"قبل"};
  int repaints = 0;
  f.Gauge1->OnRepaint = [&] {
    if (repaints++ > 0) return;
    // The first paint: the gauge shown at its start, before the phrases are taken over.
    EXPECT_TRUE(f.Gauge1->Visible);
    EXPECT_EQ(f.Gauge1->Progress(), 0);
    EXPECT_EQ(f.Unit1.ar3ibara2, (Phrases{u"", u"قبل"}));
  };
  w.N5->Click();

  EXPECT_EQ(f.Unit1.n, 2);
  EXPECT_EQ(f.Unit1.ar3ibara2, (Phrases{u"", u"الرحمن", u"الرحيم"}));
  ASSERT_GT(rows(), 0);
  // The first verse holds both; every row is numbered, labelled and counted.
  EXPECT_EQ(grid().Cell(0, 1), u"1");
  for (int r = 1; r <= rows(); ++r) {
    const int k = search_frame::CellNumber(f, 0, r);
    const std::u16string& text = grid().Cell(4, r);
    EXPECT_EQ(text, f.ActiveVariant()[k - 1]);
    EXPECT_EQ(grid().Cell(1, r), num::Str(r));
    EXPECT_EQ(grid().Cell(2, r), Tri::name_surah(k));
    EXPECT_EQ(grid().Cell(3, r), num::Str(Tri::number_aya(k)));
    EXPECT_EQ(grid().Cell(5, r), num::Str(Tri::nb_kalimat(text)));
    EXPECT_EQ(grid().Cell(6, r), num::Str(Tri::nb_harf(text)));
    EXPECT_GE(search_frame::CellNumber(f, 7, r), 2);
  }
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(f.RichEdit1->Text(), grid().Cell(4, 1));
  EXPECT_EQ(f.Unit1.ze, u"عدد الآيات " + num::Str(rows()) + u"    مجموع الكلمات " + num::Str(columnSum(5)) +
                            u"    مجموع الحروف " + num::Str(columnSum(6)) + u"    مجموع التكرار " +
                            num::Str(columnSum(7)));
  EXPECT_EQ(f.Label2->Caption, f.Unit1.ze);
  // The sixth option without a leading blank, and the column shown.
  ASSERT_TRUE(hasSixthOption());
  EXPECT_EQ(f.RadioGroup1->Items[5], u"التكرار");
  EXPECT_EQ(grid().ColWidth(7), 70);
  // The gauge painted as it showed, went over the 6236 verses a percent at a time (a short list
  // takes no steps of its own) and is hidden again.
  EXPECT_EQ(f.Gauge1->MaxValue, 6236);
  EXPECT_EQ(f.Gauge1->Progress(), 6236);
  EXPECT_EQ(repaints, 101);
  EXPECT_FALSE(f.Gauge1->Visible);
  // The phrase list is left as it was.
  EXPECT_EQ(w.ListBox1->Count(), 2);
  EXPECT_EQ(w.Label1->Caption, u"2");
}

// With a long list every search shows its gauge and paints it before it goes through the list,
// and the gauge moves and paints while the list is prepared, before the first verse is tested.
TEST_F(MultiPhraseTest, EverySearchPaintsItsGaugeBeforeGoingThroughALongList) {
  Phrases list;
  for (int k = 0; k < 5000; ++k) list.push_back(u"ب" + num::Str(k));
  list.push_back(u"الله");
  phrases(list);
  substring();
  struct Paint {
    int progress;
    bool visible;
    size_t copied;  // entries of the display box's phrase list then
  };
  std::vector<Paint> paints;
  f.Gauge1->OnRepaint = [&] { paints.push_back({f.Gauge1->Progress(), f.Gauge1->Visible, f.Unit1.ar3ibara2.size()}); };
  for (ui::MenuItem* item : {w.N4, w.N5, w.N1, w.N2, w.N3}) {
    SCOPED_TRACE(ui::ToUtf8(item->Caption));
    f.Unit1.ar3ibara2.clear();
    paints.clear();
    item->Click();
    ASSERT_FALSE(paints.empty());
    EXPECT_TRUE(paints.front().visible);
    EXPECT_EQ(paints.front().progress, 0);
    EXPECT_EQ(paints.front().copied, 0u);
    // The steps before the verses: the gauge moved and painted there more than once.
    const int listSteps = f.Gauge1->MaxValue - 6236;
    EXPECT_GT(listSteps, 0);
    const auto beforeVerses = std::count_if(paints.begin(), paints.end(), [&](const Paint& p) {
      return p.progress > 0 && p.progress <= listSteps;
    });
    EXPECT_GT(beforeVerses, 1);
    EXPECT_TRUE(std::is_sorted(paints.begin(), paints.end(),
                               [](const Paint& a, const Paint& b) { return a.progress < b.progress; }));
    EXPECT_EQ(f.Gauge1->Progress(), f.Gauge1->MaxValue);
    EXPECT_FALSE(f.Gauge1->Visible);
    EXPECT_EQ(f.Unit1.ar3ibara2.size(), list.size() + 1);
  }
  f.Gauge1->OnRepaint = nullptr;
}

TEST_F(MultiPhraseTest, BeginsAndEndsSearchesHideTheRepetitionColumnAndKeepItsCells) {
  phrases({u"الله"});
  w.N4->Click();
  ASSERT_TRUE(hasSixthOption());
  const std::u16string oldRepetition = grid().Cell(7, 1);

  w.N1->Click();
  EXPECT_FALSE(hasSixthOption());
  EXPECT_EQ(grid().ColWidth(7), 0);
  EXPECT_EQ(grid().Cell(7, 1), oldRepetition);  // written by N4, left alone
  EXPECT_EQ(f.Unit1.ze, u"عدد الآيات " + num::Str(rows()) + search_frame::TotalsText(f));
  EXPECT_EQ(f.Unit1.n, 1);

  // After a phrase search of the main window the option keeps its blank and the column its width.
  f.Edit1->Text = u"الله";
  f.BitBtn1Click();
  ASSERT_TRUE(hasSixthOption());
  const int width = grid().ColWidth(7);
  w.N4->Click();
  EXPECT_EQ(f.RadioGroup1->Items[5], u" التكرار");
  EXPECT_EQ(grid().ColWidth(7), width);
}

TEST_F(MultiPhraseTest, BeginsAndEndsListExactlyTheVersesOfBothSingleSearches) {
  phrases({u"قل", u"الله", u"الرحيم", u"طه"});
  for (bool independent : {true, false}) {
    if (independent) w.RadioButton2->UserClick(); else substring();
    w.N1->Click();
    const std::vector<int> begins = indexes();
    w.N2->Click();
    const std::vector<int> ends = indexes();
    w.N3->Click();
    const std::vector<int> both = indexes();
    std::vector<int> expected;
    std::set_intersection(begins.begin(), begins.end(), ends.begin(), ends.end(), std::back_inserter(expected));
    EXPECT_EQ(both, expected);
    ASSERT_FALSE(both.empty());
    // The verse "طه" (20:1) is the phrase itself: it begins and ends with it.
    const int taha = Tri::surah(20);
    EXPECT_TRUE(std::find(both.begin(), both.end(), taha) != both.end());
  }
}

TEST_F(MultiPhraseTest, TheBeginsSearchAgreesWithTheMainWindowsBeginsStatistic) {
  phrases({u"يا ايها"});
  for (bool exact : {false, true}) {
    if (f.N104->Checked != exact) f.N104->Click();
    if (exact) w.RadioButton2->UserClick(); else substring();
    f.Edit1->Text = u"يا ايها";
    f.N1Click();
    const std::vector<int> statistic = indexes();
    w.N1->Click();
    EXPECT_EQ(indexes(), statistic);
    w.N2->Click();
    EXPECT_EQ(f.Unit1.ze, u"لا يوجد نتائج");
  }
}

TEST_F(MultiPhraseTest, OnlyTwoVersesHoldAllTwentyEightLetters) {
  phrases({u"ا", u"ب", u"ت", u"ث", u"ج", u"ح", u"خ", u"د", u"ذ", u"ر", u"ز", u"س", u"ش", u"ص",
           u"ض", u"ط", u"ظ", u"ع", u"غ", u"ف", u"ق", u"ك", u"ل", u"م", u"ن", u"ه", u"و", u"ي"});
  substring();
  w.N5->Click();
  // Verse 154 of surah 3 and verse 29 of surah 48.
  EXPECT_EQ(indexes(), (std::vector<int>{Tri::surah(3) + 153, Tri::surah(48) + 28}));
  EXPECT_EQ(grid().Cell(3, 1), u"154");
  EXPECT_EQ(grid().Cell(3, 2), u"29");
  EXPECT_EQ(columnSum(7), columnSum(6));  // every letter of both verses counted once
}

TEST_F(MultiPhraseTest, NothingFoundGivesTheNoResultsStateAndKeepsThePhrases) {
  f.Edit1->Text = u"الله";
  f.BitBtn1Click();
  ASSERT_TRUE(hasSixthOption());
  phrases({u"ققق", u"ظظظ"});
  w.N4->Click();
  EXPECT_EQ(grid().RowCount(), 2);
  EXPECT_EQ(grid().Cell(4, 1), u"");
  EXPECT_EQ(f.RichEdit1->Text(), u"");
  EXPECT_EQ(f.Unit1.ze, u"لا يوجد نتائج");
  EXPECT_EQ(f.Label2->Caption, u"لا يوجد نتائج");
  EXPECT_EQ(f.Unit1.n, 2);
  EXPECT_EQ(f.Unit1.ar3ibara2[2], u"ظظظ");
  EXPECT_TRUE(hasSixthOption());  // left as it was
  EXPECT_FALSE(f.Gauge1->Visible);
}

TEST_F(MultiPhraseTest, WithTheScopeSwitchOnlyTheRowsInTheTableAreSearchedInTheirOrder) {
  // Verses 6236, 1 and 6231 in this order; only 6236 and 6231 hold "الناس".
  table({6236, 1, 6231});
  scope(true);
  phrases({u"الناس"});
  w.N4->Click();
  EXPECT_EQ(indexes(), (std::vector<int>{6236, 6231}));
  EXPECT_EQ(grid().Cell(1, 2), u"2");
  EXPECT_EQ(f.Gauge1->MaxValue, 3);

  // With the table in the no-results state nothing happens at all.
  f.nigatif(0);
  f.bit(0);
  f.Unit1.n = 0;
  w.N5->Click();
  EXPECT_EQ(f.Unit1.n, 0);
  EXPECT_EQ(grid().RowCount(), 2);
  EXPECT_EQ(f.Unit1.ze, u"لا يوجد نتائج");

  // Switched off, the whole variant is searched whatever the table shows.
  scope(false);
  w.N4->Click();
  EXPECT_GT(rows(), 2);
  EXPECT_EQ(grid().Cell(0, rows()), u"6236");
}

// A verse counted more than 2^31 times is listed with its whole count: 65536 positions times
// 32769 empty phrases (the scope switch searches a table row of that length).
TEST_F(MultiPhraseTest, ACountBeyondThirtyTwoBitsIsListedAndShownWhole) {
  phrases(Phrases(32769, u""));
  substring();
  scope(true);
  for (ui::MenuItem* item : {w.N4, w.N5}) {
    grid().SetRowCount(2);
    f.WriteVerseRow(1, 1, std::u16string(65536, u'ب'));
    item->Click();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(grid().Cell(7, 1), u"2147549184");
    EXPECT_EQ(endOfStatus(u"    مجموع التكرار 2147549184"), u"    مجموع التكرار 2147549184");
  }
}

TEST_F(MultiPhraseTest, AnEmptyPhraseListsEveryVerseAsASubstringAndNoneIndependently) {
  phrases({u""});
  w.N5->Click();
  EXPECT_EQ(f.Unit1.ze, u"لا يوجد نتائج");
  substring();
  for (ui::MenuItem* item : {w.N4, w.N1, w.N2, w.N3}) {
    item->Click();
    EXPECT_EQ(rows(), 6236);
  }
}

}  // namespace
