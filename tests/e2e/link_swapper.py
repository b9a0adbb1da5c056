"""A symbolic link swapped between two files by rename(2), again and again,
while a test runs: the race between a check of a name and its open."""
import os
import threading
import time


class LinkSwapper:
    """Makes `link` lead to `targets[0]`, then swaps it between the two
    targets until stopped, or for `seconds` at most."""

    def __init__(self, link, targets, seconds):
        self.link, self.targets, self.seconds = link, targets, seconds
        self.done = threading.Event()
        os.symlink(targets[0], link)
        self.thread = threading.Thread(target=self.swap, daemon=True)

    def swap(self):
        deadline = time.monotonic() + self.seconds
        fresh = self.link + ".new"
        n = 0
        while not self.done.is_set() and time.monotonic() < deadline:
            n += 1
            os.symlink(self.targets[n % 2], fresh)
            os.rename(fresh, self.link)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.done.set()
        self.thread.join()
