// The npm package caesar-salad as a whole process, for comparing the
// command-line tool with it: reads a file, encodes it with Vigenère under a
// keyword and writes the result to standard output, as
// `vigenere encode -k KEYWORD FILE` does. scripts/bench.sh installs the
// package into a temporary folder; nothing of it belongs to the project.
//
//   NODE_PATH=<folder>/node_modules node caesar_salad_filter.js FILE KEYWORD
'use strict';

const fs = require('fs');
const {Vigenere} = require('caesar-salad');

const [textFile, keyword] = process.argv.slice(2);
const text = fs.readFileSync(textFile, 'latin1');
process.stdout.write(Vigenere.Cipher(keyword).crypt(text), 'latin1');
