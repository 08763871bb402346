"""Runs every benchmark of Quillane and prints one table of ratios measured side by side.

Loading: the loader against memchr floors (same process, repetitions interleaved at random) and
against Python's csv module (alternating rounds). Scoring and the tool's analysis: times per
call against their goals. Start-up: the player against a bare Qt window, runs alternating; with
a Windows build of both, also the Windows programs under Wine. Quillane Writer: opening the
largest questionnaire against the player opening it, runs alternating, with a table of the
writer by answer count, and its time from a key to the frame that shows it.
Usage: run.py BUILD_DIR [--startup-runs N] [--rounds N] [--writer-runs N] [--writer-limit S]
              [--only PART]... [--json FILE] [--windows-build DIR | --windows-skipped WHY]"""

import argparse
import glob
import json
import os
import platform
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import peer_csv  # noqa: E402
import startup  # noqa: E402
import startup_wine  # noqa: E402
import tables  # noqa: E402
import writer  # noqa: E402

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def gbench(binary, pattern, repetitions, env):
    """{benchmark name: median CPU seconds per iteration} of one run of a Google Benchmark
    program. CPU time, not wall time: the machine is shared, and time spent waiting for a core
    is no part of the work."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(
            [binary, f"--benchmark_filter={pattern}", f"--benchmark_repetitions={repetitions}",
             "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.1",
             "--benchmark_report_aggregates_only=true", f"--benchmark_out={out.name}",
             "--benchmark_out_format=json"],
            env=env, stdout=subprocess.DEVNULL, check=True)
        data = json.load(open(out.name))
    return {b["run_name"]: b["cpu_time"] * UNIT[b["time_unit"]]
            for b in data["benchmarks"] if b.get("aggregate_name") == "median"}


def revision(root):
    """The commit measured, and the folders with changes not yet committed."""
    def git(*args):
        return subprocess.run(["git", "-C", root, *args], capture_output=True, text=True).stdout
    dirty = sorted({line[3:].split("/")[0] for line in git("status", "--porcelain").splitlines()
                    if line[3:].split("/")[0] in ("engine", "window", "tools", "assets")})
    return {"commit": git("rev-parse", "--short", "HEAD").strip(), "uncommitted": dirty}


def machine():
    model = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                  if line.startswith("model name")), platform.processor())
    return {"cpus": os.cpu_count(), "cpu": model, "load": os.getloadavg(),
            "kernel": platform.release()}


def wine_version():
    return subprocess.run(["wine", "--version"], capture_output=True, text=True).stdout.strip()


def loading(build, env, rounds):
    """Medians over alternating rounds of the C++ loading benchmarks and the csv peer."""
    binary = f"{build}/bench/quillane_bench"
    times, peer = {}, {"typical": [], "largest": []}
    for _ in range(rounds):
        for name, seconds in gbench(binary, "^(floor|parse|read)", 3, env).items():
            times.setdefault(name, []).append(seconds)
        for size in peer:
            path = os.path.join(env["QUILLANE_BENCH_DIR"], f"quillane-bench-{size}.snr")
            peer[size].append(peer_csv.seconds_per_read(path))
    result = {name: statistics.median(t) for name, t in times.items()}
    for size, seconds in peer.items():
        result[f"csvPeer/{size}"] = statistics.median(seconds)
        result[f"bytes/{size}"] = os.path.getsize(
            os.path.join(env["QUILLANE_BENCH_DIR"], f"quillane-bench-{size}.snr"))
    return result


def rows(load, score, analysis, start, wine):
    """(what, measured, against, ratio, goal, met) for the table, of the parts measured."""
    out = []
    for size in ("typical", "largest") if load else ():
        size_bytes = load[f"bytes/{size}"]
        rate = lambda seconds: f"{size_bytes / seconds / 1e6:,.0f} MB/s"  # noqa: E731
        for loader, floor, what in (("parseMemory", "floorMemory", "from memory"),
                                    ("readFile", "floorFile", "from a file")):
            ratio = load[f"{loader}/{size}"] / load[f"{floor}/{size}"]
            out.append((f"Load {size} {what} vs memchr floor", rate(load[f"{loader}/{size}"]),
                        rate(load[f"{floor}/{size}"]), f"{ratio:.1f}x the time", "<= 3x",
                        ratio <= 3))
        ratio = load[f"csvPeer/{size}"] / load[f"readFile/{size}"]
        out.append((f"Load {size} from a file vs Python csv", rate(load[f"readFile/{size}"]),
                    rate(load[f"csvPeer/{size}"]), f"{ratio:.1f}x faster", ">= 10x faster",
                    ratio >= 10))
        for floor, what in (("floorBuffer", "one-buffer-per-list"),
                            ("floorStrings", "one-string-per-field")):
            ratio = load[f"parseMemory/{size}"] / load[f"{floor}/{size}"]
            out.append((f"Load {size} from memory vs {what} floor",
                        rate(load[f"parseMemory/{size}"]), rate(load[f"{floor}/{size}"]),
                        f"{ratio:.1f}x the time", "(for reference)", None))
    for name in ("choosedall", "countpnts", "matchBands", "submission") if score else ():
        out.append((f"Scoring: {name}", f"{score[name] * 1e9:,.0f} ns", "", "", "< 1 us",
                    score[name] < 1e-6))
    if analysis:
        for name, seconds in analysis.items():
            out.append((f"snr analysis worst case: {name}", f"{seconds * 1e3:.1f} ms", "", "",
                        "< 10 ms", seconds < 10e-3))
    if start:
        p, b = start["player"], start["bare"]
        ratio = p["first_frame_seconds"] / b["first_frame_seconds"]
        out.append((f"Start-up to first frame (median of {start['runs']})",
                    f"{p['first_frame_seconds'] * 1e3:.1f} ms",
                    f"{b['first_frame_seconds'] * 1e3:.1f} ms (bare window)", f"{ratio:.2f}x",
                    "<= 1.15x", ratio <= 1.15))
        ratio = p["cpu_seconds"] / b["cpu_seconds"]
        out.append(("Start-up CPU time, whole run", f"{p['cpu_seconds'] * 1e3:.1f} ms",
                    f"{b['cpu_seconds'] * 1e3:.1f} ms (bare window)", f"{ratio:.2f}x",
                    "(for reference)", None))
        ratio = p["peak_kib"] / b["peak_kib"]
        out.append(("Peak resident memory", f"{p['peak_kib'] / 1024:.1f} MiB",
                    f"{b['peak_kib'] / 1024:.1f} MiB (bare window)", f"{ratio:.2f}x",
                    "<= 1.10x", ratio <= 1.10))
    if wine:
        out += wine_rows(wine)
    return out


def wine_rows(wine):
    """The table's rows of the Windows programs' start-up under Wine."""
    p, b = wine["player"], wine["bare"]

    def row(what, field, show, goal):
        ratio = p[field] / b[field]
        return (what, show(p[field]), f"{show(b[field])} (bare window)", f"{ratio:.2f}x",
                "<= 1.05x" if goal else "(for reference)", ratio <= 1.05 if goal else None)

    ms = lambda seconds: f"{seconds * 1e3:.1f} ms"  # noqa: E731
    return [
        row(f"Windows start-up under Wine to first frame (median of {wine['runs']})",
            "first_frame_seconds", ms, True),
        row("Windows start-up, from process creation", "after_start_seconds", ms, False),
        row("Windows start-up CPU time to first frame", "cpu_seconds", ms, False),
        row("Windows peak working set", "peak_kib", lambda kib: f"{kib / 1024:.1f} MiB", True),
    ]


def table(lines):
    return tables.grid(("Measure", "Quillane", "Floor / peer", "Ratio", "Goal", "Met"),
                       [(a, b, c, d, e, {True: "yes", False: "NO", None: ""}[f])
                        for a, b, c, d, e, f in lines])


PARTS = ("loading", "scoring", "analysis", "startup", "wine", "writer")


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--startup-runs", type=int, default=30)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--writer-runs", type=int, default=10,
                        help="runs of each program opening each file (default 10)")
    parser.add_argument("--writer-limit", type=int, default=60,
                        help="seconds a writer run may take before it is ended (default 60)")
    parser.add_argument("--platform", default="offscreen")
    parser.add_argument("--only", action="append", choices=PARTS,
                        help="measure this part alone (may be given more than once)")
    parser.add_argument("--json")
    windows = parser.add_mutually_exclusive_group()
    windows.add_argument("--windows-build",
                         help="a Windows build of quillane.exe and bare_window.exe to run under "
                              "Wine")
    windows.add_argument("--windows-skipped", default="no Windows build was given",
                         help="why the Windows start-up is not measured, for the table's notes")
    parser.add_argument("--skip", action="append", default=[],
                        help="leave out a program that did not build (quillane_bench_analysis, "
                             "bare_window, quillane, or one of " + ", ".join(writer.PROGRAMS) +
                             ")")
    return parser.parse_args()


# Where each program a part runs lies in the build folder, by its target's name.
PROGRAMS = {"quillane": "player/quillane",
            "quillane_bench_analysis": "bench/quillane_bench_analysis",
            "bare_window": "bench/bare_window",
            "quillane-writer": "tools/writer/quillane-writer",
            **{name: f"bench/{name}" for name in writer.PROGRAMS}}


def wanted(args, part, *programs):
    """Whether a part is to be measured: asked for (or no part named), and its programs (target
    names) built and not left out."""
    return (not args.only or part in args.only) and not set(programs) & set(args.skip) and \
        all(os.path.exists(f"{args.build}/{PROGRAMS[p]}") for p in programs)


def measure_engine(args, env):
    """Loading, scoring and the tool's analysis, each when wanted."""
    found = {"loading": None, "scoring": None, "analysis": None}
    if wanted(args, "loading"):
        print("loading ...", flush=True)
        found["loading"] = loading(args.build, env, args.rounds)
    if wanted(args, "scoring"):
        print("scoring ...", flush=True)
        found["scoring"] = gbench(f"{args.build}/bench/quillane_bench",
                                  "^(choosedall|countpnts|matchBands|submission)", 5, env)
    if wanted(args, "analysis", "quillane_bench_analysis"):
        print("analysis ...", flush=True)
        found["analysis"] = gbench(f"{args.build}/bench/quillane_bench_analysis", ".", 5, env)
    return found


def measure_startup(args):
    """The player's start-up, on Linux and under Wine, each when wanted."""
    found = {"startup": None, "startup_wine": None}
    if wanted(args, "startup", "bare_window", "quillane"):
        print("start-up ...", flush=True)
        found["startup"] = startup.measure({"player": f"{args.build}/player/quillane",
                                            "bare": f"{args.build}/bench/bare_window"},
                                           runs=args.startup_runs, platform=args.platform)
    if args.windows_build and wanted(args, "wine"):
        print("start-up under Wine ...", flush=True)
        wb = os.path.abspath(args.windows_build)
        found["startup_wine"] = startup_wine.measure(
            {"player": f"{wb}/player/quillane.exe", "bare": f"{wb}/bench/bare_window.exe"},
            f"{wb}/wineprefix", runs=args.startup_runs, platform=args.platform)
    return found


def measure_writer(args):
    """The writer opening files beside the player, and its typing on offscreen and, when
    another platform is asked for, on that one too; each when wanted."""
    found = {"writer_opening": None, "writer_typing": [], "writer_pdf": None,
             "writer_command_pdf": None}
    if wanted(args, "writer", "make_questionnaire", "open_player", "open_writer"):
        print("the writer opening files, beside the player ...", flush=True)
        found["writer_opening"] = writer.measure_opening(
            args.build, args.writer_runs, args.platform, args.writer_limit)
    if wanted(args, "writer", "writer_typing"):
        for platform in dict.fromkeys(("offscreen", args.platform)):
            print(f"the writer's typing ({platform}) ...", flush=True)
            found["writer_typing"].append(writer.measure_typing(args.build, platform))
    if wanted(args, "writer", "make_questionnaire", "writer_pdf"):
        print("the writer's PDF of the largest questionnaire ...", flush=True)
        found["writer_pdf"] = writer.measure_pdf(args.build)
    if wanted(args, "writer", "make_questionnaire", "quillane-writer"):
        print("the writer's PDF of the largest questionnaire from the command line ...",
              flush=True)
        found["writer_command_pdf"] = writer.measure_command_pdf(args.build)
    return found


def report(args, found, source):
    before, after = found["machine"]
    print()
    print(table(rows(found["loading"], found["scoring"], found["analysis"], found["startup"],
                     found["startup_wine"]) +
                (writer.opening_rows(found["writer_opening"]) +
                 writer.source_rows(found["writer_opening"]) if found["writer_opening"] else []) +
                writer.typing_rows(found["writer_typing"]) +
                (writer.pdf_rows(found["writer_pdf"], found["writer_opening"])
                 if found["writer_pdf"] else []) +
                (writer.command_pdf_rows(found["writer_command_pdf"], found["writer_opening"])
                 if found["writer_command_pdf"] else [])))
    print()
    print(f"Machine: {before['cpus']} x {before['cpu']}, Linux {before['kernel']}; load average "
          f"{before['load'][0]:.2f} before, {after['load'][0]:.2f} after.")
    if found["startup"]:
        print(f"Start-up on the {args.platform} platform; spawning /bin/true takes "
              f"{found['startup']['spawn_seconds'] * 1e3:.2f} ms.")
    if found["startup_wine"]:
        print(f"Windows start-up under Wine {wine_version()} on the {args.platform} platform; "
              f"`wine cmd /c exit` takes "
              f"{found['startup_wine']['wine_alone_seconds'] * 1e3:.1f} ms.")
    elif wanted(args, "wine"):
        print(f"Windows start-up under Wine: not measured ({args.windows_skipped}).")
    if found["writer_opening"]:
        report_writer(found["writer_opening"])
    print(f"Source: commit {source['commit']}" +
          (f", with uncommitted changes in {', '.join(source['uncommitted'])}"
           if source["uncommitted"] else ""))


def report_writer(opening):
    print(f"The writer opening files on the {opening['platform']} platform, one question of N "
          f"answers and ten small ones, medians of {opening['runs']} runs alternating with the "
          f"player; a writer run is ended after {opening['limit']} s:")
    print()
    print(tables.grid(writer.SIZE_HEAD, writer.size_rows(opening)))
    print()


def main():
    args = arguments()
    args.build = os.path.abspath(args.build)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = {"machine": [machine()]}
    source = revision(root)
    files = tempfile.TemporaryDirectory(prefix="quillane-bench-")
    env = dict(os.environ, QUILLANE_BENCH_DIR=files.name)
    examples = sorted(glob.glob(os.path.join(root, "examples", "*.snr")), key=os.path.getsize)
    if examples and "QUILLANE_BENCH_EXAMPLE" not in env:
        env["QUILLANE_BENCH_EXAMPLE"] = examples[-1]
    print("typical questionnaire:", env.get("QUILLANE_BENCH_EXAMPLE", "generated"), flush=True)
    found.update(measure_engine(args, env))
    found.update(measure_startup(args))
    found.update(measure_writer(args))
    found["machine"].append(machine())
    report(args, found, source)
    if args.json:
        with open(args.json, "w") as f:
            json.dump(dict(found, source=source, rounds=args.rounds), f, indent=1)


if __name__ == "__main__":
    main()
