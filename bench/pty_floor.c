/* starledger-pty-floor SCRIPT: the least a program showing starledger's
 * screens must do, for bench/ratios. SCRIPT holds the bytes a recorded
 * session wrote to its terminal, in pieces: each a 4-byte length (little
 * endian) and that many bytes. The first piece is written at once; each
 * further piece once a read of standard input returns (the key the session
 * got before it wrote that piece). Linked statically, so that its start is
 * exec and little more; it reads no file but the script, and of the
 * terminal's modes sets only what reading single keys needs (no line
 * editing, no echo). */
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

static int WriteAll(const unsigned char* bytes, size_t length) {
  while (length > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, length);
    if (n <= 0) return -1;
    bytes += n;
    length -= (size_t)n;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int fd = open(argv[1], O_RDONLY);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0) return 2;
  unsigned char* script = malloc((size_t)info.st_size + 1);
  if (script == NULL || read(fd, script, (size_t)info.st_size) != info.st_size) return 2;
  close(fd);
  struct termios modes;
  if (tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  size_t at = 0;
  for (int piece = 0; at + 4 <= (size_t)info.st_size; ++piece) {
    uint32_t length = (uint32_t)script[at] | (uint32_t)script[at + 1] << 8 | (uint32_t)script[at + 2] << 16 |
                      (uint32_t)script[at + 3] << 24;
    at += 4;
    if (length > (size_t)info.st_size - at) return 2;
    if (piece > 0) {
      char key[256];
      if (read(STDIN_FILENO, key, sizeof key) <= 0) return 0;
    }
    if (WriteAll(script + at, length) != 0) return 1;
    at += length;
  }
  /* Wait for the end, as the session does at its prompt. */
  char key[256];
  while (read(STDIN_FILENO, key, sizeof key) > 0) {
  }
  return 0;
}
