#pragma once
// The one loop that writes a whole buffer to a descriptor, for every POSIX
// writer: the console, report files, standard output, the screen's redraw
// and the terminal's restore.

#include <string_view>

// Writes all of `bytes` to `fd`, again after EINTR and after a short write.
// Returns 0, or the errno of the failure; a write that takes no byte counts
// as EIO, so no caller loops on it for ever.
int WriteAll(int fd, std::string_view bytes);

// The same for a signal handler: async-signal-safe (write(2) and poll(2)
// alone), errno left as it was. Output that is full for a moment (EAGAIN on
// a descriptor set non-blocking) is waited for at most `waits` times, for
// `waitMilliseconds` each, so output that is stopped never holds the handler.
int WriteAllFromSignal(int fd, std::string_view bytes, int waits, int waitMilliseconds);
