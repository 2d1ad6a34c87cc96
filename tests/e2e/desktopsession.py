"""A private desktop for the program: an X server, a session bus and the accessibility bus.

Every process started here runs in a process group of its own, is told to die with this
script (parent-death signal) and is ended group by group on stop(), which also runs at exit,
so a failing or interrupted test leaves nothing behind.
"""

import atexit
import ctypes
import os
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


# A tiny watcher in a session of its own: it learns each process group as it starts and,
# once this script is gone however it ended (its pipe then closes), ends what is left of them
# and removes the work folder. Grandchildren that the parent-death signal does not reach (the
# accessibility bus's own dbus-daemon) go this way too.
_GUARD = """
import os
import shutil
import signal
import sys
import time

groups = [int(line) for line in sys.stdin if line.strip()]
for sig in (signal.SIGTERM, signal.SIGKILL):
    for group in groups:
        try:
            os.killpg(group, sig)
        except OSError:
            pass
    time.sleep(0.5)
shutil.rmtree(sys.argv[1], ignore_errors=True)
"""


def _die_with_parent():
    # Runs in the child between fork and exec: a killed test must not leave it running.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)
    os.setpgid(0, 0)


class StartFailed(RuntimeError):
    pass


def _find_tool(name, candidates=()):
    for path in list(candidates) + [shutil.which(name) or ""]:
        if path and os.access(path, os.X_OK):
            return path
    raise StartFailed(f"{name} is not installed (scripts/setup installs it)")


def _read_line(fd, timeout, what):
    """The first line a child writes to fd, within timeout seconds."""
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0:
            raise StartFailed(f"{what} did not report within {timeout} s")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise StartFailed(f"{what} ended before it reported")
            data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


class DesktopSession:
    """Xvfb + dbus session bus + at-spi bus; env() is what a program started in it needs."""

    def __init__(self, work_folder, log_folder):
        self.work_folder = work_folder
        self.log_folder = log_folder
        self.display = None
        self.session_bus = None
        self.accessibility_bus = None
        self._children = []  # (what, Popen), in start order
        self._stopped = False
        self._guard = subprocess.Popen([sys.executable, "-c", _GUARD, work_folder],
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, start_new_session=True)
        atexit.register(self.stop)

    # --- starting -------------------------------------------------------------------------

    def start(self, timeout=15):
        runtime = os.path.join(self.work_folder, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self._base_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.work_folder,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
        }
        self._start_x_server(timeout)
        self._start_session_bus(timeout)
        self._start_accessibility_bus(timeout)

    def _spawn(self, what, argv, env, pass_fds=()):
        log = open(os.path.join(self.log_folder, f"{what}.log"), "wb")
        try:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                       preexec_fn=_die_with_parent)
        finally:
            log.close()
        self._adopt(what, process)
        return process

    def _adopt(self, what, process):
        self._children.append((what, process))
        self._guard.stdin.write(f"{process.pid}\n".encode())
        self._guard.stdin.flush()

    def _start_x_server(self, timeout):
        xvfb = _find_tool("Xvfb")
        read_end, write_end = os.pipe()
        try:
            self._spawn("xvfb", [xvfb, "-displayfd", str(write_end), "-screen", "0",
                                 "1600x1000x24", "-nolisten", "tcp", "-noreset"],
                        self._base_env, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            self.display = ":" + _read_line(read_end, timeout, "Xvfb")
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_session_bus(self, timeout):
        daemon = _find_tool("dbus-daemon")
        read_end, write_end = os.pipe()
        try:
            self._spawn("session-bus", [daemon, "--session", "--nofork", "--nosyslog",
                                        f"--print-address={write_end}"],
                        dict(self._base_env, DISPLAY=self.display), pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            self.session_bus = _read_line(read_end, timeout, "the session bus")
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_accessibility_bus(self, timeout):
        launcher = _find_tool("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher",
                                                      "/usr/lib/at-spi2-core/at-spi-bus-launcher"])
        env = dict(self._base_env, DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.session_bus)
        process = self._spawn("accessibility-bus", [launcher, "--launch-immediately"], env)
        # Once the launcher owns org.a11y.Bus it answers GetAddress. Asking before that would
        # have the session bus start a second launcher, which takes over the same socket.
        deadline = time.monotonic() + timeout
        while not self._bus_name_owned("org.a11y.Bus", env):
            if process.poll() is not None:
                raise StartFailed(f"at-spi-bus-launcher ended with {process.returncode}")
            if time.monotonic() > deadline:
                raise StartFailed(f"the accessibility bus did not start within {timeout} s")
            time.sleep(0.1)
        answer = self._bus_call(env, "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress")
        if not answer:
            raise StartFailed("the accessibility bus did not tell its address")
        self.accessibility_bus = answer

    def _bus_call(self, env, *arguments):
        answer = subprocess.run(["dbus-send", f"--bus={self.session_bus}", "--print-reply=literal",
                                 "--reply-timeout=2000", *arguments],
                                env=env, capture_output=True, text=True, timeout=5)
        return answer.stdout.strip() if answer.returncode == 0 else ""

    def _bus_name_owned(self, name, env):
        answer = self._bus_call(env, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.NameHasOwner", f"string:{name}")
        return answer == "boolean true"

    # --- using ----------------------------------------------------------------------------

    def env(self):
        """The environment of a program on this desktop, with accessibility switched on.

        Programs find the accessibility bus through org.a11y.Bus; Qt 6.4 does not register
        when AT_SPI_BUS_ADDRESS is set, so that stays unset."""
        return dict(self._base_env, DISPLAY=self.display,
                    DBUS_SESSION_BUS_ADDRESS=self.session_bus,
                    QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def adopt_environment(self):
        """Points this process (pyatspi, xdotool, import) at the desktop."""
        os.environ.pop("NO_AT_BRIDGE", None)
        for name, value in self.env().items():
            if name != "PATH":
                os.environ[name] = value

    def launch(self, what, argv, cwd, file_size_limit=None):
        """Starts a program on the desktop; the session ends it at stop() if still running.
        With file_size_limit, no file it writes may grow past that many bytes, and a write past
        it sends the program the signal whose default ends it, as the shell's `ulimit -f`."""
        def prepare_child():
            _die_with_parent()
            if file_size_limit is not None:
                _, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, hard))
                # Python itself ignores the signal; the program gets it as a shell would give it.
                signal.signal(signal.SIGXFSZ, signal.SIG_DFL)

        log = open(os.path.join(self.log_folder, f"{what}.log"), "wb")
        try:
            process = subprocess.Popen(argv, cwd=cwd, env=self.env(), stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT,
                                       preexec_fn=prepare_child)
        finally:
            log.close()
        self._adopt(what, process)
        return process

    def run(self, argv, timeout=10):
        """Runs a short tool (xdotool, import) on the desktop and returns its output."""
        return subprocess.run(argv, env=self.env(), capture_output=True, text=True,
                              timeout=timeout, check=True).stdout

    # --- stopping -------------------------------------------------------------------------

    def stop(self):
        if self._stopped:
            return
        self._stopped = True
        # Programs first, the buses and the X server last, each as a whole process group.
        for _, process in reversed(self._children):
            self._end_group(process, signal.SIGTERM)
        deadline = time.monotonic() + 3
        for _, process in reversed(self._children):
            try:
                process.wait(max(0.0, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
        for _, process in reversed(self._children):
            # Whatever is left in a group (an activated registry daemon, say) goes too.
            self._end_group(process, signal.SIGKILL)
            try:
                process.wait(2)
            except subprocess.TimeoutExpired:
                pass
        self._guard.stdin.close()
        try:
            self._guard.wait(5)
        except subprocess.TimeoutExpired:
            pass

    @staticmethod
    def _end_group(process, sig):
        try:
            os.killpg(process.pid, sig)
        except (ProcessLookupError, PermissionError):
            pass


def new_work_folder():
    folder = tempfile.mkdtemp(prefix="roundrobin-e2e-")
    atexit.register(shutil.rmtree, folder, True)
    return folder
