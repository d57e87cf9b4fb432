// "الله" and a line end as files from other systems hold it: the cases every reader of the
// user's text files is checked against.
#pragma once

#include <string>

namespace foreign_files {

struct Case {
  const char* what;
  std::string bytes;
};

inline const Case kAllah[] = {
    {"UTF-8 without a mark, as Linux editors write", "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87\r\n"},
    {"Windows-1256 from Arabic Windows", "\xC7\xE1\xE1\xE5\r\n"},
};

}  // namespace foreign_files
