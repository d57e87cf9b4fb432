#include "ui/collator.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace ui {

namespace {

// One collator for the whole program: Arabic rules, case and accents ignored at the primary
// and secondary levels being kept, ties broken by code units.
icu::Collator& collator() {
  static std::unique_ptr<icu::Collator> c = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale("ar"), status));
    if (U_FAILURE(status) || !made) {
      status = U_ZERO_ERROR;
      made.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    made->setStrength(icu::Collator::SECONDARY);
    return made;
  }();
  return *c;
}

}  // namespace

int CollateCompare(const std::u16string& a, const std::u16string& b) {
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult r = collator().compare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                          reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()), status);
  if (r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace ui
