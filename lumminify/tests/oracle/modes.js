// The oracle's layout side: every corpus script written in the normal
// mode (comments kept) for oracle.js to run beside the original; the same
// tree in the migrate mode, which must read the same while the migrator
// has not touched it; and the tree migrated as a form's script, which
// acorn must parse. Prints one line per difference and a summary; exits 1
// on any difference.
//   node modes.js <script dir> <originals> <normal folder>
"use strict";
const fs = require("fs");
const path = require("path");
const acorn = require("acorn");
const { load } = require("../script/nodehost.js");

const [scriptDir, originals, normalDir] = process.argv.slice(2);
const L = load(scriptDir, { __print: () => {} });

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

function parse(file, text) {
    try {
        return L.parseJSModule(file, text, 0, "vexlang");
    } catch (e) {
        return null;
    }
}

L.IsCompressor = false;
globalThis.Shrink = null;
let files = 0, normal = 0, migrated = 0, refused = 0, differences = 0;
for (const file of walk(originals, "", [])) {
    files++;
    // A leading byte-order mark is the file's, not the script's: the host
    // reads files without it (the generator writes every script with one).
    const text = fs.readFileSync(path.join(originals, file), "utf8").replace(/^\uFEFF/, "");
    const module = parse(file, text);
    if (!module) {
        refused++;
        continue;
    }
    const laid = module.generate(L.JSGEN_NORMAL, 0);
    const target = path.join(normalDir, file);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.writeFileSync(target, laid);
    normal++;
    if (module.generate(L.JSGEN_MIGRATE, 0) !== laid) {
        console.log(`MIGRATE LAYOUT ${file}`);
        differences++;
    }
    const form = new L.ContextMap(file, "this");
    form.setParent(new L.ContextMap(file, "global"));
    const migrator = new L.JSMigrator("setter");
    migrator.setContext(form, null, null);
    let out;
    try {
        migrator.migrateJSModule(module);
        out = module.generate(L.JSGEN_MIGRATE, 0);
    } catch (e) {
        console.log(`MIGRATE THROWS ${file}: ${e && e.stack}`);
        differences++;
        continue;
    }
    migrated++;
    try {
        acorn.parse(out, { ecmaVersion: 2020 });
    } catch (e) {
        console.log(`ACORN migrated ${file}: ${e.message}`);
        differences++;
    }
}
console.log(`files ${files} normal ${normal} migrated ${migrated} refused ${refused} differences ${differences}`);
process.exit(differences ? 1 : 0);
