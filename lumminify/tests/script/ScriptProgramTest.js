// Tables of cases for the script program: tokens, operation trees,
// compressed texts, and the base module. runTests() answers "ok" or the
// failed cases, one per line; node and the lumminify host both run it.
function runTests() {
    var failures = [];
    var L = lumetra;
    var check = function (what, got, want) {
        if (got !== want)
            failures.push(what + "\n    got:  " + got + "\n    want: " + want);
    };
    var kindName = {};
    for (var k in L)
        if (k.indexOf("JSTok_") == 0 && /^[A-Z]+$/.test(k.substring(6)) &&
            ["VALUEOP", "NAMEOP", "PREOP", "POSTOP", "RELATIONOP", "SHIFTOP", "MATHOP", "COMPAREOP", "MATHSETOP",
             "SHIFTSETOP", "DECLOP", "LOOPOP", "IFELSEOP", "BLOCKOP", "JUMPOP"].indexOf(k.substring(6)) < 0)
            kindName[L[k]] = k.substring(6);
    var quiet = function (fn) {
        var saved = L.__print, printed = [];
        L.__print = function (t) { printed.push(String(t)); };
        try { return fn(printed); } finally { L.__print = saved; }
    };
    var tokens = function (text) {
        var arr = new L.JSTokenArray();
        try {
            quiet(function () { arr.parseToTokens("t.js", text, 0); });
        } catch (e) {
            return "ERROR " + e.msg;
        }
        var out = [];
        for (var i = 0; i < arr.tokens.length; i++)
            out.push(kindName[arr.tokens[i].type] + (arr.tokens[i].type == L.JSTok_LINEMARK ? "" : ":" + arr.tokens[i].name));
        return out.join(" ");
    };
    var statements = function (text) {
        var arr = new L.JSTokenArray();
        arr.parseToTokens("t.js", text, 0);
        var out = [];
        while (arr.parse_pos < arr.tokens.length) {
            var b = arr.getLineBlock();
            var names = [];
            for (var i = 0; i < b.tokens.length; i++)
                if (b.tokens[i].type != L.JSTok_LINEMARK)
                    names.push(b.tokens[i].name);
            if (names.length)
                out.push(names.join(" "));
        }
        return out.join(" | ");
    };
    L.IsCompressor = true;
    Shrink = null;

    // Tokens and statement ends.
    var tokTable = [
        ["a <> b", "NAME:a NTEQ:!= NAME:b"],
        ["1e5 1.5E-3 .5 0xFF", "NUMBER:1e5 NUMBER:1.5E-3 NUMBER:.5 NUMBER:0xFF"],
        ["a + +b", "NAME:a ADD:+ POS:+ NAME:b"],
        ["a++ + b", "ERROR syntex error: unexpected token +"],
        ["a / b / c", "NAME:a DIV:/ NAME:b DIV:/ NAME:c"],
        ["x = /a\\/b[/]/g", "NAME:x SET:= REGEXP:/a\\/b[/]/g"],
        ["x = 'a\nb'", "ERROR string error: expected string end '''"],
        ["x = \"a\\\nb\"", "NAME:x SET:= STRING:\"a\\\nb\""],
        ["a = 1 // one\nb = 2", "NAME:a SET:= NUMBER:1 LINEMARK NAME:b SET:= NUMBER:2"],
        ["a /* x\ny */ b", "NAME:a NAME:b"],
        ["a /* x", "ERROR comment token Error: expected comment end '*/'"],
        ["x = /a\n/", "ERROR regep error: invalid regexp"],
        ["a @ b", "ERROR syntex error : unexpected token"],
        ["a &&= b", "NAME:a ERROR:&&= NAME:b"],
        ["x ^^ y", "NAME:x ERROR:^^ NAME:y"],
        ["f\n(1)", "NAME:f PAREN:( NUMBER:1 ENDPAREN:)"],
        ["toString constructor unknown application", "NAME:toString NAME:constructor NAME:unknown NAME:application"],
        ["x >>>= 1; y !== z", "NAME:x ZRSHSET:>>>= NUMBER:1 SEMICOL:; NAME:y EXNTEQ:!== NAME:z"],
        ["\uD55C\uAE00 = 1", "NAME:\uD55C\uAE00 SET:= NUMBER:1"]
    ];
    for (var t = 0; t < tokTable.length; t++)
        check("tokens " + JSON.stringify(tokTable[t][0]), tokens(tokTable[t][0]), tokTable[t][1]);
    var lineTable = [
        ["var a\n, b;", "var a , b"],
        ["this.f\n();", "this . f ( )"],
        ["x = a\n+ b", "x = a + b"],
        ["x = a\ny = b", "x = a | y = b"],
        ["a = 1 // c\nb = 2", "a = 1 | b = 2"],
        ["a.\nb()\nc.d\n.e()", "a . b ( ) | c . d . e ( )"],
        ["x = {\na: 1\n}\ny()", "x = { a : 1 } | y ( )"],
        ["a++\nb", "a ++ | b"]
    ];
    for (var s = 0; s < lineTable.length; s++)
        check("statements " + JSON.stringify(lineTable[s][0]), statements(lineTable[s][0]), lineTable[s][1]);

    // Operation trees.
    var dump = function (op) {
        var name = L._getJSOpCodeName(op.op_code).substring(3);
        if (op.op_name && op.op_code != L.JSOpCode_MODULE)
            name += ":" + op.op_name;
        if (op.control_block)
            name += "{" + dump(op.control_block) + "}";
        var kids = [];
        for (var i = 0; op.op_list && i < op.op_list.length; i++)
            if (op.op_list[i].op_code != L.JSOpCode_LINEMARK)
                kids.push(dump(op.op_list[i]));
        return kids.length ? name + "[" + kids.join(" ") + "]" : name;
    };
    var tree = function (text) {
        try {
            var arr = new L.JSTokenArray();
            arr.parseToTokens("t.js", text, 0);
            var m = new L.JSOp(L.JSOpCode_MODULE, "t.js");
            quiet(function () { new L.JSParser("vexlang5.0").parseScript(arr, m); });
            return dump(m);
        } catch (e) {
            return "ERROR " + e.msg;
        }
    };
    var treeTable = [
        ["if (a) b(); else c();", "MODULE[IF{CONTROLEXPR[NAME:a]}[LINE[NAMEFUNC:b]] ELSE[LINE[NAMEFUNC:c]]]"],
        ["a.b.c(1)", "MODULE[LINE[FIRSTPROP:a NEXTPROP:b PROPFUNC:c[FUNCARG[NUMBER:1]]]]"],
        ["x[0].y", "MODULE[LINE[NAME:x NEXTIDX_NUM:0 LASTPROP:y]]"],
        ["x['k']", "MODULE[LINE[NAME:x ARRAYIDX_NAME:k]]"],
        ["f(a)(b)", "MODULE[LINE[NAMEFUNC:f[FUNCARG[NAME:a]] FUNCCALL[FUNCARG[NAME:b]]]]"],
        ["a + b * c", "MODULE[LINE[NAME:a ADD:+ NAME:b MUL:* NAME:c]]"],
        ["for (var k in o) f(k);",
         "MODULE[FOR{FOR_IN[VAR[DECLVAR:k[IN:in NAME:o]]]}[LINE[NAMEFUNC:f[FUNCARG[NAME:k]]]]]"],
        ["for (i = 0; i < 3; i++) ;",
         "MODULE[FOR{CONTROLSET[CONTROLLINE[NAME:i SET:=[NUMBER:0]] CONTROLEXPR[NAME:i LT:< NUMBER:3] CONTROLLINE[NAME:i POSTINC:++]]}[SEMICOL:;]]"],
        ["function f() { return\n}", "MODULE[FUNCTION:f[RETURN]]"],
        ["function f() { return; }", "MODULE[FUNCTION:f[RETURN]]"],
        ["let x = 1;", "ERROR syntex error: unexpected token let"],
        ["outer: for (;;) {}", "ERROR syntex error: unexpected token for"],
        ["a &&= b", "ERROR syntex error: unexpected token &&="],
        ["if () x();", "ERROR syntex error: unexpected ) "],
        ["do x(); y();", "ERROR syntex error: expected 'while' "],
        ["switch (a) { case: x(); }", "ERROR syntex error: unexpected : "],
        ["switch (a) { default 1: x(); }", "ERROR syntex error: expected : "],
        ["x = { a 1 }", "ERROR syntex error: JSON : expected : "],
        ["x = { + : 1 }", "ERROR syntex error: JSON : unexpected property id +"],
        ["x = -", "ERROR syntex error: after pre operator (-) need valid expression "],
        ["x = (1));", "ERROR syntex error: mismatch () : unexpected token )"],
        ["x = [1;", "ERROR syntex error: mismatch [] : expected ] "],
        ["try {} catch (1) {}", "ERROR syntex error: expected exception variable name "],
        ["}", "ERROR syntex error: unexpected token }"],
        ["x = y.;", "ERROR syntex error: unexpected token '.'"],
        ["var o = {a: 1, 'b': function (x) {}};",
         "MODULE[VAR[DECLVAR:o[JSONOBJ[JSON_NAMEPROP:a[NUMBER:1] JSON_STRFUNC:'b']]]]"]
    ];
    for (var p = 0; p < treeTable.length; p++)
        check("tree " + JSON.stringify(treeTable[p][0]), tree(treeTable[p][0]), treeTable[p][1]);

    // Compressed texts.
    var compress = function (text, shrink, ignoreEval) {
        Shrink = shrink ? new L.JSShrink() : null;
        if (Shrink && ignoreEval)
            Shrink.set_eval_op(L.EvalOp_IGNORE);
        try {
            var m = quiet(function () { return L.parseJS("t.js", text, 0, "vexlang5.0"); });
            return m ? m.generate(L.JSGEN_COMPRESS, 0) : "<fail>";
        } finally {
            Shrink = null;
        }
    };
    var genTable = [
        ["function f(a,b){var c=a+b;return c;}", 1, 0, "function f(_a,_b){var _c=_a+_b;return _c;}"],
        ["var x = 1; x++;", 1, 0, "var x=1;x++ ;"],
        ["a - -b", 0, 0, "a- -b;"],
        ["a + ++b", 0, 0, "a+ ++b;"],
        ["i++;", 0, 0, "i++ ;"],
        ["if (x) y();", 0, 0, "if(x){y();}"],
        ["do x++; while (x < 3)", 0, 0, "do{x++ ;}while(x<3)"],
        ["obj['key']", 0, 0, "obj[\"key\"];"],
        ["a <> b", 0, 0, "a!=b;"],
        ["x = o['a\"b'] + o[''];", 0, 0, "x=o[\"a\\\"b\"]+o[''];"],
        ["function f(a){ var b = a; return eval('b'); }", 1, 0, "function f(a){var b=a;return eval('b');}"],
        ["function f(a){ var b = a; return eval('b'); }", 1, 1, "function f(_a){var _b=_a;return eval('b');}"],
        ["function f(a){ return function(){ return eval('a'); }; }", 1, 0,
         "function f(a){return function(){return eval('a');};}"],
        ["function f(a){ var g = function(q){ return q; }; var b = 2; return eval('a+b'); }", 1, 0,
         "function f(a){var g=function(_a){return _a;};var b=2;return eval('a+b');}"],
        ["function f(a){ if (a) { t = v; var v = 1; } return v; }", 1, 0,
         "function f(_a){if(_a){t=_b;var _b=1;}return _b;}"],
        ["function f(a){} function g(b){}", 1, 0, "function f(_a){}function g(_a){}"],
        ["function f(e){ try { x(); } catch (e) { return e; } }", 1, 0,
         "function f(_a){try{x();}catch(e){return e;}}"],
        ["var o = {a: 1, b: function(x){ return x.y; }};", 1, 0, "var o={a:1,b:function(_a){return _a.y;}};"],
        ["if (a) if (b) x(); else y();", 0, 0, "if(a){if(b){x();}else{y();}}"],
        ["if (a) x()\nelse if (b) y()\nelse z()", 0, 0, "if(a){x();}else if(b){y();}else{z();}"],
        ["for (var i = 0, j = 1; i < 3; i++) { continue }", 0, 0, "for(var i=0,j=1;i<3;i++ ){continue;}"],
        ["for (;;) { break }", 0, 0, "for(;;){break;}"],
        ["for (var k in o) f(k)", 1, 0, "for(var k in o){f(k);}"],
        ["function g(o){ for (var k in o) f(k); for (k in o) ; }", 1, 0,
         "function g(_a){for(var _b in _a){f(_b);}for(_b in _a){;}}"],
        ["switch (x) { case 1: a(); break; default: b() }", 0, 0, "switch(x){case 1:a();break;default:b();}"],
        ["x = typeof y == 'u' ? new Date() : void 0", 0, 0, "x=typeof y=='u'?new Date():void 0;"],
        ["return a in b", 0, 0, "return a in b;"],
        ["x = a instanceof B", 0, 0, "x=a instanceof B;"],
        ["throw new Error('e')", 0, 0, "throw new Error('e');"],
        ["a = b\n(c)", 0, 0, "a=b(c);"],
        ["var s = x.replace(/\\s+/g, '')", 0, 0, "var s=x.replace(/\\s+/g,'');"],
        ["a &&= b", 0, 0, "<fail>"]
    ];
    // Each operand is written once: a deep nest of unary operators would
    // never finish if any layer wrote its operand twice.
    var deep = new Array(101).join("!");
    genTable.push(["x = " + deep + "a", 0, 0, "x=" + deep + "a;"]);
    for (var g = 0; g < genTable.length; g++)
        check("compress " + JSON.stringify(genTable[g].slice(0, 3)),
              compress(genTable[g][0], genTable[g][1], genTable[g][2]), genTable[g][3]);
    // The normal and migrate modes: one statement a line, tabs by depth,
    // CR LF, blanks around operators and after commas, comments kept.
    var layout = function (text, mode) {
        var was = L.IsCompressor;
        L.IsCompressor = false;
        try {
            var m = quiet(function () { return L.parseJS("t.js", text, 0, "vexlang5.0"); });
            return m ? m.generate(mode, 0) : "<fail>";
        } finally {
            L.IsCompressor = was;
        }
    };
    var normalTable = [
        ["x=a+b*c", "x = a + b * c;\r\n"],
        ["a - -b; a + +b; i++", "a - -b;\r\na + +b;\r\ni++;\r\n"],
        ["var a=1,b // two\nf(a,b)", "var a = 1, b; // two\r\nf(a, b);\r\n"],
        ["function f(a,b){if(a)return b;else{g()}}",
         "function f(a, b) {\r\n\tif (a) {\r\n\t\treturn b;\r\n\t}\r\n\telse {\r\n\t\tg();\r\n\t}\r\n}\r\n"],
        ["switch(x){case 1:a();break;default:b()}",
         "switch (x) {\r\n\tcase 1:\r\n\t\ta();\r\n\t\tbreak;\r\n\tdefault:\r\n\t\tb();\r\n}\r\n"],
        ["for(var i=0;i<2;i++)x+=i", "for (var i = 0; i < 2; i++) {\r\n\tx += i;\r\n}\r\n"],
        ["do x--; while(x>0)", "do {\r\n\tx--;\r\n} while (x > 0)\r\n"],
        ["o={a:1,b:[1,2]}; y=c?d:e", "o = {a: 1, b: [1, 2]};\r\ny = c ? d : e;\r\n"],
        ["// head\nx=1 /* a\n     b */", "// head\r\nx = 1;\r\n/* a\r\n b*/\r\n"],
        ["try{f()}catch(e){g(e)}finally{h()}",
         "try {\r\n\tf();\r\n}\r\ncatch (e) {\r\n\tg(e);\r\n}\r\nfinally {\r\n\th();\r\n}\r\n"]
    ];
    for (var nt = 0; nt < normalTable.length; nt++) {
        check("normal " + JSON.stringify(normalTable[nt][0]), layout(normalTable[nt][0], L.JSGEN_NORMAL),
              normalTable[nt][1]);
        // A tree the migrator did not touch reads the same in both modes.
        check("migrate plain " + JSON.stringify(normalTable[nt][0]), layout(normalTable[nt][0], L.JSGEN_MIGRATE),
              normalTable[nt][1]);
    }

    check("normal deep", layout("x = " + deep + "a", L.JSGEN_NORMAL), "x = " + deep + "a;\r\n");

    // The migrator over a form: its members onto "this", component
    // properties through their setters, unknown names through lookups.
    var migrate = function (text, rows) {
        var was = L.IsCompressor;
        L.IsCompressor = false;
        try {
            var module = L.parseJSModule("f.js", text, 0, "vexlang");
            var global = new L.ContextMap("f.js", "global"), form = new L.ContextMap("f.js", "this");
            form.setParent(global);
            for (var r in rows || {})
                form.addRow(r, "value", rows[r]);
            var mg = new L.JSMigrator("setter");
            mg.setContext(form, null, null);
            mg.migrateJSModule(module);
            return [module.generate(L.JSGEN_MIGRATE, 0).replace(/\r\n\t*/g, " "), mg.getLogMsg()];
        } finally {
            L.IsCompressor = was;
        }
    };
    var comps = { btn: "Button", grid: "Grid" };
    var migTable = [
        ["var n = 1; function f(e){ n = 2; }", "this.n = 1; this.f = function(e) { this.n = 2; } "],
        ["function f(){ btn.text = 'a'; btn.text += 'b'; btn.visible++; ++btn.enable; }",
         "this.f = function() { this.btn.set_text('a'); this.btn.set_text(this.btn.text + 'b'); " +
         "this.btn.getNumSetter(\"visible\",\"set_visible\").postInc(); " +
         "this.btn.getNumSetter(\"enable\",\"set_enable\").preInc(); } "],
        ["function f(){ btn.name = 'x'; }", "this.f = function() { this.btn.getSetter(\"name\",\"set_name\").set('x'); } "],
        ["function f(o){ var k = 1; o.v = k; q = k; z++; }",
         "this.f = function(o) { var k = 1; o.set_v(k); this.getSetter(\"q\",\"set_q\").set(k); " +
         "this.getSetter(\"z\",\"set_z\").postInc(); } "],
        ["function f(){ return Math.max(u, 1); }", "this.f = function() { return Math.max(this.lookup(\"u\"), 1); } "],
        ["function f(s){ ds.delete(1); s = s.replace(/a/, 'b').replace('c', 'd'); btn.class = 'k'; }",
         "this.f = function(s) { this.ds.remove(1); s = s.replace(/a/g, 'b').split('c').join('d'); " +
         "this.btn.set_cssclass('k'); } "],
        ["function f(){ btn.position.right = 3; btn.position2.right = 4; btn.position.left = btn.position.top; }",
         "this.f = function() { this.btn.setOffsetRight(3); this.btn.set_right(4); " +
         "this.btn.set_left(this.btn.getOffsetTop()); } "],
        ["function f(p){ p = btn.position; btn.position = p; btn.style.color = 'red'; }",
         "this.f = function(p) { p = this.btn.__getPosition9x(); this.btn.__setPosition9x(p); " +
         "this.btn.style.set_color('red'); } "],
        ["function f(a){ return Math.floor(a, 2) + Math.floor(a) + isAlpha(a); }",
         "this.f = function(a) { return lumetra.floor(a, 2) + Math.floor(a) + lumetra.isAlpha(a); } "],
        ["function g(){} function f(){ btn.onclick.addHandler(g); btn.onclick.setHandler(h); " +
         "btn.onclick.removeHandler(g); btn.onclick.clear(); ds.export(); }",
         "this.g = function() { } this.f = function() { this.btn.addEventHandler(\"onclick\", this.g, this); " +
         "this.btn.setEventHandlerLookup(\"onclick\", \"h\", this); this.btn.removeEventHandler(\"onclick\", this.g); " +
         "this.btn.clearEventHandler(\"onclick\"); this.ds.exportExcel(); } "],
        ["function f(x){ x = system.curx; btn.move(10, 20, 110, 40); btn.init('b', 1, 2, 3, 4); }",
         "this.f = function(x) { x = system.getCursorX(); this.btn.move(10, 20, (110) - (10), (40) - (20)); " +
         "this.btn.init('b', \"absolute\", 1, 2, (3) - (1), (4) - (2)); } "],
        ["function f(x){ x = new Button('b', 1, 2, 11, 12); $('q').v = 1; $call('fn', 1, 2); }",
         "this.f = function(x) { x = new Button('b', \"absolute\", 1, 2, (11) - (1), (12) - (2)); " +
         "this.lookup('q').set_v(1); this.lookupFunc('fn').call(1, 2); } "],
        ["var o = {a: btn.text, b: function(x){ return q + x; }}; var p = {c: 1};",
         "this.o = {refform: this, a: this.refform.btn.text, b: function(x) { return this.refform.lookup(\"q\") + x; }}; " +
         "this.p = {c: 1}; "],
        ["function f(){ if (a) { var t = 1; } return t; }",
         "this.f = function() { if (this.lookup(\"a\")) { var t = 1; } return t; } "]
    ];
    for (var mt = 0; mt < migTable.length; mt++) {
        var rowsFor = { btn: "Button", ds: "Dataset" };
        check("migrate " + JSON.stringify(migTable[mt][0]), migrate(migTable[mt][0], rowsFor)[0], migTable[mt][1]);
    }
    var logged = migrate("function f(){\n btn.text = 'a'; u = 1;\n x.y = 2; }", comps)[1].split("\r\n");
    check("migrate log", logged.join("|"),
          "INFO : line(xml)=2, line=2, col=1\tset scope for 'btn' : this|" +
          "INFO : line(xml)=2, line=2, col=10\tsetter property 'text' : this.btn.text|" +
          "WARNING : line(xml)=2, line=2, col=17\tunknown scope of 'u'\tchange to lookup : u --> this.lookup(\"u\")|" +
          "WARNING : line(xml)=2, line=2, col=19\tunknown property type 'u'\tchange to lookup setter : this.u||" +
          "WARNING : line(xml)=3, line=3, col=1\tunknown scope of 'x'\tchange to lookup : x --> this.lookup(\"x\")|" +
          "WARNING : line(xml)=3, line=3, col=5\tasume unknown property type 'y'\tsetter property 'y' : this.lookup(\"x\").y");

    var names = new L.JSShrink();
    names.push_function(false);
    for (var n = 0; n < 703; n++)
        names.addLoaclVar("v" + n);
    check("short names", [0, 25, 26, 27, 701, 702].map(function (i) { return names.getShrinkVar("v" + i); }).join(),
          "_a,_z,_aa,_ab,_zz,_aaa");

    // The base module.
    quiet(function (printed) {
        print("a", 1, "b");
        check("print joins", printed.join("|"), "a 1 b");
    });
    check("stripQuote two", L._stripQuote('""'), '""');
    check("stripQuote", L._stripQuote("'ab'") + L._stripQuote("\"ab'"), "ab\"ab'");
    check("wrapQuote", L._wrapQuote('a"b') + L._wrapQuote() + L._wrapQuote(null) + L._wrapQuote(5),
          '"a\\"b"""' + '"null""5"');
    check("toBoolean", [L._toBoolean("false"), L._toBoolean("0"), L._toBoolean("-Infinity"), L._toBoolean("x"),
                        L._toBoolean(1), L._toBoolean(0)].join(), "false,false,false,true,true,false");
    check("nvl parseInt", [L._nvl("", 3), L._nvl(0, 3), L._parseInt("12px", 0), L._parseInt(null, 7),
                           L._parseInt("x", 9)].join(), "3,0,12,7,9");
    check("getFileName", L._getFileName("a\\b/c\\d.js") + L._getFileName("a/b.js") + L._getFileName("c.js"),
          "d.jsb.jsc.js");
    var calls = 0, saved = L.__encodeXml;
    L.__encodeXml = function (t) { calls++; return "enc:" + t; };
    check("encodeXml plain", L._encodeXml("plain text") + calls, "plain text0");
    check("encodeXml special", L._encodeXml("a<b") + calls, "enc:a<b1");
    L.__encodeXml = saved;
    check("decodeXml plain", L._decodeXml("no entity"), "no entity");
    var m = new L.JSMigrator("setter");
    check("migrator", JSON.stringify([m.log, m.last_log_line, m.preferSetter, m.use_lookup, m.getLogMsg()]),
          '[[],-1,"setter",false,""]');
    check("maps", [Object.keys(L.Map).length, L.Map.Button._super_type, L.Map.Button.visible.prop_type,
                   L.Map.Tabpage.position.prop_type, L.Map.Grid._object_type].join(),
          "113,Component,setter,special,Component");
    return failures.length ? failures.join("\n") : "ok";
}
