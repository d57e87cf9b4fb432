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

}  // namespace ui
