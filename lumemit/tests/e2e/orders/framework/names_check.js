// Every name the orders sample's generated texts call (api-names.txt) is
// defined by the least framework with the sample's test extension: a
// global, a member of the application, of the setter getSetter gives, of
// a style value class on lumetra, or of one of the framework's classes.
// Run on Node.js with the natives stubbed; prints "ok" or the names left.
//   node names_check.js FRAMEWORK COMPONENTS EXTENSION API-NAMES
const fs = require('fs');
const vm = require('vm');
const [frameworkFolder, componentFolder, extension, namesFile] = process.argv.slice(2);
let next = 1;
const natives = new Proxy({}, {
    get: (target, name) => name in target ? target[name] : () => (String(name).startsWith('__create') ? next++ : 0)
});
const context = vm.createContext({lumetra: natives});
const run = (file) => vm.runInContext(fs.readFileSync(file, 'utf8'), context, {filename: file});
run(frameworkFolder + '/Framework.js');
run(extension);
for (const kind of ['Static', 'Button', 'Edit', 'Div'])
    run(componentFolder + '/' + kind + '.js');
const holders = vm.runInContext(`[application, lumetra, __setterOf({}, 'x')].concat(
    [Form, MainFrame, ChildFrame, HFrameSet, Dataset, BindItem, Layout, Static, Button, Edit, Div, MaskEdit, CheckBox,
     Radio, Combo, Calendar, Tab, Tabpage, Grid, Chart].map(function (c) { return c.prototype; }))`, context);
const names = fs.readFileSync(namesFile, 'utf8').split('\n').map((l) => l.trim()).filter((l) => l && l[0] !== '#');
const missing = names.filter((name) => !(name in context) && !holders.some((holder) => name in holder));
process.stdout.write(missing.length ? 'not defined: ' + missing.join(' ') + '\n' : 'ok\n');
