/*
 * Swaps a single final quote for a backslash, keeping the length.
 */
#include "platform/stray_quote.h"

std::string WithoutStrayQuote(std::string argument) {
  if (!argument.empty() && argument.back() == '"') argument.back() = '\\';
  return argument;
}
