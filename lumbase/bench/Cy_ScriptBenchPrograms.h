// Seventeen whole programs for the interpreter benchmark, in the part of the
// language every engine of the comparison runs. The first six: a task
// scheduler in the style of Richards, a reduced constraint solver in the
// style of DeltaBlue, n-body arithmetic with a Newton square root, a sieve
// over an array, binary trees built and walked, and text building. The other
// six are of the kinds form scripts are made of: recursive calls (Fibonacci,
// Takeuchi, mutual and deep recursion), a small bytecode machine dispatched
// by a `switch`, arrays of arrays of numbers (products and a relaxation
// sweep), a word count over a joined text (positions, an object of counts,
// sorts with comparators), order records filtered, grouped, sorted on two
// keys and reported, and a CSV reader over a text of about 100 KB. The last
// five are the everyday shapes of such scripts: arrays grown by appends,
// objects with many small methods, floating-point arithmetic on object
// fields, functions passed as callbacks, and local dates. Each has
// helpers (functions, constructors, prototypes) and a body that leaves its
// checksum in `check`; the bench runs the body once at the top level and
// once inside a function, so both the global and the local roads of the
// interpreter are measured.
#pragma once

#include <string>

// Keeps benchmark scripts as string constants and joins the pieces of one into a source text that
// an engine can run. An entry of the table goes into ScriptBenchProgramText, which puts the
// helpers first and then the body, either bare or wrapped in a function. Nothing here runs a
// script: the caller gets a string and reads the checksum as the value of its last statement. The
// table is constant and the builder keeps no state, so texts can be built in any order and as
// often as needed. A body and its helpers depend on each other by name, so they have to be changed
// together.
struct ScriptBenchProgram {
    // Label of the entry, different for each program in the table. ScriptBenchProgramText doesn't
    // read it, so renaming an entry leaves the script text and its checksum as they were.
    const char* name;
    // Script source that stays at the top level in both forms, so what it declares is global even
    // when the body's variables are locals. The solver depends on this: its Constraint constructor
    // calls `planner.incrementalAdd` on the global `planner`, which starts as null, and the body
    // assigns `planner` without `var`. With a `var` there, the function form would set a local,
    // and the constructor would still find null. The pointer must not be null, because a
    // std::string is built from it. The text must end in a complete statement and a line break,
    // since the next piece is appended with no separator.
    const char* helpers;
    // Script statements that must work both at the top level and inside a function, so they can't
    // hold a `return` outside a nested function. They have to declare `check` with `var` and leave
    // the result in it; `var` is scoped to the whole function, so the appended last line sees it
    // after any loop. The closing line break matters too: a body ending in a line comment without
    // one would swallow that last line. Callbacks in a body, such as the row handler of `csv`,
    // update its variables, which are globals in one form and captured locals in the other.
    const char* body;
};

// A program placed at the top level, or inside a function so that its
// variables are locals; either way the last statement yields the checksum.
inline std::string ScriptBenchProgramText(const ScriptBenchProgram& program, bool inFunction)
{
    // Copies the helpers into a new string, so the appends below never touch the constant table.
    // Helpers have to come before the body: function declarations are hoisted, but assignments to
    // prototypes and initial values of variables take effect only when execution reaches them. If
    // the body came first, the scheduler would call `addIdleTask` before it was put on
    // `Scheduler.prototype`, and `nbody` would multiply by a SOLAR_MASS that is still undefined.
    std::string text = program.helpers;
    // Both forms must give the same checksum, because only the scope of the body's variables
    // differs. For `trees` the function form ends with `return check;`, the closing brace and
    // `benchMain();`, the other form with `check;`. Either yields 34475: depths 4, 6, 8 and 10
    // build 256, 64, 16 and 4 trees of 31, 127, 511 and 2047 nodes, which is 32428, and the
    // long-lived tree adds 2047. The explicit std::string around the body is needed, since C++
    // can't add a literal to a char pointer. Helpers must not use the name `benchMain`, which the
    // wrapper declares.
    if (inFunction)
        text += "function benchMain() {\n" + std::string(program.body) + "return check;\n}\nbenchMain();\n";
    else
        text += std::string(program.body) + "check;\n";
    // The caller owns the text, which holds copies of the characters and no pointer into the
    // entry. It is self-contained: it declares the helpers it calls and otherwise needs only
    // built-ins of the language, such as Math, Array and Date. Running it leaves the helpers
    // behind as globals, and in the top-level form the body's variables as well. Names recur
    // between programs with other meanings: `energy` is a number in the body of `nbody` and a
    // function in the helpers of `fields`, so a text relies on its own declarations and not on
    // what an earlier one left.
    return text;
}

// Each entry lists name, helpers and body in the order of the struct's fields; as all three are
// strings, swapping two would still compile. Raw literals pass backslashes on, so `\n` is an
// escape for the script to read, and a script can't contain the closing sequence of its literal.
// Generated data comes from fixed seeds, and most running checksums are reduced modulo 1000000007
// to stay exact as doubles. In `wordcount` the accented words need correct decoding: ü is code 252
// and passes isLetter, but its UTF-8 bytes 195 and 188 read singly would split the word at 188.
inline const ScriptBenchProgram kScriptBenchPrograms[] = {
    {"scheduler",
     R"JS(var ID_IDLE = 0, ID_WORKER = 1, ID_HANDLER_A = 2, ID_HANDLER_B = 3, ID_DEVICE_A = 4, ID_DEVICE_B = 5;
var NUMBER_OF_IDS = 6, KIND_DEVICE = 0, KIND_WORK = 1, DATA_SIZE = 4;
var STATE_RUNNING = 0, STATE_RUNNABLE = 1, STATE_SUSPENDED = 2, STATE_HELD = 4;
var STATE_SUSPENDED_RUNNABLE = 3, STATE_NOT_HELD = ~4;
function Scheduler() {
  this.queueCount = 0; this.holdCount = 0;
  this.blocks = new Array(NUMBER_OF_IDS);
  this.list = null; this.currentTcb = null; this.currentId = null;
}
Scheduler.prototype.addIdleTask = function (id, priority, queue, count) {
  this.addRunningTask(id, priority, queue, new IdleTask(this, 1, count));
};
Scheduler.prototype.addWorkerTask = function (id, priority, queue) {
  this.addTask(id, priority, queue, new WorkerTask(this, ID_HANDLER_A, 0));
};
Scheduler.prototype.addHandlerTask = function (id, priority, queue) {
  this.addTask(id, priority, queue, new HandlerTask(this));
};
Scheduler.prototype.addDeviceTask = function (id, priority, queue) {
  this.addTask(id, priority, queue, new DeviceTask(this));
};
Scheduler.prototype.addRunningTask = function (id, priority, queue, task) {
  this.addTask(id, priority, queue, task);
  this.currentTcb.setRunning();
};
Scheduler.prototype.addTask = function (id, priority, queue, task) {
  this.currentTcb = new TaskControlBlock(this.list, id, priority, queue, task);
  this.list = this.currentTcb;
  this.blocks[id] = this.currentTcb;
};
Scheduler.prototype.schedule = function () {
  this.currentTcb = this.list;
  while (this.currentTcb != null) {
    if (this.currentTcb.isHeldOrSuspended()) {
      this.currentTcb = this.currentTcb.link;
    } else {
      this.currentId = this.currentTcb.id;
      this.currentTcb = this.currentTcb.run();
    }
  }
};
Scheduler.prototype.release = function (id) {
  var tcb = this.blocks[id];
  if (tcb == null) return tcb;
  tcb.markAsNotHeld();
  if (tcb.priority > this.currentTcb.priority) return tcb;
  return this.currentTcb;
};
Scheduler.prototype.holdCurrent = function () {
  this.holdCount++;
  this.currentTcb.markAsHeld();
  return this.currentTcb.link;
};
Scheduler.prototype.suspendCurrent = function () {
  this.currentTcb.markAsSuspended();
  return this.currentTcb;
};
Scheduler.prototype.queue = function (packet) {
  var t = this.blocks[packet.id];
  if (t == null) return t;
  this.queueCount++;
  packet.link = null;
  packet.id = this.currentId;
  return t.checkPriorityAdd(this.currentTcb, packet);
};
function TaskControlBlock(link, id, priority, queue, task) {
  this.link = link; this.id = id; this.priority = priority; this.queue = queue; this.task = task;
  if (queue == null) this.state = STATE_SUSPENDED; else this.state = STATE_SUSPENDED_RUNNABLE;
}
TaskControlBlock.prototype.setRunning = function () { this.state = STATE_RUNNING; };
TaskControlBlock.prototype.markAsNotHeld = function () { this.state = this.state & STATE_NOT_HELD; };
TaskControlBlock.prototype.markAsHeld = function () { this.state = this.state | STATE_HELD; };
TaskControlBlock.prototype.isHeldOrSuspended = function () {
  return (this.state & STATE_HELD) != 0 || this.state == STATE_SUSPENDED;
};
TaskControlBlock.prototype.markAsSuspended = function () { this.state = this.state | STATE_SUSPENDED; };
TaskControlBlock.prototype.markAsRunnable = function () { this.state = this.state | STATE_RUNNABLE; };
TaskControlBlock.prototype.run = function () {
  var packet;
  if (this.state == STATE_SUSPENDED_RUNNABLE) {
    packet = this.queue;
    this.queue = packet.link;
    if (this.queue == null) this.state = STATE_RUNNING; else this.state = STATE_RUNNABLE;
  } else {
    packet = null;
  }
  return this.task.run(packet);
};
TaskControlBlock.prototype.checkPriorityAdd = function (task, packet) {
  if (this.queue == null) {
    this.queue = packet;
    this.markAsRunnable();
    if (this.priority > task.priority) return this;
  } else {
    this.queue = packet.addTo(this.queue);
  }
  return task;
};
function IdleTask(scheduler, v1, count) { this.scheduler = scheduler; this.v1 = v1; this.count = count; }
IdleTask.prototype.run = function (packet) {
  this.count--;
  if (this.count == 0) return this.scheduler.holdCurrent();
  if ((this.v1 & 1) == 0) {
    this.v1 = this.v1 >> 1;
    return this.scheduler.release(ID_DEVICE_A);
  }
  this.v1 = (this.v1 >> 1) ^ 0xD008;
  return this.scheduler.release(ID_DEVICE_B);
};
function DeviceTask(scheduler) { this.scheduler = scheduler; this.v1 = null; }
DeviceTask.prototype.run = function (packet) {
  if (packet == null) {
    if (this.v1 == null) return this.scheduler.suspendCurrent();
    var v = this.v1;
    this.v1 = null;
    return this.scheduler.queue(v);
  }
  this.v1 = packet;
  return this.scheduler.holdCurrent();
};
function WorkerTask(scheduler, v1, v2) { this.scheduler = scheduler; this.v1 = v1; this.v2 = v2; }
WorkerTask.prototype.run = function (packet) {
  if (packet == null) return this.scheduler.suspendCurrent();
  if (this.v1 == ID_HANDLER_A) this.v1 = ID_HANDLER_B; else this.v1 = ID_HANDLER_A;
  packet.id = this.v1;
  packet.a1 = 0;
  for (var i = 0; i < DATA_SIZE; i++) {
    this.v2++;
    if (this.v2 > 26) this.v2 = 1;
    packet.a2[i] = this.v2;
  }
  return this.scheduler.queue(packet);
};
function HandlerTask(scheduler) { this.scheduler = scheduler; this.v1 = null; this.v2 = null; }
HandlerTask.prototype.run = function (packet) {
  if (packet != null) {
    if (packet.kind == KIND_WORK) this.v1 = packet.addTo(this.v1);
    else this.v2 = packet.addTo(this.v2);
  }
  if (this.v1 != null) {
    var count = this.v1.a1;
    var v;
    if (count < DATA_SIZE) {
      if (this.v2 != null) {
        v = this.v2;
        this.v2 = this.v2.link;
        v.a1 = this.v1.a2[count];
        this.v1.a1 = count + 1;
        return this.scheduler.queue(v);
      }
    } else {
      v = this.v1;
      this.v1 = this.v1.link;
      return this.scheduler.queue(v);
    }
  }
  return this.scheduler.suspendCurrent();
};
function Packet(link, id, kind) {
  this.link = link; this.id = id; this.kind = kind; this.a1 = 0;
  this.a2 = new Array(DATA_SIZE);
}
Packet.prototype.addTo = function (queue) {
  this.link = null;
  if (queue == null) return this;
  var peek, next = queue;
  while ((peek = next.link) != null) next = peek;
  next.link = this;
  return queue;
};
)JS",
     R"JS(var check = 0;
for (var round = 0; round < 5; round++) {
  var scheduler = new Scheduler();
  scheduler.addIdleTask(ID_IDLE, 0, null, 1000);
  var queue = new Packet(null, ID_WORKER, KIND_WORK);
  queue = new Packet(queue, ID_WORKER, KIND_WORK);
  scheduler.addWorkerTask(ID_WORKER, 1000, queue);
  queue = new Packet(null, ID_DEVICE_A, KIND_DEVICE);
  queue = new Packet(queue, ID_DEVICE_A, KIND_DEVICE);
  queue = new Packet(queue, ID_DEVICE_A, KIND_DEVICE);
  scheduler.addHandlerTask(ID_HANDLER_A, 2000, queue);
  queue = new Packet(null, ID_DEVICE_B, KIND_DEVICE);
  queue = new Packet(queue, ID_DEVICE_B, KIND_DEVICE);
  queue = new Packet(queue, ID_DEVICE_B, KIND_DEVICE);
  scheduler.addHandlerTask(ID_HANDLER_B, 3000, queue);
  scheduler.addDeviceTask(ID_DEVICE_A, 4000, null);
  scheduler.addDeviceTask(ID_DEVICE_B, 5000, null);
  scheduler.schedule();
  check = check + scheduler.queueCount * 10000 + scheduler.holdCount;
}
)JS"},
    {"solver",
     R"JS(var REQUIRED = 0, STRONG_PREFERRED = 1, PREFERRED = 2, STRONG_DEFAULT = 3, NORMAL = 4, WEAK_DEFAULT = 5, WEAKEST = 6;
var NONE = 0, FORWARD = 1, BACKWARD = -1;
var STAY = 0, EDIT = 1, EQUAL = 2, SCALE = 3;
var planner = null;
function stronger(a, b) { return a < b; }
function weakest(a, b) { return a > b ? a : b; }
function Variable(value) {
  this.value = value; this.constraints = []; this.determinedBy = null;
  this.mark = 0; this.walkStrength = WEAKEST; this.stay = true;
}
function Constraint(kind, v1, v2, scale, offset, strength) {
  this.kind = kind; this.v1 = v1; this.v2 = v2; this.scale = scale; this.offset = offset;
  this.strength = strength; this.direction = NONE; this.satisfied = false;
  v1.constraints.push(this);
  if (v2 != null) v2.constraints.push(this);
  if (scale != null) { scale.constraints.push(this); offset.constraints.push(this); }
  planner.incrementalAdd(this);
}
Constraint.prototype.isBinary = function () { return this.v2 != null; };
Constraint.prototype.isInput = function () { return this.kind == EDIT; };
Constraint.prototype.isSatisfied = function () {
  return this.isBinary() ? this.direction != NONE : this.satisfied;
};
Constraint.prototype.chooseMethod = function (mark) {
  if (!this.isBinary()) {
    this.satisfied = this.v1.mark != mark && stronger(this.strength, this.v1.walkStrength);
    return;
  }
  var v1 = this.v1, v2 = this.v2;
  if (v1.mark == mark) {
    this.direction = v2.mark != mark && stronger(this.strength, v2.walkStrength) ? FORWARD : NONE;
    return;
  }
  if (v2.mark == mark) {
    this.direction = v1.mark != mark && stronger(this.strength, v1.walkStrength) ? BACKWARD : NONE;
    return;
  }
  if (stronger(v2.walkStrength, v1.walkStrength))
    this.direction = stronger(this.strength, v1.walkStrength) ? BACKWARD : NONE;
  else
    this.direction = stronger(this.strength, v2.walkStrength) ? FORWARD : BACKWARD;
};
Constraint.prototype.output = function () {
  return this.isBinary() && this.direction == FORWARD ? this.v2 : this.v1;
};
Constraint.prototype.input = function () { return this.direction == FORWARD ? this.v1 : this.v2; };
Constraint.prototype.markInputs = function (mark) {
  if (!this.isBinary()) return;
  this.input().mark = mark;
  if (this.kind == SCALE) { this.scale.mark = mark; this.offset.mark = mark; }
};
Constraint.prototype.inputsKnown = function (mark) {
  if (!this.isBinary()) return true;
  var i = this.input();
  return i.mark == mark || i.stay || i.determinedBy == null;
};
Constraint.prototype.markUnsatisfied = function () {
  if (this.isBinary()) this.direction = NONE; else this.satisfied = false;
};
Constraint.prototype.execute = function () {
  if (this.kind == EQUAL) {
    this.output().value = this.input().value;
  } else if (this.kind == SCALE) {
    if (this.direction == FORWARD)
      this.v2.value = this.v1.value * this.scale.value + this.offset.value;
    else
      this.v1.value = (this.v2.value - this.offset.value) / this.scale.value;
  }
};
Constraint.prototype.recalculate = function () {
  var out = this.output();
  if (!this.isBinary()) {
    out.walkStrength = this.strength;
    out.stay = !this.isInput();
  } else {
    var ihn = this.input();
    out.walkStrength = weakest(this.strength, ihn.walkStrength);
    out.stay = ihn.stay;
    if (this.kind == SCALE) out.stay = out.stay && this.scale.stay && this.offset.stay;
  }
  if (out.stay) this.execute();
};
Constraint.prototype.satisfy = function (mark) {
  this.chooseMethod(mark);
  if (!this.isSatisfied()) return null;
  this.markInputs(mark);
  var out = this.output();
  var overridden = out.determinedBy;
  if (overridden != null) overridden.markUnsatisfied();
  out.determinedBy = this;
  if (!planner.addPropagate(this, mark)) return null;
  out.mark = mark;
  return overridden;
};
function Planner() { this.currentMark = 0; }
Planner.prototype.newMark = function () { return ++this.currentMark; };
Planner.prototype.incrementalAdd = function (c) {
  var mark = this.newMark();
  var overridden = c.satisfy(mark);
  while (overridden != null) overridden = overridden.satisfy(mark);
};
Planner.prototype.addPropagate = function (c, mark) {
  var todo = [c];
  while (todo.length > 0) {
    var d = todo.pop();
    if (d.output().mark == mark) return false;
    d.recalculate();
    this.addConstraintsConsumingTo(d.output(), todo);
  }
  return true;
};
Planner.prototype.addConstraintsConsumingTo = function (v, list) {
  var determining = v.determinedBy;
  var cs = v.constraints;
  for (var i = 0; i < cs.length; i++) {
    var c = cs[i];
    if (c != determining && c.isSatisfied()) list.push(c);
  }
};
Planner.prototype.makePlan = function (sources) {
  var mark = this.newMark();
  var plan = [];
  var todo = sources;
  while (todo.length > 0) {
    var c = todo.pop();
    if (c.output().mark != mark && c.inputsKnown(mark)) {
      plan.push(c);
      c.output().mark = mark;
      this.addConstraintsConsumingTo(c.output(), todo);
    }
  }
  return plan;
};
function executePlan(plan) {
  for (var i = 0; i < plan.length; i++) plan[i].execute();
}
Planner.prototype.extractPlan = function (edit) {
  var sources = [];
  if (edit.isInput() && edit.isSatisfied()) sources.push(edit);
  return this.makePlan(sources);
};
)JS",
     R"JS(var check = 0;
for (var round = 0; round < 4; round++) {
  // A chain of equal variables, a stay at its end, an edit at its start.
  planner = new Planner();
  var n = 100, prev = null, first = null, last = null;
  for (var i = 0; i <= n; i++) {
    var v = new Variable(0);
    if (prev != null) new Constraint(EQUAL, prev, v, null, null, REQUIRED);
    if (i == 0) first = v;
    last = v;
    prev = v;
  }
  new Constraint(STAY, last, null, null, null, STRONG_DEFAULT);
  var plan = planner.extractPlan(new Constraint(EDIT, first, null, null, null, PREFERRED));
  for (var j = 0; j < 100; j++) {
    first.value = j;
    executePlan(plan);
    check = check + last.value;
  }
  // Destinations scaled from sources; then the scale itself edited.
  planner = new Planner();
  var scale = new Variable(10), offset = new Variable(1000), dests = [];
  for (var k = 0; k < n; k++) {
    var src = new Variable(k), dst = new Variable(k);
    dests.push(dst);
    new Constraint(STAY, src, null, null, null, NORMAL);
    new Constraint(SCALE, src, dst, scale, offset, REQUIRED);
  }
  plan = planner.extractPlan(new Constraint(EDIT, scale, null, null, null, PREFERRED));
  for (var m = 0; m < 20; m++) {
    scale.value = m;
    executePlan(plan);
    for (var d = 0; d < dests.length; d++) check = check + dests[d].value;
  }
}
)JS"},
    {"nbody",
     R"JS(var PI = 3.141592653589793, SOLAR_MASS = 4 * PI * PI, DAYS_PER_YEAR = 365.24;
function Body(x, y, z, vx, vy, vz, mass) {
  this.x = x; this.y = y; this.z = z;
  this.vx = vx * DAYS_PER_YEAR; this.vy = vy * DAYS_PER_YEAR; this.vz = vz * DAYS_PER_YEAR;
  this.mass = mass * SOLAR_MASS;
}
// Newton's iteration from above: it decreases until it settles.
function newtonSqrt(x) {
  if (x <= 0) return 0;
  var r = x > 1 ? x : 1;
  for (;;) {
    var next = 0.5 * (r + x / r);
    if (next >= r) return r;
    r = next;
  }
}
function makeBodies() {
  var bodies = [
    new Body(0, 0, 0, 0, 0, 0, 1),
    new Body(4.84143144246472090e+00, -1.16032004402742839e+00, -1.03622044471123109e-01,
             1.66007664274403694e-03, 7.69901118419740425e-03, -6.90460016972063023e-05, 9.54791938424326609e-04),
    new Body(8.34336671824457987e+00, 4.12479856412430479e+00, -4.03523417114321381e-01,
             -2.76742510726862411e-03, 4.99852801234917238e-03, 2.30417297573763929e-05, 2.85885980666130812e-04),
    new Body(1.28943695621391310e+01, -1.51111514016986312e+01, -2.23307578892655734e-01,
             2.96460137564761618e-03, 2.37847173959480950e-03, -2.96589568540237556e-05, 4.36624404335156298e-05),
    new Body(1.53796971148509165e+01, -2.59193146099879641e+01, 1.79258772950371181e-01,
             2.68067772490967859e-03, 1.62824170038242295e-03, -9.51592254519715870e-05, 5.15138902046611451e-05)];
  var px = 0, py = 0, pz = 0;
  for (var i = 0; i < bodies.length; i++) {
    px = px + bodies[i].vx * bodies[i].mass;
    py = py + bodies[i].vy * bodies[i].mass;
    pz = pz + bodies[i].vz * bodies[i].mass;
  }
  bodies[0].vx = -px / SOLAR_MASS; bodies[0].vy = -py / SOLAR_MASS; bodies[0].vz = -pz / SOLAR_MASS;
  return bodies;
}
)JS",
     R"JS(var bodies = makeBodies(), count = bodies.length, dt = 0.01;
for (var step = 0; step < 1000; step++) {
  for (var i = 0; i < count; i++) {
    var bi = bodies[i];
    for (var j = i + 1; j < count; j++) {
      var bj = bodies[j];
      var dx = bi.x - bj.x, dy = bi.y - bj.y, dz = bi.z - bj.z;
      var d2 = dx * dx + dy * dy + dz * dz;
      var distance = newtonSqrt(d2);
      var mag = dt / (d2 * distance);
      bi.vx = bi.vx - dx * bj.mass * mag; bi.vy = bi.vy - dy * bj.mass * mag; bi.vz = bi.vz - dz * bj.mass * mag;
      bj.vx = bj.vx + dx * bi.mass * mag; bj.vy = bj.vy + dy * bi.mass * mag; bj.vz = bj.vz + dz * bi.mass * mag;
    }
  }
  for (var k = 0; k < count; k++) {
    var b = bodies[k];
    b.x = b.x + dt * b.vx; b.y = b.y + dt * b.vy; b.z = b.z + dt * b.vz;
  }
}
var energy = 0;
for (var m = 0; m < count; m++) {
  var a = bodies[m];
  energy = energy + 0.5 * a.mass * (a.vx * a.vx + a.vy * a.vy + a.vz * a.vz);
  for (var n = m + 1; n < count; n++) {
    var c = bodies[n];
    var ex = a.x - c.x, ey = a.y - c.y, ez = a.z - c.z;
    energy = energy - a.mass * c.mass / newtonSqrt(ex * ex + ey * ey + ez * ez);
  }
}
var check = Math.round(energy * 1e9);
)JS"},
    {"sieve",
     "",
     R"JS(var check = 0;
for (var round = 0; round < 4; round++) {
  var size = 20000, flags = new Array(size + 1), count = 0;
  for (var i = 2; i <= size; i++) flags[i] = true;
  for (var j = 2; j <= size; j++) {
    if (flags[j]) {
      count++;
      for (var k = j + j; k <= size; k += j) flags[k] = false;
    }
  }
  check = check + count;
}
)JS"},
    {"trees",
     R"JS(function TreeNode(left, right) { this.left = left; this.right = right; }
function bottomUp(depth) {
  if (depth == 0) return new TreeNode(null, null);
  return new TreeNode(bottomUp(depth - 1), bottomUp(depth - 1));
}
function itemCheck(node) {
  if (node.left == null) return 1;
  return 1 + itemCheck(node.left) + itemCheck(node.right);
}
)JS",
     R"JS(var maxDepth = 10, check = 0;
var longLived = bottomUp(maxDepth);
for (var depth = 4; depth <= maxDepth; depth += 2) {
  var iterations = 1 << (maxDepth - depth + 2);
  for (var i = 0; i < iterations; i++) check = check + itemCheck(bottomUp(depth));
}
check = check + itemCheck(longLived);
)JS"},
    {"strings",
     "",
     R"JS(var words = ["alpha", "beta", "gamma", "delta"], check = 0;
for (var round = 0; round < 100; round++) {
  var s = "";
  for (var i = 0; i < 100; i++) {
    s += words[i % 4];
    s += i;
    s = s + String.fromCharCode(65 + (i + round) % 26) + ",";
  }
  check = check + s.length + s.charCodeAt(round % s.length) + s.indexOf("delta" + round % 50);
}
)JS"},
    {"recursion",
     R"JS(function fib(n) {
  if (n < 2) return n;
  return fib(n - 1) + fib(n - 2);
}
function tak(x, y, z) {
  if (y >= x) return z;
  return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y));
}
function isEven(n) { return n == 0 ? true : isOdd(n - 1); }
function isOdd(n) { return n == 0 ? false : isEven(n - 1); }
// A list walked by recursion to its end and back.
function makeList(n) {
  var head = null;
  for (var i = n; i > 0; i--) head = { value: i, next: head };
  return head;
}
function sumList(node) { return node == null ? 0 : node.value + sumList(node.next); }
function ackermann(m, n) {
  if (m == 0) return n + 1;
  if (n == 0) return ackermann(m - 1, 1);
  return ackermann(m - 1, ackermann(m, n - 1));
}
)JS",
     R"JS(var check = fib(21);
check = check * 7 + tak(18, 12, 6);
for (var i = 0; i < 40; i++) {
  if (isEven(300 + i)) check = check + i;
  if (isOdd(301 + i * 3)) check = check + 2 * i;
}
var list = makeList(400);
for (var r = 0; r < 30; r++) check = check + sumList(list) % (r + 7);
check = check + ackermann(2, 200);
)JS"},
    {"stackvm",
     R"JS(var OP_PUSH = 0, OP_LOAD = 1, OP_STORE = 2, OP_ADD = 3, OP_SUB = 4, OP_MUL = 5, OP_MOD = 6;
var OP_LT = 7, OP_EQ = 8, OP_JUMP = 9, OP_JUMP_IF_ZERO = 10, OP_DUP = 11, OP_POP = 12;
var OP_CALL = 13, OP_RETURN = 14, OP_HALT = 15, OP_DIV = 16;
// A tiny assembler: labels are names, jumps are patched when the label is placed.
function Assembler() { this.code = []; this.labels = {}; this.pending = []; }
Assembler.prototype.op = function (op, arg) {
  this.code.push(op);
  if (arguments.length > 1) this.code.push(arg);
  return this;
};
Assembler.prototype.jump = function (op, label) {
  this.code.push(op);
  this.pending.push({ at: this.code.length, label: label });
  this.code.push(-1);
  return this;
};
Assembler.prototype.label = function (name) { this.labels[name] = this.code.length; return this; };
Assembler.prototype.finish = function () {
  for (var i = 0; i < this.pending.length; i++) {
    var p = this.pending[i];
    this.code[p.at] = this.labels[p.label];
  }
  return this.code;
};
function run(code, vars) {
  var stack = [], frames = [], sp = 0, pc = 0, steps = 0, a, b;
  for (;;) {
    steps++;
    switch (code[pc++]) {
      case OP_PUSH: stack[sp++] = code[pc++]; break;
      case OP_LOAD: stack[sp++] = vars[code[pc++]]; break;
      case OP_STORE: vars[code[pc++]] = stack[--sp]; break;
      case OP_ADD: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a + b; break;
      case OP_SUB: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a - b; break;
      case OP_MUL: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a * b; break;
      case OP_DIV: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a / b; break;
      case OP_MOD: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a % b; break;
      case OP_LT: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a < b ? 1 : 0; break;
      case OP_EQ: b = stack[--sp]; a = stack[--sp]; stack[sp++] = a == b ? 1 : 0; break;
      case OP_JUMP: pc = code[pc]; break;
      case OP_JUMP_IF_ZERO:
        if (stack[--sp] == 0) pc = code[pc]; else pc++;
        break;
      case OP_DUP: stack[sp] = stack[sp - 1]; sp++; break;
      case OP_POP: sp--; break;
      case OP_CALL: frames.push(pc + 1); pc = code[pc]; break;
      case OP_RETURN: pc = frames.pop(); break;
      case OP_HALT: return stack[sp - 1] + steps;
      default: throw new Error("bad opcode at " + (pc - 1));
    }
  }
}
// i counts up to n; a hash is stirred every turn, and every third turn a
// subroutine adds the digits of i to a total.
function makeProgram(n) {
  var asm = new Assembler();
  asm.op(OP_PUSH, 0).op(OP_STORE, 0); // i
  asm.op(OP_PUSH, 7).op(OP_STORE, 1); // hash
  asm.op(OP_PUSH, 0).op(OP_STORE, 2); // digit total
  asm.label("loop");
  asm.op(OP_LOAD, 0).op(OP_PUSH, n).op(OP_LT).jump(OP_JUMP_IF_ZERO, "done");
  asm.op(OP_LOAD, 1).op(OP_PUSH, 31).op(OP_MUL).op(OP_LOAD, 0).op(OP_ADD).op(OP_PUSH, 1000003).op(OP_MOD).op(OP_STORE, 1);
  asm.op(OP_LOAD, 0).op(OP_PUSH, 3).op(OP_MOD).op(OP_PUSH, 0).op(OP_EQ).jump(OP_JUMP_IF_ZERO, "next");
  asm.op(OP_LOAD, 0).op(OP_STORE, 3).jump(OP_CALL, "digits");
  asm.label("next");
  asm.op(OP_LOAD, 0).op(OP_PUSH, 1).op(OP_ADD).op(OP_STORE, 0).jump(OP_JUMP, "loop");
  asm.label("done");
  asm.op(OP_LOAD, 1).op(OP_LOAD, 2).op(OP_ADD).op(OP_HALT);
  // digits: adds the decimal digits of vars[3] to vars[2]
  asm.label("digits");
  asm.op(OP_LOAD, 3).jump(OP_JUMP_IF_ZERO, "digitsDone");
  asm.op(OP_LOAD, 2).op(OP_LOAD, 3).op(OP_PUSH, 10).op(OP_MOD).op(OP_ADD).op(OP_STORE, 2);
  asm.op(OP_LOAD, 3).op(OP_DUP).op(OP_PUSH, 10).op(OP_MOD).op(OP_SUB).op(OP_PUSH, 10).op(OP_DIV).op(OP_STORE, 3);
  asm.jump(OP_JUMP, "digits");
  asm.label("digitsDone");
  asm.op(OP_RETURN);
  return asm.finish();
}
)JS",
     R"JS(var program = makeProgram(400), check = 0;
for (var round = 0; round < 3; round++) {
  var vars = [0, 0, 0, 0];
  check = check + run(program, vars) + vars[0] * round;
}
)JS"},
    {"matrix",
     R"JS(function makeMatrix(rows, cols, seed) {
  var m = [];
  for (var i = 0; i < rows; i++) {
    var row = [];
    for (var j = 0; j < cols; j++) row.push(((i * 7 + j * 13 + seed) % 17) / 8 - 1);
    m.push(row);
  }
  return m;
}
function multiply(a, b) {
  var rows = a.length, inner = b.length, cols = b[0].length, c = new Array(rows);
  for (var i = 0; i < rows; i++) {
    var ai = a[i], ci = new Array(cols);
    for (var j = 0; j < cols; j++) {
      var sum = 0;
      for (var k = 0; k < inner; k++) sum += ai[k] * b[k][j];
      ci[j] = sum;
    }
    c[i] = ci;
  }
  return c;
}
function transpose(m) {
  var t = [];
  for (var j = 0; j < m[0].length; j++) {
    t[j] = [];
    for (var i = 0; i < m.length; i++) t[j][i] = m[i][j];
  }
  return t;
}
// Jacobi sweeps over a plate whose top edge is held hot: each inner point
// becomes the mean of its four neighbours; answers the largest change.
function relax(grid, next) {
  var change = 0;
  for (var i = 1; i < grid.length - 1; i++) {
    var up = grid[i - 1], row = grid[i], down = grid[i + 1], out = next[i];
    for (var j = 1; j < row.length - 1; j++) {
      var v = 0.25 * (up[j] + down[j] + row[j - 1] + row[j + 1]);
      var d = Math.abs(v - row[j]);
      if (d > change) change = d;
      out[j] = v;
    }
  }
  return change;
}
function plate(n) {
  var g = [];
  for (var i = 0; i < n; i++) {
    g[i] = [];
    for (var j = 0; j < n; j++) g[i][j] = i == 0 ? 100 : 0;
  }
  return g;
}
function total(m) {
  var s = 0;
  for (var i = 0; i < m.length; i++)
    for (var j = 0; j < m[i].length; j++) s += m[i][j];
  return s;
}
)JS",
     R"JS(var a = makeMatrix(32, 32, 3), b = makeMatrix(32, 32, 5);
var c = multiply(a, transpose(b));
c = multiply(c, a);
var check = Math.round(total(c) * 1000);
var grid = plate(32), next = plate(32), sweeps = 0, change = 1;
while (change > 0.01 && sweeps < 60) {
  change = relax(grid, next);
  var swap = grid; grid = next; next = swap;
  sweeps++;
}
check = check + sweeps * 1000 + Math.round(total(grid) * 1000);
)JS"},
    {"wordcount",
     R"JS(var WORDS = ["the", "order", "form", "field", "value", "customer", "invoice", "total", "amount", "date",
             "Ship", "to", "from", "and", "of", "a", "Item", "price", "tax", "paid",
             "open", "closed", "Müller", "café", "niño", "straße", "account", "balance", "due", "note"];
var ENDINGS = ["", "", "s", "ed", "ing", "er"];
var MARKS = [" ", " ", " ", ", ", ". ", " ", "; ", "\n", " ", " - "];
// A made-up text of `count` words: a small linear congruential generator
// picks each word and what follows it.
function makeText(count, seed) {
  var parts = [], x = seed;
  for (var i = 0; i < count; i++) {
    x = (x * 75 + 74) % 65537;
    parts.push(WORDS[x % WORDS.length] + ENDINGS[(x >> 3) % ENDINGS.length]);
    parts.push(MARKS[(x >> 5) % MARKS.length]);
    if (i % 97 == 96) parts.push(String(x));
  }
  return parts.join("");
}
function isLetter(c) {
  return (c >= 97 && c <= 122) || (c >= 65 && c <= 90) || c >= 192;
}
// Counts the words of a text in an object and the mean word length of each
// sentence in an array; answers the distinct words in the order first seen.
function countWords(text, counts, meanLengths) {
  var seen = [], start = -1, letters = 0, inSentence = 0;
  for (var i = 0; i <= text.length; i++) {
    var c = i < text.length ? text.charCodeAt(i) : 32;
    if (isLetter(c)) {
      if (start < 0) start = i;
    } else if (start >= 0) {
      var word = text.substring(start, i).toLowerCase();
      if (counts.hasOwnProperty(word)) {
        counts[word]++;
      } else {
        counts[word] = 1;
        seen.push(word);
      }
      letters = letters + (i - start);
      inSentence++;
      start = -1;
    }
    if (c == 46 && inSentence > 0) {
      meanLengths.push(letters / inSentence);
      letters = 0;
      inSentence = 0;
    }
  }
  return seen;
}
)JS",
     R"JS(var text = makeText(5000, 11), counts = {}, meanLengths = [];
var words = countWords(text, counts, meanLengths);
words.sort(function (a, b) {
  if (counts[a] != counts[b]) return counts[b] - counts[a];
  return a < b ? -1 : a > b ? 1 : 0;
});
var check = text.length + words.length;
for (var i = 0; i < words.length; i++) check = (check + (i + 1) * counts[words[i]] * words[i].charCodeAt(0)) % 1000000007;
// Each word's share of all words, and the sentences' mean word lengths,
// sorted as numbers.
var shares = [], total = 0;
for (var key in counts) total = total + counts[key];
for (var key2 in counts) shares.push(counts[key2] / total);
shares.sort(function (a, b) { return a - b; });
for (var j = 0; j < shares.length; j++) check = (check + Math.round(shares[j] * 1e6) * (j + 1)) % 1000000007;
meanLengths.sort(function (a, b) { return a - b; });
for (var k = 0; k < meanLengths.length; k += 7) check = (check + Math.round(meanLengths[k] * 1000) * k) % 1000000007;
check = check + words[0].length * 1000 + meanLengths.length;
)JS"},
    {"records",
     R"JS(var REGIONS = ["North", "South", "East", "West", "Central", "Islands"];
var PRODUCTS = ["Desk", "Chair", "Lamp", "Shelf", "Cabinet", "Table", "Stool", "Bench", "Sofa", "Rug"];
var STATES = ["open", "paid", "paid", "paid", "cancelled", "paid", "open"];
function makeOrders(count) {
  var orders = [], x = 17;
  for (var i = 0; i < count; i++) {
    x = (x * 75 + 74) % 65537;
    orders.push({
      id: 1000 + i,
      region: REGIONS[x % REGIONS.length],
      product: PRODUCTS[(x >> 3) % PRODUCTS.length],
      quantity: 1 + (x >> 6) % 12,
      cents: 499 + (x * 7) % 20000,
      state: STATES[(x >> 2) % STATES.length],
      day: 1 + x % 28
    });
  }
  return orders;
}
function money(cents) {
  var rest = cents % 100;
  return Math.floor(cents / 100) + "." + (rest < 10 ? "0" + rest : rest);
}
// Groups paid orders by region: count, total and the orders themselves.
function groupByRegion(orders) {
  var groups = {};
  for (var i = 0; i < orders.length; i++) {
    var o = orders[i];
    var g = groups[o.region];
    if (!g) {
      g = { region: o.region, count: 0, total: 0, orders: [] };
      groups[o.region] = g;
    }
    g.count++;
    g.total += o.quantity * o.cents;
    g.orders.push(o);
  }
  return groups;
}
function byRegionThenTotal(a, b) {
  if (a.region < b.region) return -1;
  if (a.region > b.region) return 1;
  return b.quantity * b.cents - a.quantity * a.cents || a.id - b.id;
}
)JS",
     R"JS(var orders = makeOrders(2000);
var paid = [];
for (var p = 0; p < orders.length; p++) {
  if (orders[p].state == "paid" && orders[p].quantity > 1) paid.push(orders[p]);
}
var groups = groupByRegion(paid);
paid.sort(byRegionThenTotal);
var names = [];
for (var key in groups) names.push(key);
names.sort(function (a, b) { return groups[b].total - groups[a].total; });
var report = "";
for (var i = 0; i < names.length; i++) {
  var g = groups[names[i]];
  report += g.region + ": " + g.count + " orders, " + money(g.total) + "\n";
  var latest = g.orders.slice(0).sort(function (a, b) { return b.day - a.day || a.id - b.id; });
  for (var j = 0; j < 5; j++) report += "  #" + latest[j].id + " " + latest[j].product + " day " + latest[j].day + "\n";
}
var lines = [];
for (var k = 0; k < paid.length; k++) {
  var o = paid[k];
  lines.push([o.id, o.region, o.product, o.quantity, money(o.cents), money(o.quantity * o.cents)].join(";"));
}
var table = lines.join("\n");
var log = "";
for (var n = 0; n < orders.length; n++) log += orders[n].id + ":" + orders[n].state.charAt(0) + orders[n].day + " ";
var check = report.length * 100000 + table.length + log.length;
for (var m = 0; m < paid.length; m += 50) check = (check * 31 + paid[m].id) % 1000000007;
check = (check + report.charCodeAt(report.length >> 1) + table.charCodeAt(table.length >> 1) + log.charCodeAt(log.length - 3)) % 1000000007;
)JS"},
    {"csv",
     R"JS(var CITIES = ["Lyon", "Graz", "Porto", "Gent", "Bergen", "Turku", "Brno", "Cork"];
var FIRST = ["Anna", "Ben", "Clara", "David", "Eva", "Frank", "Greta", "Hugo", "Ida", "Jan"];
var LAST = ["Smith", "Meyer", "Rossi", "Dubois", "Novak", "Berg", "Costa", "Walsh"];
// A CSV text of `rows` lines after a header; every seventh name holds a
// comma and is quoted, every thirteenth note holds a doubled quote.
function makeCsv(rows) {
  var lines = ["id,name,city,quantity,price,date,note"], x = 5;
  for (var i = 0; i < rows; i++) {
    x = (x * 75 + 74) % 65537;
    var name = FIRST[x % FIRST.length] + " " + LAST[(x >> 4) % LAST.length];
    if (i % 7 == 3) name = "\"" + LAST[(x >> 4) % LAST.length] + ", " + FIRST[x % FIRST.length] + "\"";
    var note = i % 13 == 5 ? "\"said \"\"rush\"\" twice\"" : i % 5 == 0 ? "" : "ok";
    var price = (x % 9000) / 100 + 1;
    var month = 1 + x % 12, day = 1 + (x >> 3) % 28;
    lines.push((20000 + i) + "," + name + "," + CITIES[(x >> 2) % CITIES.length] + "," + (1 + x % 40) + "," +
               price + ",2024-" + (month < 10 ? "0" : "") + month + "-" + (day < 10 ? "0" : "") + day + "," + note);
  }
  return lines.join("\n") + "\n";
}
// The fields of the line from `start` to `end`: plain fields are cut at the
// next comma, quoted ones read character by character.
function parseLine(text, start, end, fields) {
  fields.length = 0;
  var pos = start;
  while (pos <= end) {
    if (text.charAt(pos) == "\"") {
      var value = "";
      pos++;
      for (;;) {
        var q = text.indexOf("\"", pos);
        if (q < 0 || q >= end) { value += text.substring(pos, end); pos = end; break; }
        value += text.substring(pos, q);
        if (text.charAt(q + 1) == "\"") { value += "\""; pos = q + 2; }
        else { pos = q + 1; break; }
      }
      fields.push(value);
      pos++;
    } else {
      var comma = text.indexOf(",", pos);
      if (comma < 0 || comma > end) comma = end;
      fields.push(text.substring(pos, comma));
      pos = comma + 1;
    }
  }
  return fields;
}
function readCsv(text, handle) {
  var start = text.indexOf("\n") + 1, fields = [], count = 0;
  while (start < text.length) {
    var end = text.indexOf("\n", start);
    if (end < 0) end = text.length;
    handle(parseLine(text, start, end, fields));
    count++;
    start = end + 1;
  }
  return count;
}
)JS",
     R"JS(var text = makeCsv(2100);
var quantity = 0, cents = 0, quoted = 0, notes = 0, days = 0, byCity = {};
var rows = readCsv(text, function (f) {
  var q = parseInt(f[3], 10);
  quantity += q;
  cents += Math.round(parseFloat(f[4]) * 100) * q;
  if (f[1].indexOf(",") >= 0) quoted++;
  if (f[6].length > 2) notes += f[6].length;
  days += parseInt(f[5].substring(8, 10), 10) + parseInt(f[5].substring(5, 7), 10) * 100;
  byCity[f[2]] = (byCity[f[2]] || 0) + parseInt(f[0], 10) % 100;
});
var check = text.length + rows * 7 + quantity + quoted * 3 + notes + days % 100000;
check = (check + cents % 1000000007) % 1000000007;
var cities = [];
for (var city in byCity) cities.push(city);
cities.sort();
for (var c = 0; c < cities.length; c++) check = (check * 7 + byCity[cities[c]] + cities[c].length) % 1000000007;
)JS"},
    {"appends",
     R"JS(// Arrays grown one element at a time, as reports and filters build them.
function evens(values) {
  var out = [];
  for (var i = 0; i < values.length; i++) if (values[i] % 2 == 0) out.push(values[i]);
  return out;
}
function indexed(n) {
  var a = [];
  for (var i = 0; i < n; i++) a[a.length] = i * 3;
  return a;
}
function rowsOf(n) {
  var rows = [];
  for (var i = 0; i < n; i++) rows.push([i, i % 7, (i * 13) % 101]);
  return rows;
}
function flatten(rows) {
  var flat = [];
  for (var i = 0; i < rows.length; i++) flat.push(rows[i][0], rows[i][2]);
  return flat;
}
)JS",
     R"JS(var check = 0;
for (var round = 0; round < 10; round++) {
  var a = indexed(4000), e = evens(a), rows = rowsOf(2000), flat = flatten(rows);
  var names = [];
  for (var n = 0; n < 2000; n++) names.push("n" + (n % 50));
  var stack = [];
  for (var s = 0; s < 3000; s++) {
    stack.push(s);
    if (s % 3 == 2) check += stack.pop();
  }
  var seen = [];
  for (var k = 0; k < a.length; k += 7) seen[seen.length] = a[k] + e.length;
  check = (check + a.length + e[e.length - 1] + flat.length + flat[flat.length - 1] + names.length +
           stack.length + seen.length + seen[seen.length - 1] + names[round].length) % 1000000007;
}
)JS"},
    {"shapes",
     R"JS(// Objects with many small methods and reads of their properties.
function Vec(x, y) { this.x = x; this.y = y; }
Vec.prototype.plus = function (o) { return new Vec(this.x + o.x, this.y + o.y); };
Vec.prototype.dot = function (o) { return this.x * o.x + this.y * o.y; };
Vec.prototype.norm1 = function () { return Math.abs(this.x) + Math.abs(this.y); };
function Rect(x, y, w, h) { this.origin = new Vec(x, y); this.w = w; this.h = h; this.name = "rect"; }
Rect.prototype.area = function () { return this.w * this.h; };
Rect.prototype.width = function () { return this.w; };
Rect.prototype.height = function () { return this.h; };
Rect.prototype.right = function () { return this.origin.x + this.width(); };
Rect.prototype.bottom = function () { return this.origin.y + this.height(); };
Rect.prototype.contains = function (p) {
  return p.x >= this.origin.x && p.x < this.right() && p.y >= this.origin.y && p.y < this.bottom();
};
function Square(x, y, side) { this.origin = new Vec(x, y); this.w = side; this.h = side; this.name = "square"; }
Square.prototype = new Rect(0, 0, 0, 0);
Square.prototype.side = function () { return this.w; };
function Account(owner) { this.owner = owner; this.balance = 0; this.moves = 0; }
Account.prototype.deposit = function (n) { this.balance += n; this.moves++; return this; };
Account.prototype.withdraw = function (n) {
  if (n > this.balance) return false;
  this.balance -= n; this.moves++; return true;
};
Account.prototype.getBalance = function () { return this.balance; };
Account.prototype.isActive = function () { return this.moves > 0; };
)JS",
     R"JS(var shapes = [], accounts = [], check = 0;
for (var i = 0; i < 300; i++) {
  var x = (i * 37) % 200, y = (i * 91) % 150;
  shapes.push(i % 3 == 0 ? new Square(x, y, 5 + i % 20) : new Rect(x, y, 3 + i % 40, 2 + i % 25));
  accounts.push(new Account("a" + i));
}
for (var round = 0; round < 20; round++) {
  var p = new Vec(round * 9 % 200, round * 7 % 150), hits = 0, area = 0, edge = 0;
  for (var s = 0; s < shapes.length; s++) {
    var shape = shapes[s];
    if (shape.contains(p)) hits++;
    area += shape.area();
    edge += shape.right() - shape.origin.x + shape.bottom() - shape.origin.y;
    if (shape.name == "square") edge += shape.side();
    p = p.plus(new Vec(1, 1));
    if (p.norm1() > 300) p = new Vec(p.dot(new Vec(1, 0)) % 200, p.y % 150);
  }
  for (var a = 0; a < accounts.length; a++) {
    var acc = accounts[a];
    acc.deposit((a * round) % 50 + 1);
    if (!acc.withdraw((a + round) % 30)) acc.deposit(1);
    if (acc.isActive()) check = (check + acc.getBalance() % 97) % 1000000007;
  }
  check = (check * 31 + hits * 1000 + area % 100000 + edge) % 1000000007;
}
)JS"},
    {"fields",
     R"JS(// Floating-point arithmetic on the fields of objects: particles under a
// spring and gravity, bounced at a floor, and their energy.
function Particle(x, y, vx, vy, mass) {
  this.x = x; this.y = y; this.vx = vx; this.vy = vy; this.mass = mass; this.bounces = 0;
}
function makeParticles(n) {
  var list = [];
  for (var i = 0; i < n; i++)
    list.push(new Particle(i * 0.37 - 20, (i % 17) * 0.5, (i % 5) * 0.125 - 0.25, 0.0, 1 + (i % 4) * 0.5));
  return list;
}
function advance(list, dt) {
  for (var i = 0; i < list.length; i++) {
    var p = list[i];
    var ax = -p.x * 0.05 / p.mass, ay = -9.81 - p.vy * 0.02 / p.mass;
    p.vx += ax * dt;
    p.vy += ay * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    if (p.y < 0) { p.y = -p.y * 0.5; p.vy = -p.vy * 0.8; p.bounces++; }
  }
}
function energy(list) {
  var e = 0;
  for (var i = 0; i < list.length; i++) {
    var p = list[i];
    e += 0.5 * p.mass * (p.vx * p.vx + p.vy * p.vy) + p.mass * 9.81 * p.y + 0.025 * p.x * p.x;
  }
  return e;
}
)JS",
     R"JS(var particles = makeParticles(400), check = 0;
for (var t = 0; t < 150; t++) {
  advance(particles, 0.01);
  if (t % 10 == 0) check = (check + Math.floor(energy(particles) * 1000)) % 1000000007;
}
var bounces = 0, spread = 0;
for (var q = 0; q < particles.length; q++) {
  bounces += particles[q].bounces;
  spread += Math.sqrt(particles[q].x * particles[q].x + particles[q].y * particles[q].y);
}
check = (check + bounces * 7 + Math.floor(spread * 100)) % 1000000007;
)JS"},
    {"callbacks",
     R"JS(// Functions passed to helpers: visitors, mappers, filters, folds,
// comparators, closures made by other functions, and listeners.
function visit(a, f) { for (var i = 0; i < a.length; i++) f(a[i], i); }
function map(a, f) {
  var out = new Array(a.length);
  for (var i = 0; i < a.length; i++) out[i] = f(a[i], i);
  return out;
}
function filter(a, f) {
  var out = [];
  for (var i = 0; i < a.length; i++) if (f(a[i])) out.push(a[i]);
  return out;
}
function reduce(a, f, value) {
  for (var i = 0; i < a.length; i++) value = f(value, a[i]);
  return value;
}
function adder(n) { return function (x) { return x + n; }; }
function compose(f, g) { return function (x) { return f(g(x)); }; }
function Emitter() { this.listeners = []; }
Emitter.prototype.on = function (f) { this.listeners.push(f); };
Emitter.prototype.emit = function (v) {
  for (var i = 0; i < this.listeners.length; i++) this.listeners[i](v);
};
)JS",
     R"JS(var check = 0, counts = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
var base = [];
for (var i = 0; i < 3000; i++) base.push((i * 37) % 1000);
for (var round = 0; round < 6; round++) {
  var shifted = map(base, adder(round));
  var twice = map(shifted, compose(function (x) { return x * 2; }, adder(1)));
  var kept = filter(twice, function (x) { return x % 3 == 0; });
  var sum = reduce(kept, function (a, b) { return a + b; }, 0);
  visit(shifted, function (v, i) { counts[v % 10] += i % 3; });
  var sorted = kept.slice(0, 500).sort(function (a, b) { return b - a; });
  var events = new Emitter(), seen = 0;
  events.on(function (v) { seen += v; });
  events.on(function (v) { if (v % 2) seen++; });
  for (var e = 0; e < 1000; e++) events.emit(e + round);
  check = (check + sum + sorted[0] + sorted[sorted.length - 1] + seen + counts[round]) % 1000000007;
}
)JS"},
    {"dates",
     R"JS(// Local dates: calendar fields, month lengths, day arithmetic and
// dates written as text, as forms of bookings and schedules use them.
function daysInMonth(year, month) { return new Date(year, month + 1, 0).getDate(); }
function addDays(date, n) {
  var d = new Date(date.getTime());
  d.setDate(d.getDate() + n);
  return d;
}
function two(n) { return n < 10 ? "0" + n : "" + n; }
function dateText(d) { return d.getFullYear() + "-" + two(d.getMonth() + 1) + "-" + two(d.getDate()); }
function timeText(d) { return two(d.getHours()) + ":" + two(d.getMinutes()); }
function weekdays(from, to) {
  var n = 0;
  for (var d = from; d.getTime() <= to.getTime(); d = addDays(d, 1)) {
    var w = d.getDay();
    if (w != 0 && w != 6) n++;
  }
  return n;
}
)JS",
     R"JS(var check = 0;
for (var y = 2000; y < 2030; y++)
  for (var m = 0; m < 12; m++) check = (check * 3 + daysInMonth(y, m) + new Date(y, m, 1).getDay()) % 1000000007;
check += weekdays(new Date(2023, 0, 1), new Date(2024, 11, 31));
var day = new Date(2024, 0, 1, 8, 30), text = 0;
for (var k = 0; k < 600; k++) {
  text += dateText(day).length + timeText(day).charCodeAt(4);
  day = new Date(day.getFullYear(), day.getMonth(), day.getDate() + 3, day.getHours() + k % 5, day.getMinutes() + 7);
}
check = (check + text + day.getFullYear() + day.getMonth() * 31 + day.getDate()) % 1000000007;
)JS"},
};
