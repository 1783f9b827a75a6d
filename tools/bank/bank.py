#!/usr/bin/env python3
"""Tools for the writer of the question bank.

  bank.py export SHEET KEY [--old REV] [--seed N]
      A blind rating sheet of every record (and, with --old, of the bank at git revision REV),
      shuffled, each under an opaque id and without its level or marked answer; KEY gets
      "id new-level old-level" per line ("-" where the record is absent from that bank).
  bank.py check KEY RATINGS...
      Per level, the mean rated level; exit 1 unless it rises from each level to the next and
      no record's mean rating is more than 2 from its level.
  bank.py lint
      Free hints a writer should look at: an answer much longer or shorter than the other
      options, and the closest questions across levels.
"""

import argparse
import hashlib
import random
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = range(1, 13)
RECORD = re.compile(r'^\s*\{("[^"]*"(?:\s*,\s*"[^"]*"){5})\},?\s*$')
TEXT = re.compile(r'"([^"]*)"')


def level_source(level, rev):
    rel = f"content/questions/level_{level:02d}.cpp"
    if rev is None:
        return (ROOT / rel).read_text(encoding="utf-8")
    return subprocess.run(["git", "-C", str(ROOT), "show", f"{rev}:{rel}"], check=True,
                          capture_output=True, text=True, encoding="utf-8").stdout


def load_bank(rev=None):
    """{level: [(question, a, b, c, d, answer), ...]} from the level sources."""
    bank = {}
    for level in LEVELS:
        bank[level] = [tuple(TEXT.findall(m.group(1)))
                       for m in map(RECORD.match, level_source(level, rev).splitlines()) if m]
    return bank


def record_id(record):
    """The same for a record in any revision while its question and options stay the same."""
    return hashlib.sha1("\n".join(record[:5]).encode("utf-8")).hexdigest()[:8]


def fail(message, code=2):
    print(f"bank: {message}", file=sys.stderr)
    sys.exit(code)


def export(args):
    new = load_bank()
    try:
        old = load_bank(args.old) if args.old else {}
    except subprocess.CalledProcessError:
        fail(f"cannot read the bank at revision {args.old}")
    records, levels = {}, {}
    for which, bank in (("new", new), ("old", old)):
        for level, recs in bank.items():
            for rec in recs:
                rid = record_id(rec)
                records.setdefault(rid, rec)
                levels.setdefault(rid, {})[which] = level
    ids = sorted(records)
    random.Random(args.seed).shuffle(ids)
    with open(args.sheet, "w", encoding="utf-8") as out:
        out.write("Rate each question 1 (everyone knows it) to 12 (only an expert knows it).\n"
                  "Write one line per question: the id in brackets, a blank, your rating.\n\n")
        for rid in ids:
            q, a, b, c, d, _ = records[rid]
            out.write(f"[{rid}]\n{q}\nA) {a}\nB) {b}\nC) {c}\nD) {d}\n\n")
    with open(args.key, "w", encoding="utf-8") as out:
        out.write("# id new-level old-level\n")
        for rid in sorted(ids):
            lv = levels[rid]
            out.write(f"{rid} {lv.get('new', '-')} {lv.get('old', '-')}\n")
    print(f"{len(ids)} records on the sheet")


def read_pairs(path, width):
    rows = []
    try:
        lines = Path(path).read_text(encoding="utf-8").splitlines()
    except OSError as e:
        fail(f"cannot read {path}: {e.strerror}")
    for n, line in enumerate(lines, 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.replace("[", " ").replace("]", " ").split()
        if len(parts) != width:
            fail(f"{path}:{n}: expected {width} fields")
        rows.append(parts)
    return rows


def check(args):
    key = {}
    for rid, new, old in read_pairs(args.key, 3):
        key[rid] = (None if new == "-" else int(new), None if old == "-" else int(old))
    ratings, retired = {}, 0
    for path in args.ratings:
        for rid, value in read_pairs(path, 2):
            if not value.isdigit() or not 1 <= int(value) <= 12:
                fail(f"{path}: rating of {rid} is not 1 to 12")
            if rid not in key:
                retired += 1  # a record rewritten since it was rated
                continue
            ratings.setdefault(rid, []).append(int(value))
    if retired:
        print(f"{retired} ratings are of records in neither bank and are left out")
    if args.current:
        # Ratings speak for the bank only while the key is the bank as it is now.
        bank = {record_id(r): level for level, recs in load_bank().items() for r in recs}
        stale = sorted(rid for rid, (new, _) in key.items() if new and bank.get(rid) != new)
        stale += sorted(rid for rid in bank if rid not in key or key[rid][0] is None)
        if stale:
            fail(f"{len(stale)} records differ between the key and the bank, e.g. {stale[0]}: "
                 "export, rate what changed and update the key", code=1)
    unrated = sorted(rid for rid, (new, _) in key.items() if new and rid not in ratings)
    if unrated:
        fail(f"{len(unrated)} records of the bank have no rating, e.g. {unrated[0]}")

    def means(column):
        per_level = {}
        for rid, levels in key.items():
            if levels[column] and rid in ratings:
                per_level.setdefault(levels[column], []).extend(ratings[rid])
        return {lv: sum(v) / len(v) for lv, v in sorted(per_level.items())}

    after, before = means(0), means(1)
    if any(old and rid not in ratings for rid, (_, old) in key.items()):
        before = {}  # a mean over part of the old bank would mislead
    print("level  before  after")
    for lv in LEVELS:
        b = f"{before[lv]:6.2f}" if lv in before else "     -"
        a = f"{after[lv]:6.2f}" if lv in after else "     -"
        print(f"{lv:5d}  {b}  {a}")
    ok = True
    for lv in LEVELS[1:]:
        if lv in after and lv - 1 in after and after[lv] <= after[lv - 1]:
            print(f"FAIL: level {lv} is not rated above level {lv - 1}")
            ok = False
    texts = {record_id(r): r[0] for recs in load_bank().values() for r in recs}
    for rid, (new, _) in sorted(key.items(), key=lambda kv: (kv[1][0] or 0, kv[0])):
        if new:
            mean = sum(ratings[rid]) / len(ratings[rid])
            if abs(mean - new) > 2:
                print(f"FAIL: {rid} of level {new} is rated {mean:.1f}: {texts.get(rid, '')}")
                ok = False
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


# Words every question uses; they say nothing about what is asked.
COMMON = set("hangi hangisi hangisidir kim kimdir kimin ne nedir neresidir nerede kaç kaçtır "
             "kaçıncı en bir ve ile da de mi için olan olarak gibi bu o adlı ünlü".split())
NEAR_REPEAT = 0.55  # word overlap of two questions that ask the same thing
SAME_ANSWER = 0.40  # overlap that is a repeat when one's answer is an option of the other


def words(text):
    """Turkish lower case, no punctuation, no suffix after an apostrophe, no common words."""
    t = text.replace("I", "ı").replace("İ", "i").lower()
    t = re.sub(r"[’'][0-9a-zçğıöşü]*", " ", t)
    return set(re.findall(r"[0-9a-zçğıöşü]+", t)) - COMMON


def overlap(x, y):
    wx, wy = words(x), words(y)
    return len(wx & wy) / len(wx | wy) if wx | wy else 1.0


def repeats(bank):
    """(overlap, record, record) for every pair of levels' records that ask the same thing."""
    flat = [(lv, i, r) for lv, recs in bank.items() for i, r in enumerate(recs)]
    found = []
    for x in range(len(flat)):
        for y in range(x + 1, len(flat)):
            (l1, _, r1), (l2, _, r2) = flat[x], flat[y]
            if l1 == l2:
                continue
            j = overlap(r1[0], r2[0])
            shared = r1[5] in r2[1:5] or r2[5] in r1[1:5]
            if j >= NEAR_REPEAT or (shared and j >= SAME_ANSWER):
                found.append((j, flat[x], flat[y]))
    return found


def lint(_args):
    bank = load_bank()
    for level, recs in bank.items():
        longest = 0
        for i, (q, *opts, ans) in enumerate(recs):
            others = [len(o) for o in opts if o != ans]
            if len(ans) > max(others):
                longest += 1
            if len(ans) >= max(others) + 4 and len(ans) >= 1.3 * max(others):
                print(f"L{level}#{i} long answer: {ans} | {opts}")
            if len(ans) + 4 <= min(others) and len(ans) <= 0.7 * min(others):
                print(f"L{level}#{i} short answer: {ans} | {opts}")
        print(f"level {level}: the answer is the single longest option in {longest} of {len(recs)}")
    for j, (l1, i1, r1), (l2, i2, r2) in repeats(bank):
        print(f"repeat {j:.2f}: L{l1}#{i1} {r1[0]} | L{l2}#{i2} {r2[0]}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("export")
    p.add_argument("sheet")
    p.add_argument("key")
    p.add_argument("--old", metavar="REV")
    p.add_argument("--seed", type=int, default=16)
    p.set_defaults(run=export)
    p = sub.add_parser("check")
    p.add_argument("--current", action="store_true",
                   help="the key must list the bank as it is in the tree, level for level")
    p.add_argument("key")
    p.add_argument("ratings", nargs="+")
    p.set_defaults(run=check)
    sub.add_parser("lint").set_defaults(run=lint)
    args = parser.parse_args()
    sys.exit(args.run(args) or 0)


if __name__ == "__main__":
    main()
