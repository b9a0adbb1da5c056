#include "output/field_format.h"

std::string IntField(std::int64_t value, int width) { return TextField(std::to_string(value), width); }

std::string TextField(std::string_view text, int width) {
  std::string field;
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    field.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  field.append(text);
  return field;
}
