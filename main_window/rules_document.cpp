#include "main_window/rules_document.h"

// The build makes the document's bytes into a generated header when it can.
#if __has_include("generated/rules_document_data.h")
#include "generated/rules_document_data.h"
std::string_view RulesOfCountingDocument() { return kRulesDocument; }
#else
std::string_view RulesOfCountingDocument() { return {}; }
#endif
