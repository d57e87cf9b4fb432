#include "ui/collator.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

namespace ui {

namespace {

// One collator for the whole program, made once: Arabic rules (the root order where the
// Arabic rules are not installed), compared up to the secondary level so that case is ignored
// while hamza forms and other accents still count, and with blanks and punctuation taking part
// (blank < punctuation < digits < letters), so that a text that begins another sorts by what
// follows it.
const icu::Collator* collator() {
  static const std::unique_ptr<icu::Collator> c = []() -> std::unique_ptr<icu::Collator> {
    for (const icu::Locale& locale : {icu::Locale("ar"), icu::Locale::getRoot()}) {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
      if (U_FAILURE(status) || !made) continue;
      made->setStrength(icu::Collator::SECONDARY);
      made->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
      made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_OFF, status);
      if (U_SUCCESS(status)) return made;
    }
    return nullptr;
  }();
  return c.get();
}

}  // namespace

int CollateCompare(const std::u16string& a, const std::u16string& b) {
  if (const icu::Collator* c = collator()) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = c->compare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                    reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()), status);
    if (U_SUCCESS(status) && r != UCOL_EQUAL) return r == UCOL_LESS ? -1 : 1;
  }
  // Equal to the collator (or no collator at all): code units decide, so the order is total.
  int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace ui
