"""The peer a questionnaire writer might script instead of the loader: Python's csv module
reading the same file into lists. Times it the way timeit does (batches long enough to time,
several of them, the median batch) with time.process_time, the CPU time that the benchmarks of
the loader are compared in, and with time.perf_counter for the wall time."""

import csv
import os
import statistics
import sys
import time
import timeit


def read_rows(path):
    # Latin-1 maps every byte to one character, so any questionnaire file decodes.
    with open(path, newline="", encoding="latin-1") as f:
        return list(csv.reader(f))


def seconds_per_read(path, batches=5, clock=time.process_time):
    """Median seconds for one read of the file, from `batches` timed batches."""
    timer = timeit.Timer(lambda: read_rows(path), timer=clock)
    number, _ = timer.autorange()
    times = timer.repeat(repeat=batches, number=number)
    return statistics.median(t / number for t in times)


def measure(path):
    seconds = seconds_per_read(path)
    wall = seconds_per_read(path, clock=time.perf_counter)
    size = os.path.getsize(path)
    return {"file": path, "bytes": size, "seconds": seconds, "wall_seconds": wall,
            "bytes_per_second": size / seconds}


if __name__ == "__main__":
    for file in sys.argv[1:]:
        r = measure(file)
        print(f"{file}: {r['bytes_per_second'] / 1e6:.1f} MB/s ({r['seconds'] * 1e3:.3f} ms CPU, "
              f"{r['wall_seconds'] * 1e3:.3f} ms wall)")
