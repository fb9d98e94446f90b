// Writes the generated part of the oracle corpus: small programs made of
// the shapes the compressor has to keep intact (closures, eval, regular
// expressions, statements ended by line ends, nested functions, switch,
// try/finally, object literals, shadowed and hoisted names). Each prints
// what it computes; some end in an exception on purpose.
"use strict";
const fs = require("fs");
const path = require("path");

let seed = 12345;
const rand = (n) => { seed = (seed * 1103515245 + 12345) & 0x7fffffff; return seed % n; };

const shapes = [
    (k) => `function makeCounter${k}(start) {
    var count = start
    return function (step) {
        count += step
        return count
    }
}
var c${k} = makeCounter${k}(${k})
c${k}(2)
print("counter", c${k}(3), c${k}(-1))
`,
    (k) => `function evalUser${k}(a, b) {
    var total = a * b;
    var label = "t" + total;
    return eval("label + ':' + (total + a)");
}
print("eval", evalUser${k}(${k}, 3))
function outerEval${k}(x) {
    var hidden = x + 1;
    var inner = function () { return eval("hidden * 2"); };
    return inner();
}
print("eval2", outerEval${k}(${k}));
`,
    (k) => `var text${k} = "a/b/c ${k} x/y";
var parts${k} = text${k}.split(/\\//g);
var ratio${k} = ${k + 10} / 2 / 5;
print("re", parts${k}.length, ratio${k}, /[/]x/.test(text${k}), text${k}.replace(/\\s+/g, "_"));
var m${k} = "k=v;${k}=w".match(/(\\w+)=(\\w+)/);
print("match", m${k}[1], m${k}[2]);
`,
    (k) => `var asi${k} = 1
var b${k} = asi${k}
    + 2
    * 3
var s${k} = "x" // a comment
s${k} += "y"
var o${k} = {
    a: 1
    , b: 2
}
print("asi", asi${k}, b${k}, s${k}, o${k}.a + o${k}.b)
`,
    (k) => `function outer${k}(a, b) {
    function inner(a) {
        var b = a * 2
        return a + b
    }
    var c = inner(b)
    return function (d) { return a + c + d; }(${k})
}
print("nested", outer${k}(1, 2), outer${k}(${k}, ${k}))
`,
    (k) => `function sw${k}(v) {
    var out = [];
    switch (v % 4) {
    case 0:
        out.push("zero");
    case 1:
        out.push("one");
        break;
    case 2: { out.push("two"); break; }
    default:
        out.push("other")
    }
    return out.join("+");
}
print("switch", sw${k}(${k}), sw${k}(${k + 1}), sw${k}(${k + 2}), sw${k}(${k + 3}))
`,
    (k) => `function tf${k}(n) {
    var log = [];
    try {
        log.push("try");
        if (n % 2) throw new Error("odd " + n);
        log.push("even");
    } catch (e) {
        log.push("caught " + e.message);
    } finally {
        log.push("finally");
    }
    return log.join(",");
}
print("try", tf${k}(${k}), tf${k}(${k + 1}))
`,
    (k) => `var obj${k} = { name: "n${k}", "quoted key": ${k}, 3: "three", sum: function (x, y) { return x + y + this['quoted key']; } };
print("obj", obj${k}['name'], obj${k}["quoted key"], obj${k}[3], obj${k}.sum(1, 2), typeof obj${k}.sum)
var keys${k} = [];
for (var key in obj${k}) keys${k}.push(key);
print("keys", keys${k}.sort().join("|"))
`,
    (k) => `function loops${k}(n) {
    var acc = 0, i = 0, j;
    for (i = 0; i < n; i++) acc += i;
    while (acc > 100) acc -= 7
    j = 0
    do j++; while (j < 3)
    for (var q = 0, r = 10; q < r; q += 3, r--) { if (q == 6) continue; acc += q; }
    return acc + j;
}
print("loops", loops${k}(${k % 20}), loops${k}(3))
`,
    (k) => `function ops${k}(a, b) {
    var r = [];
    r.push(a - -b, a + +b, a + ++b, a-- * b, -a * -b);
    r.push(typeof a == "number" ? "num" : "other", a instanceof Object, "length" in [1], !a, ~b);
    r.push(a <= b && b >= a || a != b, a === b, a !== b, a % 3, a << 2, b >> 1, -b >>> 28, a & b, a | b, a ^ b);
    return r.join(" ");
}
print("ops", ops${k}(${k}, ${k % 7}))
`,
    (k) => `function hoist${k}(flag) {
    var before = typeof later;
    later = 5;
    var later;
    if (flag) {
        var nested = later * 2;
    }
    return before + ":" + later + ":" + nested;
}
print("hoist", hoist${k}(true), hoist${k}(false))
`,
    (k) => `function catchName${k}(e) {
    var x = e * 2;
    try { throw x + 1; } catch (e) { x = x + e; }
    return x + e;
}
print("catch", catchName${k}(${k}))
`,
    (k) => `var arr${k} = [1, 2, 3, ${k}].map(function (v, i) { return v * i; })
var fn${k} = function named(n) { return n <= 1 ? 1 : n * named(n - 1); }
print("arr", arr${k}.join(","), fn${k}(${(k % 6) + 1}), [].concat([1], [2, [3]]).length)
`,
    (k) => `function argsUse${k}() {
    var total = 0;
    for (var i = 0; i < arguments.length; i++) total += arguments[i];
    return total;
}
print("args", argsUse${k}(1, 2, ${k}), argsUse${k}())
var date${k} = new Date(2020, ${k % 12}, 1).getMonth()
print("new", date${k}, new Array(3).length)
`,
    (k) => `function late${k}(n) {
    var f = function () { return v + w + n; };
    var v = ${k};
    if (n > 0) { var w = n * 2; } else { w = -1 }
    var g = { run: function (x) { return f() + x + arguments.length; } };
    return g.run(n, 0);
}
print("late", late${k}(1), late${k}(-3))
`,
    (k) => `function loopClosures${k}() {
    var fns = [], i;
    for (i = 0; i < 3; i++) fns.push(function (j) { return function () { return j * ${k}; }; }(i));
    var label = "eval", words = { eval: 1 };
    return fns[0]() + fns[1]() + fns[2]() + label + words.eval;
}
print("loops2", loopClosures${k}())
`,
];

function program(index) {
    const count = 2 + rand(4);
    let text = `// generated program ${index}\n`;
    for (let n = 0; n < count; n++)
        text += shapes[rand(shapes.length)](index * 10 + n) + "\n";
    if (index % 9 == 0)
        text += `throw new TypeError("planned failure ${index}")\n`;
    if (index % 13 == 0)
        text += `undefinedFunction${index}()\n`;
    return text;
}

const out = process.argv[2];
fs.mkdirSync(out, { recursive: true });
const total = Number(process.argv[3] || 320);
for (let i = 0; i < total; i++)
    fs.writeFileSync(path.join(out, `gen${String(i).padStart(3, "0")}.js`), program(i));
// One shape per file too, so that a failing shape shows by name.
shapes.forEach((shape, i) => fs.writeFileSync(path.join(out, `shape${String(i).padStart(2, "0")}.js`), shape(i)));
