#!/usr/bin/env python3
"""Writes handmade.snr, the questionnaire file the reader's tests check field by field.

The bytes are laid out by hand from docs/file-format.md, not by the program's own writer, so a
fault that the reader and the writer share cannot hide. Each line below is one field and the
separator that ends it, in file order; the test (tests/engine/reader_test.cpp) spells out the
questionnaire these fields must load as. Run it from anywhere; it writes beside itself:

    python3 tests/data/make-handmade.py
"""
from pathlib import Path

CRLF, LF, CR, COMMA = b"\r\n", b"\n", b"\r", b","


def scrambled(plain: bytes) -> bytes:
    """Each plain code p (1 to 255) is stored as p + 7, or p + 7 - 255 past 255."""
    return bytes(p + 7 if p + 7 <= 255 else p + 7 - 255 for p in plain)


def quoted(plain: bytes) -> bytes:
    return b'"' + scrambled(plain) + b'"'


def unquoted(plain: bytes) -> bytes:
    return scrambled(plain)


FIELDS = [
    # The title, in Windows-1252: e acute (0xE9), o with a stroke (0xF8, stored as 255) and
    # y with a diaeresis (0xFF, which wraps round to 6).
    quoted(b"Hand-made caf\xe9 \xf8\xff") + CRLF,
    # Question 1: blanks before its text, a comma between two fields of one line, a count
    # that is not scrambled, and text after a closing quote that is passed over.
    b"   " + quoted(b"How long do you sleep?") + CRLF,
    quoted(b"0510 3") + COMMA,
    b"3" + CRLF,
    quoted(b"Under six hours") + COMMA,
    quoted(b"Six to eight") + b"passed over" + CRLF,
    quoted(b"More, much more") + LF,
    # Question 2: an unquoted text holding code 27 (stored as a double quote, which means
    # nothing inside an unquoted field), a quoted count, a lone CR and a comma before a line
    # end that together make one separator.
    unquoted(b"Do you dream\x1b?") + CRLF,
    quoted(b"1E 5") + CRLF,
    b'"2"' + CR,
    quoted(b"Yes") + COMMA + CRLF,
    quoted(b"No") + CRLF,
    # Question 3: a count of 2.5 rounds to even, 2.
    quoted(b"Naps?") + CRLF,
    quoted(b".5-9") + CRLF,
    b"2.5" + CRLF,
    quoted(b"Often") + CRLF,
    quoted(b"Never") + CRLF,
    # Question 4: an empty quoted score string and a count of 0: no answers follow.
    quoted(b"Snoring?") + CRLF,
    b'""' + CRLF,
    b"0" + CRLF,
    # Question 5: an empty line for its score string and a negative count: no answers.
    quoted(b"Coffee?") + CRLF,
    CRLF,
    b"-1" + CRLF,
    # Question 6: a count with blanks around it, and one answer with an empty text.
    quoted(b"Tea?") + CRLF,
    quoted(b"07") + CRLF,
    b" 1 " + CRLF,
    b'""' + CRLF,
    # Question 7: nine answers, all kept though the page shows eight.
    quoted(b"Pick a number") + CRLF,
    quoted(b"010203040506070809") + CRLF,
    b"9" + CRLF,
] + [quoted(str(n).encode()) + CRLF for n in range(1, 10)] + [
    # Question 8: a count of 3.5 rounds to even, 4; a tab before a field is skipped.
    quoted(b"Seasons") + CRLF,
    quoted(b"01020304") + CRLF,
    b"3.5" + CRLF,
    quoted(b"Spring") + CRLF,
    b"\t" + quoted(b"Summer") + CRLF,
    quoted(b"Autumn") + CRLF,
    quoted(b"Winter") + CRLF,
    # Questions 9 to 11: one answer each, the last quote of question 11 left open, which the
    # line end closes.
    quoted(b"Q9") + CRLF, quoted(b"99") + CRLF, b"1" + CRLF, quoted(b"Nine") + CRLF,
    quoted(b"Q10") + CRLF, quoted(b"-9") + CRLF, b"1" + CRLF, quoted(b"Ten") + CRLF,
    quoted(b"Q11") + CRLF, quoted(b" 7") + CRLF, b"1" + CRLF, b'"' + scrambled(b"Eleven") + CRLF,
    # Bands 1 to 4: a full line, bounds alone, a short unquoted line, a band that never matches.
    quoted(b"  10  20You sleep well") + CRLF,
    quoted(b"-5.5  12") + CRLF,
    unquoted(b"7") + CRLF,
    quoted(b"9999-999") + CRLF,
] + [CRLF] * 25 + [
    # Bands 5 to 29 are the empty lines above; band 30 is the last field read, and what
    # follows it is never read.
    quoted(b"00000000Last") + CRLF,
    b'"more",junk\r\n\x01\x02',
]

Path(__file__).with_name("handmade.snr").write_bytes(b"".join(FIELDS))
