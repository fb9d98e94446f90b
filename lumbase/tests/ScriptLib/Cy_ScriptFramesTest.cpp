// What a call's frame must keep whatever its locals are stored in: the
// values closures, `arguments` and eval text see of a function's variables,
// calls from natives made while a frame is half-way through an expression,
// locals as the only holders of what a deep recursion made, and the end of a
// recursion far past the frame limit. Each row is run on a fresh host.
#include "Cy_ScriptTestHost.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Host = Cy_ObjectPtrT<ScriptTestHost>;

struct FrameCase {
    const char* text;
    int32_t code;        // the run's result code
    const char* result;  // the text of the run's value, when it succeeds
    int32_t report;      // the code of the one error reported, 0 for none
};

void ExpectCases(std::initializer_list<FrameCase> cases)
{
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.text);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        const int32_t code = host->Run(c.text, result);
        EXPECT_EQ(code, c.code) << std::hex << "got 0x" << uint32_t(code);
        if (c.code == 0) {
            EXPECT_STREQ(result.ToString().GetString(), c.result);
        }
        if (c.report) {
            ASSERT_EQ(host->reports.size(), 1u);
            EXPECT_EQ(host->reports[0].code, c.report) << std::hex << "got 0x" << uint32_t(host->reports[0].code);
        } else {
            EXPECT_TRUE(host->reports.empty());
        }
        result = Cy_Variant();
        host->Destroy();
    }
}

constexpr int32_t kUndefined = int32_t(0x85000108);

TEST(ScriptFrames, ClosuresKeepTheVariablesOfTheRunTheyWereMadeIn)
{
    ExpectCases({
        // A function made in a loop reads the loop's `var` as it stands when
        // it is called; a block's `let` is not among the names a nested
        // function finds, in the loop or after it, at the top or in a body.
        {"function t() { var fs = []; for (var i = 0; i < 3; i++) fs.push(function () { return i; });\n"
         "var r = ''; for (var k = 0; k < 3; k++) r += fs[k](); return r; }\nt();",
         0, "333", 0},
        {"var fs = []; for (let i = 0; i < 3; i++) { fs.push(function () { return i; }); }\nfs[0]();", kUndefined,
         "", kUndefined},
        {"function t() { var r = ''; for (let i = 0; i < 3; i++) { var g = function () { return i; }; r += g(); }\n"
         "return r; }\nt();",
         kUndefined, "", kUndefined},
        {"function t() { var fs = []; for (let i = 0; i < 3; i++) { let j = i; fs.push(function () { return j; }); }\n"
         "return fs.length + typeof fs[2]; }\nt();",
         0, "3function", 0},
        // Functions made by two calls of one maker each keep the variables
        // of the call that made them, after it and after the later call.
        {"function mk(x) { return function () { return x; }; }\nvar a = mk(1), b = mk(2);\n'' + a() + b();", 0, "12",
         0},
        {"function counter() { var n = 0; return function () { n++; return n; }; }\n"
         "var c = counter(); c(); c(); var d = counter();\n'' + c() + d();",
         0, "31", 0},
        // Two functions of one call share its variables; a third level
        // reads both makers' calls; a maker's inner declaration that stays
        // behind does not tie the next call to the last one's values.
        {"function pair(v) { return [function () { return v; }, function (w) { v = w; }]; }\n"
         "var p = pair(1), q = pair(5); p[1](7);\n'' + p[0]() + q[0]();",
         0, "75", 0},
        {"function a(x) { return function (y) { return function () { return x + y; }; }; }\n"
         "var f = a(1)(10), g = a(2)(20);\n'' + f() + ',' + g();",
         0, "11,22", 0},
        {"function t(v) { function here() { return v; } var w = v; return here() + w; }\n"
         "var s = 0; for (var k = 0; k < 1000; k++) s += t(k);\ns;",
         0, "999000", 0},
        {"function mk(x) { var self = function () { return x + (self === g ? 'g' : '?'); }; return self; }\n"
         "var g = mk(1); mk(2);\ng();",
         0, "1g", 0},
        // A function made by eval text keeps the call's variables too; one
        // kept in the call's own table writes the variables of its call.
        {"function f(v) { return eval('(function () { return v; })'); }\nvar a = f(1), b = f(2);\n'' + a() + b();", 0,
         "12", 0},
        {"function f(k) { var n = k; var inc = function () { n++; }; inc(); inc(); return n; }\nf(0) + ',' + f(10);", 0,
         "2,12", 0},
        // Functions made by the nested runs of a recursion keep each run's
        // variables after the runs and their frames have gone to later runs.
        {"function r(n) { if (n == 0) return []; var fs = r(n - 1); var v = n; fs.push(function () { return v; });"
         " return fs; }\nvar fs = r(5); r(7); var t = '';\nfor (var k = 0; k < fs.length; k++) t += fs[k]();\nt;",
         0, "12345", 0},
        // A chain of 5000 functions, each kept only by the variables of the
        // run that made the next, reads back whole and is let go of at once.
        {"var f = null;\nfor (var k = 0; k < 5000; k++) f = (function (prev) { return function () { return prev; }; })(f);"
         "\nvar n = 0; for (var g = f; g; g = g()) n++;\nf = null; g = null; n;",
         0, "5000", 0},
        // A recursion's nested runs each read their own variables.
        {"function sum(n) { function here() { return n; } return n > 0 ? here() + sum(n - 1) : 0; }\nsum(4);", 0, "10",
         0},
    });
}

TEST(ScriptFrames, ArgumentsAliasTheParametersOfASloppyFunction)
{
    ExpectCases({
        {"function f(a) { arguments[0] = 9; return a; }\nf(1);", 0, "9", 0},
        {"function f(a) { a = 7; return arguments[0]; }\nf(1);", 0, "7", 0},
        {"function f(a) { var g = arguments; a = 4; return g[0]; }\nf(1);", 0, "4", 0},
        // A parameter past the arguments given is no slot of arguments; a
        // store past them adds an element without growing the length.
        {"function f(a, b) { b = 3; return '' + arguments[1] + arguments.length; }\nf(1);", 0, "undefined1", 0},
        {"function f(a) { arguments[1] = 5; return '' + arguments.length + arguments[1]; }\nf(1);", 0, "15", 0},
        {"function f(a) { return arguments.length + arguments[2]; }\nf(1, 2, 40);", 0, "43", 0},
        {"function f(a) { function inner() { return arguments[0]; } return inner(a + 1) + arguments[0]; }\nf(1);", 0,
         "3", 0},
        {"function f(a) { return arguments.callee === f; }\nf(1);", 0, "true", 0},
        // Arguments past the parameters are copies: a store into one leaves
        // the local after the parameters alone, and they live as long as
        // the call, however it reads them (from its body, through the
        // function, in a recursion's nested runs, from a native's callback).
        {"function f(a) { a = 5; return '' + arguments[0] + arguments[1] + arguments.length; }\nf(1, 2);", 0, "522",
         0},
        {"function f(a) { var b = 3; arguments[1] = 9; return '' + a + b + arguments[1]; }\nf(1, 2);", 0, "139", 0},
        {"function f(a) { var t = ''; for (var k = 0; k < 200; k++) t += {k: k}.k; return arguments[1].v + t.length; }"
         "\nfunction g() { return f(1, {v: 7}); }\ng();",
         0, "497", 0},
        {"function inner() { return f.arguments[1] + f.arguments[0]; }\nfunction f(a) { return inner(); }\nf(1, 40);", 0,
         "41", 0},
        {"function f(n) { if (n > 0) return f(n - 1, 'x' + n) + arguments[1]; return arguments[1]; }\nf(2, 'top');", 0,
         "x1x2top", 0},
        // The same read through the function by a body that names no
        // `arguments`: a text made for the call, a parameter stored over
        // first, each run of a recursion its own, and a sort comparator.
        {"function inner() { return '' + f.arguments[0] + f.arguments[1] + f.arguments.length; }\n"
         "function f(a) { a = 9; return inner(); }\nf(1, 'x' + 2);",
         0, "9x22", 0},
        {"function g() { return f.arguments[1]; }\n"
         "function f(n) { var here = g(); if (n > 0) return f(n - 1, 'x' + n) + here; return here; }\nf(2, 'top');",
         0, "x1x2top", 0},
        {"function h() { return cmp.arguments[1]; }\nfunction cmp(x) { return x - h(); }\n[3, 1, 2].sort(cmp).join(',');",
         0, "1,2,3", 0},
        {"[3, 1, 2].sort(function (x) { return x - arguments[1]; }).join(',');", 0, "1,2,3", 0},
        // A variable passed past the parameters is its value at the call,
        // whatever the body stores into the variable before it reads it.
        {"var x = 1;\nfunction f(a) { x = 2; return arguments[1]; }\nf(0, x);", 0, "1", 0},
        {"function g() { var y = 1; function f(a) { y = 2; return arguments[1]; } return f(0, y); }\ng();", 0, "1", 0},
        {"var x = 1;\nfunction inner() { x = 2; return f.arguments[1]; }\nfunction f(a) { return inner(); }\nf(0, x);",
         0, "1", 0},
        // Each run of a recursion has its own.
        {"function f(n) { if (n > 0) f(n - 1); arguments[0] = n * 10; return n; }\nf(3) + ',' + f(0);", 0, "30,0", 0},
        // The copies go with their call, however it ends: the next call on
        // the same frame, which passes just its parameters, reads its own.
        {"function f(a) { return a; }\nfunction g(a, b) { return '' + arguments.length + arguments[1]; }\n"
         "f(1, 2, 3) + ',' + g(4, 5);",
         0, "1,25", 0},
        {"function f(a) { throw a; }\nfunction g(a, b) { return '' + arguments.length + arguments[1]; }\n"
         "var r = ''; try { f(1, {v: 2}, 3); } catch (e) { r = e; }\nr + ',' + g(4, 5);",
         0, "1,25", CY_E_SCRIPT_THROWN},
        {"var t = [3, 1, 2].sort(function (x) { return x - arguments[1]; }).join('');\n"
         "function g(a, b) { return '' + arguments.length + arguments[1] + g.arguments[0]; }\nt + ',' + g(4, 5);",
         0, "123,254", 0},
        // One kept past its call reads nothing: it showed the frame's
        // arguments, which went with the frame, and a later call leaves it
        // alone.
        {"function f(a) { return arguments; }\nvar g = f(1, 2);\n'' + g[0] + g[1] + g.length;", 0,
         "undefinedundefined0", 0},
        {"function f(a) { a = 3; return arguments; }\nvar g = f(1); var h = f(5);\n'' + g[0] + h[0] + g.length;", 0,
         "undefinedundefined0", 0},
        {"function inner() { return f.arguments; }\nfunction f(a) { return inner(); }\nvar g = f(6); f(8);\n'' + g[0];", 0,
         "undefined", 0},
    });
}

TEST(ScriptFrames, EachCallStartsOnLocalsOfItsOwn)
{
    ExpectCases({
        // Nothing of an earlier call's values is left for the next, nor of
        // another function's that ran at the same depth with other locals.
        {"function f(first) { var v; if (first) v = 5; return '' + v; }\nf(true) + ',' + f(false);", 0, "5,undefined", 0},
        {"function f(a, b) { return '' + b; }\nf(1, 2) + ',' + f(1);", 0, "2,undefined", 0},
        {"function a(x) { var p = x + 1; return p; }\nfunction b(x, y, z) { var q = x + y + z, r = q * 2; return r; }\n"
         "var s = ''; for (var k = 0; k < 3; k++) s += a(k) + ':' + b(k, 1, 2) + ';';\ns;",
         0, "1:6;2:8;3:10;", 0},
        {"function f() { var a = 1, b = 2, c = 3, d = 4, e = 5, g = 6, h = 7, i = 8, j = 9, k = 10, l = 11, m = 12;\n"
         "return a + b + c + d + e + g + h + i + j + k + l + m; }\nfunction t() { var x = 1; return x; }\nt() + f() + t();",
         0, "80", 0},
        // A variable is the function's from the body's start; a `var` of a
        // parameter's name is that parameter; a global of the same name is
        // another variable; a local cannot be deleted.
        {"function f() { var r = typeof x; var x = 1; return r + x; }\nf();", 0, "undefined1", 0},
        {"function f(a) { var a; return a; }\nf(3);", 0, "3", 0},
        // A parameter named twice is the later one, in slots, in a table,
        // to eval, to `new` and to the aliasing of `arguments`; the earlier
        // one's argument is still an argument.
        {"function f(a, a) { return a; }\nf(1, 2) + ',' + f(1);", 0, "2,undefined", 0},
        {"function f(a, a) { arguments[1] = 9; return '' + a + arguments[0] + arguments.length + f.length; }\nf(1, 2);",
         0, "9122", 0},
        {"function f(a, b, a) { return function () { return a + b; }; }\nf(1, 2, 3)();", 0, "5", 0},
        {"function f(a, a) { return eval('a'); }\nf(1, 2);", 0, "2", 0},
        {"function P(a, a, a) { }\nvar p = new P(1, 2, 3), k = '';\nfor (var n in p) k += n + p[n];\nk;", 0, "a3", 0},
        {"var x = 'g'; function f() { var x = 'l'; return x; }\nf() + x;", 0, "lg", 0},
        {"function f(a) { var b = 1; return delete b; }\nf(1);", 0, "false", 0},
        {"function f(a) { a++; a += 2; return a; }\nf(1) + f(10);", 0, "17", 0},
        // Each run of a recursion reads its own after the nested runs, texts
        // as numbers.
        {"function f(n) { var v = n * 2; var w = n > 0 ? f(n - 1) : 0; return v + w; }\nf(4);", 0, "20", 0},
        {"function f(n) { var s = 'x' + n; if (n > 0) return f(n - 1) + s; return s; }\nf(3);", 0, "x0x1x2x3", 0},
        // One function called by a native and straight from a script; a
        // caller's locals after a call that threw; a leaf declared inside
        // the function that calls it.
        {"function cmp(x, y) { var d = x - y; return d; }\n"
         "function f() { var a = [3, 1, 2].sort(cmp); return a.join('') + cmp(5, 1); }\nf();",
         0, "1234", 0},
        {"function g() { throw 1; }\nfunction f() { var a = 1, b = 2; try { g(); } catch (e) { a += 10; } return a + b; }"
         "\nf();",
         0, "13", CY_E_SCRIPT_THROWN},
        {"function outer() { var v = 7; function leaf(k) { var w = k * 2; return w; } return leaf(v) + v; }\nouter();", 0,
         "21", 0},
        // A body that calls nothing is still reached from the middle of its
        // own frame by the getters it reads: they run it again, `new` it,
        // read its arguments through the function or throw past it.
        {"var d = 0; var o = {get v() { d++; return d < 3 ? leaf(o, d) : 100; }};\n"
         "function leaf(x, n) { var t = n * 10; var r = x.v + 1; return r + t; }\nleaf(o, 0);",
         0, "133", 0},
        {"var o = {get v() { return new leaf(o, 5).t; }};\n"
         "function leaf(x, n) { var t = n * 10; if (n == 5) return; var r = x.v; return r + t; }\nleaf(o, 1);",
         0, "60", 0},
        {"var o = {get v() { return leaf.arguments[1] + leaf.arguments.length; }};\n"
         "function leaf(x, y) { var r = x.v; return r; }\nleaf(o, 'second');",
         0, "second2", 0},
        {"var o = {get v() { return leaf.arguments; }};\nfunction leaf(x, y) { var r = x.v; return r; }\n"
         "var a = leaf(o, 'second'); '' + a[1] + a.length;",
         0, "undefined0", 0},
        {"var o = {get v() { throw 'bad'; }};\nfunction leaf(x) { var s = 'held' + 1; var r = x.v; return r; }\n"
         "var out; try { leaf(o); } catch (e) { out = e; }\nout + leaf({v: 3});",
         0, "bad3", CY_E_SCRIPT_THROWN},
    });
}

TEST(ScriptFrames, NewMakesMembersOfTheConstructorsLocals)
{
    // Its parameters and variables as they stand when the body is over,
    // beside what the body stored; a nested `new` of the running
    // constructor makes its own object of its own run's.
    ExpectCases({
        {"function P(a) { var b = a * 2; this.c = 1; }\nvar p = new P(3);\n'' + p.a + p.b + p.c;", 0, "361", 0},
        {"function P(n) { var v = n; if (n > 0) this.inner = new P(n - 1); }\nvar p = new P(2);\n"
         "'' + p.v + p.inner.v + p.inner.inner.v;",
         0, "210", 0},
    });
}

TEST(ScriptFrames, EvalReadsAndWritesTheLocalsOfTheRunItIsCalledIn)
{
    ExpectCases({
        {"function f() { var x = 1; eval('x = x + 41'); return x; }\nf();", 0, "42", 0},
        {"function f() { eval('var y = 3'); return y; }\nf();", 0, "3", 0},
        {"function f(p) { return eval('p * 2'); }\nf(21);", 0, "42", 0},
        {"function f(p) { eval('p = 5'); return p + arguments[0]; }\nf(1);", 0, "10", 0},
        {"function f() { var x = 1; eval('eval(\"x = 5\")'); return x; }\nf();", 0, "5", 0},
        // eval under another name runs its text in the same run too.
        {"function f() { var x = 1; var e = eval; e('x = 2'); return x; }\nvar x = 0;\nf() + ',' + x;", 0, "2,0", 0},
        {"function f(n) { var v = n; if (n > 0) f(n - 1); return eval('v'); }\nf(3);", 0, "3", 0},
        // eval reached by a name kept outside the body, which the body's
        // text gives no sign of: it reads and writes the call's variables
        // and their values waiting in the expression around it, declares
        // into them, and a function it makes keeps them.
        {"var e = eval;\nfunction f() { var x = 1; e('x = x + 41'); return x; }\nf();", 0, "42", 0},
        {"var e = eval;\nfunction f(a) { var b = a + 1; var r = b + e('a * 10 + b'); return r + ',' + arguments.length; }"
         "\nf(2);",
         0, "26,1", 0},
        {"var e = eval;\nfunction f(a) { var b = [a]; var t = b[0] + e('b[0] = 7; a = 9; 1'); return t + ',' + a + b[0]; }"
         "\nf(2);",
         0, "3,97", 0},
        {"var e = eval;\nfunction f(a) { var s = 'x'; s += e('s + a'); return s; }\nf(2);", 0, "xx2", 0},
        {"var e = eval;\nfunction f(a) { var b = a; e('var c = b + 1'); return typeof c; }\nf(2);", 0, "number", 0},
        {"var e = eval;\nfunction f(v) { var w = v * 2; var g = e('(function () { return w; })'); w = w + 1; return g; }\n"
         "var g1 = f(1), g2 = f(5);\n'' + g1() + g2();",
         0, "311", 0},
        {"function f(ev) { var x = 1; ev('x = 5'); return x; }\nf(eval);", 0, "5", 0},
        {"function f(h) { var x = 1; h.e('x = 3'); return x; }\nf({e: eval});", 0, "3", 0},
        // The runs nested in the one eval was reached in, and the later
        // ones, each have their own.
        {"var e = eval;\n"
         "function f(n) { var v = n; if (n == 2) e('v = v * 100'); var r = n > 0 ? f(n - 1) : ''; return v + ':' + r; }\n"
         "f(3) + '|' + f(2);",
         0, "3:200:1:0:|200:1:0:", 0},
    });
}

TEST(ScriptFrames, NativesCallBackInTheMiddleOfAnExpression)
{
    ExpectCases({
        // The comparator reads and writes its maker's locals while the
        // maker's expression waits for the sort.
        {"function f() { var s = 1;\n"
         "var r = s + [1, 2, 3].sort(function (x, y) { s += 10; return y - x; })[0] + s; return r; }\nf();",
         0, "25", 0},
        {"function inner(a) { return a.sort(function (x, y) { return x - y; }).join(''); }\n"
         "function f() { var out = ''; [[2, 1], [4, 3]].sort(function (x, y) { out += inner(x) + inner(y); return 0; });"
         " return out; }\nf();",
         0, "1234", 0},
        {"function add(a, b) { return a + b; }\nfunction f(k) { return k + add.call(null, k, 2) + add.apply(null, [k, 3]); }"
         "\nf(1);",
         0, "8", 0},
        // A comparator that throws ends the sort; a try around the sort
        // catches it (the owner hears of the thrown value all the same).
        {"function f() { var t = 0; try { [2, 1].sort(function () { t = 5; throw 'no'; }); } catch (e) { t += 1; }"
         " return t; }\nf();",
         0, "6", CY_E_SCRIPT_THROWN},
        // Generator functions are not part of the language.
        {"function* g() { yield 1; }\n1;", int32_t(0x85000009), "", 0},
    });
}

TEST(ScriptFrames, ACallEndsIntoItsCallerWhateverItsEnd)
{
    ExpectCases({
        // A value, a method's `this`, no return at all, and the value of the
        // global code's last statement.
        {"var o = {v: 4, m: function (k) { return this.v * k; }};\nfunction t() { return o.m(2) + o.m(3); }\nt();", 0,
         "20", 0},
        {"function f(a) { var b = a; }\nfunction g() { return '' + f(1) + f(2); }\ng();", 0, "nullnull", 0},
        {"function f(a, b) { return a + b; }\nf(2, 3);", 0, "5", 0},
        {"function f(a) { return a + 1; }\nvar t = 0; for (var k = 0; k < 3; k++) f(k);\nf(t);", 0, "1", 0},
        // A failure three calls deep is reported once and caught where a
        // try waits for it, the calls between ended; with none, it ends the
        // run; the callers' locals are as they were.
        {"function c() { throw 'x'; }\nfunction b(v) { var w = v; return c() + w; }\n"
         "function a() { var s = 'caught '; try { return b(1); } catch (e) { return s + e; } }\na();", 0,
         "caught x", CY_E_SCRIPT_THROWN},
        {"function g() { return nosuch + 1; }\nfunction f() { var r = 1; try { r = g(); } catch (e) { r += 1; } return r; }"
         "\nf();",
         0, "2", kUndefined},
        {"function g(n) { if (n == 0) return nosuch; return g(n - 1); }\ng(50);", kUndefined, "", kUndefined},
        {"function g(n) { if (n == 0) throw n; return g(n - 1); }\n"
         "function f() { try { g(20); } finally { return 'finally'; } }\nf();",
         0, "finally", CY_E_SCRIPT_THROWN},
        // A function a parameter or a local holds: its value, its failure
        // caught by the caller, a parameter that holds none, a method
        // taken off its object (no `this` of its own), and a
        // recursion through a parameter past the frame limit.
        {"function apply(f, x) { return f(x); }\nfunction sq(v) { return v * v; }\n"
         "apply(sq, 7) + ',' + apply(function (g) { return g(2) + 1; }, sq);",
         0, "49,5", 0},
        {"function call(f) { var w = 'caught '; try { return f(); } catch (e) { return w + e; } }\n"
         "call(function () { throw 'x'; });",
         0, "caught x", CY_E_SCRIPT_THROWN},
        {"function call(f) { return f(); }\ncall(5);", CY_E_SCRIPT_FUNCTION_EXPECTED, "",
         CY_E_SCRIPT_FUNCTION_EXPECTED},
        {"var o = {v: 1, m: function () { return this === o; }};\nfunction t() { var m = o.m; return '' + o.m() + m(); }"
         "\nt();",
         0, "truefalse", 0},
        {"function r(f, n) { return f(f, n + 1); }\nr(r, 0);", CY_E_SCRIPT_STACK_OVERFLOW, "",
         CY_E_SCRIPT_STACK_OVERFLOW},
    });
}

TEST(ScriptFrames, AStatementStoringACallsResultStoresWhatTheCallReturned)
{
    ExpectCases({
        // Into a local, a parameter and a global, as numbers, texts and
        // objects, over a value of another kind; in a recursion.
        {"function add(a, b) { return a + b; }\nfunction t(n) { var s = 0; for (var i = 0; i < n; i++) s = add(s, i);"
         " return s; }\nt(100);",
         0, "4950", 0},
        {"function cat(a, b) { return a + b; }\nfunction t(s) { for (var i = 0; i < 3; i++) s = cat(s, i); s = cat(s, "
         "'!'); return s; }\nt('x');",
         0, "x012!", 0},
        {"function mk(v) { return {v: v}; }\nvar o = 'text'; o = mk(3); o = mk(o.v + 1);\no.v;", 0, "4", 0},
        {"function fib(n) { var r; if (n < 2) return n; r = fib(n - 1); r = r + fib(n - 2); return r; }\nfib(15);", 0,
         "610", 0},
        // The callee writes the variable the statement stores into: the
        // result wins, in a global and in a local its closure shares.
        {"var x = 1; function g() { x = 5; return 2; }\nx = g();\nx;", 0, "2", 0},
        {"function t() { var x = 1; function g() { x = 5; return 2; } x = g(); return x; }\nt();", 0, "2", 0},
        // A member, a `with` object's member and an element as the target;
        // a call that fails leaves the variable as it was.
        {"function g() { return 7; }\nvar o = {x: 1}; o.x = g();\nwith (o) { x = g() + 1; }\nvar a = [0]; a[0] = g();"
         "\no.x + a[0];",
         0, "15", 0},
        {"function g() { throw 3; }\nfunction t() { var x = 1; try { x = g(); } catch (e) { x = x + e; } return x; }"
         "\nt();",
         0, "4", CY_E_SCRIPT_THROWN},
        // A constant keeps its value, with nothing reported, as before.
        {"const c = 1; function g() { return 2; }\nc = g();\nc;", 0, "1", 0},
    });
}

TEST(ScriptFrames, ARecursionFarPastTheLimitEndsAsAStackOverflow)
{
    // 10^5 nested calls, straight or through a native's callback: the one
    // that would pass the frame limit fails, is reported once, and a try
    // at every level catches it where it failed.
    ExpectCases({
        {"function f(n) { return n > 0 ? f(n - 1) : 0; }\nf(100000);", CY_E_SCRIPT_STACK_OVERFLOW, "",
         CY_E_SCRIPT_STACK_OVERFLOW},
        {"function f(n) { return n > 0 ? [n].sort(function () { return 0; }) && f(n - 1) : 0; }\nf(100000);",
         CY_E_SCRIPT_STACK_OVERFLOW, "", CY_E_SCRIPT_STACK_OVERFLOW},
        {"function f(n) { try { return n > 0 ? f(n - 1) : 0; } catch (e) { return 'caught'; } }\nf(100000);", 0,
         "caught", CY_E_SCRIPT_STACK_OVERFLOW},
        {"function f(n) { var a = [2, 1];\n"
         "try { a.sort(function (x, y) { if (n > 0) f(n - 1); return x - y; }); } catch (e) { return 'caught'; }\n"
         "return a[0]; }\nf(100000);",
         0, "1", CY_E_SCRIPT_STACK_OVERFLOW},
    });
    // A comparator's recursion fails the run without reaching a try.
    Host host(new ScriptTestHost);
    Cy_Variant result;
    EXPECT_NE(host->Run("function f(n) { var a = [2, 1]; a.sort(function (x, y) { if (n > 0) f(n - 1); return x - y; });"
                        " return a[0]; }\nf(100000);",
                        result),
              0);
    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0].code, CY_E_SCRIPT_STACK_OVERFLOW);
    // The frames are whole again: the same host runs a deep call after it.
    ASSERT_EQ(host->Run("function g(n) { return n > 0 ? 1 + g(n - 1) : 0; }\ng(500);", result), 0);
    EXPECT_EQ(result.ToInt32(), 500);
    host->Destroy();
}

TEST(ScriptFrames, LocalsAloneKeepWhatADeepRecursionMade)
{
    // Each of 400 nested runs makes an object that only its own local
    // holds, the deepest drops the one global name of the first and churns
    // through objects and texts that reuse freed memory; every level then
    // reads its own on the way out. Once the run is over nothing holds e.
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    ASSERT_EQ(info->AddVariable(Cy_XString("x"), Cy_Variant(int32_t(4)), 0), CY_OK);
    Cy_Variant held;
    held.SetObjectValue(info, 0);
    host->AddVariable(Cy_XString("e"), held, 0);
    held = Cy_Variant();
    const int32_t before = info->GetRefCount();
    Cy_Variant result;
    ASSERT_EQ(host->Run("var first = null;\n"
                        "function churn() { var t = ''; for (var k = 0; k < 2000; k++) { var o = {k: k, s: 'x' + k};"
                        " t = o.s; } return t.length; }\n"
                        "function deep(n) { var o = {v: n, h: e, s: 'level' + n}; if (n == 400) first = o;\n"
                        "  if (n == 0) { first = null; churn(); return o.v + o.h.x - 4; }\n"
                        "  return deep(n - 1) + o.v + o.h.x - 4 + (o.s == 'level' + n ? 0 : 1000000); }\n"
                        "deep(400);",
                        result),
              0);
    EXPECT_EQ(result.ToInt32(), 400 * 401 / 2);
    EXPECT_TRUE(host->reports.empty());
    EXPECT_EQ(info->GetRefCount(), before);
    host->Destroy();
}

}  // namespace
