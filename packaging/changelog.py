#!/usr/bin/env python3
"""Reads CHANGELOG.md, the one record of what changed in each version, and writes what is made from it.

CHANGELOG.md has a section per version, newest first: "## [1.00] - 2026-12-08", then the changes as items
("- ...", continued on lines indented by two spaces). A section "## [Unreleased]" holds what is not yet
released; nothing made here shows it.

Usage: changelog.py CHANGELOG.md COMMAND [ARG...]
  check VERSION            fails, naming the version, when there is no section for it
  date VERSION             the version's release date (YYYY-MM-DD)
  notes VERSION            the version's section as Markdown, for the release's notes
  debian MAINTAINER OUT    the Debian changelog of every released version, written to OUT
  appstream                AppStream's <releases> element of every released version
  versions                 every released version, newest first, one a line
"""
import datetime
import email.utils
import re
import sys
import textwrap
from typing import List, NamedTuple
from xml.sax.saxutils import escape

UNRELEASED = "Unreleased"
HEADING = re.compile(r"^## \[(?P<version>[^\]]+)\](?: - (?P<date>\d{4}-\d{2}-\d{2}))?\s*$")


class Release(NamedTuple):
    version: str
    date: str
    items: List[str]  # each change as its Markdown text, on one line


class ChangelogError(Exception):
    pass


def parse(text: str) -> List[Release]:
    """Every section, unreleased included, in the file's order."""
    releases: List[Release] = []
    for number, line in enumerate(text.splitlines(), 1):
        heading = HEADING.match(line)
        if heading:
            version, date = heading["version"], heading["date"] or ""
            if (version == UNRELEASED) == bool(date):
                raise ChangelogError(f"CHANGELOG.md, line {number}: a released version has a date, and only it: "
                                     f"{line!r}")
            if date:
                datetime.date.fromisoformat(date)
            releases.append(Release(version, date, []))
        elif line.startswith("## "):
            raise ChangelogError(f"CHANGELOG.md, line {number}: not '## [VERSION] - YYYY-MM-DD' nor "
                                 f"'## [{UNRELEASED}]': {line!r}")
        elif not releases or not line.strip():
            continue
        elif line.startswith("- "):
            releases[-1].items.append(line[2:].strip())
        elif line.startswith("  ") and releases[-1].items:
            releases[-1].items[-1] += " " + line.strip()
        else:
            raise ChangelogError(f"CHANGELOG.md, line {number}: a change is an item, '- ...': {line!r}")
    return releases


def released(releases: List[Release]) -> List[Release]:
    return [r for r in releases if r.version != UNRELEASED]


def find(releases: List[Release], version: str) -> Release:
    for release in released(releases):
        if release.version == version:
            return release
    raise ChangelogError(f"CHANGELOG.md has no section for version {version}: add '## [{version}] - YYYY-MM-DD' "
                         "with its changes (those under Unreleased, say)")


def plain(item: str) -> str:
    """A change without its Markdown: links as their text, no code or emphasis marks."""
    item = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", item)
    return re.sub(r"`|\*\*|(?<!\w)_|_(?!\w)", "", item)


def notes(release: Release) -> str:
    items = "".join(textwrap.fill(item, 110, initial_indent="- ", subsequent_indent="  ") + "\n"
                    for item in release.items)
    return f"# ringcalc {release.version}\n\nReleased on {release.date}.\n\n{items}"


def debian(releases: List[Release], maintainer: str) -> str:
    entries = []
    for release in released(releases):
        noon = datetime.datetime.fromisoformat(release.date + "T12:00:00+00:00")
        items = "".join(textwrap.fill(plain(item), 78, initial_indent="  * ", subsequent_indent="    ") + "\n"
                        for item in release.items)
        entries.append(f"ringcalc ({release.version}) unstable; urgency=medium\n\n{items}\n"
                       f" -- {maintainer}  {email.utils.format_datetime(noon)}\n")
    return "\n".join(entries)


def appstream(releases: List[Release]) -> str:
    lines = ["<releases>"]
    for release in released(releases):
        lines.append(f'    <release version="{escape(release.version)}" date="{release.date}">')
        lines.append("      <description>")
        if len(release.items) == 1:
            lines.append(f"        <p>{escape(plain(release.items[0]))}</p>")
        else:
            lines.append("        <ul>")
            lines += [f"          <li>{escape(plain(item))}</li>" for item in release.items]
            lines.append("        </ul>")
        lines.append("      </description>")
        lines.append("    </release>")
    lines.append("  </releases>")
    return "\n".join(lines)


def main(argv: List[str]) -> int:
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    path, command, args = argv[1], argv[2], argv[3:]
    try:
        with open(path, encoding="utf-8") as f:
            releases = parse(f.read())
        if command == "check" and len(args) == 1:
            find(releases, args[0])
        elif command == "date" and len(args) == 1:
            print(find(releases, args[0]).date)
        elif command == "notes" and len(args) == 1:
            sys.stdout.write(notes(find(releases, args[0])))
        elif command == "debian" and len(args) == 2:
            with open(args[1], "w", encoding="utf-8", newline="\n") as f:
                f.write(debian(releases, args[0]))
        elif command == "appstream" and not args:
            print(appstream(releases))
        elif command == "versions" and not args:
            print("\n".join(r.version for r in released(releases)))
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except (ChangelogError, ValueError) as error:
        print(f"changelog.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
