// The tokenizer of the compressor's script program: it cuts a script's
// text into tokens once, then hands the parser blocks of them (a braced
// block, a statement, an expression, an operand, a case body) and decides
// where a statement without a semicolon ends at a line end.
if (!lumetra.Init_JSTokenizer) {
    lumetra.Init_JSTokenizer = true;
    lumetra.Tab_size = 4;

    (function (L) {
        var kinds = {
            ERROR: -1, NONE: 0, END: 9999, SEMICOL: 120, COMMA: 130, LINEMARK: 140, LINECOMMENT: 151,
            BLOCKCOMMENT: 152, VALUEOP: 160, STRING: 161, NUMBER: 162, VALUE: 163, REGEXP: 164, NAMEOP: 170,
            NAME: 171, THIS: 172, ARGUMENTS: 173, BRACE: 210, ENDBRACE: 220, PAREN: 230, ENDPAREN: 240,
            BRAKET: 250, ENDBRAKET: 260, QUESTION: 271, COLON: 272, DOT: 290, PREOP: 300, POS: 301, NEG: 302,
            BNOT: 303, NOT: 304, TYPEOF: 305, INC: 306, DEC: 307, NEW: 310, DELETE: 320, POSTOP: 330,
            POSTINC: 331, POSTDEC: 332, RELATIONOP: 340, IN: 341, INSTANCEOF: 342, OR: 343, AND: 344,
            SHIFTOP: 350, LSHIFT: 351, RSHIFT: 352, ZRSHIFT: 353, MATHOP: 360, ADD: 361, SUB: 362, MUL: 363,
            DIV: 364, MOD: 365, BAND: 366, BOR: 367, BXOR: 368, COMPAREOP: 370, EQ: 371, GT: 372, GTEQ: 373,
            LT: 374, LTEQ: 375, NTEQ: 376, EXEQ: 377, EXNTEQ: 378, SET: 380, MATHSETOP: 390, ADDSET: 391,
            SUBSET: 392, MULSET: 393, DIVSET: 394, MODSET: 395, ANDSET: 396, ORSET: 397, XORSET: 398,
            SHIFTSETOP: 400, LSHSET: 401, RSHSET: 402, ZRSHSET: 403, DECLOP: 410, VAR: 411, FUNCTION: 412,
            LET: 413, LOOPOP: 420, FOR: 421, DO: 422, WHILE: 423, IFELSEOP: 430, IF: 431, ELSE: 432,
            BLOCKOP: 440, SWITCH: 441, CASE: 442, DEFAULT: 443, TRY: 444, CATCH: 445, FINALLY: 446, WITH: 447,
            JUMPOP: 450, BREAK: 451, THROW: 452, RETURN: 453, CONTINUE: 454
        };
        for (var k in kinds)
            L["JSTok_" + k] = kinds[k];
        var T = kinds;

        L.JSKeywords = {
            "in": T.IN, "new": T.NEW, "delete": T.DELETE, "typeof": T.TYPEOF, "instanceof": T.INSTANCEOF,
            "if": T.IF, "do": T.DO, "var": T.VAR, "for": T.FOR, "let": T.LET, "try": T.TRY, "true": T.VALUE,
            "null": T.VALUE, "else": T.ELSE, "case": T.CASE, "this": T.THIS, "with": T.WITH,
            "false": T.VALUE, "break": T.BREAK, "while": T.WHILE, "catch": T.CATCH, "throw": T.THROW,
            "return": T.RETURN, "switch": T.SWITCH, "default": T.DEFAULT, "finally": T.FINALLY,
            "function": T.FUNCTION, "continue": T.CONTINUE, "arguments": T.ARGUMENTS, "undefined": T.VALUE,
            "unknown": T.NAME
        };

        L.JSToken = function (type, name, line, col, xline) {
            this.type = type;
            this.name = name;
            this.line = line;
            this.col = col;
            this.xline = xline;
        };
        L.JSError = function (msg, url, line, xline, col) {
            this.msg = msg;
            this.url = url;
            this.line = line;
            this.xline = xline;
            this.col = col;
            this.type_name = "JSError";
        };
        L.JSError.prototype.toString = function () { return this.msg; };

        var isBlank = function (t) { return t >= 140 && t <= 159; };
        var isValue = function (t) { return t >= 160 && t <= 179; };
        var isClose = function (t) { return t == T.ENDPAREN || t == T.ENDBRAKET || t == T.ENDBRACE; };
        var isBinary = function (t) { return t >= 340 && t <= 409; };
        var isHexDigit = function (c) { return /[0-9a-fA-F]/.test(c); };
        var isDigit = function (c) { return c >= "0" && c <= "9"; };
        var isNameStart = function (c) {
            return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z") || c == "_" || c == "$" ||
                (c >= "\uAC00" && c <= "\uD7A3");
        };

        // Longest operator matches, by first character.
        var ops = {
            "=": [["===", T.EXEQ], ["==", T.EQ], ["=", T.SET]],
            "<": [["<<=", T.LSHSET], ["<<", T.LSHIFT], ["<=", T.LTEQ], ["<>", T.NTEQ, "!="], ["<", T.LT]],
            ">": [[">>>=", T.ZRSHSET], [">>>", T.ZRSHIFT], [">>=", T.RSHSET], [">>", T.RSHIFT], [">=", T.GTEQ],
                  [">", T.GT]],
            "!": [["!==", T.EXNTEQ], ["!=", T.NTEQ], ["!", T.NOT]],
            "&": [["&&=", T.ERROR], ["&&", T.AND], ["&=", T.ANDSET], ["&", T.BAND]],
            "|": [["||=", T.ERROR], ["||", T.OR], ["|=", T.ORSET], ["|", T.BOR]],
            "*": [["*=", T.MULSET], ["*", T.MUL]],
            "%": [["%=", T.MODSET], ["%", T.MOD]],
            "^": [["^^=", T.ERROR], ["^^", T.ERROR], ["^=", T.XORSET], ["^", T.BXOR]],
            "~": [["~", T.BNOT]]
        };
        var singles = {
            "{": T.BRACE, "}": T.ENDBRACE, "(": T.PAREN, ")": T.ENDPAREN, "[": T.BRAKET, "]": T.ENDBRAKET,
            ",": T.COMMA, "?": T.QUESTION, ":": T.COLON, ";": T.SEMICOL
        };

        L.JSTokenArray = function (srcurl, tokens) {
            this.srcurl = srcurl || "";
            this.tokens = tokens || [];
            this.parse_pos = 0;
        };
        var P = L.JSTokenArray.prototype;

        P.parseToTokens = function (srcurl, text, xline) {
            this.srcurl = srcurl;
            this.tokens = [];
            this.parse_pos = 0;
            xline = xline || 0;
            var toks = this.tokens, n = text.length, i = 0, line = 1, col = 0;
            var compress = !!L.IsCompressor;
            var self = this;
            var fail = function (msg, l, c) { throw new L.JSError(msg, self.srcurl, l, xline, c); };
            var push = function (type, name, l, c) { toks.push(new L.JSToken(type, name, l, c, xline)); };
            var lastType = function () {
                for (var k = toks.length - 1; k >= 0; k--)
                    if (!isBlank(toks[k].type))
                        return toks[k].type;
                return T.NONE;
            };
            while (i < n) {
                var c = text.charAt(i);
                if (c == " " || c == "\t" || c == "\r") {
                    col += c == "\t" ? L.Tab_size : 1;
                    i++;
                    continue;
                }
                if (c == "\n") {
                    i++;
                    line++;
                    col = 0;
                    while (i < n && (text.charAt(i) == " " || text.charAt(i) == "\t" || text.charAt(i) == "\r")) {
                        col += text.charAt(i) == "\t" ? L.Tab_size : 1;
                        i++;
                    }
                    if (i < n && text.charAt(i) == ",")
                        continue;
                    push(T.LINEMARK, "\n", line - 1, 0);
                    continue;
                }
                var sl = line, sc = col, start = i;
                var c2 = i + 1 < n ? text.charAt(i + 1) : "";
                if (c == "/" && c2 == "/") {
                    var e = i + 2;
                    while (e < n && text.charAt(e) != "\r" && text.charAt(e) != "\n")
                        e++;
                    if (compress) {
                        if (e < n && text.charAt(e) == "\r")
                            e++;
                        if (e < n && text.charAt(e) == "\n")
                            e++;
                        push(T.LINEMARK, "", sl, sc);
                        line++;
                        col = 0;
                        i = e;
                    } else {
                        push(T.LINECOMMENT, text.substring(i + 2, e).replace(/^\s+|\s+$/g, ""), sl, sc);
                        col += e - i;
                        i = e;
                    }
                    continue;
                }
                if (c == "/" && c2 == "*") {
                    var close = text.indexOf("*/", i + 2);
                    if (close < 0)
                        fail("comment token Error: expected comment end '*/'", sl, sc);
                    var body = text.substring(i + 2, close);
                    var nl = body.split("\n").length - 1;
                    if (nl) {
                        line += nl;
                        col = close + 2 - (text.lastIndexOf("\n", close) + 1);
                    } else {
                        col += close + 2 - i;
                    }
                    if (!compress)
                        push(T.BLOCKCOMMENT, body, sl, sc);
                    i = close + 2;
                    continue;
                }
                if (ops[c]) {
                    var list = ops[c];
                    for (var m = 0; m < list.length; m++) {
                        if (text.substr(i, list[m][0].length) == list[m][0]) {
                            push(list[m][1], list[m][2] || list[m][0], sl, sc);
                            i += list[m][0].length;
                            col += list[m][0].length;
                            break;
                        }
                    }
                    continue;
                }
                if (c == "+" || c == "-") {
                    var prev = lastType();
                    var after = isValue(prev) || isClose(prev);
                    var postfix = prev == T.POSTINC || prev == T.POSTDEC;
                    if (c2 == c) {
                        if (postfix)
                            fail("syntex error: unexpected token " + c + c, sl, sc);
                        push(after ? (c == "+" ? T.POSTINC : T.POSTDEC) : (c == "+" ? T.INC : T.DEC), c + c, sl, sc);
                        i += 2;
                        col += 2;
                    } else if (c2 == "=") {
                        push(c == "+" ? T.ADDSET : T.SUBSET, c + "=", sl, sc);
                        i += 2;
                        col += 2;
                    } else {
                        if (postfix)
                            fail("syntex error: unexpected token " + c, sl, sc);
                        push(after ? (c == "+" ? T.ADD : T.SUB) : (c == "+" ? T.POS : T.NEG), c, sl, sc);
                        i++;
                        col++;
                    }
                    continue;
                }
                if (c == "/") {
                    var pt = lastType();
                    if (isValue(pt) || isClose(pt)) {
                        if (c2 == "=") {
                            push(T.DIVSET, "/=", sl, sc);
                            i += 2;
                            col += 2;
                        } else {
                            push(T.DIV, "/", sl, sc);
                            i++;
                            col++;
                        }
                        continue;
                    }
                    var r = i + 1, inClass = false;
                    for (;;) {
                        if (r >= n)
                            fail("regep error: invalid regexp", sl, sc);
                        var rc = text.charAt(r);
                        if (rc == "\r" || rc == "\n")
                            fail("regep error: invalid regexp", sl, sc);
                        if (rc == "\\") {
                            r += 2;
                            continue;
                        }
                        if (rc == "[")
                            inClass = true;
                        else if (rc == "]")
                            inClass = false;
                        else if (rc == "/" && !inClass)
                            break;
                        r++;
                    }
                    r++;
                    while (r < n && /[gim]/.test(text.charAt(r)))
                        r++;
                    push(T.REGEXP, text.substring(i, r), sl, sc);
                    col += r - i;
                    i = r;
                    continue;
                }
                if (singles[c] !== undefined) {
                    if (c == "(" && toks.length && toks[toks.length - 1].type == T.LINEMARK)
                        toks.pop();
                    push(singles[c], c, sl, sc);
                    i++;
                    col++;
                    continue;
                }
                if (c == '"' || c == "'") {
                    var s = i + 1;
                    for (;;) {
                        if (s >= n)
                            fail("string error: expected string end '" + c + "'", sl, sc);
                        var sc2 = text.charAt(s);
                        if (sc2 == c)
                            break;
                        if (sc2 == "\n")
                            fail("string error: expected string end '" + c + "'", sl, sc);
                        if (sc2 == "\\") {
                            if (text.charAt(s + 1) == "\n" || (text.charAt(s + 1) == "\r" && text.charAt(s + 2) == "\n")) {
                                s += text.charAt(s + 1) == "\n" ? 2 : 3;
                                line++;
                                continue;
                            }
                            s += 2;
                            continue;
                        }
                        s++;
                    }
                    push(T.STRING, text.substring(i, s + 1), sl, sc);
                    col += s + 1 - i;
                    i = s + 1;
                    continue;
                }
                if (isDigit(c) || (c == "." && isDigit(c2))) {
                    var d = i;
                    if (c == "0" && (c2 == "x" || c2 == "X")) {
                        d += 2;
                        while (d < n && isHexDigit(text.charAt(d)))
                            d++;
                    } else {
                        var dot = false, exp = false;
                        for (;;) {
                            var dc = text.charAt(d);
                            if (d < n && isDigit(dc)) {
                                d++;
                            } else if (dc == "." && !dot && !exp) {
                                dot = true;
                                d++;
                            } else if ((dc == "e" || dc == "E") && !exp) {
                                exp = true;
                                d++;
                                if (text.charAt(d) == "+" || text.charAt(d) == "-")
                                    d++;
                            } else {
                                break;
                            }
                        }
                    }
                    push(T.NUMBER, text.substring(i, d), sl, sc);
                    col += d - i;
                    i = d;
                    continue;
                }
                if (c == ".") {
                    push(T.DOT, ".", sl, sc);
                    i++;
                    col++;
                    continue;
                }
                if (isNameStart(c)) {
                    var e2 = i + 1;
                    while (e2 < n && (isNameStart(text.charAt(e2)) || isDigit(text.charAt(e2))))
                        e2++;
                    var word = text.substring(i, e2);
                    var kw = L.JSKeywords[word];
                    push(typeof kw == "number" ? kw : T.NAME, word, sl, sc);
                    col += e2 - i;
                    i = e2;
                    continue;
                }
                L._print(this.srcurl, "line=" + sl, "col=" + sc, text.substr(i, 50));
                fail("syntex error : unexpected token", sl, sc);
            }
            return toks.length;
        };

        P.getCount = function () { return this.tokens.length; };
        P.getNextToken = function () {
            return this.parse_pos < this.tokens.length ? this.tokens[this.parse_pos++] : null;
        };
        P.rollbackToken = function () { if (this.parse_pos > 0) this.parse_pos--; };
        P.getNextTokenType = function (pos) {
            for (var k = pos === undefined ? this.parse_pos : pos; k < this.tokens.length; k++)
                if (!isBlank(this.tokens[k].type))
                    return this.tokens[k].type;
            return T.END;
        };
        P.getPrevTokenType = function (pos) {
            for (var k = (pos === undefined ? this.parse_pos : pos) - 1; k >= 0; k--)
                if (!isBlank(this.tokens[k].type))
                    return this.tokens[k].type;
            return T.NONE;
        };
        P.getLastToken = function () {
            if (this.parse_pos > 0)
                return this.tokens[this.parse_pos - 1];
            return this.tokens.length ? this.tokens[0] : null;
        };
        P.getLastPrevToken = function () { return this.parse_pos > 1 ? this.tokens[this.parse_pos - 2] : null; };
        P.skipBlank = function () {
            while (this.parse_pos < this.tokens.length && isBlank(this.tokens[this.parse_pos].type))
                this.parse_pos++;
        };
        P.peekType = function () {
            return this.parse_pos < this.tokens.length ? this.tokens[this.parse_pos].type : T.END;
        };
        P.skipNewLine = function () {
            if (this.peekType() == T.LINEMARK)
                this.parse_pos++;
        };
        P.skipSemiCol = function () {
            if (this.peekType() == T.SEMICOL) {
                this.parse_pos++;
                this.skipNewLine();
            } else {
                this.skipNewLine();
            }
        };
        P.skipComma = function () {
            for (var k = this.parse_pos; k < this.tokens.length; k++) {
                if (this.tokens[k].type == T.COMMA) {
                    this.parse_pos = k + 1;
                    return true;
                }
            }
            return false;
        };
        P.error = function (msg, tok) {
            tok = tok || this.getLastToken();
            throw new L.JSError(msg, this.srcurl, tok ? tok.line : 0, tok ? tok.xline : 0, tok ? tok.col : 0);
        };
        P.getNameToken = function (nullable) {
            this.skipBlank();
            var tok = this.getNextToken();
            if (!tok) {
                if (nullable)
                    return null;
                this.error("syntex error: expected name token ");
            }
            if (tok.type == T.NAME || tok.type == T.ARGUMENTS)
                return tok;
            if (nullable) {
                this.rollbackToken();
                return null;
            }
            this.error("syntex error: expected  name token ", tok);
        };
        P.trimBlock = function () {
            var a = 0, b = this.tokens.length;
            while (a < b && this.tokens[a].type == T.LINEMARK)
                a++;
            while (b > a && this.tokens[b - 1].type == T.LINEMARK)
                b--;
            this.tokens = this.tokens.slice(a, b);
            this.parse_pos = 0;
            return this;
        };
        P.isCommentOp = function (t) { return t == T.LINECOMMENT || t == T.BLOCKCOMMENT; };
        P.isBlankOp = isBlank;
        P.isValueOp = isValue;
        P.isNameOp = function (t) { return t >= 170 && t <= 179; };
        P.isBinaryOp = isBinary;
        P.isSetOp = function (t) { return t >= 380 && t <= 409; };
        P.isPreOp = function (t) { return t >= 300 && t <= 309; };
        P.isPostOp = function (t) { return t >= 330 && t <= 339; };
        P.isEndExprOp = isClose;

        P.slice = function (a, b) { return new L.JSTokenArray(this.srcurl, this.tokens.slice(a, b)); };

        // Bracket depth of a scan: each pair counted on its own; a closer
        // without its opener is an error at once.
        var Depth = function (arr) { this.arr = arr; this.p = 0; this.b = 0; this.k = 0; };
        Depth.prototype.step = function (tok) {
            switch (tok.type) {
            case T.PAREN: this.p++; break;
            case T.BRAKET: this.k++; break;
            case T.BRACE: this.b++; break;
            case T.ENDPAREN:
                if (--this.p < 0) this.arr.error("syntex error: mismatch () : unexpected token " + tok.name, tok);
                break;
            case T.ENDBRAKET:
                if (--this.k < 0) this.arr.error("syntex error: mismatch [] : unexpected token " + tok.name, tok);
                break;
            case T.ENDBRACE:
                if (--this.b < 0) this.arr.error("syntex error: mismatch {} : unexpected token " + tok.name, tok);
                break;
            }
        };
        Depth.prototype.zero = function () { return !this.p && !this.k && !this.b; };
        Depth.prototype.finish = function (tok) {
            if (this.p) this.arr.error("syntex error: mismatch () : expected ) ", tok);
            if (this.k) this.arr.error("syntex error: mismatch [] : expected ] ", tok);
            if (this.b) this.arr.error("syntex error: mismatch {} : expected } ", tok);
        };

        var bracketBlock = function (arr, open, close, label, findFirst, include) {
            if (arr.parse_pos >= arr.tokens.length)
                return new L.JSTokenArray(arr.srcurl, []);
            if (findFirst)
                arr.skipBlank();
            var first = arr.tokens[arr.parse_pos];
            if (!first || first.type != open) {
                var t = first || arr.getLastToken();
                if (t)
                    L._print("TOKEN INFO:", arr.srcurl, t.name, t.line, t.line + t.xline, t.col);
                arr.error(label, t);
            }
            var d = new Depth(arr);
            for (var k = arr.parse_pos; k < arr.tokens.length; k++) {
                d.step(arr.tokens[k]);
                if (d.zero()) {
                    var out = include ? arr.slice(arr.parse_pos, k + 1) : arr.slice(arr.parse_pos + 1, k);
                    arr.parse_pos = k + 1;
                    return out;
                }
            }
            d.finish(arr.tokens[arr.tokens.length - 1]);
        };
        P.getBraceBlock = function (f, inc) { return bracketBlock(this, T.BRACE, T.ENDBRACE, "syntex error: expected  { ", f, inc); };
        P.getParenBlock = function (f, inc) { return bracketBlock(this, T.PAREN, T.ENDPAREN, "syntex error : expected  ( ", f, inc); };
        P.getBraketBlock = function (f, inc) { return bracketBlock(this, T.BRAKET, T.ENDBRAKET, "syntex error : expected  [ ", f, inc); };

        // Whether the statement goes on across the line end at pos.
        P._lineContinues = function (pos, start) {
            if (pos == start)
                return true;
            var prev = T.NONE;
            for (var k = pos - 1; k >= start; k--) {
                if (!isBlank(this.tokens[k].type)) {
                    prev = this.tokens[k].type;
                    break;
                }
            }
            if (prev == T.NONE || prev == T.SEMICOL || prev == T.COMMA || prev == T.COLON || prev == T.QUESTION ||
                (prev >= 301 && prev <= 320) || (prev >= 341 && prev <= 403) || prev == T.DOT)
                return true;
            var next = this.getNextTokenType(pos + 1);
            return (next >= 341 && next <= 403) || next == T.COLON || next == T.QUESTION || next == T.DOT ||
                next == T.BRACE;
        };
        // The common scan: stop(tok) answers 0 (go on), 1 (end, not
        // consumed) or 2 (end, consumed); lineRule applies the line end rule.
        P._scan = function (stop, lineRule) {
            var start = this.parse_pos, toks = this.tokens, n = toks.length;
            var d = new Depth(this);
            for (var k = start; k < n; k++) {
                var tok = toks[k];
                if (d.zero()) {
                    var s = stop(tok);
                    if (s) {
                        this.parse_pos = s == 2 ? k + 1 : k;
                        return this.slice(start, k);
                    }
                    if (lineRule && tok.type == T.LINEMARK && !this._lineContinues(k, start)) {
                        var rest = k + 1;
                        while (rest < n && isBlank(toks[rest].type))
                            rest++;
                        if (rest >= n)
                            break;
                        var b = k;
                        while (b > start && isBlank(toks[b - 1].type))
                            b--;
                        this.parse_pos = k + 1;
                        return this.slice(start, b);
                    }
                }
                d.step(tok);
            }
            d.finish(toks[n - 1]);
            this.parse_pos = n;
            return this.slice(start, n);
        };
        P.getAtomicExprBlock = function () {
            return this._scan(function (t) {
                return (t.type == T.COMMA || t.type == T.SEMICOL || isBinary(t.type)) ? 1 : 0;
            }, false);
        };
        P.getExprBlock = function () {
            return this._scan(function (t) { return (t.type == T.COMMA || t.type == T.SEMICOL) ? 1 : 0; }, true);
        };
        P.getLineBlock = function () {
            this.skipBlank();
            return this._scan(function (t) { return t.type == T.SEMICOL ? 2 : 0; }, true);
        };
        P.getLabelBlock = function () {
            var start = this.parse_pos;
            var out = this._scan(function (t) { return t.type == T.COLON ? 2 : 0; }, false);
            if (this.parse_pos == this.tokens.length &&
                (!this.tokens.length || this.tokens[this.tokens.length - 1].type != T.COLON)) {
                this.parse_pos = start;
                this.error("syntex error: not found label mark : expected : ");
            }
            return out;
        };
        P.getCaseBlock = function () {
            return this._scan(function (t) { return (t.type == T.CASE || t.type == T.DEFAULT) ? 1 : 0; }, false);
        };
    })(lumetra);
}
