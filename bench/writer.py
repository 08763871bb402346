"""Quillane Writer beside the player. Opening: each program's window from the program's start to
the end of the first frame that shows a questionnaire file, and to the last before the window is
idle, with its peak resident memory, on the same generated file (one question of N answers, ten
small ones), runs alternating between the two; a writer run still going after the time limit is
ended and counted as over it. Typing: the writer's time from a key in a band's text to the frame
that shows it, on the analysis's worst case with the outcome chart on show. PDF: the writer's
form of the largest file as a PDF, whole, and the longest stretch in which its window would wait
(between the start, each report of progress and the file written), beside the writer opening the
same file; and the same PDF made from the command line (quillane-writer --pdf), from the
program's start to its end, with its peak memory. The programs are bench/open_player.cpp,
bench/open_writer.cpp, bench/writer_typing.cpp, bench/writer_pdf.cpp and the writer itself; the
files are made by bench/make_questionnaire.cpp.
Usage: writer.py BUILD_DIR [RUNS [PLATFORM]]"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = (100, 1000, 10000, 32766)
FRAME_SECONDS = 1 / 60
PROGRAMS = ("make_questionnaire", "open_player", "open_writer", "writer_typing", "writer_pdf")


def environment(platform, folder):
    """The programs' environment: the platform, and a settings folder of their own, so that the
    writer's list of recent files is not the user's."""
    env = dict(os.environ, QT_QPA_PLATFORM=platform, QUILLANE_BENCH_DIR=folder,
               XDG_CONFIG_HOME=os.path.join(folder, "config"))
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="quillane-bench-runtime-"))
    return env


def peak_so_far(pid):
    """The peak resident KiB of a running process (VmHWM), or 0 when it cannot be read."""
    try:
        with open(f"/proc/{pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    except (OSError, StopIteration):
        return 0


def run_once(program, path, env, limit):
    """{seconds from just before the spawn to the end of the first frame that shows the file,
    and to the end of the last before the window was idle (settled_seconds), peak resident KiB
    of the run} of one run (bench/openreport.h); with over=True (and the peak so far) when the
    program was still going after limit seconds."""
    start = time.monotonic_ns()
    process = subprocess.Popen([program, path], env=env, cwd=env["QUILLANE_BENCH_DIR"],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        out, err = process.communicate(timeout=limit)
    except subprocess.TimeoutExpired:
        peak = peak_so_far(process.pid)
        process.kill()
        process.communicate()
        return {"over": True, "peak_kib": peak}
    if process.returncode != 0:
        raise RuntimeError(f"{program} {path} failed ({process.returncode}): {err.decode()!r}")
    said = dict(line.split(None, 1) for line in out.decode().splitlines() if " " in line)
    return {"over": False, "seconds": (int(said["first-frame"]) - start) / 1e9,
            "settled_seconds": (int(said["last-frame"]) - start) / 1e9,
            "peak_kib": int(said["peak-kib"])}


def median_of(samples):
    """Medians of the runs of one program, or the first run over the limit."""
    over = [s for s in samples if s["over"]]
    if over:
        return dict(over[0], runs=len(samples))
    median = {field: statistics.median(s[field] for s in samples)
              for field in ("seconds", "settled_seconds", "peak_kib")}
    return {"over": False, "runs": len(samples), **median,
            "spread": (min(s["seconds"] for s in samples), max(s["seconds"] for s in samples))}


def alternate(programs, path, runs, env, limit):
    """{name: medians} of runs alternating over programs ({name: path}) on the file, after one
    unmeasured run of each (disk and font caches warm). A program over the limit in its first
    run is not run again: its result is that run."""
    samples = {}
    for name, program in programs.items():
        first = run_once(program, path, env, limit)
        samples[name] = [first] if first["over"] else []
    going = [(name, program) for name, program in programs.items() if not samples[name]]
    for i in range(runs):
        for name, program in going if i % 2 == 0 else reversed(going):
            samples[name].append(run_once(program, path, env, limit))
    return {name: median_of(s) for name, s in samples.items()}


def measure_opening(build, runs=10, platform="offscreen", limit=60, sizes=SIZES):
    """For each size, the player and the writer opening the same file of that many answers."""
    result = {"runs": runs, "platform": platform, "limit": limit, "sizes": []}
    programs = {"player": f"{build}/bench/open_player", "writer": f"{build}/bench/open_writer"}
    with tempfile.TemporaryDirectory(prefix="quillane-bench-writer-") as folder:
        env = environment(platform, folder)
        for answers in sizes:
            path = subprocess.run([f"{build}/bench/make_questionnaire", str(answers)], env=env,
                                  check=True, capture_output=True, text=True).stdout.strip()
            print(f"  {answers:,} answers ...", flush=True)
            entry = alternate(programs, path, runs, env, limit)
            entry.update(answers=answers, bytes=os.path.getsize(path))
            result["sizes"].append(entry)
        # The largest questionnaire's source, opened by the writer, beside the player opening
        # its questionnaire file.
        answers = sizes[-1]
        path = subprocess.run([f"{build}/bench/make_questionnaire", str(answers), "source"],
                              env=env, check=True, capture_output=True, text=True).stdout.strip()
        print(f"  {answers:,} answers, the source ...", flush=True)
        opened = alternate({"writer": programs["writer"]}, path, runs, env, limit)["writer"]
        result["source"] = {"answers": answers, "bytes": os.path.getsize(path), "writer": opened}
    return result


def measure_typing(build, platform="offscreen", limit=600):
    """The writer's keys on the platform: for each, the milliseconds to the end of the last
    frame after it ("key-ms") and of the first ("first-frame-ms"), the processor milliseconds
    up to the last ("cpu-ms") and the frames; with medians and the slowest key."""
    with tempfile.TemporaryDirectory(prefix="quillane-bench-typing-") as folder:
        done = subprocess.run([f"{build}/bench/writer_typing"], env=environment(platform, folder),
                              cwd=folder, capture_output=True, text=True, timeout=limit)
    if done.returncode != 0:
        raise RuntimeError(f"writer_typing failed ({done.returncode}): {done.stderr!r}")
    keys = []
    for line in done.stdout.splitlines():
        words = line.split()
        if words and words[0] == "key-ms":
            keys.append({name: float(value) for name, value in zip(words[::2], words[1::2])})
    median = {name: statistics.median(k[name] for k in keys) for name in keys[0]}
    return {"platform": platform, "keys": keys, "median": median,
            "max_ms": max(k["key-ms"] for k in keys)}


def pdf_samples(build, runs, answers, run_one):
    """The samples of `runs` runs of run_one(path, out, env), each making the PDF of a generated
    file of that many answers into out, after one that warms the disk and font caches."""
    with tempfile.TemporaryDirectory(prefix="quillane-bench-pdf-") as folder:
        env = environment("offscreen", folder)
        path = subprocess.run([f"{build}/bench/make_questionnaire", str(answers)], env=env,
                              check=True, capture_output=True, text=True).stdout.strip()
        return [run_one(path, f"{folder}/form.pdf", env) for _ in range(runs + 1)][1:]


def measure_pdf(build, runs=5, answers=SIZES[-1]):
    """The writer's PDF of the form of a file of that many answers: medians of the runs' total
    milliseconds, longest step and peak memory, with the pages."""
    def run_one(path, out, env):
        done = subprocess.run([f"{build}/bench/writer_pdf", path, out], env=env,
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"writer_pdf failed ({done.returncode}): {done.stderr!r}")
        return {name: float(value) for name, value in
                (line.split() for line in done.stdout.splitlines())}

    samples = pdf_samples(build, runs, answers, run_one)
    median = {name: statistics.median(s[name] for s in samples) for name in samples[0]}
    return {"answers": answers, "runs": runs, **median}


def measure_command_pdf(build, runs=5, answers=SIZES[-1], writer=None):
    """`quillane-writer --pdf` of the form of a file of that many answers, as a script runs it:
    medians of the runs' seconds from the spawn to the exit and of their peak resident KiB.
    `writer` is the program (the build's by default), so another build's can be measured."""
    writer = writer or f"{build}/tools/writer/quillane-writer"

    def run_one(path, out, env):
        start = time.monotonic_ns()
        process = subprocess.Popen([writer, "--pdf", out, path], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        error = process.stderr.read()  # to its end, which comes as the program exits
        process.stderr.close()
        _, status, usage = os.wait4(process.pid, 0)
        seconds = (time.monotonic_ns() - start) / 1e9
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            raise RuntimeError(f"{writer} --pdf failed ({code}): {error!r}")
        return {"seconds": seconds, "peak_kib": usage.ru_maxrss}

    samples = pdf_samples(build, runs, answers, run_one)
    return {"answers": answers, "runs": runs,
            "seconds": statistics.median(s["seconds"] for s in samples),
            "peak_kib": statistics.median(s["peak_kib"] for s in samples)}


def writer_opening(opening, answers):
    """The writer's opening of the file of that many answers, when it was measured in time."""
    return next((s["writer"] for s in opening["sizes"] if s["answers"] == answers
                 and not s["writer"]["over"]), None) if opening else None


def time_row(what, seconds, opened):
    """(what, measured, against, ratio, goal, met) of a time beside the writer opening the file,
    for reference."""
    return (what, ms(seconds), f"{ms(opened['seconds'])} (writer opens it)" if opened else "",
            f"{seconds / opened['seconds']:.2f}x" if opened else "", "(for reference)", None)


def peak_row(what, peak, opened):
    """(what, measured, against, ratio, goal, met) of a peak memory against twice the writer's
    opening the file."""
    return (f"{what}: peak resident memory", mib(peak),
            f"{mib(opened['peak_kib'])} (writer opens it)" if opened else "",
            f"{peak / opened['peak_kib']:.2f}x" if opened else "", "<= 2x" if opened else "",
            peak <= 2 * opened["peak_kib"] if opened else None)


def command_pdf_rows(pdf, opening):
    """The command line's PDF beside the writer opening the same file: its time for reference
    and its peak memory against twice the opening's."""
    what = f"quillane-writer --pdf of {pdf['answers']:,} answers"
    opened = writer_opening(opening, pdf["answers"])
    return [time_row(f"{what}, start to exit (median of {pdf['runs']})", pdf["seconds"], opened),
            peak_row(what, pdf["peak_kib"], opened)]


def pdf_rows(pdf, opening):
    """The PDF's time beside the writer opening the same file, the window's longest wait, and
    the peak memory beside the opening's."""
    what = f"Writer PDF of {pdf['answers']:,} answers, {pdf['pages']:.0f} pages"
    opened = writer_opening(opening, pdf["answers"])
    return [time_row(f"{what} (median of {pdf['runs']})", pdf["total-ms"] / 1e3, opened),
            (f"{what}: longest wait of the window", f"{pdf['longest-step-ms']:.1f} ms", "", "",
             "<= 50 ms", pdf["longest-step-ms"] <= 50),
            peak_row(what, pdf["peak-kib"], opened)]


def ms(seconds):
    return f"{seconds * 1e3:,.1f} ms"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def over(limit):
    return f"over {limit} s"


def opening_rows(opening):
    """(what, measured, against, ratio, goal, met) of the largest file, for the main table."""
    big = opening["sizes"][-1]
    p, w = big["player"], big["writer"]
    what = f"Writer opens and draws {big['answers']:,} answers"
    if w["over"]:
        # Lower bounds: the time limit, and the memory the writer held when it was ended.
        return [(f"{what} (vs the player)", over(opening["limit"]), f"{ms(p['seconds'])} (player)",
                 f"> {opening['limit'] / p['seconds']:.0f}x", "<= 2x + 16.7 ms", False),
                (f"{what}: peak resident memory", f"over {mib(w['peak_kib'])}",
                 f"{mib(p['peak_kib'])} (player)", f"> {w['peak_kib'] / p['peak_kib']:.1f}x",
                 "<= 2x", False)]
    time_ratio = w["seconds"] / p["seconds"]
    idle_ratio = w["settled_seconds"] / p["settled_seconds"]
    memory_ratio = w["peak_kib"] / p["peak_kib"]
    return [(f"{what} (median of {w['runs']})", ms(w["seconds"]), f"{ms(p['seconds'])} (player)",
             f"{time_ratio:.2f}x", "<= 2x + 16.7 ms",
             w["seconds"] <= 2 * p["seconds"] + FRAME_SECONDS),
            (f"{what}: to the last frame before idle", ms(w["settled_seconds"]),
             f"{ms(p['settled_seconds'])} (player)", f"{idle_ratio:.2f}x", "(for reference)",
             None),
            (f"{what}: peak resident memory", mib(w["peak_kib"]),
             f"{mib(p['peak_kib'])} (player)", f"{memory_ratio:.2f}x", "<= 2x",
             memory_ratio <= 2)]


def source_rows(opening):
    """(what, measured, against, ratio, goal, met): the writer opening the largest
    questionnaire's source beside the player opening its questionnaire file."""
    source = opening.get("source")
    if not source:
        return []
    w = source["writer"]
    p = next(s["player"] for s in opening["sizes"] if s["answers"] == source["answers"])
    what = f"Writer opens the source of {source['answers']:,} answers"
    if w["over"]:
        return [(f"{what}: peak resident memory", f"over {mib(w['peak_kib'])}",
                 f"{mib(p['peak_kib'])} (player, .snr)", "", "<= 2x", False)]
    ratio = w["peak_kib"] / p["peak_kib"]
    return [(f"{what} (median of {w['runs']})", ms(w["seconds"]),
             f"{ms(p['seconds'])} (player, .snr)", f"{w['seconds'] / p['seconds']:.2f}x",
             "(for reference)", None),
            (f"{what}: peak resident memory", mib(w["peak_kib"]),
             f"{mib(p['peak_kib'])} (player, .snr)", f"{ratio:.2f}x", "<= 2x", ratio <= 2)]


def typing_rows(typing):
    out = []
    for t in typing:
        n, where, median = len(t["keys"]), t["platform"], t["median"]
        out += [(f"Writer key to paint, chart on show, median of {n} ({where})",
                 f"{median['key-ms']:.1f} ms", "", "", "<= 50 ms", median["key-ms"] <= 50),
                (f"Writer key to paint, chart on show, slowest of {n} ({where})",
                 f"{t['max_ms']:.1f} ms", "", "", "<= 50 ms", t["max_ms"] <= 50),
                (f"Writer key to its first frame, median ({where})",
                 f"{median['first-frame-ms']:.1f} ms", "", "", "(for reference)", None),
                (f"Writer key to paint, processor time, median ({where})",
                 f"{median['cpu-ms']:.1f} ms", "", "", "(for reference)", None),
                (f"Writer frames painted after a key, median ({where})",
                 f"{median['frames']:.0f}", "", "", "(for reference)", None)]
    return out


SIZE_HEAD = ("Answers", "File", "Writer to frame", "x before", "Extra per 1,000 answers",
             "Writer to idle", "Writer peak", "x before", "Player to frame", "Player peak")


def size_rows(opening):
    """The writer by answer count: its time and memory, each with its growth over the size
    before (the answers grew 10, 10 and 3.3 times), and its time beyond that of the smallest
    file per 1,000 answers more, which stays flat when the time grows as the answers do."""
    out, before, first = [], None, opening["sizes"][0]
    for s in opening["sizes"]:
        w, p = s["writer"], s["player"]
        grew = lambda field: f"{w[field] / before[field]:.2f}x" if before else ""  # noqa: E731
        extra = ""
        if not w["over"] and s is not first and not first["writer"]["over"]:
            extra = ms((w["seconds"] - first["writer"]["seconds"]) /
                       (s["answers"] - first["answers"]) * 1000)
        out.append((f"{s['answers']:,}", f"{s['bytes'] / 1000:,.0f} KB",
                    over(opening["limit"]) if w["over"] else ms(w["seconds"]),
                    "" if w["over"] else grew("seconds"), extra,
                    "" if w["over"] else ms(w["settled_seconds"]),
                    f"over {mib(w['peak_kib'])}" if w["over"] else mib(w["peak_kib"]),
                    "" if w["over"] else grew("peak_kib"), ms(p["seconds"]), mib(p["peak_kib"])))
        before = None if w["over"] else w
    return out


if __name__ == "__main__":
    sys.dont_write_bytecode = True  # keep the source tree clean
    import tables
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-bench")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    platform = sys.argv[3] if len(sys.argv) > 3 else "offscreen"
    opening = measure_opening(build, runs, platform)
    typing = [measure_typing(build, platform)]
    pdf = measure_pdf(build)
    print(tables.grid(("Measure", "Quillane", "Player", "Ratio", "Goal", "Met"),
                      [r[:5] + ({True: "yes", False: "NO", None: ""}[r[5]],)
                       for r in opening_rows(opening) + source_rows(opening) +
                       typing_rows(typing) +
                       pdf_rows(pdf, opening)]))
    print()
    print(tables.grid(SIZE_HEAD, size_rows(opening)))
