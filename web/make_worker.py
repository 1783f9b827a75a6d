#!/usr/bin/python3
"""Writes the site's service worker: the list of every file of the build, and a version that
changes whenever any of them does.

Usage: make_worker.py TEMPLATE SITE_DIR
"""
import hashlib
import json
import pathlib
import sys


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_worker.py TEMPLATE SITE_DIR")
    template, site = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    worker = site / "sw.js"
    files = sorted(
        p.relative_to(site).as_posix()
        for p in site.rglob("*")
        if p.is_file() and p != worker and not p.name.startswith(".")
    )
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    text = template.read_text(encoding="utf-8")
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(["./"] + files))
    temporary = worker.with_suffix(".tmp")
    temporary.write_text(text, encoding="utf-8")
    temporary.replace(worker)


if __name__ == "__main__":
    main(sys.argv)
