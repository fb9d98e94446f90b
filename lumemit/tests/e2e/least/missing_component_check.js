// The least framework's component loading on Node.js: a component script
// the folder does not hold (a deployed application carries only its type
// definition's modules) leaves its class out and the others load; a
// script that is there but fails still stops the load.
// Prints "ok" or throws.
//   node missing_component_check.js FRAMEWORK COMPONENTS
const fs = require('fs');
const vm = require('vm');
const [frameworkFolder, componentFolder] = process.argv.slice(2);

function framework(missing, broken) {
    const natives = {
        __startLoad(url, done) {
            const name = url.slice(url.lastIndexOf('/') + 1);
            if (name === missing)
                return done(404, null);
            if (name === broken)
                return done(0, 'throw new Error("broken ' + name + '");');
            done(0, fs.readFileSync(url.replace(/^file:\/\//, ''), 'utf8'));
        },
        __executeScript(text) { return vm.runInContext(text, context); },
    };
    const lumetra = new Proxy(natives, {
        get: (target, name) => name in target ? target[name] : () => undefined
    });
    const context = vm.createContext({lumetra: lumetra, _arg_compurl: componentFolder + '/'});
    vm.runInContext(fs.readFileSync(frameworkFolder + '/Framework.js', 'utf8'), context);
    return {context, natives};
}
function check(ok, what) { if (!ok) throw new Error(what); }

// Chart.js not there: every other class loads, Chart is left out.
const missing = framework('Chart.js', null);
vm.runInContext('__loadComponents("file:///nowhere/start.json")', missing.context);
for (const kind of ['Static', 'Button', 'Edit', 'Div', 'Combo', 'Grid'])
    check(kind in missing.natives, kind + ' did not load');
check(!('Chart' in missing.natives), 'Chart loaded');

// Grid.js there but failing: the load stops with its error.
const broken = framework(null, 'Grid.js');
let said = '';
try {
    vm.runInContext('__loadComponents("file:///nowhere/start.json")', broken.context);
} catch (e) {
    said = e.message;
}
check(said === 'broken Grid.js', 'a failing script: ' + JSON.stringify(said));
process.stdout.write('ok\n');
