#!/usr/bin/env python3
"""Builds the language statistics of the cryptanalysis from Debian corpora.

German: the package fortunes-de. English: the packages fortunes,
fortunes-min and fortune-anarchism (collections of short texts, "fortunes",
separated by lines with a single "%"), r-cran-janeaustenr (Jane Austen's
six novels, one paragraph a piece) and dict-devil (Ambrose Bierce's "The
Devil's Dictionary", one entry a piece). Every tenth piece of each file (the
10th, 20th, ...) is held out: it does not enter the statistics and is
written to heldout_<language>.txt for the evaluation in bench/break_eval.cpp.

Cleaning follows the program's own cleaning of a text (core::CleanText): the
text is taken as Windows-1252, a-z become capitals, the umlauts and sharp s
become AE OE UE SZ, digits become German number words, every other byte is
dropped. For English the digits are dropped instead of spelled out in
German (an English text does not spell 7 as SIEBEN); everything else is the
same.

Usage:
  python3 data/make_language_tables.py            # fetches the packages
  python3 data/make_language_tables.py --deb-dir D  # uses D/*.deb

Writes data/language_german.cpp, data/language_english.cpp (the quadgram
log-probabilities as the search reads them), data/fivegrams_german.cpp,
data/fivegrams_english.cpp, data/sixgrams_german.cpp,
data/sixgrams_english.cpp (the five- and six-letter pieces counted, for
the running-key attack's longer letter models) and data/heldout_german.txt,
data/heldout_english.txt next to this script (or into --out).
"""

import argparse
import gzip
import glob
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import textwrap
import zlib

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


def fortune_files(root, subdir):
    folder = os.path.join(root, "usr/share/games/fortunes", subdir)
    files = []
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        name = os.path.basename(path)
        if (os.path.islink(path) or os.path.isdir(path) or "." in name
                or name in SKIPPED_FILES):
            continue
        files.append(path)
    return files


class RReader:
    """Just enough of R's serialisation (format "X", versions 2 and 3) to
    read the character vectors of a package's lazy-load data base."""

    def __init__(self, data):
        self.data = data
        self.at = 0
        self.refs = []

    def int(self):
        value = struct.unpack_from(">i", self.data, self.at)[0]
        self.at += 4
        return value

    def item(self):
        flags = self.int()
        kind = flags & 0xFF
        has_attributes = flags & (1 << 9)
        has_tag = flags & (1 << 10)
        if kind in (254, 253, 252, 251, 247, 242, 241):  # fixed values
            return None
        if kind == 255:  # a reference to an earlier symbol
            index = flags >> 8
            if index == 0:
                index = self.int()
            return self.refs[index - 1]
        if kind == 1:  # symbol
            symbol = ("symbol", self.item())
            self.refs.append(symbol)
            return symbol
        if kind in (2, 3, 5, 6, 17, 239, 240):  # pair lists
            if has_attributes:
                self.item()
            tag = self.item() if has_tag else None
            return ("pair", tag, self.item(), self.item())
        if kind == 9:  # one string
            length = self.int()
            if length < 0:
                return None
            text = self.data[self.at:self.at + length]
            self.at += length
            return text.decode("utf-8", errors="replace")
        length = self.int()
        if kind in (10, 13):
            value = struct.unpack_from(">%di" % length, self.data, self.at)
            self.at += 4 * length
        elif kind == 14:
            value = struct.unpack_from(">%dd" % length, self.data, self.at)
            self.at += 8 * length
        elif kind in (16, 19, 20):
            value = [self.item() for _ in range(length)]
        else:
            sys.exit("R data: type %d not read" % kind)
        if has_attributes:
            self.item()
        return value

    def read(self):
        if self.data[:2] != b"X\n":
            sys.exit("R data: not in the binary format")
        self.at = 2
        version = self.int()
        self.int()
        self.int()
        if version == 3:
            encoding_length = self.int()
            self.at += encoding_length
        return self.item()


def austen_novels(root):
    """The novels of r-cran-janeaustenr, each a list of lines."""
    base = os.path.join(root, "usr/lib/R/site-library/janeaustenr/data/Rdata")
    with open(base + ".rdx", "rb") as f:
        index = RReader(gzip.decompress(f.read())).read()
    with open(base + ".rdb", "rb") as f:
        store = f.read()
    novels = []
    for offset, length in index[0]:
        chunk = store[offset:offset + length]
        novels.append(RReader(zlib.decompress(chunk[4:])).read())
    return base + ".rdb", novels


def paragraphs_of(lines):
    """Paragraphs (lines between blank lines), without the headings."""
    result, current = [], []
    for line in lines + [""]:
        if line and line.strip():
            current.append(line.strip())
            continue
        text = " ".join(current)
        current = []
        if not text or re.match(r"^(chapter|volume)\b", text, re.I):
            continue
        result.append(text)
    return result


DICTD_DIGITS = ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                "0123456789+/")


def dictd_number(text):
    value = 0
    for c in text:
        value = value * 64 + DICTD_DIGITS.index(c)
    return value


def dictd_entries(root, name):
    """The entries of a dictd data base, in the order of its index, without
    the data base's own entries (00database...)."""
    base = os.path.join(root, "usr/share/dictd", name)
    with gzip.open(base + ".dict.dz", "rb") as f:
        data = f.read()
    places = set()
    with open(base + ".index", encoding="utf-8") as f:
        for line in f:
            word, offset, length = line.rstrip("\n").split("\t")[:3]
            if not word.startswith("00database"):
                places.add((dictd_number(offset), dictd_number(length)))
    entries = []
    for offset, length in sorted(places):
        entry = data[offset:offset + length].decode("latin-1")
        entries.append(re.sub(r"\s+", " ", entry).strip())
    return base + ".dict.dz", entries


QUADS = 26 ** 4
TRI = 26 ** 3


def quadgram_counts(texts):
    counts = [0] * QUADS
    for t in texts:
        codes = [ord(c) - 65 for c in t]
        for i in range(len(codes) - 3):
            counts[((codes[i] * 26 + codes[i + 1]) * 26 + codes[i + 2]) * 26
                   + codes[i + 3]] += 1
    return counts


def round_half_away(value):
    """std::lround: halves away from zero."""
    whole = math.floor(abs(value) + 0.5)
    return int(-whole if value < 0 else whole)


def discount(counts):
    n1 = sum(1 for c in counts if c == 1)
    n2 = sum(1 for c in counts if c == 2)
    return n1 / (n1 + 2 * n2) if n1 + n2 else 0.5


def modified_discounts(counts):
    """The discounts for a piece seen once, twice and three times or more
    (modified Kneser-Ney: Chen and Goodman, 1998), from how many pieces are
    seen one to four times."""
    n = [sum(1 for c in counts if c == k) for k in range(5)]
    y = n[1] / (n[1] + 2 * n[2])
    return [k - (k + 1) * y * n[k + 1] / n[k] for k in (1, 2, 3)]


def conditional_log_centi(counts):
    """log P(d | abc) by interpolated absolute discounting (the discount of
    each order from its counts seen once and twice) over the orders 4, 3, 2
    down to the letter frequencies: an unseen quadgram gets what its last
    three, two or one letters say, a rare one is not taken at its count."""
    right3 = [0] * TRI   # c(bcd)
    for q in range(QUADS):
        right3[q % TRI] += counts[q]
    right2 = [0] * 676   # c(cd)
    for t in range(TRI):
        right2[t % 676] += right3[t]
    right1 = [0] * 26
    for b in range(676):
        right1[b % 26] += right2[b]
    total = sum(right1)

    def contexts(grams, size):
        context = [0] * (size // 26)
        types = [0] * (size // 26)
        for g in range(size):
            if grams[g]:
                context[g // 26] += grams[g]
                types[g // 26] += 1
        return context, types

    ctx4, types4 = contexts(counts, QUADS)
    ctx3, types3 = contexts(right3, TRI)
    ctx2, types2 = contexts(right2, 676)
    d4, d3, d2 = discount(counts), discount(right3), discount(right2)

    def level(grams, ctx, types, d, g, lower):
        h = g // 26
        if not ctx[h]:
            return lower
        return (max(grams[g] - d, 0) + d * types[h] * lower) / ctx[h]

    p2 = [level(right2, ctx2, types2, d2, g, right1[g % 26] / total)
          for g in range(676)]
    p3 = [level(right3, ctx3, types3, d3, g, p2[g % 676])
          for g in range(TRI)]
    centi = [round_half_away(100.0 * math.log(
        level(counts, ctx4, types4, d4, q, p3[q % TRI])))
        for q in range(QUADS)]
    return centi


# The joint table (log P(abcd)) is the one the attacks on the other key
# modes were tuned with, kept as it was: from the fortunes of fortunes,
# fortunes-min and fortunes-de only, the log-probabilities quantised to
# levels 1..89 between the rarest and the most frequent quadgram seen
# (level 0: unseen).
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


def joint_log_centi(quads):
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


def conditional_table(counts):
    """The table the periodic breaker reads: log P(d | abc) of all 26^4
    quadgrams abcd in hundredths, AAAA first, so that the sum over a text
    is its log-likelihood; and the mean of the table over the counted text
    and over uniformly random letters."""
    centi = conditional_log_centi(counts)
    total = sum(counts)
    mean = sum(c * v for c, v in zip(counts, centi)) / total / 100.0
    return centi, mean, sum(centi) / QUADS / 100.0


def write_array(f, name, values):
    f.write("const int16_t %s[kQuadgramTableSize] = {\n" % name)
    for i in range(0, QUADS, 20):
        f.write("    " + ",".join(str(c) for c in values[i:i + 20]) + ",\n")
    f.write("};\n\n")


def write_head(f, provenance, counted):
    """The head of a generated table file, up to the inner namespace."""
    f.write("// Generated by data/make_language_tables.py; do not edit.\n")
    for line in provenance:
        f.write("// " + line + "\n")
    f.write("// " + counted + "\n")
    f.write('#include "data/language_tables.h"\n\n')
    f.write("namespace core::analysis::data {\n")
    f.write("namespace {\n\n")


def write_table(path, symbol, provenance, letters, joint_texts, counts):
    joint, joint_mean, joint_random = joint_log_centi(
        quadgram_levels(joint_texts))
    conditional, mean, random_mean = conditional_table(counts)
    letter_total = sum(letters)
    name = symbol.replace("Table", "")
    with open(path, "w", encoding="ascii") as f:
        write_head(f, provenance,
                   "%d quadgrams (%d distinct) counted in all sources."
                   % (sum(counts), sum(1 for c in counts if c)))
        f.write("// log P(abcd) in hundredths, AAAA first (the fortunes).\n")
        write_array(f, name + "Quadgrams", joint)
        f.write("// log P(d | abc) in hundredths, AAAA first (all sources).\n")
        write_array(f, name + "Conditional", conditional)
        f.write("}  // namespace\n\n")
        f.write("const LanguageTable %s = {\n" % symbol)
        f.write("    %d,\n" % letter_total)
        f.write("    {")
        f.write(", ".join(str(c) for c in letters))
        f.write("},\n")
        f.write("    %sQuadgrams,\n" % name)
        f.write("    %r,\n" % joint_mean)
        f.write("    %r,\n" % joint_random)
        f.write("    %sConditional,\n" % name)
        f.write("    %r,\n" % mean)
        f.write("    %r,\n" % random_mean)
        f.write("};\n\n}  // namespace core::analysis::data\n")


def piece_counts(texts, size):
    """{index of the piece (base 26, AAA..A = 0): count} over every text,
    for the pieces of `size` letters."""
    counts = {}
    modulus = 26 ** size
    for t in texts:
        codes = [ord(c) - 65 for c in t]
        index = 0
        for i, code in enumerate(codes):
            index = (index * 26 + code) % modulus
            if i >= size - 1:
                counts[index] = counts.get(index, 0) + 1
    return counts


PIECE_WORDS = {5: ("five", "Fivegram"), 6: ("six", "Sixgram")}


def write_pieces(path, symbol, provenance, counts, size):
    """The pieces of `size` letters seen, sorted, with their counts and the
    discounts of that order (modified_discounts); the engine smooths them
    down to the order below by them."""
    keys = sorted(counts)
    values = [counts[k] for k in keys]
    word, title = PIECE_WORDS[size]
    name = symbol.replace(title + "s", "")
    with open(path, "w", encoding="ascii") as f:
        write_head(f, provenance,
                   "%d %s-letter pieces (%d distinct) counted in all "
                   "sources." % (sum(values), word, len(keys)))
        for array, numbers in ((name + title + "Index", keys),
                               (name + title + "Count", values)):
            f.write("const uint32_t %s[%d] = {\n" % (array, len(keys)))
            for i in range(0, len(numbers), 16):
                f.write("    " + ",".join(str(v) for v in numbers[i:i + 16])
                        + ",\n")
            f.write("};\n\n")
        f.write("}  // namespace\n\n")
        f.write("const PieceTable %s = {\n" % symbol)
        f.write("    %d,\n" % len(keys))
        f.write("    %s%sIndex,\n" % (name, title))
        f.write("    %s%sCount,\n" % (name, title))
        f.write("    {%s},\n" % ", ".join(
            repr(d) for d in modified_discounts(values)))
        f.write("};\n\n}  // namespace core::analysis::data\n")


def write_heldout(path, provenance, texts):
    with open(path, "w", encoding="ascii") as f:
        f.write("# Held-out text, not used for the statistics; generated by\n")
        f.write("# data/make_language_tables.py from\n")
        for line in provenance:
            f.write("# " + line + "\n")
        f.write("# One piece per line, cleaned.\n")
        for t in texts:
            f.write(t + "\n")


def package_of(deb):
    fields = subprocess.run(["dpkg-deb", "-f", deb, "Package", "Version"],
                            check=True, capture_output=True,
                            text=True).stdout
    found = dict(line.split(": ", 1) for line in fields.splitlines())
    return "%s %s" % (found["Package"], found["Version"])


def sources_of(language, find, work):
    """(provenance line, [(file, [piece, ...]), ...]) per source."""
    root = os.path.join(work, language)
    sources = []

    def unpack(*names):
        debs = [find(name) for name in names]
        for deb in debs:
            extract(deb, root)
        return ", ".join(package_of(deb) for deb in debs)

    if language == "german":
        packages = unpack("fortunes-de")
        files = fortune_files(root, "de")
        sources.append((
            "%s: /usr/share/games/fortunes/de/ %s" % (packages, " ".join(
                os.path.basename(p) for p in files)),
            [(p, fortunes_of(p)) for p in files], True))
        return sources
    packages = unpack("fortunes", "fortunes-min")
    files = fortune_files(root, "")
    sources.append((
        "%s: /usr/share/games/fortunes/ %s" % (packages, " ".join(
            os.path.basename(p) for p in files)),
        [(p, fortunes_of(p)) for p in files], True))
    packages = unpack("fortune-anarchism")
    path = os.path.join(root, "usr/share/games/fortunes/anarchism")
    sources.append(("%s: /usr/share/games/fortunes/anarchism" % packages,
                    [(path, fortunes_of(path))], False))
    packages = unpack("r-cran-janeaustenr")
    path, novels = austen_novels(root)
    sources.append((
        "%s: %s (the six novels, one paragraph a piece)"
        % (packages, path[len(root):]),
        [("%s/%d" % (path, i), paragraphs_of(lines))
         for i, lines in enumerate(novels)], False))
    packages = unpack("dict-devil")
    path, entries = dictd_entries(root, "devil")
    sources.append((
        "%s: %s (one entry a piece)" % (packages, path[len(root):]),
        [(path, entries)], False))
    return sources


def build(language, find, spell_digits, symbol, work, out):
    sources = sources_of(language, find, work)
    table = replacement_table(spell_digits)
    used, held, joint = [], [], []
    for _, files, in_joint in sources:
        for _, pieces in files:
            for index, piece in enumerate(pieces, start=1):
                cleaned = clean(piece, table)
                if not cleaned:
                    continue
                if index % 10 == 0:
                    held.append(cleaned)
                    continue
                used.append(cleaned)
                if in_joint:
                    joint.append(cleaned)
    provenance = ["Sources (Debian packages):"]
    for line, _, in_joint in sources:
        provenance += textwrap.wrap(
            line + ("" if in_joint else " [conditional table only]"), 74,
            break_on_hyphens=False, initial_indent="- ",
            subsequent_indent="  ")
    # The letter frequencies, as the joint table, from the fortunes.
    letters = [0] * 26
    for t in joint:
        for c in t:
            letters[ord(c) - 65] += 1
    write_table(os.path.join(out, "language_%s.cpp" % language), symbol,
                provenance + ["Every 10th piece of each file is held out "
                              "(heldout_%s.txt)." % language,
                              "%d letters counted in all sources."
                              % sum(len(t) for t in used)],
                letters, joint, quadgram_counts(used))
    for size in (5, 6):
        word, title = PIECE_WORDS[size]
        write_pieces(os.path.join(out, "%sgrams_%s.cpp" % (word, language)),
                     symbol.replace("Table", title + "s"), provenance,
                     piece_counts(used, size), size)
    write_heldout(os.path.join(out, "heldout_%s.txt" % language),
                  provenance, held)
    print("%s: %d letters in %d pieces used, %d pieces held out"
          % (language, sum(len(t) for t in used), len(used), len(held)))


PACKAGES = ["fortunes-de", "fortunes", "fortunes-min", "fortune-anarchism",
            "r-cran-janeaustenr", "dict-devil"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--deb-dir",
                        help="folder with the .deb files (default: fetch)")
    parser.add_argument("--out", default=HERE,
                        help="folder for the generated files (default: data/)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        debs = args.deb_dir
        if not debs:
            debs = os.path.join(work, "debs")
            os.makedirs(debs)
            subprocess.run(["apt-get", "download"] + PACKAGES, cwd=debs,
                           check=True)

        def find(name):
            found = sorted(glob.glob(os.path.join(debs, name + "_*.deb")))
            if not found:
                sys.exit("no %s_*.deb in %s" % (name, debs))
            return found[-1]

        build("german", find, True, "kGermanTable", work, args.out)
        build("english", find, False, "kEnglishTable", work, args.out)


if __name__ == "__main__":
    main()
