# Turns the verse-text files into a C++ source of UTF-16 literals, so the program carries the
# whole text and reads nothing from disk. Called at build time with
#   -DJOINED=<file> -DAPART=<file> -DOUT=<source>
# Each variant is one literal, its lines one after another, each ended by a line feed; where
# each line starts is worked out by the compiler. The program holds no table of pointers into
# the text, which the loader would have to fill in at every start.
function(embed_lines file var out_var)
  file(STRINGS "${file}" lines ENCODING UTF-8)
  list(LENGTH lines n)
  set(body "constexpr char16_t ${var}[] =\n")
  foreach(line IN LISTS lines)
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\"" "\\\"" line "${line}")
    string(APPEND body "    u\"${line}\\n\"\n")
  endforeach()
  string(APPEND body "    ;\n")
  set(${out_var} "${body}" PARENT_SCOPE)
  set(${out_var}_count ${n} PARENT_SCOPE)
endfunction()

embed_lines("${JOINED}" kJoined joined)
embed_lines("${APART}" kApart apart)
if(NOT joined_count EQUAL apart_count)
  message(FATAL_ERROR "the two text variants differ in length: ${joined_count} and ${apart_count}")
endif()

file(WRITE "${OUT}.tmp" "// Generated from data/ at build time; do not edit.
#include \"text/builtin_text_data.h\"

namespace text::data {

namespace {

${joined}
${apart}
constexpr auto kJoinedAt = LineStarts<${joined_count}>(kJoined);
constexpr auto kApartAt = LineStarts<${joined_count}>(kApart);

}  // namespace

const int kLineCount = ${joined_count};
const Variant kJoinedLines{kJoined, kJoinedAt.data()};
const Variant kApartLines{kApart, kApartAt.data()};

}  // namespace text::data
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
