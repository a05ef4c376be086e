// The npm package caesar-salad as a measuring stick for the engine: its
// Vigenère encodes the text that `core_bench --first_run --text_file=F`
// wrote, with the same keyword, and the result is compared with the engine's
// cipher text in F.out. scripts/bench.sh installs the package into a
// temporary folder; nothing of it belongs to the project.
//
//   NODE_PATH=<folder>/node_modules node caesar_salad.js F KEYWORD
'use strict';

const fs = require('fs');
const {Vigenere} = require('caesar-salad');

const [textFile, keyword] = process.argv.slice(2);
const text = fs.readFileSync(textFile, 'latin1');
const engine = fs.readFileSync(textFile + '.out', 'latin1');

// The first run in this process, as the engine's figure is its first run;
// processor time as the engine's figure is, and the wall clock besides.
const start = process.hrtime.bigint();
const used = process.cpuUsage();
const cipher = Vigenere.Cipher(keyword).crypt(text);
const usage = process.cpuUsage(used);
const ms = (usage.user + usage.system) / 1e3;
const wall = Number(process.hrtime.bigint() - start) / 1e6;

console.log(`caesar-salad ${require('caesar-salad/package.json').version}, ` +
            `node ${process.version}: encode of ${text.length} letters: ` +
            `${ms.toFixed(1)} ms processor time (${wall.toFixed(1)} ms wall); ` +
            `same cipher text as the engine: ${cipher === engine ? 'yes' : 'NO'}`);
console.log(`CAESAR|${ms.toFixed(3)}|${cipher === engine ? 'same' : 'differs'}`);
