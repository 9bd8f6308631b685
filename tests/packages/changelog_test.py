#!/usr/bin/env python3
"""packaging/changelog.py on small changelogs: what each output keeps of them, and what it refuses.
Usage: changelog_test.py SOURCE_DIR"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(sys.argv.pop(1), "packaging"))
import changelog  # noqa: E402

SAMPLE = """# Changelog

## [Unreleased]

- Not yet out: nowhere but here.

## [1.01] - 2027-01-15

- A `fix` with [a link](https://example.org) and a **bold** word, long enough to be wrapped across several of
  the Debian changelog's lines, which hold eighty columns at most.
- A second change.

## [1.00] - 2026-12-08

- The first release.
"""


class Changelog(unittest.TestCase):
    def setUp(self):
        self.releases = changelog.parse(SAMPLE)

    def test_unreleased_stays_out(self):
        outputs = {"versions": [r.version for r in changelog.released(self.releases)],
                   "debian": changelog.debian(self.releases, "M <m@example.org>"),
                   "appstream": changelog.appstream(self.releases),
                   "notes": changelog.notes(changelog.find(self.releases, "1.01"))}
        for name, text in outputs.items():
            with self.subTest(name):
                self.assertNotIn("Not yet out", str(text))
                self.assertNotIn("Unreleased", str(text))
        self.assertEqual(outputs["versions"], ["1.01", "1.00"])

    def test_debian_is_plain_and_narrow(self):
        text = changelog.debian(self.releases, "M <m@example.org>")
        self.assertTrue(all(len(line) <= 80 for line in text.splitlines()))
        self.assertIn("A fix with a link and a bold word", " ".join(text.split()))
        self.assertIn(" -- M <m@example.org>  Fri, 15 Jan 2027 12:00:00 +0000", text)

    def test_refused(self):
        # case | changelog text | version looked for | what the message names
        cases = [("a version without its section", SAMPLE, "1.02", "version 1.02"),
                 ("a released version without a date", SAMPLE.replace(" - 2027-01-15", ""), "1.00", "line 7"),
                 ("a date for Unreleased", SAMPLE.replace("[Unreleased]", "[Unreleased] - 2027-01-01"), "1.00",
                  "line 3"),
                 ("a change that is no item", SAMPLE.replace("- A second", "A second"), "1.00", "line 11"),
                 ("no such date", SAMPLE.replace("2027-01-15", "2027-02-30"), "1.00", "day is out of range")]
        for name, text, version, named in cases:
            with self.subTest(name), self.assertRaisesRegex((changelog.ChangelogError, ValueError), named):
                changelog.find(changelog.parse(text), version)


if __name__ == "__main__":
    unittest.main()
