// Runs the least framework's components on Node.js with the natives
// recorded: each handle's parent and text, handles destroyed. Checks what
// each component draws from its values and its bound or inner dataset.
// Prints "ok" or throws.
//   node components_check.js FRAMEWORK COMPONENTS
const fs = require('fs');
const vm = require('vm');
const [frameworkFolder, componentFolder] = process.argv.slice(2);
const parents = {}, texts = {}, gone = new Set();
let next = 1;
const natives = new Proxy({}, {
    get: (target, name) => name in target ? target[name] : (...args) => {
        if (name === '__appendElementHandle') parents[args[1]] = args[0];
        if (name === '__setElementHandleText') texts[args[0]] = args[1];
        if (name === '__destroyElementHandle') gone.add(args[1]);
        return String(name).startsWith('__create') ? next++ : undefined;
    }
});
const context = vm.createContext({lumetra: natives});
vm.runInContext(fs.readFileSync(frameworkFolder + '/Framework.js', 'utf8'), context);
for (const kind of ['Combo', 'MaskEdit', 'Calendar', 'Radio', 'CheckBox', 'Tab', 'Grid', 'Chart'])
    vm.runInContext(fs.readFileSync(componentFolder + '/' + kind + '.js', 'utf8'), context);
const run = (text) => vm.runInContext(text, context);

// The texts drawn inside a handle, in the order they were made.
function shown(handle) {
    const inside = (h) => { for (let at = h; at; at = parents[at]) { if (gone.has(at)) return false; if (at === handle) return true; } return false; };
    return Object.keys(texts).map(Number).filter((h) => h !== handle && inside(h)).sort((a, b) => a - b)
        .map((h) => texts[h]);
}
function check(ok, what) { if (!ok) throw new Error(what); }

run(`
    var form = new Form();
    form._window = 1;
    form._handle = lumetra.__createControlElementHandle(form, 1, 0, 0, 600, 400);
    var codes = new Dataset("dsCodes", form);
    codes._setContents('<Rows><Row><Col id="code">HW</Col><Col id="name">Hardware</Col></Row>' +
                       '<Row><Col id="code">SW</Col><Col id="name">Software</Col></Row>' +
                       '<Row><Col id="code">SV</Col><Col id="name">Services</Col></Row></Rows>');
    form.addChild("dsCodes", codes);
    var totals = new Dataset("dsTotals", application);
    totals._setContents('<Rows><Row><Col id="name">Hardware</Col><Col id="amount">2536587.4</Col></Row>' +
                        '<Row><Col id="name">Software</Col><Col id="amount">-1252968.826</Col></Row></Rows>');
    application._addDataset("dsTotals", totals);
    function add(kind, name, left, top, width, height) {
        var made = new lumetra[kind](name, "absolute", left, top, width, height, null, null, form);
        form.addChild(name, made);
        return made;
    }
`);

// Fields: the value as the component formats it.
const fields = [
    ['MaskEdit', 'm.set_type("number"); m.set_mask("#,##0.00"); m.set_value("2697")', ['2,697.00']],
    ['MaskEdit', 'm.set_type("number"); m.set_mask("#,##0"); m.set_value("-1234567")', ['-1,234,567']],
    ['MaskEdit', 'm.set_mask("#,##0"); m.set_value("12a")', ['12a']],
    ['Calendar', 'm.set_value("20261231")', ['2026-12-31', '\u25BE']],
    ['Combo', 'm.set_innerdataset("dsCodes"); m.set_codecolumn("code"); m.set_datacolumn("name"); m.set_value("SW")',
     ['Software', '\u25BE']],
    ['Combo', 'm.set_innerdataset("dsCodes"); m.set_codecolumn("code"); m.set_datacolumn("name"); m.set_value("XX")',
     ['', '\u25BE']],
    ['Radio', 'm.set_innerdataset("dsCodes"); m.set_codecolumn("code"); m.set_datacolumn("name"); m.set_value("SW")',
     ['\u25CB Hardware', '\u25C9 Software', '\u25CB Services']],
    ['CheckBox', 'm.set_truevalue("1"); m.set_text("Paid"); m.set_value("1")', ['\u2713', 'Paid']],
    ['CheckBox', 'm.set_truevalue("1"); m.set_text("Paid"); m.set_value("0")', ['Paid']],
];
fields.forEach(([kind, steps, expected], i) => {
    const handle = run(`var m = add("${kind}", "c${i}", 0, 0, 210, 24); ${steps}; m._handle`);
    const got = shown(handle);
    check(JSON.stringify(got) === JSON.stringify(expected), `${kind} ${steps}: ${JSON.stringify(got)}`);
});

// A value set again replaces what was drawn; a bound one writes its column.
run(`var bound = add("MaskEdit", "bound", 0, 0, 100, 24);
     bound.set_type("number"); bound.set_mask("#,##0.00");
     var item = new BindItem("b", "bound", "value", "dsTotals", "amount"); form.addChild("b", item); item.bind();`);
check(JSON.stringify(shown(run('bound._handle'))) === '["2,536,587.40"]', 'bound: ' + shown(run('bound._handle')));
run('bound.set_value("5")');
check(JSON.stringify(shown(run('bound._handle'))) === '["5.00"]', 'set again: ' + shown(run('bound._handle')));
check(run('totals.getColumn(0, "amount")') === '5', 'written column');

// The grid: head, a line per row that fits, the summary's plain texts.
const grid = run(`var g = add("Grid", "g", 0, 0, 300, 100);
    g.set_binddataset("dsTotals");
    g._setContents('<Formats><Format id="default"><Columns><Column size="120"/><Column size="100"/></Columns>' +
        '<Rows><Row band="head" size="24"/><Row band="body" size="24"/><Row band="summary" size="24"/></Rows>' +
        '<Band id="head"><Cell col="0" text="Category"/><Cell col="1" text="Amount"/></Band>' +
        '<Band id="body"><Cell col="0" text="bind:name"/>' +
        '<Cell col="1" text="bind:amount" displaytype="number" mask="#,##0.00" align="right middle"/></Band>' +
        '<Band id="summary"><Cell col="0" text="Total"/><Cell col="1" text="expr:dsTotals.getSum(\\'amount\\')"/>' +
        '</Band></Format></Formats>');
    g._handle`);
check(JSON.stringify(shown(grid)) ===
      JSON.stringify(['Category', 'Amount', 'Hardware', '5.00', 'Software', '-1,252,968.83', 'Total', '']),
      'grid: ' + JSON.stringify(shown(grid)));
// 100 pixels hold the head, the summary and two lines; 80 only one.
run('g.move(0, 0, 300, 80); g._render()');
check(JSON.stringify(shown(grid)) === JSON.stringify(['Category', 'Amount', 'Hardware', '5.00', 'Total', '']),
      'short grid: ' + JSON.stringify(shown(grid)));

// The chart: its title and a bar and a name per row; no bar for none.
const chart = run(`var c = add("Chart", "c", 0, 0, 300, 200);
    c.set_binddataset("dsTotals");
    c._setContents('<Formats><Format id="default"><ChartTitle id="title" text="By category"/>' +
        '<ChartAxis id="xaxis" label="bind:name"/><ChartSeriesSet id="s"><ChartSeries id="a" data="bind:amount"/>' +
        '</ChartSeriesSet></Format></Formats>');
    c._handle`);
check(JSON.stringify(shown(chart)) === JSON.stringify(['By category', 'Hardware', 'Software']),
      'chart: ' + JSON.stringify(shown(chart)));

// The tab: its pages' titles, the page of its tabindex shown.
const tab = run(`var t = add("Tab", "t", 0, 0, 300, 200);
    var p1 = new Tabpage("p1", t); p1.set_text("First"); t.addChild("p1", p1);
    var p2 = new Tabpage("p2", t); p2.set_text("Second"); t.addChild("p2", p2);
    t.set_tabindex("1"); t._handle`);
check(JSON.stringify(shown(tab)) === JSON.stringify(['First', 'Second']), 'tab: ' + JSON.stringify(shown(tab)));
check(run('t.p2._form === t && t.p1._handle !== t.p2._handle'), 'pages');

// What a component lacks still throws.
try {
    run('new Combo("x", "absolute", 0, 0, 10, 10, null, null, form).set_nosuch(1)');
    throw new Error('no throw');
} catch (e) {
    check(e.message === 'not in the least framework: Combo.set_nosuch', e.message);
}
process.stdout.write('ok\n');
