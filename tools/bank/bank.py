#!/usr/bin/env python3
"""Tools for the writer of the question bank.

  bank.py export SHEET KEY [--old REV [--changed] [--anchors N]] [--seed N]
      A blind rating sheet of every record (and, with --old, of the bank at git revision REV),
      shuffled, each under an opaque id and without its level or marked answer; KEY gets
      "id new-level old-level" per line ("-" where the record is absent from that bank).
      With --changed, only the records REV does not hold, and N unchanged ones drawn from
      every level in turn, so a new pair of raters' scale can be set against the old ratings.
  bank.py rekey KEY
      Rewrites KEY's first column from the bank in the tree and keeps its second.
  bank.py check KEY RATINGS...
      Per level, the mean rated level; exit 1 unless it rises from each level to the next and
      no record's mean rating is more than 2 from its level.
  bank.py lint
      Free hints a writer should look at: an answer much longer or shorter than the other
      options or the odd one out among them, questions of different levels that ask one thing
      or give one another away, and questions that name another level's wrong option.
"""

import argparse
import hashlib
import os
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


def write_all(texts):
    """Writes every file whole or leaves each as it was: each goes to a temporary beside it
    first, and only when all are written do they take their names."""
    temporaries = {}
    path = None
    try:
        for path, text in texts.items():
            temporary = Path(f"{path}.tmp")
            temporaries[path] = temporary
            temporary.write_text(text, encoding="utf-8")
        for path, temporary in temporaries.items():
            os.replace(temporary, path)
    except OSError as e:
        for temporary in temporaries.values():
            temporary.unlink(missing_ok=True)
        fail(f"cannot write {path}: {e.strerror}")


def anchors(bank, changed, count, rng):
    """count unchanged records, taken from each level in turn, at random within a level."""
    pools = {lv: [record_id(r) for r in recs] for lv, recs in bank.items()}
    for lv, pool in pools.items():
        pool[:] = [rid for rid in pool if rid not in changed]
        rng.shuffle(pool)
    picked = []
    while len(picked) < count and any(pools.values()):
        for lv in LEVELS:
            if pools[lv] and len(picked) < count:
                picked.append(pools[lv].pop())
    return picked


def export(args):
    if (args.changed or args.anchors) and not args.old:
        fail("--changed and --anchors need --old REV")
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
    rng = random.Random(args.seed)
    if args.changed:
        changed = {rid for rid, lv in levels.items() if "new" in lv and "old" not in lv}
        ids = sorted(changed) + anchors(new, changed, args.anchors, rng)
    else:
        ids = sorted(records)
    rng.shuffle(ids)
    sheet = ["Rate each question 1 (everyone knows it) to 12 (only an expert knows it).\n"
             "Write one line per question: the id in brackets, a blank, your rating.\n\n"]
    for rid in ids:
        q, a, b, c, d, _ = records[rid]
        sheet.append(f"[{rid}]\n{q}\nA) {a}\nB) {b}\nC) {c}\nD) {d}\n\n")
    key = ["# id new-level old-level\n"]
    for rid in sorted(ids):
        lv = levels[rid]
        key.append(f"{rid} {lv.get('new', '-')} {lv.get('old', '-')}\n")
    write_all({args.sheet: "".join(sheet), args.key: "".join(key)})
    print(f"{len(ids)} records on the sheet")


def rekey(args):
    old = {rid: levels[1] for rid, *levels in read_pairs(args.key, 3)}
    rows = {record_id(r): (str(lv), old.pop(record_id(r), "-"))
            for lv, recs in load_bank().items() for r in recs}
    # A record of the bank before the edition keeps its line; one in neither bank is dropped.
    rows.update({rid: ("-", lv) for rid, lv in old.items() if lv != "-"})
    lines = Path(args.key).read_text(encoding="utf-8").splitlines(keepends=True)
    header = "".join(line for line in lines if line.startswith("#"))
    body = "".join(f"{rid} {rows[rid][0]} {rows[rid][1]}\n" for rid in sorted(rows))
    write_all({args.key: (header or "# id new-level old-level\n") + body})
    print(f"{len(rows)} records in the key")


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
    ratings, retired, by_file = {}, 0, {}
    for path in args.ratings:
        for rid, value in read_pairs(path, 2):
            if not value.isdigit() or not 1 <= int(value) <= 12:
                fail(f"{path}: rating of {rid} is not 1 to 12")
            if rid not in key:
                retired += 1  # a record rewritten since it was rated
                continue
            ratings.setdefault(rid, []).append(int(value))
            by_file.setdefault(path, {})[rid] = int(value)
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
    # Raters of one sheet rate the same records; the sheet's anchors were rated on other sheets
    # too, which sets this rater's scale against theirs.
    for path, mine in by_file.items():
        others = [r for p, r in by_file.items() if r.keys() != mine.keys()]
        gaps = [v - sum(o) / len(o) for rid, v in mine.items()
                if (o := [r[rid] for r in others if rid in r])]
        if gaps:
            print(f"{Path(path).name}: {sum(gaps) / len(gaps):+.2f} against the raters of other "
                  f"sheets on the {len(gaps)} records they rated too")
    print("PASS" if ok else "FAIL")
    return 0 if ok else 1


# Words every question uses; they say nothing about what is asked.
COMMON = set("hangi hangisi hangisidir kim kimdir kimin ne nedir neresidir nerede kaç kaçtır "
             "kaçıncı en bir ve ile da de mi için olan olarak gibi bu o adlı ünlü".split())
NEAR_REPEAT = 0.55  # word overlap of two questions that ask the same thing
SAME_ANSWER = 0.40  # overlap that is a repeat when one's answer is an option of the other
SAME_SUBJECT = 2  # asked words two questions share when they are about one thing
PIECE = 4  # letters of one word that three wrong options share and the right one lacks


def fold(text):
    """Turkish lower case."""
    return text.replace("I", "ı").replace("İ", "i").lower()


def word_list(text):
    """The words of a text in order: lower case, no punctuation, no suffix after an apostrophe."""
    return re.findall(r"[0-9a-zçğıöşü]+", re.sub(r"[’'][0-9a-zçğıöşü]*", " ", fold(text)))


def words(text):
    """What a question asks: its words without the common ones."""
    return set(word_list(text)) - COMMON


def overlap(x, y):
    wx, wy = words(x), words(y)
    return len(wx & wy) / len(wx | wy) if wx | wy else 1.0


def names(question, option):
    """Whether the question says the option's words, in order."""
    q, o = word_list(question), word_list(option)
    return bool(o) and any(q[i:i + len(o)] == o for i in range(len(q) - len(o) + 1))


def gives_away(x, y):
    """x's question names y's answer and is about y's subject: one game may show both."""
    return names(x[0], y[5]) and len(words(x[0]) & words(y[0])) >= SAME_SUBJECT


def odd_one_out(options, answer):
    """The longest piece of one word that the three wrong options share and the right one
    lacks ("İterbiyum, Terbiyum, Erbiyum" against "Holmiyum"), or ""."""
    wrong = [fold(o) for o in options if o != answer]
    right, best = fold(answer), ""
    for i in range(len(wrong[0])):
        for j in range(i + PIECE, len(wrong[0]) + 1):
            piece = wrong[0][i:j]
            if " " in piece or not all(piece in w for w in wrong[1:]):
                break
            if piece not in right and len(piece) > len(best):
                best = piece
    return best


def level_pairs(bank):
    flat = [(lv, i, r) for lv, recs in bank.items() for i, r in enumerate(recs)]
    for x in range(len(flat)):
        for y in range(x + 1, len(flat)):
            if flat[x][0] != flat[y][0]:
                yield flat[x], flat[y]


def repeats(bank):
    """(overlap, record, record) for every pair of levels' records where one asks what the
    other asks or gives its answer away."""
    found = []
    for a, b in level_pairs(bank):
        r1, r2 = a[2], b[2]
        j = overlap(r1[0], r2[0])
        shared = r1[5] in r2[1:5] or r2[5] in r1[1:5]
        if (j >= NEAR_REPEAT or (shared and j >= SAME_ANSWER)
                or gives_away(r1, r2) or gives_away(r2, r1)):
            found.append((j, a, b))
    return found


def stated_options(bank):
    """(option, naming record, record) where a question names a wrong option of another
    level's record and shares a word with it: what it states may rule the option out (a
    level-11 Everest climbed in 1953 against a level-12 first 8000 m peak climbed)."""
    found = []
    for a, b in level_pairs(bank):
        for (_, _, x), (_, _, y), pair in ((a, b, (a, b)), (b, a, (b, a))):
            for o in y[1:5]:
                if (o != y[5] and len(o) >= PIECE and not o.isdigit() and names(x[0], o)
                        and words(x[0]) & words(y[0])):
                    found.append((o, *pair))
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
            if piece := odd_one_out(opts, ans):
                print(f"L{level}#{i} odd one out: the wrong options share “{piece}” | {opts}")
        print(f"level {level}: the answer is the single longest option in {longest} of {len(recs)}")
    for j, (l1, i1, r1), (l2, i2, r2) in repeats(bank):
        print(f"repeat {j:.2f}: L{l1}#{i1} {r1[0]} | L{l2}#{i2} {r2[0]}")
    for o, (l1, i1, r1), (l2, i2, r2) in stated_options(bank):
        print(f"states “{o}”: L{l1}#{i1} {r1[0]} | L{l2}#{i2} {r2[0]}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("export")
    p.add_argument("sheet")
    p.add_argument("key")
    p.add_argument("--old", metavar="REV")
    p.add_argument("--changed", action="store_true",
                   help="only the records REV does not hold, and the anchors")
    p.add_argument("--anchors", type=int, default=0, metavar="N",
                   help="with --changed, N unchanged records from every level in turn")
    p.add_argument("--seed", type=int, default=16)
    p.set_defaults(run=export)
    p = sub.add_parser("rekey")
    p.add_argument("key")
    p.set_defaults(run=rekey)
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
