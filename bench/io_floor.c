/* io_floor - the input and output of a session and nothing else: reads each
 * input file whole, then creates each output file and writes its byte count
 * in one write(2). bench/session times it beside starledger as the floor a
 * program doing the same job cannot go below.
 *
 *     io_floor INPUT... -- OUTPUT=BYTES...
 *
 * Linked statically, so its start is the kernel's exec and little more.
 * Exit status 1 on any failure, with the reason on standard error. */

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* The largest report of a 500-record game is about 76 KB. */
#define MAX_OUTPUT (1024 * 1024)

static char bytes[MAX_OUTPUT];

static int fail(const char* what, const char* name) {
  fprintf(stderr, "io_floor: %s %s: %s\n", what, name, strerror(errno));
  return 1;
}

static int read_whole(const char* name) {
  int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("cannot open", name);
  for (;;) {
    ssize_t count = read(fd, bytes, sizeof bytes);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail("cannot read", name);
    }
  }
  close(fd);
  return 0;
}

/* The byte count of OUTPUT=BYTES, or -1; `name` gets OUTPUT. */
static long parse_output(const char* spec, char* name, size_t room) {
  const char* equals = strrchr(spec, '=');
  char* end = NULL;
  long count = equals == NULL || equals == spec ? -1 : strtol(equals + 1, &end, 10);
  if (count < 0 || count > MAX_OUTPUT || end == equals + 1 || *end != '\0') {
    fprintf(stderr, "io_floor: not OUTPUT=BYTES with at most %d bytes: %s\n", MAX_OUTPUT, spec);
    return -1;
  }
  size_t length = (size_t)(equals - spec);
  if (length >= room) length = room - 1;
  memcpy(name, spec, length);
  name[length] = '\0';
  return count;
}

static int write_once(const char* name, long count) {
  int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail("cannot create", name);
  if (count > 0 && write(fd, bytes, (size_t)count) != count) return fail("cannot write", name);
  if (close(fd) != 0) return fail("cannot close", name);
  return 0;
}

int main(int argc, char** argv) {
  int at = 1;
  for (; at < argc && strcmp(argv[at], "--") != 0; ++at)
    if (read_whole(argv[at]) != 0) return 1;
  char name[4096];
  long largest = 0;
  for (int out = at + 1; out < argc; ++out) {
    long count = parse_output(argv[out], name, sizeof name);
    if (count < 0) return 1;
    if (count > largest) largest = count;
  }
  /* The reports' bytes: printable text, as a report is. */
  memset(bytes, 'x', (size_t)largest);
  for (int out = at + 1; out < argc; ++out)
    if (write_once(name, parse_output(argv[out], name, sizeof name)) != 0) return 1;
  return 0;
}
