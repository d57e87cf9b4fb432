// The matching rules of the phrase list window's searches, free of any window: a phrase
// matches at a position of a text by plain comparison (substring matching) or, with
// independent matching, only where the code units on both sides of it are not letters (the
// ends of the text count as non-letters). Positions are 0-based here. Counts are 64-bit: a long
// list of short or empty phrases counts a verse billions of times.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace phrase_search {

// Called now and then by the work that goes through a whole phrase list (once per
// kPulsePhrases phrases, or as much other work), so that a gauge can move and paint meanwhile.
// An empty one is never called.
using Pulse = std::function<void()>;
constexpr size_t kPulsePhrases = 1024;
// Step k (from 0) of a pass that pulses once every `every` steps: the pulse comes as a stretch
// of them ends.
inline void PulseAt(const Pulse& pulse, size_t k, size_t every = kPulsePhrases) {
  if (pulse && k % every == every - 1) pulse();
}

// The phrase matches at position pos of the text; a phrase that would run past the end does
// not. The empty phrase matches wherever it fits (independently: between two non-letters).
bool MatchAt(std::u16string_view text, std::u16string_view phrase, size_t pos, bool independent);

// Occurrences of the phrase at the positions 0 .. length-1 of the text, overlapping ones all
// counted.
std::int64_t Occurrences(std::u16string_view text, std::u16string_view phrase, bool independent);

// The scan count of "at least one phrase": one pass over the text; at each position the
// phrases are tried in list order, and a match of a phrase longer than one code unit moves
// the position past it at once, so that the phrases after it are tried there and the next
// pass starts one further on. 0 when nothing matches.
std::int64_t ScanCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);

// The sum of every phrase's occurrences, or 0 as soon as one phrase does not occur (an empty
// list gives 0 too).
std::int64_t AllCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);

// The phrase list prepared once for the counting searches: the phrases in one tree of their
// code units, so that one pass over a text finds, at each position, every phrase that matches
// there, however long the list. Its counts are exactly those of ScanCount and AllCount above.
class PhraseSet {
 public:
  PhraseSet(std::span<const std::u16string> phrases, bool independent, const Pulse& pulse = {});

  // The scan count of "at least one phrase" (ScanCount).
  std::int64_t ScanCount(std::u16string_view text) const;
  // The sum of every phrase's occurrences, 0 when one of them does not occur (AllCount).
  std::int64_t AllCount(std::u16string_view text) const;

 private:
  // A node stands for the first `depth` code units of some phrases. The tree holds a node only
  // where two phrases still share their beginning: a phrase that parts from all others keeps
  // the rest of its code units as the node's tail, compared at once.
  struct Node {
    // Its children: by a table of every code unit from `low` (dense_[dense, dense + span)) when
    // it has many, else edgeChar_/edgeNode_[edges, edgeEnd), ascending.
    std::uint32_t edges = 0, edgeEnd = 0;
    std::uint32_t dense = 0, span = 0;
    char16_t low = 0;
    std::uint32_t depth = 0;
    // The list positions of the phrases that match when the node is reached (ascending), and
    // their length: `depth`, or more when the node has a tail.
    std::uint32_t terms = 0, termEnd = 0;
    std::uint32_t length = 0;
    std::uint32_t tail = 0;  // tails_[tail, tail + length - depth)
  };
  // The child of `node` by the code unit c; 0 when there is none (the root is no child).
  std::uint32_t Child(std::uint32_t node, char16_t c) const;
  // The phrases of `n` match at pos: their tail follows in the text and, independently, the
  // code unit after them is no letter (the one before is tested once for the position).
  bool Matches(std::u16string_view text, size_t pos, const Node& n) const;

  bool independent_;
  size_t count_ = 0;                      // phrases in the list
  std::vector<Node> nodes_;               // nodes_[0] is the root (the empty phrase)
  std::vector<char16_t> edgeChar_;
  std::vector<std::uint32_t> edgeNode_;
  std::vector<std::uint32_t> dense_;
  std::vector<std::uint32_t> termIndex_;
  std::u16string tails_;
  std::vector<std::u16string> first_;     // the first phrases of the list, tried one by one
  std::uint32_t ending_ = 0;              // nodes with phrases
  size_t longest_ = 0;                    // the length of the longest phrase
  // Scratch of AllCount: matches per node, and the nodes it touched.
  mutable std::vector<int> hits_;
  mutable std::vector<std::uint32_t> touched_;
};

// Pieces of a few texts, each kept once by its content, and a phrase list looked up among
// them: which of the pieces are phrases of the list. Building costs a pass over the pieces and
// one over the phrases' code units, however long the list; nothing of the list is kept. The
// texts are held as views: they must outlive the table.
class PieceTable {
 public:
  // The pieces added next are of this text.
  void Begin(std::u16string_view text);
  // Adds the piece text[start, start + length) of the current text and returns its number; a
  // piece equal to one added before keeps that one's number.
  std::uint32_t Add(size_t start, size_t length);
  size_t Count() const { return pieces_.size(); }
  // For every piece by its number: some phrase equals it.
  std::vector<char> Phrases(std::span<const std::u16string> phrases, const Pulse& pulse = {}) const;

 private:
  struct Piece {
    std::uint64_t hash;
    std::u16string_view text;  // the piece itself
  };
  // A place of the open-addressing table: the piece's number + 1 (0: free) and the low bits
  // of its hash, which turn most other pieces away without reading them.
  struct Slot {
    std::uint32_t piece = 0, check = 0;
  };
  std::uint64_t HashOf(size_t start, size_t length) const;
  std::uint32_t Find(std::uint64_t hash, std::u16string_view piece) const;
  void Grow();
  void Place(std::uint32_t id);
  // A bit for every hash some piece has (its top bits): most phrases that are no piece are
  // turned away here, in a table small enough to stay near the processor.
  bool MayHold(std::uint64_t hash) const {
    const std::uint64_t bit = hash >> (64 - kFilterBits);
    return (filter_[bit >> 6] >> (bit & 63)) & 1;
  }
  static constexpr unsigned kFilterBits = 20;
  std::vector<std::uint64_t> filter_ = std::vector<std::uint64_t>(size_t{1} << (kFilterBits - 6), 0);
  std::vector<Piece> pieces_;
  std::vector<Slot> slots_;
  unsigned bits_ = 0;  // slots_ has 2^bits_ places
  std::u16string_view text_;
  std::vector<std::uint64_t> prefix_;  // hashes of the current text's beginnings
  std::vector<std::uint64_t> powers_;
  size_t longest_ = 0;
};

// The begins and ends tests of a phrase list against the texts a search goes through, prepared
// at once for all of them: their beginnings (endings) where a phrase could begin (end) them
// are the pieces of one table through which the list passes once. Answers are exactly those
// of BeginsWithAny and EndsWithAny.
class EdgeTests {
 public:
  EdgeTests(std::span<const std::u16string> phrases, std::span<const std::u16string_view> texts, bool independent,
            bool begins, bool ends, const Pulse& pulse = {});
  // Text i begins (ends) with some phrase; false for a test not prepared.
  bool Begins(size_t i) const { return i < begins_.size() && begins_[i] != 0; }
  bool Ends(size_t i) const { return i < ends_.size() && ends_[i] != 0; }

 private:
  std::vector<char> begins_, ends_;
};

// The non-empty phrases of a list in one tree of their code units, for colouring: walking the
// tree along a text from a position finds the longest phrase that occurs there, so the ranges
// the list covers come out of one walk per position, in time proportional to the text times the
// depth walked, however long the list. A node stands for a beginning shared by two phrases or
// more; a phrase that parts from all others ends in a leaf that keeps the rest of it (its tail)
// to be compared at once. The tree keeps its own copy of the list, which is how it knows the
// list it was built of.
class PhraseCover {
 public:
  // Builds the tree of the list (an empty list covers nothing).
  void Build(std::span<const std::u16string> phrases, const Pulse& pulse = {});
  // The tree is that of this list: the same phrases in the same order.
  bool Of(std::span<const std::u16string> phrases, const Pulse& pulse = {}) const;
  // The union of every occurrence of every phrase (see CoveredRanges).
  std::vector<std::pair<int, int>> Ranges(std::u16string_view text) const;

 private:
  // A node below the root: its parent's number (0: the root), its own, the code unit that
  // leads to it, and what ends there. The nodes below the first level lie in an open-addressing
  // table placed by the hash of the whole beginning they stand for, not by the parent's place,
  // so that the places of a walk's next steps are known from the text alone and are fetched
  // together rather than one after another.
  struct Node {
    std::uint32_t parent = 0, id = 0;  // id 0: a free place
    std::uint32_t tail = 0;            // a leaf: the list position + 1 of its phrase
    char16_t c = 0;
    bool end = false;                  // a phrase ends here, as long as the node is deep
  };
  std::u16string_view Phrase(std::uint32_t k) const {
    return std::u16string_view(all_).substr(starts_[k], starts_[k + 1] - starts_[k]);
  }
  // The hash of a beginning one code unit longer than the one of hash h.
  static std::uint64_t Step(std::uint64_t h, char16_t c) { return (h + c + 1) * 0x9E3779B97F4A7C15ull; }
  // The place of the child of `parent` by c, whose beginning has the hash h: the node, or the
  // free place where it belongs.
  Node& Place(std::uint32_t parent, std::uint64_t h, char16_t c);
  const Node* Child(std::uint32_t parent, std::uint64_t h, char16_t c) const;
  // A new node in the free place `at`.
  Node& Add(Node& at, std::uint32_t parent, std::uint64_t h, char16_t c);
  // Room for `more` nodes without growing the table on the way.
  void Reserve(size_t more, const Pulse& pulse);
  // A table of 2^bits places with every node placed again; it is cleared, and the nodes placed,
  // a stretch at a time between pulses.
  void Rebuild(unsigned bits, const Pulse& pulse);
  void Insert(std::uint32_t k, const Pulse& pulse);

  std::u16string all_;         // the phrases one after another
  std::vector<size_t> starts_;  // phrase k is all_[starts_[k], starts_[k + 1])
  // The root's children by code unit, from the lowest first code unit of a phrase (id 0: none).
  std::vector<Node> rootChild_;
  char16_t rootLow_ = 0;
  std::vector<Node> nodes_;  // the table of the deeper nodes, at most half full
  unsigned bits_ = 0;        // it has 2^bits_ places
  // The top bits of every node's hash, by its number, for placing them again as the table grows.
  std::vector<std::uint32_t> hashes_;
};

// The ranges of the text that some non-empty phrase of the list covers where it occurs (every
// occurrence, overlapping ones included, as plain substrings): the union as ascending,
// disjoint, non-touching pairs of start and length. The tree of the last list asked for is kept
// (for this thread) until another list is asked for, so showing row after row with one list
// builds it once.
std::vector<std::pair<int, int>> CoveredRanges(std::u16string_view text, std::span<const std::u16string> phrases);
// Builds the kept tree of CoveredRanges for the list now, unless it is that list's already.
void PrepareCover(std::span<const std::u16string> phrases, const Pulse& pulse = {});
// Lets go of the kept tree (the list was cleared, so nothing is coloured by it any more).
void ForgetCover();

// Some phrase begins (ends) the text. Independently, only the code unit after (before) the
// phrase is tested, so a phrase equal to the whole text begins and ends it in either mode.
bool BeginsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);
bool EndsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent);

}  // namespace phrase_search
