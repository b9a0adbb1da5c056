/*
 * Turns labels and coordinates into text that can be placed in SVG markup, one by replacing
 * characters singly, the other with integer arithmetic alone.
 */
#include "chart/svg_text.h"

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed
      // and become '?'.
      default:
        // Control characters have no place in XML text.
        escaped += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
  }
  return escaped;
}

std::string Tenths(std::int64_t tenths) {
  // The sign is written apart because -5 / 10 is 0 and would lose it.
  std::string text = tenths < 0 ? "-" : "";
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  text += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) {
    text += '.';
    text += std::to_string(magnitude % 10);
  }
  return text;
}
