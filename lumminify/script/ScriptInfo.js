// The operation tree of the compressor's script program: the operation
// codes and their ranges, lumetra.JSOp with its tree edits, the text each
// operation writes back (compress mode: one line, the fewest blanks;
// normal and migrate modes: one statement a line, indented, comments
// kept; the setter and lookup forms the migrator leaves), and the
// shrinker that gives a function's local names short ones.
if (!lumetra.Init_ScriptInfo) {
    lumetra.Init_ScriptInfo = true;

    (function (L) {
        var codes = {
            END: -1, NONE: 0, MODULE: 111, VAR: 112, CTXVAR: 113, FUNCTION: 114, HANDLER: 115, CTXFUNCTION: 116,
            CTXHANDLER: 117, INCLUDE: 118, EXPR: 121, PARENEXPR: 122, BRACEBLOCK: 123, CONTROLSET: 124,
            CONTROLLINE: 125, CONTROLEXPR: 126, LINE: 127, FUNCARG: 128, FOR_IN: 129, DECLVAR: 131,
            DECLCTXVAR: 132, DECLPARAM: 133, CATCHVAR: 134, FOR: 141, WHILE: 142, DOWHILE: 143, SWITCH: 151,
            CASE: 152, DEFAULT: 153, TRY: 154, CATCH: 155, FINALLY: 156, WITH: 157, IF: 161, ELSEIF: 162,
            ELSE: 163, RETURN: 171, THROW: 172, CONTINUE: 173, BREAK: 174, STRING: 211, NUMBER: 212, VALUE: 213,
            REGEXP: 221, FUNCOBJ: 222, ARRAY: 223, JSONOBJ: 224, THIS: 231, APPLICATION: 232, CONTEXT: 233,
            NAME: 234, ARGUMENTS: 235, CTXNAME: 241, GLOBALNAME: 242, LOCALNAME: 243, LOOKUPNAME: 244,
            LOOKUP_PARAM: 245, FIRSTPROP: 251, CTXPROP: 252, GLOBALPROP: 253, LOCALPROP: 254, LOOKUPPROP: 255,
            NEXTPROP: 256, LASTPROP: 257, SPECIAL: 258, NEXTIDX: 261, NEXTIDX_NUM: 262, NEXTIDX_NAME: 263,
            ARRAYIDX: 264, ARRAYIDX_NUM: 265, ARRAYIDX_NAME: 266, NAMEFUNC: 271, PROPFUNC: 272, CTXFUNC: 273,
            GLOBALFUNC: 274, LOCALFUNC: 275, LOOKUPFUNC: 276, FUNCCALL: 277, JSON_NAMEPROP: 281,
            JSON_STRPROP: 282, JSON_NUMPROP: 283, JSON_NAMEFUNC: 284, JSON_STRFUNC: 285, JSON_NUMFUNC: 286,
            STARTBLOCK: 311, ENDBLOCK: 312, STARTPAREN: 313, ENDPAREN: 314, STARTBRACKET: 315, ENDBRACKET: 316,
            CONDITION: 321, CONDSEP: 322, SEMICOL: 331, LINEMARK: 332, LINECOMMENT: 333, BLOCKCOMMENT: 334,
            COMMA: 335, POS: 411, NEG: 412, BNOT: 413, NOT: 414, TYPEOF: 415, NEW: 416, DELETE: 417, PREINC: 421,
            PREDEC: 422, POSTINC: 423, POSTDEC: 424, SETTER_PREINC: 431, SETTER_PREDEC: 432, SETTER_POSTINC: 433,
            SETTER_POSTDEC: 434, LOOKUP_PREINC: 441, LOOKUP_PREDEC: 442, LOOKUP_POSTINC: 443,
            LOOKUP_POSTDEC: 444, IN: 451, INSTANCEOF: 452, AND: 453, OR: 454, LSHIFT: 461, RSHIFT: 462,
            ZRSHIFT: 463, ADD: 471, SUB: 472, MUL: 473, DIV: 474, MOD: 475, BAND: 486, BOR: 487, BXOR: 488,
            EQ: 491, GT: 492, GTEQ: 493, LT: 494, LTEQ: 495, NTEQ: 496, EXEQ: 497, EXNTEQ: 498, SET: 501,
            ADDSET: 502, SUBSET: 503, MULSET: 504, DIVSET: 505, MODSET: 506, ANDSET: 507, ORSET: 508,
            XORSET: 511, LSHSET: 512, RSHSET: 513, ZRSHSET: 514, DELETED: 590
        };
        var setNames = ["SET", "ADDSET", "SUBSET", "MULSET", "DIVSET", "MODSET", "ANDSET", "ORSET", "XORSET",
                        "LSHSET", "RSHSET", "ZRSHSET"];
        for (var s = 0; s < setNames.length; s++) {
            codes["SETTER_" + setNames[s]] = codes[setNames[s]] + 20;
            codes["LOOKUP_" + setNames[s]] = codes[setNames[s]] + 40;
        }
        var names = {};
        for (var k in codes) {
            L["JSOpCode_" + k] = codes[k];
            names[codes[k]] = k;
        }
        var ranges = {
            DECL: [110, 119], TYPEDBLOCK: [120, 129], DECLVARS: [130, 139], LOOP: [140, 149], BLOCK: [150, 159],
            IFELSE: [160, 169], FLOW: [170, 179], ATOMIC: [200, 279], VALUE: [210, 219], OBJECT: [220, 229],
            SIMPLENAME: [230, 239], NAME: [230, 249], COMPNAME: [240, 249], PROP: [250, 259], IDX: [260, 269],
            CALL: [270, 279], JSONPROP: [280, 289], PUNCT: [300, 339], UNARY: [410, 449], INCDEC: [420, 449],
            BINARY: [450, 499], SET: [500, 559], SIMPLESET: [500, 519], SETTERSET: [520, 539],
            LOOKUPSET: [540, 559]
        };
        for (var r in ranges) {
            L["JSOpRange_" + r + "_START"] = ranges[r][0];
            L["JSOpRange_" + r + "_END"] = ranges[r][1];
        }
        L._getJSOpCodeName = function (code) {
            return names[code] !== undefined ? "Op_" + names[code] : "unknown(" + code + ")";
        };
        L.JSGEN_NORMAL = 0;
        L.JSGEN_COMPRESS = 1;
        L.JSGEN_MIGRATE = 3;
        L.newlineBlock = false;
        L.TabArray = [];
        for (var t = 0, tabs = ""; t <= 16; t++, tabs += "\t")
            L.TabArray.push(tabs);
        L.EvalOp_SKIP = 1;
        L.EvalOp_IGNORE = 2;

        var C = codes;
        var within = function (c, a, b) { return c >= a && c <= b; };

        L.JSOp = function (code, name, tok) {
            this.op_code = code;
            this.op_name = name === undefined ? "" : name;
            this.line = tok ? tok.line : 0;
            this.xline = tok ? tok.xline : 0;
            this.col = tok ? tok.col : 0;
            this.op_list = null;
            this.op_params = null;
            this.control_block = null;
            this.line_comment = null;
            this.ctx_name = "";
            this.ctx_type = "";
            this.prop_type = "";
            this.value_type = "";
            this.setter = 0;
            this.parentOp = null;
            this.has_eval = false;
            if (code == C.THIS)
                this.value_type = "thisMap";
            else if (code == C.APPLICATION)
                this.value_type = "appMap";
            else if (code == C.ARGUMENTS) {
                this.ctx_type = "local";
                this.value_type = "Array";
            }
        };
        var P = L.JSOp.prototype;
        var isFunc = function (c) {
            return c == C.FUNCTION || c == C.HANDLER || c == C.CTXFUNCTION || c == C.CTXHANDLER || c == C.FUNCOBJ;
        };
        P.pushOp = function (op) {
            if (!this.op_list)
                this.op_list = [];
            this.op_list.push(op);
            op.parentOp = this;
            if (op.op_name === "eval") {
                for (var p = this; p; p = p.parentOp)
                    if (isFunc(p.op_code)) {
                        p.has_eval = true;
                        break;
                    }
            }
            return op;
        };
        P.popOp = function () { return this.op_list && this.op_list.length ? this.op_list.pop() : null; };
        P.insertOp = function (i, op) {
            if (!this.op_list)
                this.op_list = [];
            this.op_list.splice(i, 0, op);
            op.parentOp = this;
            return op;
        };
        P.removeOp = function (i) { return this.op_list ? this.op_list.splice(i, 1)[0] : null; };
        P.setOpList = function (list) {
            this.op_list = list;
            for (var i = 0; list && i < list.length; i++)
                list[i].parentOp = this;
        };
        P.getLastOp = function () { return this.op_list && this.op_list.length ? this.op_list[this.op_list.length - 1] : null; };
        P.getOpCount = function () { return this.op_list ? this.op_list.length : 0; };
        P.getOp = function (i) { return this.op_list ? this.op_list[i] : undefined; };
        P.setOpCode = function (c) { this.op_code = c; };
        P.setOpName = function (n) { this.op_name = n; };
        P.addFuncParam = function (name, type) {
            if (!this.op_params)
                this.op_params = [];
            var p = new L.JSOp(C.DECLPARAM, name);
            p.param_type = type || "";
            this.op_params.push(p);
            return p;
        };
        P.getControlBlock = function (code) {
            if (!this.control_block)
                this.control_block = new L.JSOp(code);
            return this.control_block;
        };
        P.clearBlock = function () { this.op_list = null; };
        P.getSingleBlockOp = function () { return this.op_list && this.op_list.length == 1 ? this.op_list[0] : null; };
        P.getFuncContextBlock = function () {
            for (var p = this; p; p = p.parentOp)
                if (isFunc(p.op_code) || p.op_code == C.MODULE)
                    return p;
            return null;
        };
        P.isAtomic = function () {
            if (!this.op_list || this.op_list.length == 1)
                return true;
            for (var i = 0; i < this.op_list.length; i++)
                if (within(this.op_list[i].op_code, 450, 499))
                    return false;
            return true;
        };
        // Takes over the only child (an expression holder that wrapped one
        // operand).
        P.collapse = function () {
            var only = this.getSingleBlockOp();
            if (this.op_code != C.EXPR || !only)
                return;
            var keep = this.parentOp;
            for (var f in only)
                if (Object.prototype.hasOwnProperty.call(only, f) && f != "parentOp")
                    this[f] = only[f];
            this.parentOp = keep;
            for (var i = 0; this.op_list && i < this.op_list.length; i++)
                this.op_list[i].parentOp = this;
        };
        var rangeTests = {
            isAtomicType: [200, 279], isSimpleNameType: [230, 239], isNameType: [230, 249],
            isObjectType: [220, 229], isFuncCallType: [270, 279], isArrayIdxType: [260, 269],
            isUnaryType: [410, 449], isBinaryType: [450, 499], isIncDecType: [420, 449],
            isOperatorType: [400, 499], isSetType: [500, 559], isSimpleSetType: [500, 519],
            isSetterSetType: [520, 539], isLookupSetType: [540, 559], isJSONPropType: [280, 289]
        };
        for (var rt in rangeTests) {
            (function (a, b) {
                P[rt] = function (c) { c = c === undefined ? this.op_code : c; return c >= a && c <= b; };
            })(rangeTests[rt][0], rangeTests[rt][1]);
        }
        L._isFunctionOp = function (op) {
            return isFunc(op.op_code) || within(op.op_code, C.JSON_NAMEFUNC, C.JSON_NUMFUNC);
        };

        // Every function that can see a name "eval" is marked, enclosing
        // ones included, control parts included: a local renamed in any of
        // them would no longer be found by the evaluated text.
        L._markEvalScopes = function (root) {
            var stack = [];
            var walk = function (op) {
                var fn = L._isFunctionOp(op);
                if (fn)
                    stack.push(op);
                if (op.op_name === "eval")
                    for (var i = 0; i < stack.length; i++)
                        stack[i].has_eval = true;
                if (op.control_block)
                    walk(op.control_block);
                for (var j = 0; op.op_list && j < op.op_list.length; j++)
                    walk(op.op_list[j]);
                if (fn)
                    stack.pop();
            };
            walk(root);
        };

        L.JSShrink = function () {
            this.has_eval = false;
            this.eval_op = L.EvalOp_SKIP;
            this.local_var_list = [];
            this.function_index = [];
            this.eval_stack = [];
            this.blocked = [];
        };
        var S = L.JSShrink.prototype;
        S.set_eval_op = function (op) { this.eval_op = op; };
        S.push_function = function (flag) {
            this.eval_stack.push(this.has_eval);
            if (this.eval_op == L.EvalOp_SKIP)
                this.has_eval = !!flag;
            this.function_index.push(this.local_var_list.length);
        };
        // The enclosing function's mark comes back: leaving a nested
        // function must not start renaming inside a function that calls
        // eval.
        S.pop_function = function () {
            if (!this.function_index.length)
                return;
            this.local_var_list.length = this.function_index.pop();
            this.has_eval = this.eval_stack.pop() || false;
        };
        S._off = function () {
            return (this.eval_op == L.EvalOp_SKIP && this.has_eval) || !this.function_index.length;
        };
        S.addLoaclVar = function (name) {
            if (this._off() || this.local_var_list.indexOf(name) >= 0)
                return;
            this.local_var_list.push(name);
        };
        S.getShrinkVar = function (name) {
            if (this._off() || this.blocked.indexOf(name) >= 0)
                return name;
            var i = this.local_var_list.lastIndexOf(name);
            if (i < 0)
                return name;
            var out = "";
            do {
                out = String.fromCharCode(97 + (i % 26)) + out;
                i = Math.floor(i / 26) - 1;
            } while (i >= 0);
            return "_" + out;
        };
        var shrinker = function () {
            return (L.IsCompressor && typeof Shrink == "object" && Shrink) ? Shrink : null;
        };
        var shrunk = function (name) { var s = shrinker(); return s ? s.getShrinkVar(name) : name; };

        // Declared names of a function body, before it is written: every
        // var of the body at any depth outside nested functions (a name
        // used before its var is still the local one), and the arguments of
        // top-level calls by plain name.
        var preRegister = function (sh, body) {
            var scan = function (op, top) {
                if (L._isFunctionOp(op))
                    return;
                if (op.op_code == C.VAR)
                    for (var i = 0; op.op_list && i < op.op_list.length; i++)
                        sh.addLoaclVar(op.op_list[i].op_name);
                if (top && op.op_code == C.NAMEFUNC)
                    for (var n = 0; op.op_list && n < op.op_list.length; n++)
                        sh.addLoaclVar(op.op_list[n].op_name);
                if (op.control_block)
                    scan(op.control_block, false);
                if (op.op_code == C.CONTROLSET || op.op_code == C.FOR_IN || !within(op.op_code, 200, 599))
                    for (var j = 0; op.op_list && j < op.op_list.length; j++)
                        scan(op.op_list[j], false);
            };
            for (var k = 0; body && k < body.length; k++)
                scan(body[k], true);
        };

        var isWordCode = function (c) {
            return (c >= 97 && c <= 122) || (c >= 65 && c <= 90) || (c >= 48 && c <= 57) || c == 95 || c == 36 ||
                c >= 0xaa;
        };
        // Children written one after the other; two word characters meeting
        // at a seam get a blank, so operands never run together.
        var joinParts = function (parts) {
            var out = [], last = -1;
            for (var i = 0; i < parts.length; i++) {
                var p = parts[i];
                if (!p)
                    continue;
                // The seam is read from the parts themselves: reading the
                // end of a growing text would flatten it every time.
                if (last >= 0 && isWordCode(last) && isWordCode(p.charCodeAt(0)))
                    out.push(" ");
                out.push(p);
                last = p.charCodeAt(p.length - 1);
            }
            return out.join("");
        };
        var G = {};
        G.children = function (op, mode, depth) {
            var parts = [];
            for (var i = 0; op.op_list && i < op.op_list.length; i++)
                parts.push(op.op_list[i].generate(mode, depth, true, false));
            return joinParts(parts);
        };
        // Normal and migrate modes lay the text out for people.
        var pretty = function (mode) { return mode == L.JSGEN_NORMAL || mode == L.JSGEN_MIGRATE; };
        var CRLF = "\r\n";
        var tab = function (d) { return L.TabArray[Math.max(0, Math.min(16, d))]; };
        var endsLine = function (t) { return t.length >= 2 && t.substring(t.length - 2) == CRLF; };
        // A block comment: its continuation lines trimmed and set one blank
        // deeper than the comment's start.
        var blockComment = function (text, depth) {
            var lines = String(text).split(/\r?\n/);
            for (var i = 1; i < lines.length; i++)
                lines[i] = tab(depth) + " " + lines[i].replace(/^\s+|\s+$/g, "");
            return "/*" + lines.join(CRLF) + "*/";
        };
        var prettyStatements = function (op, mode, depth) {
            var out = [];
            for (var i = 0; op.op_list && i < op.op_list.length; i++) {
                var child = op.op_list[i], c = child.op_code, text;
                if (c == C.LINEMARK || c == C.DELETED)
                    continue;
                if (c == C.LINECOMMENT)
                    text = "// " + child.op_name;
                else if (c == C.BLOCKCOMMENT)
                    text = blockComment(child.op_name, depth + 1);
                else
                    text = child.generate(mode, depth + 1, false, false);
                if (!text)
                    continue;
                if (child.line_comment)
                    text += " // " + child.line_comment;
                out.push(tab(depth + 1) + text + (endsLine(text) ? "" : CRLF));
            }
            return out.join("");
        };
        G.statements = function (op, mode, depth) {
            if (pretty(mode))
                return prettyStatements(op, mode, depth);
            var parts = [];
            for (var i = 0; op.op_list && i < op.op_list.length; i++) {
                var c = op.op_list[i].op_code;
                if (c == C.LINEMARK || c == C.LINECOMMENT || c == C.BLOCKCOMMENT)
                    continue;
                parts.push(op.op_list[i].generate(mode, depth + 1, false, false));
            }
            return joinParts(parts);
        };
        G.args = function (op, mode, depth) {
            var parts = [];
            for (var i = 0; op.op_list && i < op.op_list.length; i++) {
                var c = op.op_list[i];
                if (c.op_code == C.FUNCARG)
                    parts.push(c.generate(mode, depth, true, false));
            }
            return parts.join(pretty(mode) ? ", " : ",");
        };
        // A braced body: inline in the compress mode, else its statements on
        // lines of their own and the closing brace at the statement's depth.
        G.body = function (op, mode, depth) {
            if (!pretty(mode))
                return "{" + G.statements(op, mode, depth) + "}";
            return "{" + CRLF + G.statements(op, mode, depth) + tab(depth) + "}";
        };
        G.control = function (op, mode, depth) {
            return op.control_block ? op.control_block.generate(mode, depth, true, true) : "";
        };
        G.func = function (op, mode, depth, head) {
            var sh = shrinker();
            if (sh)
                sh.push_function(op.has_eval);
            var params = [];
            for (var i = 0; op.op_params && i < op.op_params.length; i++) {
                if (sh)
                    sh.addLoaclVar(op.op_params[i].op_name);
                params.push(op.op_params[i].generate(mode, depth, true, false));
            }
            if (sh)
                preRegister(sh, op.op_list);
            var text = pretty(mode) ? head + "(" + params.join(", ") + ") " + G.body(op, mode, depth)
                                    : head + "(" + params.join(",") + "){" + G.statements(op, mode, depth) + "}";
            if (sh)
                sh.pop_function();
            return text;
        };
        G.block = function (op, mode, depth, kw) {
            if (pretty(mode))
                return kw + " (" + G.control(op, mode, depth) + ") " + G.body(op, mode, depth);
            return kw + "(" + G.control(op, mode, depth) + "){" + G.statements(op, mode, depth) + "}";
        };
        // The migrator's setter and lookup forms: the property's own text
        // (left out of the operation list, kept as prop_name) becomes a call
        // on the object written before it.
        var setterNames = { 1: "set", 2: "addset", 3: "subset", 4: "mulset", 5: "divset", 6: "modset", 7: "andset",
                            8: "orset", 11: "xorset", 12: "lshset", 13: "rshset", 14: "zrshset" };
        var incNames = { 1: "preInc", 2: "preDec", 3: "postInc", 4: "postDec" };
        var quoted = function (t) { return '"' + t + '"'; };
        var accessor = function (op, kind) {
            return "." + kind + "(" + quoted(op.prop_name) + "," + quoted("set_" + op.prop_name) + ")";
        };
        G.lvalue = function (op, mode, depth) {
            var parts = [];
            for (var i = 0; op.lvalue && i < op.lvalue.length; i++)
                parts.push(op.lvalue[i].generate(mode, depth, true, false));
            return joinParts(parts);
        };
        G.migrated = function (op, mode, depth) {
            var c = op.op_code;
            if (!within(c, 431, 444) && !within(c, 521, 554))
                return null;
            var rhs = G.children(op, mode, depth);
            if (within(c, 521, 534)) {
                if (c == C.SETTER_SET)
                    return "." + (op.method_name || "set_" + op.prop_name) + "(" + rhs + ")";
                var sym = ops[c - 20].replace(/=$/, "");
                return ".set_" + op.prop_name + "(" + G.lvalue(op, mode, depth) +
                    (pretty(mode) ? " " + sym + " " : sym) + rhs + ")";
            }
            if (within(c, 541, 554))
                return accessor(op, "getSetter") + "." + setterNames[c - 540] + "(" + rhs + ")";
            if (within(c, 431, 434))
                return rhs + accessor(op, "getNumSetter") + "." + incNames[c - 430] + "()";
            if (within(c, 441, 444))
                return rhs + accessor(op, "getSetter") + "." + incNames[c - 440] + "()";
            return null;
        };
        var ops = {
            451: " in ", 452: " instanceof ", 453: "&&", 454: "||", 461: "<<", 462: ">>", 463: ">>>", 471: "+",
            472: "-", 473: "*", 474: "/", 475: "%", 486: "&", 487: "|", 488: "^", 491: "==", 492: ">", 493: ">=",
            494: "<", 495: "<=", 496: "!=", 497: "===", 498: "!==", 501: "=", 502: "+=", 503: "-=", 504: "*=",
            505: "/=", 506: "%=", 507: "&=", 508: "|=", 511: "^=", 512: "<<=", 513: ">>=", 514: ">>>="
        };
        var unary = { 411: " +", 412: " -", 413: "~", 414: "!", 415: "typeof ", 416: "new ", 417: "delete ",
                      421: " ++", 422: " --" };
        var quoteIndex = function (text) {
            var out = "";
            for (var i = 0; i < text.length; i++) {
                var ch = text.charAt(i);
                if (ch == "\\") {
                    out += text.substr(i, 2);
                    i++;
                } else {
                    out += ch == '"' ? '\\"' : ch;
                }
            }
            return '"' + out + '"';
        };

        P.generate = function (mode, depth, rvalue, nosemi) {
            var op = this, c = op.op_code, pr = pretty(mode);
            depth = depth || 0;
            switch (c) {
            case C.MODULE: return G.statements(op, mode, -1);
            case C.VAR:
                var decls = [];
                for (var i = 0; op.op_list && i < op.op_list.length; i++)
                    if (op.op_list[i].op_code == C.DECLVAR)
                        decls.push(op.op_list[i].generate(mode, depth, true, false));
                return "var " + decls.join(pr ? ", " : ",") + (nosemi ? "" : ";");
            case C.DECLVAR:
                var sh = shrinker();
                if (sh)
                    sh.addLoaclVar(op.op_name);
                var init = G.children(op, mode, depth);
                var first = op.op_list && op.op_list.length ? op.op_list[0].op_code : 0;
                return shrunk(op.op_name) + (init ? (first == C.IN ? "" : pr ? " = " : "=") + init : "");
            case C.LINE: return G.children(op, mode, depth) + ";";
            case C.EXPR: case C.CONTROLLINE: case C.CONTROLEXPR: case C.FUNCARG:
                return G.children(op, mode, depth);
            case C.FOR_IN:
                return op.op_list && op.op_list.length ? op.op_list[0].generate(mode, depth, true, true) : "";
            case C.PARENEXPR: return "(" + G.children(op, mode, depth) + ")";
            case C.BRACEBLOCK: return G.body(op, mode, depth);
            case C.CONTROLSET:
                var parts = [];
                for (var p = 0; op.op_list && p < op.op_list.length; p++)
                    parts.push(op.op_list[p].generate(mode, depth, true, true));
                while (parts.length < 3)
                    parts.push("");
                return pr ? parts.join("; ").replace(/\s+$/, "") : parts.join(";");
            case C.FOR: return G.block(op, mode, depth, "for");
            case C.WHILE: return G.block(op, mode, depth, "while");
            case C.IF: return G.block(op, mode, depth, "if");
            case C.WITH: return G.block(op, mode, depth, "with");
            case C.SWITCH: return G.block(op, mode, depth, "switch");
            case C.CATCH:
                var csh = shrinker(), cv = op.control_block ? op.control_block.op_name : "";
                if (csh)
                    csh.blocked.push(cv);
                var ctext = G.block(op, mode, depth, "catch");
                if (csh)
                    csh.blocked.pop();
                return ctext;
            case C.ELSEIF: return G.block(op, mode, depth, "else if");
            case C.ELSE: return "else" + (pr ? " " : "") + G.body(op, mode, depth);
            case C.TRY: return "try" + (pr ? " " : "") + G.body(op, mode, depth);
            case C.FINALLY: return "finally" + (pr ? " " : "") + G.body(op, mode, depth);
            case C.DOWHILE:
                if (pr)
                    return "do " + G.body(op, mode, depth) + " while (" + G.control(op, mode, depth) + ")";
                return "do{" + G.statements(op, mode, depth) + "}while(" + G.control(op, mode, depth) + ")";
            case C.CASE: return "case " + G.control(op, mode, depth) + ":" + (pr ? CRLF : "") + G.statements(op, mode, depth);
            case C.DEFAULT: return "default:" + (pr ? CRLF : "") + G.statements(op, mode, depth);
            case C.FUNCTION: case C.HANDLER: return G.func(op, mode, depth, "function " + op.op_name);
            case C.FUNCOBJ: return G.func(op, mode, depth, "function");
            case C.CTXFUNCTION: case C.CTXHANDLER:
                return G.func(op, mode, depth, (op.ctx_name || "this") + "." + op.op_name + (pr ? " = function" : "=function"));
            case C.CTXVAR:
                var cv2 = [];
                for (var d = 0; op.op_list && d < op.op_list.length; d++) {
                    var dv = op.op_list[d], val = G.children(dv, mode, depth);
                    cv2.push((op.ctx_name || "this") + "." + dv.op_name + (pr ? " = " : "=") + (val || "undefined") + ";");
                }
                return cv2.join(pr ? CRLF + tab(depth) : "");
            case C.RETURN:
                var rv = G.children(op, mode, depth);
                return rv ? "return " + rv + ";" : "return;";
            case C.THROW: return "throw " + G.children(op, mode, depth) + ";";
            case C.BREAK: return "break;";
            case C.CONTINUE: return "continue;";
            case C.STRING: case C.NUMBER: case C.VALUE: case C.REGEXP: case C.CONTEXT: case C.GLOBALNAME:
            case C.GLOBALPROP: case C.SPECIAL:
                return op.op_name;
            case C.CTXNAME: case C.CTXPROP: return op.ctx_name + "." + op.op_name;
            case C.LOCALPROP: return shrunk(op.op_name);
            case C.LOOKUPNAME: case C.LOOKUPPROP: return op.ctx_name + ".lookup(" + quoted(op.op_name) + ")";
            case C.LOOKUP_PARAM: return quoted(op.op_name);
            case C.CTXFUNC: return op.ctx_name + "." + op.op_name + "(" + G.args(op, mode, depth) + ")";
            case C.GLOBALFUNC: return op.op_name + "(" + G.args(op, mode, depth) + ")";
            case C.LOCALFUNC: return shrunk(op.op_name) + "(" + G.args(op, mode, depth) + ")";
            case C.LOOKUPFUNC:
                return op.ctx_name + ".lookupFunc(" + quoted(op.op_name) + ").call(" + G.args(op, mode, depth) + ")";
            case C.THIS: return "this";
            case C.APPLICATION: return "application";
            case C.ARGUMENTS: return "arguments";
            case C.NAME: case C.LOCALNAME: case C.FIRSTPROP: return shrunk(op.op_name);
            case C.NEXTPROP: case C.LASTPROP: return "." + op.op_name;
            case C.ARRAY: return "[" + G.args(op, mode, depth) + "]";
            case C.JSONOBJ:
                var mem = [];
                for (var m = 0; op.op_list && m < op.op_list.length; m++)
                    if (within(op.op_list[m].op_code, 280, 289))
                        mem.push(op.op_list[m].generate(mode, depth, true, false));
                return "{" + mem.join(pr ? ", " : ",") + "}";
            case C.JSON_NAMEPROP: case C.JSON_STRPROP: case C.JSON_NUMPROP:
                return op.op_name + (pr ? ": " : ":") + G.children(op, mode, depth);
            case C.JSON_NAMEFUNC: case C.JSON_STRFUNC: case C.JSON_NUMFUNC:
                return G.func(op, mode, depth, op.op_name + (pr ? ": function" : ":function"));
            case C.ARRAYIDX: case C.NEXTIDX: return "[" + G.children(op, mode, depth) + "]";
            case C.ARRAYIDX_NUM: case C.NEXTIDX_NUM: return "[" + op.op_name + "]";
            case C.ARRAYIDX_NAME: case C.NEXTIDX_NAME: return "[" + quoteIndex(op.op_name) + "]";
            case C.NAMEFUNC: return shrunk(op.op_name) + "(" + G.args(op, mode, depth) + ")";
            case C.PROPFUNC: return "." + op.op_name + "(" + G.args(op, mode, depth) + ")";
            case C.FUNCCALL: return "(" + G.args(op, mode, depth) + ")";
            case C.DECLPARAM: return shrunk(op.op_name) + (op.param_type ? ":" + op.param_type : "");
            case C.CATCHVAR: return op.op_name;
            case C.CONDITION: return pr ? " ? " : "?";
            case C.CONDSEP: return pr ? " : " : ":";
            case C.COMMA: return pr ? ", " : ",";
            case C.SEMICOL: return ";";
            case C.LINEMARK: case C.DELETED: case C.END: case C.NONE: case C.LINECOMMENT: case C.BLOCKCOMMENT:
                return "";
            case C.POSTINC: return pr ? "++" : "++ ";
            case C.POSTDEC: return pr ? "--" : "-- ";
            }
            var migrated = G.migrated(op, mode, depth);
            if (migrated !== null)
                return migrated;
            if (unary[c] !== undefined) {
                var operand = G.children(op, mode, depth);
                if (!pr)
                    return unary[c] + operand;
                // "- -b" must not become "--b".
                var sign = unary[c].replace(/^\s+/, "");
                var last = sign.charAt(sign.length - 1);
                return sign + ((last == "+" || last == "-") && operand.charAt(0) == last ? " " : "") + operand;
            }
            if (ops[c] !== undefined) {
                var text = pr ? " " + ops[c].replace(/^\s+|\s+$/g, "") + " " : ops[c];
                return text + (within(c, 500, 559) ? G.children(op, mode, depth) : "");
            }
            L._print("<unknown> OP)", c);
            return "<unknown>";
        };
    })(lumetra);
}
