// The oracle's node side: runs every script of a folder and of its
// compressed (and laid-out) copies in a fresh context, compares the
// printed lines and the exception, checks that acorn parses each output
// and that a compressed one is one line with no comment. Prints one line per difference and a summary;
// exits 1 on any difference. The results of the originals go to a JSON
// file for the host side.
//   node oracle.js <originals> <results.json> <compressed folder>...
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const acorn = require("acorn");

function run(text, name) {
    const lines = [];
    const sandbox = { print: (...a) => lines.push(a.map(String).join(" ")) };
    vm.createContext(sandbox);
    let error = "";
    try {
        vm.runInContext(text, sandbox, { filename: name, timeout: 2000 });
    } catch (e) {
        error = e && e.name ? e.name + ": " + e.message : "throw " + String(e);
    }
    return { lines, error };
}

function walk(root, rel, out) {
    for (const name of fs.readdirSync(path.join(root, rel)).sort()) {
        const r = path.join(rel, name);
        if (fs.statSync(path.join(root, r)).isDirectory())
            walk(root, r, out);
        else if (/\.js$/i.test(name))
            out.push(r);
    }
    return out;
}

const [originals, resultsFile, ...outputs] = process.argv.slice(2);
const files = walk(originals, "", []);
const results = {};
let differences = 0, compared = 0, refused = 0;
for (const file of files) {
    const source = fs.readFileSync(path.join(originals, file), "utf8");
    const want = run(source, file);
    results[file] = want;
    for (const folder of outputs) {
        // Renaming inside eval's reach is what -IgnoreEval asks for: such
        // a program is only checked for parsing there.
        const evalRenamed = /ignore/i.test(path.basename(folder)) && /\beval\b/.test(source);
        const target = path.join(folder, file);
        if (!fs.existsSync(target)) {
            // Refusing is right only for text outside the dialect's ES5.
            let es5 = true;
            try { acorn.parse(source, { ecmaVersion: 5 }); } catch (e) { es5 = false; }
            if (es5) {
                console.log(`MISSING ${target}`);
                differences++;
            } else {
                refused++;
            }
            continue;
        }
        const text = fs.readFileSync(target, "utf8");
        compared++;
        try {
            acorn.parse(text, { ecmaVersion: 2020 });
        } catch (e) {
            console.log(`ACORN ${target}: ${e.message}`);
            differences++;
        }
        // The normal layout keeps its lines and comments by design.
        const laidOut = path.basename(folder) == "normal";
        if (!laidOut && (/\n/.test(text) || /\/\*|(^|[^:\\'"])\/\/[^\/]*$/.test(text) && /\/\*/.test(text))) {
            console.log(`NOT ONE LINE ${target}`);
            differences++;
        }
        const got = run(text, file);
        if (!evalRenamed && JSON.stringify(got) != JSON.stringify(want)) {
            console.log(`DIFF ${target}\n  want ${JSON.stringify(want)}\n  got  ${JSON.stringify(got)}`);
            differences++;
        }
    }
}
fs.writeFileSync(resultsFile, JSON.stringify(results));
console.log(`files ${files.length} outputs ${compared} refused ${refused} differences ${differences}`);
process.exit(differences ? 1 : 0);
