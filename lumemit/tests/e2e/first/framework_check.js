// Runs the least framework on Node.js with the natives recorded: a name
// its objects lack throws "not in the least framework: ...", a dataset
// reads its contents (also as a form's child), and a bound Edit shows
// and writes its column.
// Prints "ok" or throws.
const fs = require('fs');
const vm = require('vm');
const [frameworkFolder, componentFolder] = process.argv.slice(2);
const values = {};
const timers = {};
const observers = {};
const windowPositions = [];
let next = 1;
const natives = new Proxy({}, {
    get: (target, name) => name in target ? target[name] : (...args) => {
        if (name === '__setElementHandleValue') values[args[0]] = args[1];
        if (name === '__getElementHandleValue') return values[args[0]];
        if (name === '__setSystemTimer') { timers[next] = args[1]; return next++; }
        if (name === '__clearSystemTimer') return delete timers[args[1]];
        if (name === '__setWindowHandlePos') windowPositions.push(args[1] + ',' + args[2]);
        if (name === '__observeSysEvent') observers[args[2]] = args[3];
        return name.startsWith('__create') ? next++ : undefined;
    }
});
// Each running timer fires once, as one step of the window's clock.
const tick = () => Object.values(timers).forEach(fn => fn());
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
// Its window losing the focus deactivates it.
vm.runInContext(`mainframe.addEventHandler("ondeactivate", function (obj, e) { activated.push(e.eventid); }, application);`,
                context);
observers.ondeactivate(1, null);
check(vm.runInContext('activated.join() === "mf onactivate,ondeactivate"', context), 'the main frame deactivated');
// A frame without a form loads nothing and opens no form.
vm.runInContext(`
    var empty = new ChildFrame("cf", "absolute", "0", "0", "100", "80", null, null, "", mainframe);
    lumetra.__executeScript = function () { throw new Error("a script was loaded"); };
    empty._open(1, 100, 80);
`, context);
check(vm.runInContext('empty.form === null', context), 'the frame without a form');
// The animations: a move effect slides a component from its place to the
// new one on the eased progress and ends there; the run's events fire.
vm.runInContext(`
    var events = [];
    var slide = new MoveAnimation("slide", application);
    slide.set_duration("100");
    slide.set_interpolation("Interpolation.curve2In");
    slide.addEventHandler("onstart", function (obj) { events.push(obj.name + " start"); }, application);
    slide.addEventHandler("onend", function (obj) { events.push(obj.name + " end"); }, application);
    application._addVariable("slide", slide);
    var box = new Edit("box", "absolute", "10", "20", "30", "20", null, null, form);
    box.set_moveeffect("slide");
    box.move(110, 220, 30, 20);
`, context);
const place = () => vm.runInContext('[box._left, box._top, box._width, box._height].join()', context);
check(place() === '10,20,30,20', 'the move starts where the component stands: ' + place());
tick();
tick();
// 40 ms of 100: curve2In gives 0.16 of the way.
check(place() === '26,52,30,20', 'the eased step: ' + place());
for (let i = 0; i < 10; ++i) tick();
check(place() === '110,220,30,20' && Object.keys(timers).length === 0, 'the end place: ' + place());
check(vm.runInContext('events.join()', context) === 'slide start,slide end', 'the events');
// A colour steps by its channels, a number by its value; a transition's
// changes apply at its end; a composite lasts as long as its longest member
// and stop ends its runs on their end state.
vm.runInContext(`
    var fade = new PropertyAnimation("fade", application);
    fade.set_duration("100");
    fade.set_targetprop("color");
    fade.set_fromvalue("#000000");
    fade.set_tovalue("#ff8000");
    var grow = new PropertyAnimation("grow", application);
    grow.set_duration("200");
    grow.set_targetprop("position.width");
    grow.set_byvalue("40");
    var swap = new TransitionAnimation("swap", application);
    swap.set_duration("60");
    swap.items.add(new TransitionPropItem("text", "Done"));
    var both = new CompositeAnimation("both", application);
    both.items.addChild("fade", fade);
    both.items.addChild("grow", grow);
    both.items.addChild("swap", swap);
    both.run(box);
`, context);
tick();
tick();
// 40 ms in: 0.4 of the colour's way, 0.2 of the width's.
check(vm.runInContext('box.color + " " + box._width + " " + box.text', context) === '#663300 38 ',
      'half way of the colour: ' + vm.runInContext('box.color + " " + box._width + " " + box.text', context));
for (let i = 0; i < 4; ++i) tick();
check(vm.runInContext('box.color + " " + box.text', context) === '#ff8000 Done', 'the colour and the transition ended');
check(Object.keys(timers).length > 0, 'the composite runs on with its longest member');
vm.runInContext('both.stop()', context);
check(vm.runInContext('box._width', context) === 70 && Object.keys(timers).length === 0, 'stopped on the end state');
// Nothing to drive: a run without a target answers false; the main frame
// moves at once without a move effect, through it with one; exit ends
// what still runs.
check(vm.runInContext('new PropertyAnimation("none", application).run()', context) === false, 'no target');
vm.runInContext(`
    mainframe.move(300, 200);
    mainframe.set_moveeffect("slide");
    mainframe.move(400, 300);
`, context);
check(windowPositions[0] === '300,200' && windowPositions[1] === '300,200', 'the frame moved: ' + windowPositions);
tick();
check(windowPositions[windowPositions.length - 1] === '304,204', 'the frame slides: ' + windowPositions);
vm.runInContext('exit()', context);
check(windowPositions[windowPositions.length - 1] === '400,300' && Object.keys(timers).length === 0, 'exit ends it');
check(vm.runInContext('Interpolation.bounceOut(1, 1) === 1 && Interpolation.backIn(0.2, 1) < 0 && ' +
                      'Object.keys(Interpolation).length === 31', context), 'the 31 curves');
process.stdout.write('ok\n');
