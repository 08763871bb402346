"""Start-up of the player against a bare Qt window showing the same picture: the time from just
before the process is spawned to the end of its first painted frame, and its peak resident
memory. Both programs print the monotonic clock at that moment when QUILLANE_BENCH_FIRST_FRAME=1
is set (see desktop/firstframe.h) and quit; Python's time.monotonic_ns reads the same clock.
Runs alternate between the programs so that a change in the machine's load hits both alike."""

import os
import statistics
import sys
import tempfile
import time


def run_once(program, env, cwd):
    """(seconds to the first frame, peak resident KiB up to it, CPU seconds of the whole run)
    of one run of program."""
    read_end, write_end = os.pipe()
    actions = [
        (os.POSIX_SPAWN_DUP2, write_end, 1),
        (os.POSIX_SPAWN_CLOSE, read_end),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
    ]
    old_cwd = os.getcwd()
    os.chdir(cwd)
    try:
        start = time.monotonic_ns()
        pid = os.posix_spawn(program, [program], env, file_actions=actions)
    finally:
        os.chdir(old_cwd)
        os.close(write_end)
    with os.fdopen(read_end, "rb") as out:
        text = out.read().decode("ascii", "replace")
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{program} failed: {status}, output {text!r}")
    said = dict(line.split(None, 1) for line in text.splitlines() if " " in line)
    frame = (int(said["first-frame"]) - start) / 1e9 if "first-frame" in said else None
    # ru_maxrss would also count the memory of this Python process, whose address space the
    # child starts in, so the peak comes from the child itself.
    return frame, int(said.get("peak-kib", 0)), usage.ru_utime + usage.ru_stime


def alternate(programs, runs, run_once, between=None):
    """{name: [sample of run_once(path), ...]} of runs alternating over programs ({name: path}),
    after one unmeasured run of each (disk cache and font cache warm); between() is called after
    each round."""
    samples = {name: [] for name in programs}
    order = list(programs.items())
    for name, path in order:
        run_once(path)
    for i in range(runs):
        for name, path in order if i % 2 == 0 else reversed(order):
            samples[name].append(run_once(path))
        if between:
            between()
    return samples


def summary(samples):
    """The median of each field of samples ({field: value} each), and the spread (least and
    most) of the time to the first frame."""
    result = {field: statistics.median(s[field] for s in samples) for field in samples[0]}
    frames = [s["first_frame_seconds"] for s in samples]
    result["first_frame_spread"] = (min(frames), max(frames))
    return result


def measure(programs, runs=30, platform="offscreen"):
    """Medians of runs alternating over programs ({name: path}); also the cost of spawning
    /bin/true, which both pay."""
    env = dict(os.environ, QUILLANE_BENCH_FIRST_FRAME="1", QT_QPA_PLATFORM=platform)
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="quillane-bench-runtime-"))
    spawn = []

    def spawn_true():
        t0 = time.monotonic_ns()
        os.wait4(os.posix_spawn("/bin/true", ["/bin/true"], env), 0)
        spawn.append((time.monotonic_ns() - t0) / 1e9)

    def once(path):
        frame, rss, cpu = run_once(path, env, cwd)
        if frame is None:
            raise RuntimeError(f"{path} printed no first-frame time")
        return {"first_frame_seconds": frame, "peak_kib": rss, "cpu_seconds": cpu}

    paths = {name: os.path.abspath(path) for name, path in programs.items()}
    with tempfile.TemporaryDirectory(prefix="quillane-bench-cwd-") as cwd:
        samples = alternate(paths, runs, once, spawn_true)
    result = {name: summary(s) for name, s in samples.items()}
    result["spawn_seconds"] = statistics.median(spawn)
    result["runs"] = runs
    result["platform"] = platform
    return result


if __name__ == "__main__":
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    r = measure({"player": f"{build}/player/quillane", "bare": f"{build}/bench/bare_window"},
                runs=int(sys.argv[2]) if len(sys.argv) > 2 else 30)
    for name in ("player", "bare"):
        print(f"{name}: {r[name]['first_frame_seconds'] * 1e3:.1f} ms, "
              f"{r[name]['peak_kib'] / 1024:.1f} MiB, {r[name]['cpu_seconds'] * 1e3:.1f} ms CPU")
    print(f"spawn: {r['spawn_seconds'] * 1e3:.2f} ms")
