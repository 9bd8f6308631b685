#!/usr/bin/env python3
"""Finishes the page emscripten wrote: the page in ASCII, the program's icon inline as the tab's icon, and a
security policy that lets nothing in but the page's own script and style, by their hashes, and its
WebAssembly. With --site, also the folder for a web server: the page as index.html with its web app
manifest, the worker that keeps the site for offline use (sw.js) and the script that registers it and says
when a new version has come (update.js). Both carry the site's build: a hash of everything the site is made
of, so that any change of the site changes sw.js, which is what makes a browser take the new version.

Usage: finish_page.py PAGE ICON_PNG OUT [--site DIR]   (DIR holds the icons the manifest names)
"""
import base64
import hashlib
import os
import re
import sys


def digest(text: str) -> str:
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


HERE = os.path.dirname(os.path.abspath(__file__))
# Where the site's page says that a new version has come: outside the window, a live region that stays in
# the page, empty until then.
NOTICE = '<div id="rc-update" role="status"></div>'


NON_ASCII = re.compile(r"[^\x00-\x7f]")


def script_escape(char: str) -> str:
    units = char.encode("utf-16-be")
    return "".join("\\u" + units[i:i + 2].hex() for i in range(0, len(units), 2))


def ascii_only(page: str) -> str:
    """The page in ASCII, its texts unchanged: other characters as escapes in its scripts and as character
    references in its markup. The browser reads a page that has none as single bytes rather than as UTF-16,
    which decodes it several times faster at every start."""
    def script(body: str) -> str:
        if re.search(r"\\" + NON_ASCII.pattern, body):
            sys.exit("finish_page.py: a backslash before a non-ASCII character in a script")
        return "<script>" + NON_ASCII.sub(lambda c: script_escape(c.group()), body) + "</script>"

    def markup(text: str) -> str:
        if any(NON_ASCII.search(style) for style in re.findall(r"<style>(.*?)</style>", text, re.S)):
            sys.exit("finish_page.py: a non-ASCII character in a style")
        return NON_ASCII.sub(lambda c: "&#%d;" % ord(c.group()), text)

    parts = re.split(r"<script>(.*?)</script>", page, flags=re.S)
    return "".join(script(part) if i % 2 else markup(part) for i, part in enumerate(parts))


def finished(page: str, icon: str, site_script: str = "") -> str:
    """The page as it ships; with the site's script (registered worker, update notice) for a web server."""
    site = bool(site_script)
    if site:
        page = page.replace("</body>", NOTICE + "\n<script>" + site_script + "</script>\n</body>", 1)
    page = ascii_only(page)
    scripts = re.findall(r"<script>(.*?)</script>", page, re.S)
    styles = re.findall(r"<style>(.*?)</style>", page, re.S)
    if not scripts or not styles:
        sys.exit("finish_page.py: no inline script or style in the page")
    own = "manifest-src 'self'; worker-src 'self'; " if site else ""
    images = "img-src 'self' data:; " if site else "img-src data:; "
    policy = ("default-src 'none'; script-src " + " ".join(map(digest, scripts)) + " 'wasm-unsafe-eval'; "
              "style-src " + " ".join(map(digest, styles)) + "; " + images + own +
              "base-uri 'none'; form-action 'none'")
    head = ('<meta http-equiv="Content-Security-Policy" content="' + policy + '">\n'
            '<link rel="icon" type="image/png" href="data:image/png;base64,' + icon + '">\n')
    if site:
        head += '<link rel="manifest" href="manifest.webmanifest">\n'
    return page.replace('<meta name="viewport"', head + '<meta name="viewport"', 1)


def read(path: str) -> bytes:
    with open(path, "rb") as f:
        return f.read()


def write(path: str, text: str) -> None:
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main() -> None:
    page_path, icon_path, out_path = sys.argv[1:4]
    page = read(page_path).decode("utf-8")
    icon = base64.b64encode(read(icon_path)).decode("ascii")
    write(out_path, finished(page, icon))
    if len(sys.argv) == 6 and sys.argv[4] == "--site":
        site = sys.argv[5]
        manifest = read(os.path.join(HERE, "manifest.webmanifest")).decode("utf-8")
        icons = sorted(re.findall(r'"src": "([^"]+)"', manifest))
        sources = [page_path, __file__] + [os.path.join(HERE, name) for name in ("update.js", "sw.js")]
        made_of = [read(path) for path in sources + [os.path.join(site, name) for name in icons]]
        made_of.append(manifest.encode())
        build = hashlib.sha256(b"".join(hashlib.sha256(part).digest() for part in made_of)).hexdigest()[:16]
        update = read(os.path.join(HERE, "update.js")).decode("utf-8").replace("@BUILD@", build)
        write(os.path.join(site, "index.html"), finished(page, icon, update))
        write(os.path.join(site, "manifest.webmanifest"), manifest)
        worker = read(os.path.join(HERE, "sw.js")).decode("utf-8")
        write(os.path.join(site, "sw.js"), worker.replace("@BUILD@", build).replace("@ICONS@", " ".join(icons)))


if __name__ == "__main__":
    main()
