"""Plain-text tables in Markdown's pipe form, as the benchmarks print them."""


def grid(head, rows):
    """The table of rows (tuples of strings, as many as head has), columns as wide as their
    widest cell."""
    cells = [tuple(head)] + [tuple(row) for row in rows]
    widths = [max(len(row[i]) for row in cells) for i in range(len(head))]
    text = []
    for n, row in enumerate(cells):
        text.append("| " + " | ".join(c.ljust(w) for c, w in zip(row, widths)) + " |")
        if n == 0:
            text.append("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    return "\n".join(text)
