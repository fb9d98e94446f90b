// Runs the least framework on Node.js with the natives recorded: a name
// its objects lack throws "not in the least framework: ...", a dataset
// reads its contents (also as a form's child), and a bound Edit shows
// and writes its column.
// Prints "ok" or throws.
const fs = require('fs');
const vm = require('vm');
const [frameworkFolder, componentFolder] = process.argv.slice(2);
const values = {};
let next = 1;
const natives = new Proxy({}, {
    get: (target, name) => name in target ? target[name] : (...args) => {
        if (name === '__setElementHandleValue') values[args[0]] = args[1];
        if (name === '__getElementHandleValue') return values[args[0]];
        return name.startsWith('__create') ? next++ : undefined;
    }
});
const context = vm.createContext({lumetra: natives});
vm.runInContext(fs.readFileSync(frameworkFolder + '/Framework.js', 'utf8'), context);
vm.runInContext(fs.readFileSync(componentFolder + '/Edit.js', 'utf8'), context);
const check = (ok, what) => { if (!ok) throw new Error(what); };
const throws = (text, message) => {
    try { vm.runInContext(text, context); } catch (e) { return check(e.message === message, e.message); }
    throw new Error('no throw: ' + text);
};
throws('application.nosuch(1)', 'not in the least framework: application.nosuch');
throws('new Form().set_visible(true)', 'not in the least framework: Form.set_visible');
throws('new Dataset("d").addRow()', 'not in the least framework: Dataset.addRow');
// What is missing stays missing through a member of it, a call and a new.
throws('new Form().grdOrders.getSetter("left").set("12")', 'not in the least framework: Form.grdOrders');
throws('new (application.nosuch)()', 'not in the least framework: application.nosuch');
throws('"" + new Form().nosuch', 'not in the least framework: Form.nosuch');
// The launch script's class list: the classes the framework lacks throw
// when made, the ones it has stay its own.
vm.runInContext('lumetra._addClasses(lumetra._registerclass.concat([{id: "Gauge", classname: "lumetra.Gauge"}]))',
                context);
throws('new Spin("spCount", "absolute", "1", "2", "30", "20", null, null, null)', 'not in the least framework: Spin');
throws('new Gauge("gaLevel")', 'not in the least framework: Gauge');
throws('TileFrameSet("tiles")', 'not in the least framework: TileFrameSet');
check(vm.runInContext('new Form()._is_form === true && typeof Edit.prototype._attach === "function"', context),
      'the classes the framework has');
vm.runInContext(`
    var ds = new Dataset("ds", application);
    ds._setContents('<ColumnInfo><Column id="name" type="STRING" size="8"/></ColumnInfo>' +
                    '<Rows><Row><Col id="name">A &amp; B</Col></Row></Rows>');
    application._addDataset(ds.name, ds);
    var form = new Form();
    form.addChild("dsLocal", new Dataset("dsLocal", form));
    form.addChild("ed", new Edit("ed", "absolute", "1", "2", "30", "20", null, null, form));
    var bind = new BindItem("b", "ed", "value", "ds", "name");
    form.addChild(bind.name, bind);
    bind.bind();
`, context);
check(vm.runInContext('ds.getRowCount() === 1 && form.ed.value === "A & B"', context), 'bound value');
vm.runInContext('form.ed.set_value("C")', context);
check(vm.runInContext('ds.getColumn(0, "name") === "C"', context), 'written column');
// The main frame takes handlers; shown, it is activated.
vm.runInContext(`
    var activated = [];
    var mainframe = application.createMainFrame("mf", "absolute", "0", "0", "100", "80", null, null, application);
    mainframe.addEventHandler("onactivate", function (obj, e) { activated.push(obj.name + " " + e.eventid); },
                              application);
    application._showMainFrame();
`, context);
check(vm.runInContext('activated.join() === "mf onactivate"', context), 'the main frame activated once');
// A frame without a form loads nothing and opens no form.
vm.runInContext(`
    var empty = new ChildFrame("cf", "absolute", "0", "0", "100", "80", null, null, "", mainframe);
    lumetra.__executeScript = function () { throw new Error("a script was loaded"); };
    empty._open(1, 100, 80);
`, context);
check(vm.runInContext('empty.form === null', context), 'the frame without a form');
process.stdout.write('ok\n');
