# Turns the text of `vigenere --help` into a manual page (man(7) macros).
# The help text's shape: "Aufruf: ..." first; paragraphs of prose; a line
# "Überschrift:" opens a section whose entries start two blanks in, with
# the term and its text separated by two or more blanks and the text
# continued on lines indented further; "Wort: Text" is a section of one
# paragraph.

function escape(s) {
  gsub(/\\/, "\\e", s)
  gsub(/-/, "\\-", s)
  if (s ~ /^[.']/) s = "\\&" s
  return s
}

function flush_entry() {
  if (term != "") {
    print ".TP"
    print ".B " escape(term)
    if (text != "") print escape(text)
  }
  term = ""
  text = ""
}

BEGIN {
  print ".\\\" -*- coding: UTF-8 -*-"
  print ".\\\" Made from vigenere --help by cli/make_manpage.sh; do not edit."
  print ".TH VIGENERE 1 \"\" \"vigenere " version "\" \"Benutzerbefehle\""
  # No hyphenation, no justification: the words stay as --help has them.
  print ".nh"
  print ".ad l"
  print ".SH BEZEICHNUNG"
  print "vigenere \\- Vigenère- und Beaufort-Verschlüsselung als Filter"
  in_list = 0
  prose = 0
}

/^Aufruf: / {
  sub(/^Aufruf: vigenere /, "")
  print ".SH ÜBERSICHT"
  print ".B vigenere"
  print escape($0)
  print ".SH BESCHREIBUNG"
  next
}

/^$/ {
  flush_entry()
  if (prose) print ".PP"
  prose = 0
  next
}

# A section heading: a line of its own ending in a colon.
/^[^ ].*:$/ {
  flush_entry()
  heading = $0
  sub(/:$/, "", heading)
  print ".SH \"" escape(heading) "\""
  in_list = 1
  prose = 0
  next
}

# "Wort: Text": a section of one paragraph.
/^[^ ]+: / {
  flush_entry()
  heading = $0
  sub(/: .*/, "", heading)
  rest = $0
  sub(/^[^ ]+: /, "", rest)
  print ".SH \"" escape(heading) "\""
  print escape(rest)
  in_list = 0
  prose = 1
  next
}

# An entry: two blanks in (six for a long option alone), term, two or more
# blanks, text.
in_list && (/^  [^ ]/ || /^      --/) {
  flush_entry()
  line = $0
  sub(/^ +/, "", line)
  if (match(line, /   */)) {
    term = substr(line, 1, RSTART - 1)
    text = substr(line, RSTART + RLENGTH)
  } else {
    # A line without text (an example): shown as it stands.
    print ".PP"
    print ".nf"
    print escape(line)
    print ".fi"
  }
  next
}

# The text of an entry, continued.
in_list && /^   +[^ ]/ && term != "" {
  line = $0
  sub(/^ +/, "", line)
  text = text "\n" line
  next
}

{
  flush_entry()
  print escape($0)
  prose = 1
}

END {
  flush_entry()
  print ".SH \"SIEHE AUCH\""
  print "Das Fenster derselben Werkbank: vigenere\\-workbench."
}
