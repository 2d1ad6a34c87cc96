#!/usr/bin/python3
"""Round Robin end to end: the built program on its own X server, driven through AT-SPI.

A copy of the program runs from a fresh folder (it keeps "data.mdb" and "Berger<N>.txt"
beside itself). The test types and presses as a screen-reader user would, finds every
control by its role and accessible name, and checks what the windows show, what the
database holds and the bytes of the text file. Screenshots of the windows go to the
artifacts folder. Every process it starts ends with it, also when it fails.
"""

import argparse
import os
import re
import shutil
import signal
import sqlite3
import sys
import time
import traceback
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktopsession  # noqa: E402

# The whole run, start-up and clean-up included, stays well inside CTest's limit.
WHOLE_RUN_SECONDS = 100
EXIT_SECONDS = 1.0
MESSAGE_TITLE = "Round Robin"

# Each window is named by its caption, without the blanks that centre it in the title bar.
PAIRING_WINDOW = "Round Robin"
DRAW_WINDOW = "Entering combinations for the berger system of drawing"
PAIRING_TITLE = "^ Round Robin$"
DRAW_TITLE = "Entering combinations for the berger system of drawing$"

LINES_OF_SIX = [
    "Round (1) 1-6 2-5 3-4 ",
    "Round (2) 5-1 6-4 2-3 ",
    "Round (3) 1-4 5-3 6-2 ",
    "Round (4) 3-1 4-2 5-6 ",
    "Round (5) 1-2 3-6 4-5 ",
]


NINE_NAMES = ["Ann Smith", "Bob Jones", "Carla Ortega", "Dmitri Ivanov", "Zoë Müller",
              "Farid Haddad", "Gisela Schmidt", "Hiroshi Tanaka", "Ingrid Berg"]
FIRST_LINE_OF_TEN = "Round (1) 1-10 2-9 3-8 4-7 5-6 "


def games_of(lines, system):
    """The Zreb rows (round, white, black, system) that the round lines stand for."""
    rows = []
    for round_, line in enumerate(lines, start=1):
        for white, black in re.findall(r" (\d+)-(\d+)(?= )", line):
            rows.append((round_, int(white), int(black), system))
    return rows


def as_grid_rows(rows):
    return [tuple(str(value) for value in row) for row in rows]


class Scenario:
    """The steps of a typical use, each checked on screen, in the store and on disk."""

    def __init__(self, session, program_path, artifacts):
        self.session = session
        self.artifacts = artifacts
        self.folder = os.path.join(session.work_folder, "program")
        os.makedirs(self.folder)
        self.program = os.path.join(self.folder, "roundrobin")
        shutil.copy2(program_path, self.program)
        self.store = os.path.join(self.folder, "data.mdb")
        self.process = None
        self.app = None
        self.screenshots = []

    # --- what the test reads --------------------------------------------------------------

    def stored_rows(self, system=None):
        """Zreb's rows, of one system or all, read from the file as it is committed now."""
        if not os.path.exists(self.store):
            return None
        uri = "file:" + urllib.parse.quote(self.store) + "?mode=ro"
        connection = sqlite3.connect(uri, uri=True, timeout=5)
        try:
            query = "SELECT Kolo, Bijeli, Crni, System FROM Zreb"
            arguments = ()
            if system is not None:
                query += " WHERE System = ?"
                arguments = (system,)
            query += " ORDER BY System, Kolo, Bijeli, Crni"
            return [tuple(int(value) for value in row)
                    for row in connection.execute(query, arguments).fetchall()]
        finally:
            connection.close()

    def folder_contents(self):
        """Name, size and modification time of every file beside the program."""
        contents = {}
        for name in sorted(os.listdir(self.folder)):
            if name.startswith("data.mdb"):
                continue  # its rows are compared; the file changes at every checkpoint
            status = os.stat(os.path.join(self.folder, name))
            contents[name] = (status.st_size, status.st_mtime_ns)
        return contents

    def pairing_window(self):
        # A message box bears the program's name too: the pairing window is no dialog.
        return self.t.window(self.app, PAIRING_WINDOW, roles_left_out=self.t.DIALOG_ROLES)

    def draw_window(self):
        return self.t.window(self.app, DRAW_WINDOW)

    def control(self, window, role, name):
        """The control as it is now; raises LookupError (which waits retry) when absent."""
        node = self.t.find(window, role, name)
        if node is None:
            raise LookupError(f"no {self.t.Atspi.role_get_name(role)} is named {name!r}")
        return node

    def box(self, window, name):
        return self.control(window, self.pyatspi.ROLE_TEXT, name)

    def list_lines(self, window, name):
        return self.t.item_texts(self.control(window, self.pyatspi.ROLE_LIST, name))

    def grid_rows(self):
        return self.t.table_rows(self.control(self.draw_window(), self.pyatspi.ROLE_TABLE,
                                              "Stored rows"))

    def record_position(self):
        """The names of the draw window's labels that tell the current record."""
        return [node.name for node in self.t.controls(self.draw_window())
                if node.getRole() == self.pyatspi.ROLE_LABEL
                and node.name.startswith("Current record")]

    def snapshot(self, except_box=None):
        """Everything a command could change: boxes, lists, grid, store and files."""
        pairing, draw = self.pairing_window(), self.draw_window()
        boxes = {}
        for window in (pairing, draw):
            for node in self.t.controls(window):
                if node.getRole() == self.pyatspi.ROLE_TEXT and node.name != except_box:
                    boxes[node.name] = self.t.text(node)
        return {
            "boxes": boxes,
            "rounds": self.list_lines(pairing, "Rounds"),
            "current schedule": self.list_lines(draw, "Rounds of the current schedule"),
            "grid": self.grid_rows(),
            "store": self.stored_rows(),
            "files": self.folder_contents(),
        }

    # --- what the test does ---------------------------------------------------------------

    def check_running(self):
        # A program that ended on its own fails the step at once, not at the deadline.
        if self.process is not None and self.process.poll() is not None:
            raise self.t.StepFailed(f"the program ended with exit code {self.process.returncode}")

    def wait_until(self, what, probe, timeout=10.0):
        def running():
            self.check_running()
            return probe()

        return self.t.wait_for(what, running, timeout)

    def expect_equal(self, what, probe, expected, timeout=10.0):
        """Waits until probe() equals expected; fails with both values shown."""
        seen = ["nothing"]

        def matches():
            self.check_running()
            try:
                value = probe()
            except Exception as error:
                seen[0] = f"{type(error).__name__}: {error}"
                raise
            seen[0] = repr(value)
            return value == expected

        try:
            self.t.wait_for(what, matches, timeout)
        except self.t.StepFailed:
            raise self.t.StepFailed(f"{what}: expected {expected!r}, got {seen[0]}") from None

    def type_into(self, window, box_name, text):
        box = self.t.need(window, self.pyatspi.ROLE_TEXT, box_name)
        self.t.set_text(box, text)
        self.expect_equal(f"the box {box_name!r} shows {text!r}", lambda: self.t.text(box), text)

    def press(self, window, button_name):
        self.t.press(self.t.need(window, self.pyatspi.ROLE_PUSH_BUTTON, button_name))

    def answer_message(self, expected_text, answer, screenshot=None):
        """Waits for the one message box, checks its title and text (any text when
        expected_text is None), presses the button answer and returns the text."""
        dialogs = self.wait_until(f"a message box saying {expected_text or 'something'!r}",
                                  lambda: self.t.dialogs(self.app))
        if len(dialogs) != 1:
            raise self.t.StepFailed(f"{len(dialogs)} message boxes are open")
        dialog = dialogs[0]
        if dialog.name != MESSAGE_TITLE:
            raise self.t.StepFailed(f"the message box is titled {dialog.name!r}")
        if expected_text is None:
            text = self.wait_until("the message's text", lambda: self.t.dialog_text(dialog),
                                   timeout=3)
        else:
            self.expect_equal("the message's text", lambda: self.t.dialog_text(dialog),
                              expected_text, timeout=3)
            text = expected_text
        if screenshot:
            self.shoot(screenshot, "^" + MESSAGE_TITLE + "$")
        self.t.press(self.wait_until(f"the button {answer!r} of the message box",
                                     lambda: self.t.find(dialog, self.pyatspi.ROLE_PUSH_BUTTON,
                                                         answer)))
        self.wait_until("the message box to close", lambda: not self.t.dialogs(self.app))
        return text

    def expect_no_message(self, seconds=0.5):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.t.pump()
            if self.t.dialogs(self.app):
                raise self.t.StepFailed("a message box appeared: "
                                        + self.t.dialog_text(self.t.dialogs(self.app)[0]))
            time.sleep(0.05)

    def shoot(self, name, title_pattern):
        """Screenshot of the window whose X title matches, raised above the others."""
        path = os.path.join(self.artifacts, name + ".png")
        ids = self.session.run(["xdotool", "search", "--onlyvisible", "--name",
                                title_pattern]).split()
        if not ids:
            raise self.t.StepFailed(f"no X window is titled like {title_pattern!r}")
        self.session.run(["xdotool", "windowraise", ids[0]])
        time.sleep(0.3)  # the raised window repaints before the picture is taken
        self.session.run(["import", "-window", ids[0], path], timeout=20)
        self.screenshots.append(path)

    def shoot_desktop(self, name):
        path = os.path.join(self.artifacts, name + ".png")
        self.session.run(["import", "-window", "root", path], timeout=20)
        self.screenshots.append(path)

    @staticmethod
    def step(text):
        print(f"-- {text}", flush=True)

    # --- the scenario ---------------------------------------------------------------------

    def run(self):
        import accessibletree
        import pyatspi
        self.t = accessibletree
        self.pyatspi = pyatspi

        self.start_program()
        self.create_pairings()
        self.later_run_brings_draw_window_forward()
        self.check_accessible_names()
        self.steps_are_not_offered()
        self.about_box()
        self.make_and_save()
        self.save_again_is_refused()
        self.save_text()
        self.browse_rounds()
        self.delete_system()
        self.refuse_bad_input()
        self.competitors_dialog()
        self.exit_program()

    def start_program(self):
        self.step("start: the pairing window shows 10")
        # Started from elsewhere, so that files beside the program prove it uses its own folder.
        self.process = self.session.launch("roundrobin", [self.program],
                                           cwd=self.session.work_folder)
        self.app = self.wait_until("the program on the accessibility bus",
                                   lambda: self.t.find_application(self.process.pid), timeout=20)
        pairing = self.pairing_window()
        self.expect_equal("the competitor box", lambda: self.t.text(
            self.box(pairing, "Number of competitors")), "10")
        self.expect_equal("the round list", lambda: self.list_lines(pairing, "Rounds"), [])
        names = [window.name for window in self.t.top_levels(self.app)]
        if names != [PAIRING_WINDOW]:
            raise self.t.StepFailed(f"at start the windows are {names}")

    def create_pairings(self):
        self.step("6 competitors: both lists show the five rounds of 6")
        pairing = self.pairing_window()
        self.type_into(pairing, "Number of competitors", "6")
        self.press(pairing, "Create Pairings")
        self.expect_equal("the pairing window's rounds",
                          lambda: self.list_lines(pairing, "Rounds"), LINES_OF_SIX)
        self.expect_equal("the draw window's rounds", lambda: self.list_lines(
            self.draw_window(), "Rounds of the current schedule"), LINES_OF_SIX)
        self.shoot("pairing-window", PAIRING_TITLE)

    def x_window(self, title_pattern):
        ids = self.session.run(["xdotool", "search", "--onlyvisible", "--name",
                                title_pattern]).split()
        if len(ids) != 1:
            raise self.t.StepFailed(f"{len(ids)} X windows are titled like {title_pattern!r}")
        return int(ids[0])

    def window_in_front_at(self, x, y):
        """The X window that the pointer meets first at x, y."""
        self.session.run(["xdotool", "mousemove", str(x), str(y)])
        location = self.session.run(["xdotool", "getmouselocation", "--shell"])
        return int(re.search(r"^WINDOW=(\d+)$", location, re.MULTILINE).group(1))

    def later_run_brings_draw_window_forward(self):
        self.step("a later run brings the draw window to the front again")
        pairing_id = self.x_window(PAIRING_TITLE)
        draw_id = self.x_window(DRAW_TITLE)
        geometry = self.session.run(["xdotool", "getwindowgeometry", "--shell",
                                     str(pairing_id)])
        place = dict(line.split("=", 1) for line in geometry.split())
        x = int(place["X"]) + int(place["WIDTH"]) // 2
        y = int(place["Y"]) + int(place["HEIGHT"]) // 2
        # The user brings the pairing window forward and runs it once more.
        self.session.run(["xdotool", "windowraise", str(pairing_id)])
        self.expect_equal("the window in front after raising the pairing window",
                          lambda: self.window_in_front_at(x, y), pairing_id, timeout=3)
        self.press(self.pairing_window(), "Create Pairings")
        self.expect_equal("the window in front after the second run",
                          lambda: self.window_in_front_at(x, y), draw_id, timeout=5)
        self.expect_equal("the draw window's rounds after the second run", lambda: self.list_lines(
            self.draw_window(), "Rounds of the current schedule"), LINES_OF_SIX)

    def check_accessible_names(self):
        self.step("every control of both windows has an accessible name")
        unnamed = []
        for window in (self.pairing_window(), self.draw_window()):
            if not window.name:
                unnamed.append(f"a window ({window.getRoleName()})")
            for node in self.t.controls(window):
                if node.getRole() in self.t.NAMED_ROLES and not node.name.strip():
                    unnamed.append(f"{node.getRoleName()} in {window.name!r}")
        if unnamed:
            raise self.t.StepFailed("controls without an accessible name: " + ", ".join(unnamed))

    def steps_are_not_offered(self):
        self.step("the pairing run's steps are no buttons a screen reader offers")
        for node in self.t.controls(self.pairing_window(), showing_only=False):
            if node.getRole() == self.pyatspi.ROLE_PUSH_BUTTON and not self.t.is_showing(node):
                raise self.t.StepFailed(f"the hidden button {node.name!r} is offered")
            if node.name in ("Calculate", "Prepiši", "Izdvoji"):
                raise self.t.StepFailed(f"the step {node.name!r} is offered")

    def about_box(self):
        self.step("F1: the version, the licence and the manual page")
        self.click_into_rounds()
        self.session.run(["xdotool", "key", "F1"])
        text = self.answer_message(None, "OK")
        if not re.match(r"Round Robin \d+(\.\d+)+\s", text):
            raise self.t.StepFailed(f"the about box begins {text[:40]!r}")
        for part in ("MIT licence", "man roundrobin"):
            if part not in text:
                raise self.t.StepFailed(f"the about box does not say {part!r}: {text!r}")

    def click_into_rounds(self):
        """Brings the pairing window forward with the keyboard in its round list."""
        rounds = self.control(self.pairing_window(), self.pyatspi.ROLE_LIST, "Rounds")
        self.session.run(["xdotool", "windowraise", str(self.x_window(PAIRING_TITLE))])
        extents = rounds.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.session.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                          str(extents.y + extents.height // 2), "click", "1"])

    def make_and_save(self):
        self.step("system box to 6 with +, make and save: 15 rows of system 6")
        draw = self.draw_window()
        self.expect_equal("the system box", lambda: self.t.text(self.box(draw, "System number")),
                          "4")
        self.press(draw, "System number up by two")
        self.expect_equal("the system box after +",
                          lambda: self.t.text(self.box(draw, "System number")), "6")
        self.expect_equal("the preview system box after +",
                          lambda: self.t.text(self.box(draw, "Preview system")), "6")
        self.expect_equal("the store before saving", lambda: self.stored_rows(6), [])

        self.press(draw, "Make and save to database")
        expected = sorted(games_of(LINES_OF_SIX, 6))  # the order of the store and the grid
        self.expect_equal("the rows of system 6 in data.mdb", lambda: self.stored_rows(6),
                          expected)
        self.expect_equal("the grid", self.grid_rows, as_grid_rows(expected))
        self.expect_equal("the grid's column captions", lambda: self.t.column_headers(
            self.control(draw, self.pyatspi.ROLE_TABLE, "Stored rows")),
            ["round", "white", "black", "system"])
        self.expect_equal("the draw window's rounds after saving", lambda: self.list_lines(
            draw, "Rounds of the current schedule"), LINES_OF_SIX)
        # The record bar's position is read aloud: the last row saved is the current one.
        self.expect_equal("the record bar's position", self.record_position,
                          ["Current record: 15 of 15"])
        self.press(draw, "First record")
        self.expect_equal("the record bar's position after First record", self.record_position,
                          ["Current record: 1 of 15"])
        self.expect_no_message()
        self.shoot("draw-window", DRAW_TITLE)

    def save_again_is_refused(self):
        self.step("make and save 6 again: already entered, nothing written")
        before = self.stored_rows()
        self.press(self.draw_window(), "Make and save to database")
        self.answer_message("This system is already entered !", "OK", screenshot="message-box")
        self.expect_equal("the store after the refusal", self.stored_rows, before)

    def save_text(self):
        self.step("save text: Berger6.txt holds the round lines")
        self.press(self.draw_window(), "Save text")
        self.answer_message("Saved to filename Berger6.txt", "OK")
        path = os.path.join(self.folder, "Berger6.txt")
        if not os.path.exists(path):
            raise self.t.StepFailed("Berger6.txt is not beside the program")
        with open(path, "rb") as file:
            content = file.read()
        expected = b"".join(line.encode("ascii") + b"\r\n" for line in LINES_OF_SIX) + b"\r\n" * 3
        if content != expected:
            raise self.t.StepFailed(f"Berger6.txt holds {content!r}, expected {expected!r}")

    def browse_rounds(self):
        self.step("preview: system 6, rounds 1 to 5, three games each")
        draw = self.draw_window()

        def preview_round():
            return self.t.text(self.box(draw, "Preview round"))

        def preview_system():
            return self.t.text(self.box(draw, "Preview system"))

        self.press(draw, "Previous system")
        self.expect_equal("the preview system after previous system", preview_system, "4")
        self.expect_equal("the grid for round 1 of system 4", self.grid_rows, [])

        self.press(draw, "Next system")
        self.expect_equal("the preview system after next system", preview_system, "6")
        self.expect_equal("the preview round after next system", preview_round, "1")
        self.expect_equal("the system box after next system",
                          lambda: self.t.text(self.box(draw, "System number")), "6")
        self.expect_equal("the draw window's rounds after next system", lambda: self.list_lines(
            draw, "Rounds of the current schedule"), [])
        games = games_of(LINES_OF_SIX, 6)
        for round_ in range(1, 6):
            if round_ > 1:
                self.press(draw, "Next round")
            self.expect_equal(f"the preview round box at round {round_}", preview_round,
                              str(round_))
            self.expect_equal(f"the grid at round {round_}", lambda: sorted(self.grid_rows()),
                              sorted(as_grid_rows(row for row in games if row[0] == round_)))
        # Round 5 is the last of system 6: a further step changes nothing.
        self.press(draw, "Next round")
        self.expect_no_message()
        self.expect_equal("the preview round box past the last round", preview_round, "5")

    def delete_system(self):
        self.step("delete system 6: No keeps the rows, Yes removes them")
        draw = self.draw_window()
        question = "Are you sure you want to delete the System 6 ?"
        rows = self.stored_rows(6)
        grid = self.grid_rows()
        self.press(draw, "Delete the system")
        self.answer_message(question, "No")
        self.expect_no_message()
        self.expect_equal("the rows of system 6 after No", lambda: self.stored_rows(6), rows)
        self.expect_equal("the grid after No", self.grid_rows, grid)

        self.press(draw, "Delete the system")
        self.answer_message(question, "Yes")
        self.expect_equal("the rows of system 6 after Yes", lambda: self.stored_rows(6), [])
        self.expect_equal("the grid after Yes", self.grid_rows, [])

    def refuse_bad_input(self):
        # (window, box, text typed, button, the message if the program's words are fixed)
        cases = [
            (PAIRING_WINDOW, "Number of competitors", "six", "Create Pairings", None),
            (PAIRING_WINDOW, "Number of competitors", "6551", "Create Pairings", None),
            (PAIRING_WINDOW, "Number of competitors", "", "Create Pairings", None),
            (DRAW_WINDOW, "System number", "six", "Make and save to database", None),
            (DRAW_WINDOW, "System number", "0", "Make and save to database",
             "Enter the number of competitors for the Berger system !"),
            (DRAW_WINDOW, "System number", "1000", "Make and save to database", None),
            (DRAW_WINDOW, "System number", "6.5", "System number up by two", None),
            (DRAW_WINDOW, "System number", "x", "Delete the system", None),
            (DRAW_WINDOW, "Preview round", "x", "Next round", None),
            (DRAW_WINDOW, "Preview system", "40000", "Next system", None),
        ]
        for window_name, box_name, typed, button_name, message in cases:
            self.step(f"bad input: {typed!r} in {box_name!r}, then {button_name!r}")
            window = self.t.window(self.app, window_name)
            original = self.t.text(self.box(window, box_name))
            self.type_into(window, box_name, typed)
            before = self.snapshot(except_box=box_name)
            self.press(window, button_name)
            shown = self.answer_message(message, "OK")
            print(f"   message: {shown!r}", flush=True)
            self.expect_equal("everything after the refusal", lambda: self.snapshot(box_name),
                              before, timeout=3)
            self.expect_equal(f"the box {box_name!r} after the refusal",
                              lambda: self.t.text(self.box(window, box_name)), typed, timeout=3)
            self.type_into(window, box_name, original)

    def competitors_dialog(self):
        self.step("Competitors…: a dialog of named controls; nine names and OK pair ten")
        pairing = self.pairing_window()
        self.click_into_rounds()
        self.session.run(["xdotool", "key", "ctrl+shift+n"])
        self.described = []

        def described(event):
            self.described.append((event.source.name, event.source.description))

        description_changes = "object:property-change:accessible-description"
        self.pyatspi.Registry.registerEventListener(described, description_changes)
        dialog = self.t.window(self.app, "Competitors")
        # On Linux Qt names a combo box by its choice; its label names it by relation.
        for role, name in ((self.pyatspi.ROLE_TEXT, "Tournament"),
                           (self.pyatspi.ROLE_TEXT, "Names"),
                           (self.pyatspi.ROLE_COMBO_BOX, "FIDE Berger tables"),
                           (self.pyatspi.ROLE_SPIN_BUTTON, "Cycles"),
                           (self.pyatspi.ROLE_TEXT, "First round's date"),
                           (self.pyatspi.ROLE_TEXT, "Start time"),
                           (self.pyatspi.ROLE_SPIN_BUTTON, "Days between rounds"),
                           (self.pyatspi.ROLE_TEXT, "Round dates"),
                           (self.pyatspi.ROLE_TEXT, "Venue"),
                           (self.pyatspi.ROLE_PUSH_BUTTON, "Draw lots"),
                           (self.pyatspi.ROLE_PUSH_BUTTON, "OK"),
                           (self.pyatspi.ROLE_PUSH_BUTTON, "Cancel")):
            self.t.need(dialog, role, name)
        self.type_into(dialog, "Tournament", "Spring Open")
        self.type_into(dialog, "Names", "\n".join(NINE_NAMES))
        summary = "9 names: a schedule for 10 competitors, number 10 is a bye"
        self.t.need(dialog, self.pyatspi.ROLE_LABEL, summary)
        # The names box carries the summary, and said so when it changed.
        self.expect_equal("the names box's description", lambda: self.box(
            dialog, "Names").description.startswith(summary + "."), True)
        described_now = self.box(dialog, "Names").description
        self.pyatspi.Registry.deregisterEventListener(described, description_changes)
        if ("Names", described_now) not in self.described:
            raise self.t.StepFailed(f"no change of description announced: {self.described!r}")
        self.shoot("competitors-dialog", "^Competitors$")
        self.press(dialog, "OK")
        self.wait_until("the dialog to close", lambda: all(
            window.name != "Competitors" for window in self.t.top_levels(self.app)))
        self.expect_equal("the pairing window's first round after OK", lambda: self.list_lines(
            pairing, "Rounds")[:1], [FIRST_LINE_OF_TEN])
        self.expect_equal("the competitor box after OK", lambda: self.t.text(
            self.box(pairing, "Number of competitors")), "10")
        path = os.path.join(self.folder, "competitors.txt")
        expected = ("Round Robin tournament\nTournament: Spring Open\n"
                    "Pairing table: FIDE Berger tables\nCycles: 1\nFirst round:\nStart time:\n"
                    "Days between rounds: 7\nVenue:\nPoints for a win: 1\n"
                    "Points for a draw: 0.5\n"
                    "Tie-breaks: direct encounter, Sonneborn-Berger, wins, Koya\nNames:\n"
                    + "".join(name + "\n" for name in NINE_NAMES)).encode("utf-8")
        with open(path, "rb") as file:
            content = file.read()
        if content != expected:
            raise self.t.StepFailed(f"competitors.txt holds {content!r}, expected {expected!r}")
        self.expect_no_message()

    def exit_program(self):
        self.step("exit: the program ends with 0 within a second")
        exit_button = self.t.need(self.draw_window(), self.pyatspi.ROLE_PUSH_BUTTON,
                                  "Exit the program")
        pressed_at = time.monotonic()
        self.t.press(exit_button)
        try:
            code = self.process.wait(EXIT_SECONDS - (time.monotonic() - pressed_at))
        except Exception:
            raise self.t.StepFailed(
                f"the program still runs {EXIT_SECONDS:g} s after Exit") from None
        if code != 0:
            raise self.t.StepFailed(f"the program ended with exit code {code}")


class WholeRunTooLong(Exception):
    pass


def main(scenario_class=Scenario, description=__doc__):
    """Runs the scenario on a desktop of its own; 0 when every step passed."""
    parser = argparse.ArgumentParser(description=description.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built roundrobin")
    parser.add_argument("--artifacts", required=True, help="folder for screenshots and logs")
    arguments = parser.parse_args()
    os.makedirs(arguments.artifacts, exist_ok=True)
    for name in os.listdir(arguments.artifacts):
        if name.endswith(".png"):  # pictures of an earlier run would mislead
            os.remove(os.path.join(arguments.artifacts, name))
    logs = os.path.join(arguments.artifacts, "logs")
    os.makedirs(logs, exist_ok=True)

    def too_long(signum, frame):
        raise WholeRunTooLong(f"the test ran past {WHOLE_RUN_SECONDS} s")

    signal.signal(signal.SIGALRM, too_long)
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(f"ended by signal {signum}"))
    signal.alarm(WHOLE_RUN_SECONDS)

    started = time.monotonic()
    session = desktopsession.DesktopSession(desktopsession.new_work_folder(), logs)
    scenario = None
    try:
        session.start()
        session.adopt_environment()
        scenario = scenario_class(session, arguments.program, arguments.artifacts)
        scenario.run()
        result = 0
        print(f"PASS in {time.monotonic() - started:.1f} s")
    except Exception:
        traceback.print_exc()
        result = 1
        try:
            if scenario is not None:
                scenario.shoot_desktop("failure-desktop")
        except Exception as error:
            print(f"(no screenshot of the failure: {error})")
        program_log = os.path.join(logs, "roundrobin.log")
        if os.path.exists(program_log):
            with open(program_log, errors="replace") as file:
                tail = file.read()[-2000:]
            if tail:
                print("The program's output, last part:\n" + tail)
        print(f"FAIL after {time.monotonic() - started:.1f} s; logs in {logs}")
    finally:
        signal.alarm(0)
        session.stop()
    if scenario is not None and scenario.screenshots:
        print("Screenshots:")
        for path in scenario.screenshots:
            print("  " + path)
    return result


if __name__ == "__main__":
    sys.exit(main())
