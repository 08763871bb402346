"""Start-up of the Windows player against the Windows bare window, both cross-built alike and run
under Wine. The time is wall time from just before `wine PROGRAM.exe` is spawned to the arrival
of the program's first-frame lines on its standard output (see desktop/firstframe.h), so it
holds Wine's own start as well, which both programs pay. Each program also reports, measured
inside itself, the time since its process was created, its CPU time so far and its peak working
set. Runs alternate between the programs, as on Linux (see startup.py).

The Wine prefix is made on first use and its server kept running through the runs, so no run
pays for starting the server; it is ended afterwards. Without an X display Qt's offscreen
platform is used, with one (--platform other than offscreen) Qt's own windows platform."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINE_RUN = os.path.join(ROOT, "packaging", "windows", "wine-run")


def wine_env(prefix, platform):
    """The environment of a program started under Wine, as packaging/windows/wine-run sets it:
    Wine hands the WINEQT_* variables to the program as QT_*."""
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=", QUILLANE_BENCH_FIRST_FRAME="1")
    if platform == "offscreen":
        env.update(WINEQT_QPA_PLATFORM="offscreen", WINEQT_QPA_FONTDIR="C:/windows/Fonts")
    else:
        env["WINEQT_QPA_PLATFORM"] = "windows"
    return env


def run_once(command, env, cwd):
    """(wall seconds from the spawn to the first-frame lines, {what the program said}) of one
    run of command."""
    start = time.monotonic_ns()
    child = subprocess.Popen(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    arrived, said = None, {}
    # Read up to the last line the probe prints, not to the end: a Wine service started by the
    # program could hold the pipe open long after the program has ended.
    for line in child.stdout:
        if arrived is None and line.startswith(b"first-frame"):
            arrived = time.monotonic_ns()
        fields = line.decode("ascii", "replace").split()
        if len(fields) == 2:
            said[fields[0]] = fields[1]
        if "peak-kib" in said:
            break
    child.stdout.close()
    if child.wait() != 0:
        raise RuntimeError(f"{command} failed with {child.returncode}, saying {said}")
    return None if arrived is None else (arrived - start) / 1e9, said


def measure(programs, prefix, runs=30, platform="offscreen"):
    """Medians of runs alternating over programs ({name: path of a .exe}); also the wall time of
    `wine cmd /c exit`, Wine's start and end with a program that does nothing."""
    prefix = os.path.abspath(prefix)  # Wine takes no other
    env = wine_env(prefix, platform)
    # Makes the prefix if need be and starts its server with Wine's own services, which stays
    # up for a minute after the last program: the runs pay for neither.
    subprocess.run([WINE_RUN, prefix, "cmd", "/c", "exit"], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    empty = []

    def wine_alone():
        t0 = time.monotonic_ns()
        subprocess.run(["wine", "cmd", "/c", "exit"], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        empty.append((time.monotonic_ns() - t0) / 1e9)

    def once(path):
        frame, said = run_once(["wine", path], env, cwd)
        if frame is None or "first-frame-after-start" not in said:
            raise RuntimeError(f"{path} printed no first-frame time under Wine: {said}")
        return {"first_frame_seconds": frame,
                "after_start_seconds": int(said["first-frame-after-start"]) / 1e9,
                "cpu_seconds": int(said.get("cpu-us", 0)) / 1e6,
                "peak_kib": int(said.get("peak-kib", 0))}

    paths = {name: os.path.abspath(path) for name, path in programs.items()}
    try:
        with tempfile.TemporaryDirectory(prefix="quillane-bench-wine-cwd-") as cwd:
            samples = startup.alternate(paths, runs, once, wine_alone)
    finally:
        subprocess.run(["wineserver", "--kill"], env=env, check=False, stderr=subprocess.DEVNULL)
    result = {name: startup.summary(s) for name, s in samples.items()}
    result["wine_alone_seconds"] = statistics.median(empty)
    result["runs"] = runs
    result["platform"] = platform
    return result


if __name__ == "__main__":
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench-windows"
    print(json.dumps(measure({"player": f"{build}/player/quillane.exe",
                              "bare": f"{build}/bench/bare_window.exe"}, f"{build}/wineprefix",
                             runs=int(sys.argv[2]) if len(sys.argv) > 2 else 30), indent=1))
