"""Pages of a listing on the screen, checked against the listing's lines
(the same listing written to a file): shared by the Linux and the Windows
end-to-end tests."""

CAPTION = ["", "Scanned planets :"]


def rows_of(line, cols):
    """The rows a line takes in a window `cols` wide that wraps long lines."""
    return max(1, -(-len(line) // cols))


def listing_lines(file_bytes):
    """The heading and the other lines of a listing file, as the screen shows
    them (code page 437), without the final empty line."""
    lines = file_bytes.decode("cp437").split("\r\n")
    assert lines[-2:] == ["", ""], "no final empty line: %r" % lines[-3:]
    return lines[:2], lines[2:-2]


def page_lines(shown, heading, lines, at, cols):
    """Reads a page on the screen (`shown`, its rows): the heading at the top,
    then lines[at:] in order, each whole over the rows it wraps into. Returns
    the index in `lines` where the page ended and the row after its last line."""
    row = 0
    for index, line in enumerate(heading + lines[at:]):
        n = rows_of(line, cols)
        if "".join(shown[row:row + n]).rstrip() != line.rstrip():
            assert index > len(heading), "no heading, or no line after it:\n%s" % "\n".join(shown)
            break
        row += n
        if index >= len(heading):
            at += 1
    return at, row


def pages_as_before(lines, window_rows):
    """The pages of a listing whose lines never wrap, as the pager made them
    by counting lines, each page in a window of the next of `window_rows`
    rows: the lines of each page after its heading."""
    caption = lines.index(CAPTION[1]) - 1
    own, scanned = lines[:caption], lines[caption + 2:]
    window_rows = iter(window_rows)
    pages = [[]]
    state = {"bottom": next(window_rows) - 1, "lines": 1}

    def new_page(caption=()):
        pages.append(list(caption))
        state["bottom"] = next(window_rows) - 1
        state["lines"] = 1 + len(caption)

    def add_rows(rows):
        for row in rows:
            if state["lines"] > state["bottom"] - 3:
                new_page()
            state["lines"] += 1
            pages[-1].append(row)

    add_rows(own)
    if state["lines"] > state["bottom"] - 5:
        new_page(CAPTION)
    else:
        pages[-1] += CAPTION
        state["lines"] += 2
    add_rows(scanned)
    return pages
