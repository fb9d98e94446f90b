// The benchmark's peer: what node does of lumetra's start on the same
// scripts. Fetches the bootstrap from the application server, then each
// script it lists (framework, component, form) over HTTP, and compiles
// each without running it. Prints "compiled N" (the scripts compiled).
'use strict';
const http = require('http');
const vm = require('vm');

function get(url) {
    return new Promise((resolve, reject) => {
        http.get(url, (res) => {
            const chunks = [];
            res.on('data', (c) => chunks.push(c));
            res.on('end', () => res.statusCode === 200 ? resolve(Buffer.concat(chunks).toString('utf8'))
                                                       : reject(new Error(url + ' ' + res.statusCode)));
        }).on('error', reject);
    });
}

async function main() {
    const bootstrapUrl = process.argv[2];
    const bootstrap = JSON.parse(await get(bootstrapUrl));
    const runtime = bootstrap.runtime;
    let compiled = 0;
    for (const list of ['framework', 'component', 'form']) {
        for (const entry of runtime[list]) {
            const url = new URL(entry, bootstrapUrl).href;
            new vm.Script(await get(url), {filename: url});
            ++compiled;
        }
    }
    process.stdout.write('compiled ' + compiled + '\n');
}

main().catch((e) => { process.stderr.write(String(e) + '\n'); process.exit(1); });
