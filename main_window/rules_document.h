// The rules-of-counting document (a PDF) stored in the program. Empty when the build had no
// means to make it; the command that opens it then opens nothing.
#pragma once

#include <string_view>

std::string_view RulesOfCountingDocument();
