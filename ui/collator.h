// The one order of sorted lists: a locale-aware, case-insensitive ICU collator, with ties
// broken by code units so the order is deterministic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// <0, 0 or >0 as a sorts before, equal to, or after b.
int CollateCompare(const std::u16string& a, const std::u16string& b);

inline bool CollateLess(const std::u16string& a, const std::u16string& b) {
  return CollateCompare(a, b) < 0;
}

// A text prepared once for many comparisons (a sorted list keeps one per item while it is
// being filled). Comparing prepared texts gives exactly CollateCompare.
struct CollateKey {
  std::u16string weights;  // empty when the text needs the collator itself
  bool quick = false;
};
CollateKey MakeCollateKey(const std::u16string& s);
int CollateCompare(const std::u16string& a, const CollateKey& ka, const std::u16string& b, const CollateKey& kb);

// The positions of the texts in collation order, equal texts keeping their order: the order in
// which adding them one by one to a sorted list leaves them.
std::vector<std::uint32_t> CollationOrder(const std::vector<std::u16string>& items);

}  // namespace ui
