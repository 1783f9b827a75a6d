#!/usr/bin/python3
"""Writes the site from the build's staged files: every file that may be cached for good under a
name that carries its content's hash, every reference to it rewritten, the rest under their own
names, and the service worker with the build's file lists and a version that changes whenever
any file does. What an earlier build left in the site and this one has not is removed.

Usage: make_site.py WORKER_TEMPLATE STAGE_DIR SITE_DIR FILE...
(each FILE in STAGE_DIR, named in the site by its path there; a file left in STAGE_DIR by an
earlier build and not named is not part of this one)
"""
import hashlib
import json
import pathlib
import re
import sys

# Names something outside the site's own files asks for: the address a browser, a phone's
# home screen or the Android activity opens, the manifest an installed app reads again, and the
# service worker, whose script a browser looks up by name.
NAMED = {"index.html", "manifest.webmanifest"}
WORKER = "sw.js"
# The files whose texts may name other files of the site.
TEXT = {".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".svg"}
# Hex digits of the content's SHA-256 in a name: web/serve.mjs and README say the same.
DIGITS = 16


def hashed_name(name, body):
    digest = hashlib.sha256(body).hexdigest()[:DIGITS]
    stem, dot, ending = name.rpartition(".")
    return f"{stem}.{digest}.{ending}" if dot and "/" not in ending else f"{name}.{digest}"


def reference(name):
    # The name as a whole path from the site's top (or "./name"), not the end of a longer one.
    return re.compile(r"(?<![\w./-])((?:\./)?)" + re.escape(name) + r"(?![\w./-])")


def build(stage, paths):
    """The site's files as {name: bytes}, and the names that carry their content's hash."""
    files = {}
    for path in paths:
        try:
            files[path.resolve().relative_to(stage.resolve()).as_posix()] = path.read_bytes()
        except (ValueError, OSError) as e:
            sys.exit(f"make_site.py: {path} is not a file in {stage} ({e})")
    if WORKER in files:
        sys.exit(f"make_site.py: {stage} has a {WORKER} of its own; the site's is written here")
    patterns = {name: reference(name) for name in files if name not in NAMED}
    texts = {}
    for name, body in files.items():
        if pathlib.PurePosixPath(name).suffix in TEXT:
            try:
                texts[name] = body.decode("utf-8")
            except UnicodeDecodeError as e:
                sys.exit(f"make_site.py: {name} is not UTF-8 text ({e})")
    needs = {name: {other for other, pattern in patterns.items()
                    if other != name and pattern.search(texts[name])} if name in texts else set()
             for name in files}
    renamed = {}
    left = set(patterns)
    # A file is named once every file it names is: its text holds their final names.
    while left:
        ready = sorted(name for name in left if not (needs[name] & left))
        if not ready:
            sys.exit("make_site.py: these files name each other, so none can be named by its "
                     "content: " + ", ".join(sorted(left)))
        for name in ready:
            files[name] = rewritten(name, files[name], texts, needs, patterns, renamed)
            renamed[name] = hashed_name(name, files[name])
        left -= set(ready)
    site = {renamed[name]: body for name, body in files.items() if name in renamed}
    for name in set(files) - set(renamed):
        site[name] = rewritten(name, files[name], texts, needs, patterns, renamed)
    return site, sorted(renamed.values())


def rewritten(name, body, texts, needs, patterns, renamed):
    if not needs[name]:
        return body
    text = texts[name]
    for other in sorted(needs[name]):
        text = patterns[other].sub(lambda m, new=renamed[other]: m.group(1) + new, text)
    return text.encode("utf-8")


def write(path, body):
    if path.is_file() and path.read_bytes() == body:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name("." + path.name + ".tmp")
    temporary.write_bytes(body)
    temporary.replace(path)


def main(argv):
    if len(argv) < 5:
        sys.exit("usage: make_site.py WORKER_TEMPLATE STAGE_DIR SITE_DIR FILE...")
    template, stage, out = (pathlib.Path(a) for a in argv[1:4])
    site, hashed = build(stage, [stage / a for a in argv[4:]])
    named = sorted(set(site) - set(hashed))
    digest = hashlib.sha256()
    for name in sorted(site):
        digest.update(name.encode() + b"\0" + site[name])
    worker = template.read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@HASHED@", json.dumps(hashed))
    worker = worker.replace("@NAMED@", json.dumps(["./"] + named))
    site[WORKER] = worker.encode("utf-8")
    # The hashed files first and the worker last, so that a page or worker of this build that
    # loads while the site is written finds every file it names; the earlier build's go after.
    for name in hashed + named + [WORKER]:
        write(out / name, site[name])
    for path in sorted(out.rglob("*"), reverse=True):
        name = path.relative_to(out).as_posix()
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif name not in site:
            path.unlink()


if __name__ == "__main__":
    main(sys.argv)
