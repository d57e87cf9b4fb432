#include "tool_windows/phrase_list_matching.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

#include "main_window/search_core.h"
#include "text/tri.h"

namespace phrase_search {

namespace {

// A letter stands at pos; the positions outside the text are non-letters.
bool letterAt(std::u16string_view text, std::ptrdiff_t pos) {
  return pos >= 0 && pos < static_cast<std::ptrdiff_t>(text.size()) && Tri::is_harf(text[static_cast<size_t>(pos)]);
}

}  // namespace

bool MatchAt(std::u16string_view text, std::u16string_view phrase, size_t pos, bool independent) {
  const size_t L = phrase.size();
  if (pos > text.size() || L > text.size() - pos) return false;
  if (L > 0 && (text[pos] != phrase[0] || text.substr(pos, L) != phrase)) return false;
  if (!independent) return true;
  const auto p = static_cast<std::ptrdiff_t>(pos);
  return !letterAt(text, p - 1) && !letterAt(text, p + static_cast<std::ptrdiff_t>(L));
}

std::int64_t Occurrences(std::u16string_view text, std::u16string_view phrase, bool independent) {
  if (!phrase.empty()) return search_core::CountOccurrences(text, phrase, independent);
  std::int64_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) count += MatchAt(text, phrase, pos, independent);
  return count;
}

std::int64_t ScanCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  const size_t length = text.size();
  std::int64_t c = 0;
  size_t p = 0;  // the position of the pass, counted from 1
  while (p < length) {
    ++p;
    for (const std::u16string& phrase : phrases) {
      // Most phrases fail on their first code unit: that test comes first.
      if (!phrase.empty() && p - 1 < length && text[p - 1] != phrase[0]) continue;
      if (!MatchAt(text, phrase, p - 1, independent)) continue;
      ++c;
      if (phrase.size() > 1) p += phrase.size();
    }
  }
  return c;
}

std::int64_t AllCount(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  std::int64_t c = 0;
  for (const std::u16string& phrase : phrases) {
    const std::int64_t k = Occurrences(text, phrase, independent);
    if (k == 0) return 0;
    c += k;
  }
  return c;
}

// ------------------------------------------------------------------------ the phrase tree

namespace {

// The root, and a node with at least this many children spread over at most this many code
// units per child, look their children up in a table.
constexpr size_t kDenseChildren = 6;
constexpr size_t kDenseSlots = 16;
// The phrases that "every phrase" tries one by one before the pass over the text.
constexpr size_t kFirstPhrases = 8;

}  // namespace

PhraseSet::PhraseSet(std::span<const std::u16string> phrases, bool independent, const Pulse& pulse)
    : independent_(independent), count_(phrases.size()) {
  const size_t n = phrases.size();
  first_.assign(phrases.begin(), phrases.begin() + static_cast<std::ptrdiff_t>(std::min(n, kFirstPhrases)));
  for (const std::u16string& p : phrases) longest_ = std::max(longest_, p.size());
  // The phrases in code unit order, equal ones in list order, and the common beginning of
  // each with the one before.
  std::vector<std::uint32_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
  // The sort pulses about as often as a pass over the list does per phrase, once every
  // kPulsePhrases times the comparisons a phrase takes.
  size_t log2 = 1;
  while ((size_t{1} << log2) < n) ++log2;
  const size_t comparisonsPerPulse = kPulsePhrases * log2;
  size_t comparisons = 0;
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (pulse && ++comparisons == comparisonsPerPulse) {
      comparisons = 0;
      pulse();
    }
    return phrases[a] < phrases[b];
  });
  std::vector<size_t> common(n + 1, 0);
  for (size_t j = 1; j < n; ++j) {
    PulseAt(pulse, j);
    const std::u16string& a = phrases[order[j - 1]];
    const std::u16string& b = phrases[order[j]];
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    common[j] = k;
  }
  // In that order each phrase shares its beginning only with its neighbours, so its nodes go
  // one code unit beyond the longer of the two common beginnings, and siblings come ascending.
  struct Grown {
    std::uint32_t firstChild = 0, lastChild = 0, next = 0;
    char16_t c = 0;
  };
  std::vector<Grown> grown(1);
  nodes_.resize(1);
  std::vector<std::uint32_t> path(1, 0);
  for (size_t j = 0; j < n; ++j) {
    PulseAt(pulse, j);
    const std::uint32_t i = order[j];
    const std::u16string& P = phrases[i];
    const size_t need = std::min(P.size(), std::max(common[j], common[j + 1]) + 1);
    path.resize(common[j] + 1);
    for (size_t d = common[j]; d < need; ++d) {
      const auto id = static_cast<std::uint32_t>(nodes_.size());
      Grown& parent = grown[path[d]];
      if (parent.firstChild == 0) parent.firstChild = id;
      else grown[parent.lastChild].next = id;
      grown[path[d]].lastChild = id;
      grown.push_back({0, 0, 0, P[d]});
      Node node;
      node.depth = static_cast<std::uint32_t>(d + 1);
      nodes_.push_back(node);
      path.push_back(id);
    }
    Node& end = nodes_[path[need]];
    if (end.termEnd == end.terms) {
      // The first phrase to end here (equal phrases follow it at once).
      end.terms = static_cast<std::uint32_t>(termIndex_.size());
      end.termEnd = end.terms;
      end.length = static_cast<std::uint32_t>(P.size());
      end.tail = static_cast<std::uint32_t>(tails_.size());
      tails_.append(P, need, std::u16string::npos);
      ++ending_;
    }
    termIndex_.push_back(i);
    ++end.termEnd;
  }
  // The children of every node, in a table or in a short ascending list.
  for (size_t id = 0; id < nodes_.size(); ++id) {
    PulseAt(pulse, id, 4 * kPulsePhrases);
    Node& node = nodes_[id];
    const Grown& g = grown[id];
    node.edges = static_cast<std::uint32_t>(edgeChar_.size());
    size_t kids = 0;
    for (std::uint32_t c = g.firstChild; c != 0; c = grown[c].next) ++kids;
    if (kids > 0) {
      const char16_t low = grown[g.firstChild].c, high = grown[g.lastChild].c;
      const size_t span = static_cast<size_t>(high - low) + 1;
      if (id == 0 || (kids >= kDenseChildren && span <= kDenseSlots * kids)) {
        node.low = low;
        node.span = static_cast<std::uint32_t>(span);
        node.dense = static_cast<std::uint32_t>(dense_.size());
        dense_.resize(dense_.size() + span, 0);
        for (std::uint32_t c = g.firstChild; c != 0; c = grown[c].next)
          dense_[node.dense + static_cast<size_t>(grown[c].c - low)] = c;
      } else {
        for (std::uint32_t c = g.firstChild; c != 0; c = grown[c].next) {
          edgeChar_.push_back(grown[c].c);
          edgeNode_.push_back(c);
        }
      }
    }
    node.edgeEnd = static_cast<std::uint32_t>(edgeChar_.size());
  }
  hits_.assign(nodes_.size(), 0);
}

inline std::uint32_t PhraseSet::Child(std::uint32_t node, char16_t c) const {
  const Node& n = nodes_[node];
  if (n.span > 0) {
    const std::uint32_t at = static_cast<std::uint32_t>(c - n.low);  // wraps below `low`
    return at < n.span ? dense_[n.dense + at] : 0;
  }
  // Few children, ascending: a short walk.
  for (std::uint32_t e = n.edges; e < n.edgeEnd; ++e) {
    if (edgeChar_[e] < c) continue;
    return edgeChar_[e] == c ? edgeNode_[e] : 0;
  }
  return 0;
}

inline bool PhraseSet::Matches(std::u16string_view text, size_t pos, const Node& n) const {
  if (!independent_ && n.length == n.depth) return true;
  const size_t after = pos + n.length;
  if (n.length > n.depth) {
    if (after > text.size()) return false;
    const size_t rest = n.length - n.depth;
    if (std::char_traits<char16_t>::compare(text.data() + pos + n.depth, tails_.data() + n.tail, rest) != 0)
      return false;
  }
  return !independent_ || after >= text.size() || !Tri::harf_table()[text[after]];
}

std::int64_t PhraseSet::ScanCount(std::u16string_view text) const {
  if (count_ == 0) return 0;
  const auto& harf = Tri::harf_table();
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  const std::uint32_t* const terms = termIndex_.data();
  const size_t length = text.size();
  std::int64_t c = 0;
  if (longest_ <= 1) {
    // No phrase moves the pass (letters, say): every phrase counts at every position where it
    // matches, and the phrases of a position are those of the root and of its one child.
    const Node& root = nodes_[0];
    const std::int64_t empties = root.termEnd - root.terms;
    for (size_t pos = 0; pos < length; ++pos) {
      if (independent_ && pos > 0 && harf[text[pos - 1]]) continue;
      if (empties > 0 && Matches(text, pos, root)) c += empties;
      const std::uint32_t node = Child(0, text[pos]);
      if (node != 0 && Matches(text, pos, nodes_[node]))
        c += nodes_[node].termEnd - nodes_[node].terms;
    }
    return c;
  }
  size_t p = 0;  // the position of the pass, counted from 1
  while (p < length) {
    ++p;
    std::uint32_t k = 0;  // the list position of the next phrase to try
    for (;;) {
      const size_t pos = p - 1;
      // Independently, nothing matches right after a letter.
      if (independent_ && pos > 0 && harf[text[pos - 1]]) break;
      // Walk the tree along the text: every node on the way whose phrases fit here holds
      // phrases that match at pos. The phrases of one or no code unit do not move the pass;
      // of the longer ones only the first in list order from k counts before the pass moves.
      const Node* short_[2];
      int shorts = 0;
      std::uint32_t best = kNone;
      size_t bestLength = 0;
      std::uint32_t node = 0;
      for (size_t d = 0;; ++d) {
        const Node& n = nodes_[node];
        if (n.termEnd > n.terms && Matches(text, pos, n)) {
          if (n.length <= 1) {
            short_[shorts++] = &n;
          } else {
            const std::uint32_t* at = std::lower_bound(terms + n.terms, terms + n.termEnd, k);
            if (at != terms + n.termEnd && *at < best) {
              best = *at;
              bestLength = n.length;
            }
          }
        }
        if (pos + d >= length) break;
        node = Child(node, text[pos + d]);
        if (node == 0) break;
      }
      // The short phrases from k up to the long one that moves the pass all count here.
      for (int i = 0; i < shorts; ++i) {
        const std::uint32_t* first = terms + short_[i]->terms;
        const std::uint32_t* last = terms + short_[i]->termEnd;
        if (last - first == 1)  // the usual case: a phrase that is listed once
          c += *first >= k && *first < best;
        else
          c += std::lower_bound(first, last, best) - std::lower_bound(first, last, k);
      }
      if (best == kNone) break;
      ++c;
      k = best + 1;
      p += bestLength;
    }
  }
  return c;
}

std::int64_t PhraseSet::AllCount(std::u16string_view text) const {
  if (count_ == 0) return 0;
  // Most texts lack one of the first phrases already: they are out without the pass.
  for (const std::u16string& phrase : first_)
    if (Occurrences(text, phrase, independent_) == 0) return 0;
  const auto& harf = Tri::harf_table();
  const size_t length = text.size();
  std::int64_t sum = 0;
  for (size_t pos = 0; pos < length; ++pos) {
    if (independent_ && pos > 0 && harf[text[pos - 1]]) continue;
    std::uint32_t node = 0;
    for (size_t d = 0;; ++d) {
      const Node& n = nodes_[node];
      if (n.termEnd > n.terms && Matches(text, pos, n)) {
        if (hits_[node]++ == 0) touched_.push_back(node);
        sum += n.termEnd - n.terms;
      }
      if (pos + d >= length) break;
      node = Child(node, text[pos + d]);
      if (node == 0) break;
    }
  }
  const bool every = touched_.size() == ending_;
  for (std::uint32_t node : touched_) hits_[node] = 0;
  touched_.clear();
  return every ? sum : 0;
}

// ------------------------------------------------------------------------ the piece table

namespace {

// Polynomial hashes modulo 2^64 of the code units (each plus one, so that length counts):
// the hash of a piece comes out of the hashes of the text's beginnings in constant time. Equal
// hashes are always confirmed by comparing the texts, so a collision costs time, never a
// wrong answer.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

std::uint64_t HashText(std::u16string_view text) {
  std::uint64_t h = 0;
  for (char16_t c : text) h = h * kBase + c + 1u;
  return h;
}

// The slot of a hash: its bits mixed, the top ones taken.
size_t SlotOf(std::uint64_t hash, unsigned bits) {
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return static_cast<size_t>(hash >> (64 - bits));
}

unsigned BitsOf(size_t slots) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < slots) ++bits;
  return bits;
}

constexpr std::uint32_t kNoPiece = std::numeric_limits<std::uint32_t>::max();

// present[L]: some phrase of the list has L code units (L up to `cap`).
std::vector<char> LengthsOf(std::span<const std::u16string> phrases, size_t cap) {
  std::vector<char> present(cap + 1, 0);
  for (const std::u16string& p : phrases)
    if (p.size() <= cap) present[p.size()] = 1;
  return present;
}

}  // namespace

void PieceTable::Begin(std::u16string_view text) {
  text_ = text;
  prefix_.resize(text.size() + 1);
  prefix_[0] = 0;
  for (size_t k = 0; k < text.size(); ++k) prefix_[k + 1] = prefix_[k] * kBase + text[k] + 1u;
  if (powers_.empty()) powers_.push_back(1);
  while (powers_.size() <= text.size()) powers_.push_back(powers_.back() * kBase);
}

std::uint64_t PieceTable::HashOf(size_t start, size_t length) const {
  return prefix_[start + length] - prefix_[start] * powers_[length];
}

std::uint32_t PieceTable::Find(std::uint64_t hash, std::u16string_view piece) const {
  if (slots_.empty()) return kNoPiece;
  const size_t mask = slots_.size() - 1;
  for (size_t s = SlotOf(hash, bits_);; s = (s + 1) & mask) {
    const Slot& slot = slots_[s];
    if (slot.piece == 0) return kNoPiece;
    if (slot.check != static_cast<std::uint32_t>(hash)) continue;
    const Piece& p = pieces_[slot.piece - 1];
    if (p.hash == hash && p.text == piece) return slot.piece - 1;
  }
}

void PieceTable::Grow() {
  slots_.assign(std::max<size_t>(1024, slots_.size() * 2), Slot{});
  bits_ = BitsOf(slots_.size());
  for (size_t i = 0; i < pieces_.size(); ++i) Place(static_cast<std::uint32_t>(i));
}

void PieceTable::Place(std::uint32_t id) {
  const std::uint64_t hash = pieces_[id].hash;
  size_t s = SlotOf(hash, bits_);
  while (slots_[s].piece != 0) s = (s + 1) & (slots_.size() - 1);
  slots_[s] = {id + 1, static_cast<std::uint32_t>(hash)};
}

std::uint32_t PieceTable::Add(size_t start, size_t length) {
  const std::uint64_t hash = HashOf(start, length);
  const std::u16string_view piece = text_.substr(start, length);
  if (const std::uint32_t known = Find(hash, piece); known != kNoPiece) return known;
  if (2 * (pieces_.size() + 1) > slots_.size()) Grow();
  const auto id = static_cast<std::uint32_t>(pieces_.size());
  pieces_.push_back({hash, piece});
  longest_ = std::max(longest_, length);
  const std::uint64_t bit = hash >> (64 - kFilterBits);
  filter_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  Place(id);
  return id;
}

std::vector<char> PieceTable::Phrases(std::span<const std::u16string> phrases, const Pulse& pulse) const {
  std::vector<char> found(pieces_.size(), 0);
  if (pieces_.empty()) return found;
  size_t k = 0;
  for (const std::u16string& p : phrases) {
    PulseAt(pulse, k++);
    if (p.size() > longest_) continue;
    const std::uint64_t hash = HashText(p);
    if (!MayHold(hash)) continue;
    if (const std::uint32_t at = Find(hash, p); at != kNoPiece) found[at] = 1;
  }
  return found;
}

EdgeTests::EdgeTests(std::span<const std::u16string> phrases, std::span<const std::u16string_view> texts,
                     bool independent, bool begins, bool ends, const Pulse& pulse) {
  if (phrases.empty() || (!begins && !ends)) {
    if (begins) begins_.assign(texts.size(), 0);
    if (ends) ends_.assign(texts.size(), 0);
    return;
  }
  size_t longest = 0;
  for (std::u16string_view t : texts) longest = std::max(longest, t.size());
  const std::vector<char> lengths = LengthsOf(phrases, longest);
  const auto& harf = Tri::harf_table();
  // The beginnings and endings of every text that a phrase of the list could be: of a length
  // some phrase has and, independently, with no letter right after (before) them. Both kinds
  // go into one table, so the list passes once.
  PieceTable table;
  struct Edges {
    bool asked, atEnd;
    std::vector<std::uint32_t> pieces;
    std::vector<size_t> first;
  };
  Edges kinds[2] = {{begins, false, {}, {}}, {ends, true, {}, {}}};
  for (Edges& e : kinds) e.first.assign(texts.size() + 1, 0);
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::u16string_view t = texts[i];
    const size_t n = t.size();
    table.Begin(t);
    for (Edges& e : kinds) {
      e.first[i] = e.pieces.size();
      if (!e.asked) continue;
      for (size_t L = 0; L <= n; ++L) {
        if (!lengths[L]) continue;
        if (independent && L < n && harf[e.atEnd ? t[n - L - 1] : t[L]]) continue;
        e.pieces.push_back(table.Add(e.atEnd ? n - L : 0, L));
      }
    }
  }
  for (Edges& e : kinds) e.first[texts.size()] = e.pieces.size();
  const std::vector<char> phrase = table.Phrases(phrases, pulse);
  for (Edges& e : kinds) {
    if (!e.asked) continue;
    std::vector<char>& listed = e.atEnd ? ends_ : begins_;
    listed.assign(texts.size(), 0);
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t k = e.first[i]; k < e.first[i + 1] && !listed[i]; ++k) listed[i] = phrase[e.pieces[k]];
  }
}

// ------------------------------------------------------------------------ the colouring tree

void PhraseCover::Build(std::span<const std::u16string> phrases, const Pulse& pulse) {
  // What an earlier list took is given back first.
  std::u16string().swap(all_);
  std::vector<size_t>().swap(starts_);
  std::vector<Node>().swap(rootChild_);
  std::vector<Node>().swap(nodes_);
  std::vector<std::uint32_t>().swap(hashes_);
  size_t units = 0;
  char16_t low = 0xFFFF, high = 0;
  for (const std::u16string& p : phrases) {
    units += p.size();
    if (!p.empty()) {
      low = std::min(low, p[0]);
      high = std::max(high, p[0]);
    }
  }
  all_.reserve(units);
  starts_.reserve(phrases.size() + 1);
  starts_.push_back(0);
  for (size_t k = 0; k < phrases.size(); ++k) {
    PulseAt(pulse, k);
    all_ += phrases[k];
    starts_.push_back(all_.size());
  }
  if (units == 0) return;
  rootLow_ = low;
  rootChild_.assign(static_cast<size_t>(high - low) + 1, Node{});
  // Room at first for a node per twelve code units of the list (lists of verses and words, and
  // long lists that repeat much of themselves, need about that many); the table doubles as it
  // fills.
  const size_t expected = units / 12 + 64;
  hashes_.reserve(expected);
  hashes_.push_back(0);  // the root's
  Rebuild(BitsOf(expected) + 1, pulse);
  for (size_t k = 0; k < phrases.size(); ++k) {
    PulseAt(pulse, k);
    Insert(static_cast<std::uint32_t>(k), pulse);
  }
}

bool PhraseCover::Of(std::span<const std::u16string> phrases, const Pulse& pulse) const {
  if (starts_.empty() || phrases.size() + 1 != starts_.size()) return false;
  for (size_t k = 0; k < phrases.size(); ++k) {
    PulseAt(pulse, k, 4 * kPulsePhrases);
    if (Phrase(static_cast<std::uint32_t>(k)) != phrases[k]) return false;
  }
  return true;
}

PhraseCover::Node& PhraseCover::Place(std::uint32_t parent, std::uint64_t h, char16_t c) {
  if (parent == 0) return rootChild_[static_cast<size_t>(c - rootLow_)];
  const size_t mask = nodes_.size() - 1;
  for (size_t s = static_cast<size_t>(h >> (64 - bits_));; s = (s + 1) & mask) {
    Node& at = nodes_[s];
    if (at.id == 0 || (at.parent == parent && at.c == c)) return at;
  }
}

inline const PhraseCover::Node* PhraseCover::Child(std::uint32_t parent, std::uint64_t h, char16_t c) const {
  const size_t mask = nodes_.size() - 1;
  for (size_t s = static_cast<size_t>(h >> (64 - bits_));; s = (s + 1) & mask) {
    const Node& at = nodes_[s];
    if (at.id == 0) return nullptr;
    if (at.parent == parent && at.c == c) return &at;
  }
}

PhraseCover::Node& PhraseCover::Add(Node& at, std::uint32_t parent, std::uint64_t h, char16_t c) {
  at.parent = parent;
  at.id = static_cast<std::uint32_t>(hashes_.size());
  at.c = c;
  hashes_.push_back(static_cast<std::uint32_t>(h >> 32));
  return at;
}

void PhraseCover::Reserve(size_t more, const Pulse& pulse) {
  if (2 * (hashes_.size() + more) <= nodes_.size()) return;
  unsigned bits = bits_;
  while ((size_t{1} << bits) < 2 * (hashes_.size() + more)) ++bits;
  Rebuild(bits, pulse);
}

void PhraseCover::Rebuild(unsigned bits, const Pulse& pulse) {
  // A stretch is about as much work as a pulse's worth of phrases.
  constexpr size_t kStretch = 64 * kPulsePhrases;
  std::vector<Node> old;
  old.swap(nodes_);
  bits_ = bits;
  const size_t size = size_t{1} << bits;
  nodes_.reserve(size);
  while (nodes_.size() < size) {
    if (pulse && nodes_.size() > 0) pulse();
    nodes_.resize(std::min(size, nodes_.size() + kStretch));
  }
  const size_t mask = size - 1;
  for (size_t k = 0; k < old.size(); ++k) {
    PulseAt(pulse, k, kStretch);
    const Node& n = old[k];
    if (n.id == 0) continue;
    size_t s = hashes_[n.id] >> (32 - bits);
    while (nodes_[s].id != 0) s = (s + 1) & mask;
    nodes_[s] = n;
  }
}

void PhraseCover::Insert(std::uint32_t k, const Pulse& pulse) {
  const std::u16string_view P = Phrase(k);
  if (P.empty()) return;  // the empty phrase covers nothing
  // At most a node per code unit of P and one for the phrase it parts from are added: the table
  // does not move under the places held below.
  Reserve(P.size() + 1, pulse);
  Node* node = nullptr;  // nullptr: the root
  std::uint32_t id = 0;
  std::uint64_t h = 0;
  for (size_t d = 0;; ++d) {
    // Here the first d code units of P (of hash h) are the way down to `node`.
    if (node != nullptr && node->tail != 0) {
      // A leaf that holds a longer phrase Q: the same phrase again changes nothing; otherwise
      // the beginning P and Q share becomes a chain of nodes, with Q below it.
      const std::uint32_t held = node->tail;
      const std::u16string_view Q = Phrase(held - 1);
      size_t shared = d;
      while (shared < P.size() && shared < Q.size() && P[shared] == Q[shared]) ++shared;
      if (shared == P.size() && shared == Q.size()) return;
      node->tail = 0;
      for (; d < shared; ++d) {
        h = Step(h, P[d]);
        node = &Add(Place(id, h, P[d]), id, h, P[d]);
        id = node->id;
      }
      if (Q.size() == d) {
        node->end = true;
      } else {
        const std::uint64_t down = Step(h, Q[d]);
        Node& leaf = Add(Place(id, down, Q[d]), id, down, Q[d]);
        if (Q.size() == d + 1) leaf.end = true;
        else leaf.tail = held;
      }
    }
    if (d == P.size()) {
      node->end = true;
      return;
    }
    h = Step(h, P[d]);
    Node& next = Place(id, h, P[d]);
    if (next.id == 0) {
      Node& leaf = Add(next, id, h, P[d]);
      if (P.size() == d + 1) leaf.end = true;
      else leaf.tail = k + 1;
      return;
    }
    node = &next;
    id = next.id;
  }
}

std::vector<std::pair<int, int>> PhraseCover::Ranges(std::u16string_view text) const {
  std::vector<std::pair<int, int>> ranges;
  const size_t n = text.size();
  if (rootChild_.empty()) return ranges;
  size_t end = 0;  // the end of the last range
  for (size_t p = 0; p < n; ++p) {
    // The longest phrase that occurs at p: the deepest node on the way that ends a phrase, or a
    // leaf whose tail follows in the text.
    size_t longest = 0;
    const std::uint32_t first = static_cast<std::uint32_t>(text[p] - rootLow_);  // wraps below the lowest
    const Node* node = first < rootChild_.size() && rootChild_[first].id != 0 ? &rootChild_[first] : nullptr;
    std::uint64_t h = Step(0, text[p]);
    for (size_t d = 1; node != nullptr; ++d) {
      if (node->end) longest = d;
      if (node->tail != 0) {
        const std::u16string_view Q = Phrase(node->tail - 1);
        if (Q.size() <= n - p && text.substr(p + d, Q.size() - d) == Q.substr(d)) longest = Q.size();
        break;
      }
      if (p + d >= n) break;
      h = Step(h, text[p + d]);
      node = Child(node->id, h, text[p + d]);
    }
    if (longest == 0) continue;
    // The union: a range goes on while the next start lies inside it or right after it.
    if (!ranges.empty() && p <= end) {
      end = std::max(end, p + longest);
      ranges.back().second = static_cast<int>(end) - ranges.back().first;
    } else {
      ranges.push_back({static_cast<int>(p), static_cast<int>(longest)});
      end = p + longest;
    }
  }
  return ranges;
}

namespace {

// The tree of the last list coloured, kept for the rows shown after it.
PhraseCover& Kept() {
  thread_local PhraseCover cover;
  return cover;
}

PhraseCover& KeptCover(std::span<const std::u16string> phrases, const Pulse& pulse) {
  PhraseCover& cover = Kept();
  if (!cover.Of(phrases, pulse)) cover.Build(phrases, pulse);
  return cover;
}

}  // namespace

std::vector<std::pair<int, int>> CoveredRanges(std::u16string_view text, std::span<const std::u16string> phrases) {
  if (text.empty() || phrases.empty()) return {};
  return KeptCover(phrases, {}).Ranges(text);
}

void PrepareCover(std::span<const std::u16string> phrases, const Pulse& pulse) { KeptCover(phrases, pulse); }

void ForgetCover() { Kept().Build({}); }

bool BeginsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  for (const std::u16string& phrase : phrases)
    if (search_core::Begins(text, phrase, independent)) return true;
  return false;
}

bool EndsWithAny(std::u16string_view text, std::span<const std::u16string> phrases, bool independent) {
  for (const std::u16string& phrase : phrases)
    if (search_core::Ends(text, phrase, independent)) return true;
  return false;
}

}  // namespace phrase_search
