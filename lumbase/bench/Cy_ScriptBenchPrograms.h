// Six whole programs for the interpreter benchmark, in the part of the
// language every engine of the comparison runs: a task scheduler in the
// style of Richards, a reduced constraint solver in the style of DeltaBlue,
// n-body arithmetic with a Newton square root, a sieve over an array, binary
// trees built and walked, and text building. Each has helpers (functions,
// constructors, prototypes) and a body that leaves its checksum in `check`;
// the bench runs the body once at the top level and once inside a function,
// so both the global and the local roads of the interpreter are measured.
#pragma once

struct ScriptBenchProgram {
    const char* name;
    const char* helpers;
    const char* body;
};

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
};
