// Gathers the repository's own scripts for the oracle corpus: the script
// parts of form and application definitions (the text inside their
// Script elements) and the stand-alone script files of tools and tests.
//   node collect.js <repository> <out folder>
"use strict";
const fs = require("fs");
const path = require("path");

const [root, out] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
// Fuzz seeds are not scripts anyone runs (one loops on purpose).
const skip = new Set(["build", "third_party", "lumminify", ".git", "node_modules", "fuzz"]);
let count = 0;
function walk(dir) {
    for (const name of fs.readdirSync(dir).sort()) {
        if (skip.has(name))
            continue;
        const full = path.join(dir, name);
        const info = fs.lstatSync(full);
        if (info.isDirectory()) {
            walk(full);
            continue;
        }
        if (!info.isFile())
            continue;
        const flat = path.relative(root, full).replace(/[\/\\]/g, "_");
        if (/\.(jfdl|jadl|xfdl|xadl|xml)$/i.test(name)) {
            const text = fs.readFileSync(full, "utf8");
            const re = /<Script\b[^>]*>\s*<!\[CDATA\[([\s\S]*?)\]\]>/g;
            let m, n = 0;
            while ((m = re.exec(text))) {
                if (!m[1].trim())
                    continue;
                // An include statement is the runtime's, not JavaScript's:
                // the corpus runs on Node, so it keeps the script without it.
                const script = m[1].replace(/^[ \t]*include[ \t]+"[^"\n]*"[ \t]*;?/gm, "");
                fs.writeFileSync(path.join(out, `${flat}.${n++}.js`), script);
                count++;
            }
        } else if (/\.js$/i.test(name)) {
            // An empty file is no script, as an empty Script element is not.
            if (!fs.readFileSync(full, "utf8").trim())
                continue;
            fs.copyFileSync(full, path.join(out, flat));
            count++;
        }
    }
}
walk(root);
console.log(`collected ${count}`);
