// The one order of sorted lists: a locale-aware, case-insensitive ICU collator, with ties
// broken by code units so the order is deterministic.
#pragma once

#include <string>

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

}  // namespace ui
