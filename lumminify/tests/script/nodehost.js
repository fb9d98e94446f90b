// The host's natives for node: the nine sources of the script program run
// here as they run under lumminify, with the console and files of node.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const sources = ["MigratorBase.js", "JSTokenizer.js", "ScriptInfo.js", "ScriptParser.js", "Objectmap.js",
                 "ScriptContext.js", "ScriptMigrator.js", "ScriptConv.js", "main.js"];

function load(scriptDir, natives) {
    globalThis.lumetra = Object.assign({
        __print: (t) => process.stdout.write(String(t) + "\n"),
        __alert: (t) => process.stderr.write(String(t) + "\n"),
        __readFile: (p) => { try { return fs.readFileSync(String(p), "utf8").replace(/^\uFEFF/, ""); } catch (e) { return ""; } },
        __writeFile: (p, t) => { try { fs.writeFileSync(String(p), String(t)); return Buffer.byteLength(String(t)); } catch (e) { return -1; } },
    }, natives || {});
    for (const name of sources)
        vm.runInThisContext(fs.readFileSync(path.join(scriptDir, name), "utf8"), { filename: name });
    return globalThis.lumetra;
}

module.exports = { load, sources };

if (require.main === module) {
    // node nodehost.js <script dir> <test file>: runs a script test file
    // after the program, as the C++ host does.
    load(process.argv[2]);
    vm.runInThisContext(fs.readFileSync(process.argv[3], "utf8"), { filename: path.basename(process.argv[3]) });
    const result = globalThis.runTests();
    process.stdout.write(result + "\n");
    process.exit(/^ok/.test(result) ? 0 : 1);
}
