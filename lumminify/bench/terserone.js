// The peer of the benchmark: terser with mangling, as lumminify does it
// (read, compress, write): one file, or every script of a folder into
// another, in one node process.
"use strict";
const fs = require("fs");
const path = require("path");
const terser = require("terser");

async function one(input, output) {
    const r = await terser.minify(fs.readFileSync(input, "utf8"), { mangle: true, compress: false });
    fs.writeFileSync(output, r.code);
}

async function main() {
    const [input, output] = process.argv.slice(2);
    if (fs.statSync(input).isDirectory()) {
        fs.mkdirSync(output, { recursive: true });
        for (const name of fs.readdirSync(input).sort())
            if (/\.js$/i.test(name))
                await one(path.join(input, name), path.join(output, name));
    } else {
        await one(input, output);
    }
}
main().catch((e) => {
    console.error(String(e));
    process.exit(1);
});
