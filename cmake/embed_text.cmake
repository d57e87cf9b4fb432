# Turns the verse-text files into a C++ source of UTF-16 literals, so the program carries the
# whole text and reads nothing from disk. Called at build time with
#   -DJOINED=<file> -DAPART=<file> -DOUT=<source>
function(embed_lines file var out_var)
  file(STRINGS "${file}" lines ENCODING UTF-8)
  list(LENGTH lines n)
  set(body "const char16_t* const ${var}[${n}] = {\n")
  foreach(line IN LISTS lines)
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\"" "\\\"" line "${line}")
    string(APPEND body "    u\"${line}\",\n")
  endforeach()
  string(APPEND body "};\n")
  set(${out_var} "${body}" PARENT_SCOPE)
  set(${out_var}_count ${n} PARENT_SCOPE)
endfunction()

embed_lines("${JOINED}" kJoinedLines joined)
embed_lines("${APART}" kApartLines apart)
if(NOT joined_count EQUAL apart_count)
  message(FATAL_ERROR "the two text variants differ in length: ${joined_count} and ${apart_count}")
endif()

file(WRITE "${OUT}.tmp" "// Generated from data/ at build time; do not edit.\n#include \"text/builtin_text_data.h\"\n\nnamespace text::data {\n\nconst int kLineCount = ${joined_count};\n${joined}\n${apart}\n}  // namespace text::data\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
