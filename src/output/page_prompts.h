#pragma once
// The prompts of a report shown on the screen a page at a time: below each
// full page, and below the last one.

constexpr char kPagePrompt[] = "             ... press a key ( q for quit)";
constexpr char kClosingPrompt[] = "             ... press a key";
