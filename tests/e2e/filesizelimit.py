#!/usr/bin/python3
"""Round Robin under a file-size limit: a write past it is reported, and the program goes on.

The built program runs as in realwindows.py, but started the way a shell with `ulimit -f`
starts it: no file may grow past the limit, and the signal sent for a write past it keeps its
default, which ends a process that does not ignore it. "Save text" and "Make and save to
database" of 400 competitors both need more: each must end in a message, with nothing
written, and the program must still run and end normally.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import realwindows  # noqa: E402

FILE_SIZE_LIMIT = 256 * 1024


class FileSizeLimitScenario(realwindows.Scenario):

    def run(self):
        import accessibletree
        import pyatspi
        self.t = accessibletree
        self.pyatspi = pyatspi

        self.start_limited()
        self.create_pairings()
        self.save_text_past_the_limit()
        self.save_system_past_the_limit()
        self.exit_program()

    def start_limited(self):
        self.step(f"start under a file-size limit of {FILE_SIZE_LIMIT} bytes")
        self.process = self.session.launch("roundrobin", [self.program],
                                           cwd=self.session.work_folder,
                                           file_size_limit=FILE_SIZE_LIMIT)
        self.app = self.wait_until("the program on the accessibility bus",
                                   lambda: self.t.find_application(self.process.pid), timeout=20)

    def create_pairings(self):
        self.step("400 competitors: the draw window shows their rounds")
        pairing = self.pairing_window()
        self.type_into(pairing, "Number of competitors", "400")
        self.press(pairing, "Create Pairings")
        self.wait_until("the draw window's first round of 400", lambda: self.list_lines(
            self.draw_window(), "Rounds of the current schedule")[:1] == [
                "Round (1) " + "".join(f"{white}-{401 - white} " for white in range(1, 201))],
            timeout=20)

    def answer_ok(self, timeout):
        """Waits for the message box with an OK button (long work may show its progress in a
        box of its own first), presses OK and returns the message."""
        def message_boxes():
            return [dialog for dialog in self.t.dialogs(self.app)
                    if self.t.find(dialog, self.pyatspi.ROLE_PUSH_BUTTON, "OK") is not None]

        dialog = self.wait_until("a message box", message_boxes, timeout=timeout)[0]
        if dialog.name != realwindows.MESSAGE_TITLE:
            raise self.t.StepFailed(f"the message box is titled {dialog.name!r}")
        text = self.wait_until("the message's text", lambda: self.t.dialog_text(dialog), timeout=3)
        self.t.press(self.t.find(dialog, self.pyatspi.ROLE_PUSH_BUTTON, "OK"))
        self.wait_until("the message box to close", lambda: not self.t.dialogs(self.app))
        return text

    def building_files(self):
        return [name for name in os.listdir(self.folder) if re.search(r"\.new-", name)]

    def save_text_past_the_limit(self):
        self.step("save text of 400: the text file would pass the limit")
        draw = self.draw_window()
        self.type_into(draw, "System number", "400")
        self.press(draw, "Save text")
        shown = self.answer_ok(timeout=60)
        print(f"   message: {shown!r}", flush=True)
        if "was not written" not in shown or "Berger400.txt" not in shown:
            raise self.t.StepFailed(
                f"the message does not say the file was not written: {shown!r}")
        if os.path.exists(os.path.join(self.folder, "Berger400.txt")):
            raise self.t.StepFailed("Berger400.txt was left beside the program")
        if self.building_files():
            raise self.t.StepFailed(f"half-written files were left: {self.building_files()}")

    def save_system_past_the_limit(self):
        self.step("make and save 400: its rows would pass the limit")
        draw = self.draw_window()
        self.press(draw, "Make and save to database")
        shown = self.answer_ok(timeout=120)
        print(f"   message: {shown!r}", flush=True)
        if "disk is full" not in shown:
            raise self.t.StepFailed(f"the message does not say the disk is full: {shown!r}")
        self.expect_equal("the rows of system 400 in data.mdb", lambda: self.stored_rows(400), [])


if __name__ == "__main__":
    sys.exit(realwindows.main(FileSizeLimitScenario, __doc__))
