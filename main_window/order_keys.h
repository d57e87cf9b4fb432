// The sort keys of the orderings of the main table and of the word table: one key per row, made
// of text fields and zero-padded number fields, put in order by the hidden sorted list Lis.
//
// A number field is written with at least its own number of digits ("007" for 7 in a field of
// three). When a row's value needs more digits than that, the field is widened to the longest
// value in every key of the ordering, so the number fields stay at fixed positions with equal
// widths and compare as numbers: no count overflows its field or misorders, and while every
// value fits, the keys are exactly the fixed-width keys.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace order_keys {

// What a field of a key holds.
enum class Role { Plain, Identity, Repetition, Occurrences };

struct Field {
  enum Kind { Text, Number, Colon } kind;
  int width = 0;  // least digits of a number field
  Role role = Role::Plain;
};
using Layout = std::vector<Field>;

inline Field Text() { return {Field::Text}; }
inline Field Number(int width, Role role = Role::Plain) { return {Field::Number, width, role}; }
inline Field Colon() { return {Field::Colon}; }

class Keys {
 public:
  // A layout holds at most one text field.
  Keys(Layout layout, int rows);

  // The values of row r (from 0): the number of field f, and the text of the text field.
  void SetNumber(int r, size_t f, long long value);
  void SetText(int r, std::u16string text);

  // The key of every row, in row order, with the number fields widened where a value needs it.
  std::vector<std::u16string> Build();


 private:
  int width(const Field& f) const;

  Layout layout_;
  std::vector<int> widths_;  // the widened widths of the number fields
  int rows_;
  std::vector<long long> numbers_;  // rows x fields
  std::vector<std::u16string> texts_;
};

}  // namespace order_keys
