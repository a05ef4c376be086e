#!/usr/bin/env python3
"""Builds the language statistics of the cryptanalysis from Debian corpora.

German: the package fortunes-de; English: the packages fortunes and
fortunes-min. They hold
collections of short texts ("fortunes") separated by lines with a single
"%". Every tenth fortune (the 10th, 20th, ... of each file) is held out:
it does not enter the statistics and is written to heldout_<language>.txt
for the evaluation in bench/break_eval.cpp.

Cleaning follows the program's own cleaning of a text (core::CleanText): the
text is taken as Windows-1252, a-z become capitals, the umlauts and sharp s
become AE OE UE SZ, digits become German number words, every other byte is
dropped. For English the digits are dropped instead of spelled out in
German (an English text does not spell 7 as SIEBEN); everything else is the
same.

Usage:
  python3 data/make_language_tables.py            # fetches the packages
  python3 data/make_language_tables.py --deb-dir D  # uses D/*.deb

Writes data/language_german.cpp, data/language_english.cpp,
data/heldout_german.txt and data/heldout_english.txt next to this script.
"""

import argparse
import glob
import math
import os
import re
import subprocess
import sys
import tempfile
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))

# Files that are pictures made of characters rather than text.
SKIPPED_FILES = {"asciiart", "art", "ascii-art"}

NUMBER_WORDS = ["NULL", "EINS", "ZWEI", "DREI", "VIER",
                "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"]


def replacement_table(spell_digits):
    """What each Windows-1252 byte becomes, as core::CleanText has it."""
    table = [""] * 256
    for i in range(26):
        table[ord("A") + i] = chr(ord("A") + i)
        table[ord("a") + i] = chr(ord("A") + i)
    if spell_digits:
        for digit, word in enumerate(NUMBER_WORDS):
            table[ord("0") + digit] = word
    for code, word in ((196, "AE"), (228, "AE"), (214, "OE"), (246, "OE"),
                       (220, "UE"), (252, "UE"), (223, "SZ")):
        table[code] = word
    return table


def clean(text, table):
    data = text.encode("cp1252", errors="replace")  # '?' is dropped later
    return "".join(table[b] for b in data)


def fortunes_of(path):
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError:
        text = raw.decode("latin-1")
    text = re.sub(".\b", "", text)  # overstriking: keep the last character
    pieces = re.split(r"^%\s*$", text, flags=re.M)
    result = []
    for piece in pieces:
        # Attribution lines ("-- Name"), the speakers of chat logs
        # ("<name>") and chat status lines ("-:- ...") are not prose.
        lines = [ln for ln in piece.splitlines()
                 if not re.match(r"^\s*(--|-:-)", ln)]
        body = re.sub(r"<[^<>\s]*>", " ", "\n".join(lines)).strip()
        # A "word" of more than 30 letters is a chemical name, a program or
        # a picture, not prose.
        if re.search(r"[^\W\d_]{31,}", body):
            continue
        if body:
            result.append(body)
    return result


def extract(deb, into):
    subprocess.run(["dpkg-deb", "-x", deb, into], check=True)
    version = subprocess.run(["dpkg-deb", "-f", deb, "Version"], check=True,
                             capture_output=True, text=True).stdout.strip()
    return version


def corpus_files(root, subdir):
    folder = os.path.join(root, "usr/share/games/fortunes", subdir)
    files = []
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        name = os.path.basename(path)
        if (os.path.islink(path) or os.path.isdir(path) or "." in name
                or name in SKIPPED_FILES):
            continue
        files.append(path)
    return files


# The quadgram log-probabilities are quantised to levels 1..89 between the
# rarest and the most frequent quadgram seen; level 0 is an unseen quadgram.
LEVELS = 90
# An unseen quadgram counts as if it had been seen this often.
UNSEEN_COUNT = 0.3


def quadgram_levels(texts):
    counts = [0] * (26 ** 4)
    total = 0
    for t in texts:
        codes = [ord(c) - 65 for c in t]
        for i in range(len(codes) - 3):
            index = ((codes[i] * 26 + codes[i + 1]) * 26 + codes[i + 2]) * 26 \
                + codes[i + 3]
            counts[index] += 1
            total += 1
    seen = [c for c in counts if c > 0]
    lo = math.log(min(seen) / total)
    hi = math.log(max(seen) / total)
    step = (hi - lo) / (LEVELS - 2)
    levels = []
    for c in counts:
        if c == 0:
            levels.append(0)
        else:
            levels.append(1 + round((math.log(c / total) - lo) / step))
    floor = math.log(UNSEEN_COUNT / total)
    return levels, lo, step, floor, total, len(seen)


# An unseen quadgram abcd gets the probability a second-order chain of the
# seen ones gives it, P(abc) P(bcd) / P(bc), scaled down by BACK_OFF (a seen
# quadgram is better evidence than a guess), and never less than the floor.
# The marginals come from the quadgrams themselves.
BACK_OFF = 0.05
QUADS = 26 ** 4
TRI = 26 ** 3


def round_half_away(value):
    """std::lround: halves away from zero."""
    whole = math.floor(abs(value) + 0.5)
    return int(-whole if value < 0 else whole)


def log_centi(quads):
    """The table the search reads: natural log-probabilities of all 26^4
    quadgrams in hundredths, AAAA first, and the mean log-probability of a
    quadgram in text of the language and in uniformly random letters."""
    levels, lo, step, floor = quads[:4]
    unseen = 1.0
    logs = [lo + (level - 1) * step if level > 0 else unseen
            for level in levels]
    left = [0.0] * TRI      # P(abc.)
    right = [0.0] * TRI     # P(.bcd)
    middle = [0.0] * 676    # P(.bc.)
    for q in range(QUADS):
        if logs[q] == unseen:
            continue
        p = math.exp(logs[q])
        left[q // 26] += p
        right[q % TRI] += p
        middle[(q // 26) % 676] += p
    centi = [0] * QUADS
    for q in range(QUADS):
        log_p = logs[q]
        if log_p == unseen:
            log_p = floor
            m = middle[(q // 26) % 676]
            chain = left[q // 26] * right[q % TRI] / m if m > 0 else 0.0
            if chain > 0:
                log_p = max(log_p, math.log(BACK_OFF * chain))
        centi[q] = round_half_away(log_p * 100.0)
    total = expected = uniform = 0.0
    for c in centi:
        log_p = c / 100.0
        total += math.exp(log_p)
        expected += math.exp(log_p) * log_p
        uniform += log_p
    return centi, expected / total, uniform / QUADS


def write_table(path, symbol, provenance, letters, quads):
    quad_total, distinct = quads[4], quads[5]
    centi, mean_log, random_log = log_centi(quads)
    letter_total = sum(letters)
    array = symbol.replace("Table", "Quadgrams")
    with open(path, "w", encoding="ascii") as f:
        f.write("// Generated by data/make_language_tables.py; do not edit.\n")
        for line in provenance:
            f.write("// " + line + "\n")
        f.write("// %d letters, %d quadgrams (%d distinct) counted.\n"
                % (letter_total, quad_total, distinct))
        f.write('#include "data/language_tables.h"\n\n')
        f.write("namespace core::analysis::data {\n")
        f.write("namespace {\n\n")
        f.write("// Natural log-probabilities of all 26^4 quadgrams in "
                "hundredths, AAAA first.\n")
        f.write("const int16_t %s[kQuadgramTableSize] = {\n" % array)
        for i in range(0, QUADS, 20):
            f.write("    " + ",".join(str(c) for c in centi[i:i + 20])
                    + ",\n")
        f.write("};\n\n}  // namespace\n\n")
        f.write("const LanguageTable %s = {\n" % symbol)
        f.write("    %d,\n" % letter_total)
        f.write("    {")
        f.write(", ".join(str(c) for c in letters))
        f.write("},\n")
        f.write("    %s,\n" % array)
        f.write("    %r,  // mean log-probability of a quadgram of text\n"
                % mean_log)
        f.write("    %r,  // the same in uniformly random letters\n"
                % random_log)
        f.write("};\n\n}  // namespace core::analysis::data\n")


def write_heldout(path, provenance, texts):
    with open(path, "w", encoding="ascii") as f:
        f.write("# Held-out text, not used for the statistics; generated by\n")
        f.write("# data/make_language_tables.py from\n")
        for line in provenance:
            f.write("# " + line + "\n")
        f.write("# One fortune per line, cleaned.\n")
        for t in texts:
            f.write(t + "\n")


def build(language, debs, subdir, spell_digits, symbol, work):
    root = os.path.join(work, language)
    sources = []
    for deb in debs:
        version = extract(deb, root)
        package = subprocess.run(["dpkg-deb", "-f", deb, "Package"],
                                 check=True, capture_output=True,
                                 text=True).stdout.strip()
        sources.append("%s %s" % (package, version))
    table = replacement_table(spell_digits)
    used, held = [], []
    files = corpus_files(root, subdir)
    for path in files:
        for index, fortune in enumerate(fortunes_of(path), start=1):
            cleaned = clean(fortune, table)
            if not cleaned:
                continue
            (held if index % 10 == 0 else used).append(cleaned)
    names = " ".join(os.path.basename(p) for p in files)
    provenance = [
        "Source: Debian package%s %s, /usr/share/games/fortunes/%s" %
        ("s" if len(sources) > 1 else "", " and ".join(sources), subdir),
        "Files: " + names,
    ]
    provenance = textwrap.wrap(provenance[0], 74) + textwrap.wrap(
        provenance[1], 74)
    letters = [0] * 26
    for t in used:
        for c in t:
            letters[ord(c) - 65] += 1
    write_table(os.path.join(HERE, "language_%s.cpp" % language), symbol,
                provenance + ["Every 10th fortune of each file is held out "
                              "(heldout_%s.txt)." % language],
                letters, quadgram_levels(used))
    write_heldout(os.path.join(HERE, "heldout_%s.txt" % language),
                  provenance, held)
    print("%s: %s, %d fortunes used, %d held out"
          % (language, " and ".join(sources), len(used), len(held)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deb-dir",
                        help="folder with the .deb files (default: fetch)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        debs = args.deb_dir
        if not debs:
            debs = os.path.join(work, "debs")
            os.makedirs(debs)
            subprocess.run(["apt-get", "download", "fortunes-de", "fortunes",
                            "fortunes-min"], cwd=debs, check=True)

        def find(name):
            found = sorted(glob.glob(os.path.join(debs, name + "_*.deb")))
            if not found:
                sys.exit("no %s_*.deb in %s" % (name, debs))
            return found[-1]

        build("german", [find("fortunes-de")], "de", True, "kGermanTable",
              work)
        build("english", [find("fortunes"), find("fortunes-min")], "", False,
              "kEnglishTable", work)


if __name__ == "__main__":
    main()
