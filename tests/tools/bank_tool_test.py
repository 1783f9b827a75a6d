#!/usr/bin/env python3
"""The bank writer's tool on small keys and ratings of its own, and its sheet of the real bank."""

import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TOOL = ROOT / "tools" / "bank" / "bank.py"


def run(*args):
    return subprocess.run([sys.executable, str(TOOL), *map(str, args)], capture_output=True,
                          text=True, encoding="utf-8")


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = Path(self.dir.name)

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        (self.path / name).write_text(text, encoding="utf-8")
        return self.path / name

    def check(self, key, *ratings):
        files = [self.write(f"r{i}.txt", text) for i, text in enumerate(ratings)]
        return run("check", self.write("key.txt", key), *files)

    # Three records on levels 1, 2, 3; "o1" was in the old bank only.
    KEY = "# id new old\naa 1 1\nbb 2 -\ncc 3 2\no1 - 3\n"

    def test_goal(self):
        cases = [
            ("rises, all within 2", ["aa 1\nbb 2\ncc 3\n", "[aa] 2\n[bb] 3\n[cc] 4\n"], 0, "PASS"),
            ("level 3 rated like level 2", ["aa 1\nbb 3\ncc 3\n"], 1,
             "level 3 is not rated above level 2"),
            ("one record 3 levels off", ["aa 1\nbb 2\ncc 6\n"], 1, "cc of level 3 is rated 6.0"),
            ("mean of two raters within 2", ["aa 1\nbb 2\ncc 6\n", "aa 1\nbb 2\ncc 4\n"], 0,
             "PASS"),
            ("a record not rated", ["aa 1\nbb 2\n"], 2, "no rating"),
            ("a rating outside 1 to 12", ["aa 1\nbb 2\ncc 13\n"], 2, "not 1 to 12"),
            ("a malformed line", ["aa 1\nbb\ncc 3\n"], 2, "expected 2 fields"),
            ("a rating of a rewritten record is left out", ["aa 1\nbb 2\ncc 3\nzz 9\n"], 0,
             "1 ratings are of records in neither bank"),
        ]
        for what, ratings, code, says in cases:
            with self.subTest(what):
                result = self.check(self.KEY, *ratings)
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                self.assertIn(says, result.stdout + result.stderr)

    def test_before_is_shown_only_when_the_old_bank_is_rated_whole(self):
        part = self.check(self.KEY, "aa 1\nbb 2\ncc 3\n")
        self.assertRegex(part.stdout, r"\n\s+2\s+-\s+2\.00")
        whole = self.check(self.KEY, "aa 1\nbb 2\ncc 3\no1 5\n")
        self.assertRegex(whole.stdout, r"\n\s+1\s+1\.00\s+1\.00")
        self.assertRegex(whole.stdout, r"\n\s+2\s+3\.00\s+2\.00")
        self.assertRegex(whole.stdout, r"\n\s+3\s+5\.00\s+3\.00")

    def test_a_second_sheet_is_set_against_the_first_on_its_anchors(self):
        # r0 and r1 rated the first sheet; r2 and r3 a second one whose only record, cc, was on
        # the first one too.
        result = self.check(self.KEY, "aa 1\nbb 2\ncc 4\n", "aa 1\nbb 2\ncc 4\n", "cc 2\n",
                            "cc 3\n")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("r2.txt: -2.00 against the raters of other sheets on the 1 records",
                      result.stdout)
        self.assertIn("r3.txt: -1.00", result.stdout)
        self.assertIn("r0.txt: +1.50", result.stdout)

    def test_a_key_of_another_bank_is_refused_for_the_bank_in_the_tree(self):
        ratings = self.write("r.txt", "aa 1\nbb 2\ncc 3\n")
        result = run("check", "--current", self.write("key.txt", self.KEY), ratings)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("differ between the key and the bank", result.stderr)

    def test_missing_file(self):
        result = run("check", self.path / "none.txt", self.path / "none.txt")
        self.assertEqual(result.returncode, 2)
        self.assertIn("cannot read", result.stderr)


@unittest.skipUnless((ROOT / ".git").exists(), "needs the git history of the bank")
class ExportTest(unittest.TestCase):
    def test_sheet_holds_every_record_without_level_or_answer(self):
        # A block is the id, the question and four options: no line for a level or an answer.
        with tempfile.TemporaryDirectory() as d:
            sheet, key = Path(d) / "sheet.txt", Path(d) / "key.txt"
            result = run("export", sheet, key)
            self.assertEqual(result.returncode, 0, result.stderr)
            text = sheet.read_text(encoding="utf-8")
            ids = re.findall(r"^\[([0-9a-f]{8})\]$", text, re.M)
            rows = [line.split() for line in key.read_text(encoding="utf-8").splitlines()
                    if not line.startswith("#")]
            self.assertEqual(len(ids), 375)
            self.assertEqual(sorted(ids), sorted(r[0] for r in rows))
            self.assertEqual(sorted(int(r[1]) for r in rows),
                             sorted(lv for lv, n in zip(range(1, 13), [
                                 45, 44, 40, 35, 26, 35, 30, 34, 19, 21, 27, 19]) for _ in range(n)))
            blocks = text.split("\n\n")[1:]
            self.assertTrue(all(len(b.strip().splitlines()) == 6 for b in blocks if b.strip()))

    def test_old_revision_shares_the_ids_of_unchanged_records(self):
        with tempfile.TemporaryDirectory() as d:
            sheet, key = Path(d) / "sheet.txt", Path(d) / "key.txt"
            result = run("export", sheet, key, "--old", "HEAD")
            self.assertEqual(result.returncode, 0, result.stderr)
            rows = [line.split() for line in key.read_text(encoding="utf-8").splitlines()
                    if not line.startswith("#")]
            self.assertEqual(len([r for r in rows if r[1] != "-"]), 375)
            self.assertGreater(len([r for r in rows if r[1] == r[2]]), 0)
            self.assertEqual(run("export", sheet, key, "--old", "no-such-rev").returncode, 2)

    def test_a_file_that_cannot_be_written_leaves_no_half_export(self):
        with tempfile.TemporaryDirectory() as d:
            sheet, key = Path(d) / "sheet.txt", Path(d) / "no-such-folder" / "key.txt"
            result = run("export", sheet, key)
            self.assertEqual(result.returncode, 2)
            self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
            self.assertIn("cannot write", result.stderr)
            self.assertEqual(list(Path(d).iterdir()), [], "a sheet without its key was left")

    def test_changed_records_come_with_anchors_from_every_level(self):
        # The revision before the bank's last rewrite: what changed since is what a sheet holds.
        # A change that only moves records between levels leaves nothing to rate, so look back.
        revs = subprocess.run(["git", "-C", str(ROOT), "rev-list", "-20", "HEAD", "--",
                               "content/questions"], capture_output=True, text=True).stdout.split()
        with tempfile.TemporaryDirectory() as d:
            sheet, key = Path(d) / "sheet.txt", Path(d) / "key.txt"
            changed = []
            for rev in revs:
                if subprocess.run(["git", "-C", str(ROOT), "cat-file", "-e", f"{rev}^"],
                                  capture_output=True).returncode:
                    break
                result = run("export", sheet, key, "--old", f"{rev}^", "--changed", "--anchors",
                             24)
                self.assertEqual(result.returncode, 0, result.stderr)
                rows = [line.split() for line in key.read_text(encoding="utf-8").splitlines()
                        if not line.startswith("#")]
                changed = [r for r in rows if r[2] == "-"]
                if changed:
                    break
            if not changed:
                self.skipTest("needs the revision before a rewrite of the bank")
            anchors = [r for r in rows if r[2] != "-"]
            self.assertTrue(all(r[1] != "-" for r in rows), "a record no longer in the bank")
            self.assertEqual(len(anchors), 24)
            self.assertEqual(sorted({int(r[1]) for r in anchors}), list(range(1, 13)))
            ids = re.findall(r"^\[([0-9a-f]{8})\]$", sheet.read_text(encoding="utf-8"), re.M)
            self.assertEqual(sorted(ids), sorted(r[0] for r in rows))
            self.assertEqual(run("export", sheet, key, "--changed").returncode, 2)


class RekeyTest(unittest.TestCase):
    def test_first_column_follows_the_bank_and_the_second_is_kept(self):
        with tempfile.TemporaryDirectory() as d:
            sheet, key = Path(d) / "sheet.txt", Path(d) / "key.txt"
            self.assertEqual(run("export", sheet, key).returncode, 0)
            rows = [line.split() for line in key.read_text(encoding="utf-8").splitlines()
                    if not line.startswith("#")]
            level = {r[0]: r[1] for r in rows}
            moved = rows[0][0]
            # One record under a wrong level with an old level, one of the old bank only, one
            # of neither bank; the rest of the bank missing.
            key.write_text(f"# the header\n{moved} 13 5\nold00000 - 4\ngone0000 3 -\n",
                           encoding="utf-8")
            result = run("rekey", key)
            self.assertEqual(result.returncode, 0, result.stderr)
            text = key.read_text(encoding="utf-8")
            self.assertTrue(text.startswith("# the header\n"))
            after = {r[0]: r[1:] for r in (line.split() for line in text.splitlines()[1:])}
            self.assertEqual(after.pop(moved), [level[moved], "5"])
            self.assertEqual(after.pop("old00000"), ["-", "4"])
            self.assertNotIn("gone0000", after)
            self.assertEqual(after, {rid: [lv, "-"] for rid, lv in level.items() if rid != moved})


if __name__ == "__main__":
    unittest.main()
