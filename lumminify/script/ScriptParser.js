// The parser of the compressor's script program: it reads a token array
// and builds the operation tree, statements in source order and, inside
// an expression, operands and operators one after the other.
if (!lumetra.Init_ScriptParser) {
    lumetra.Init_ScriptParser = true;

    (function (L) {
        var C = {}, T = {};
        for (var k in L)
            if (k.indexOf("JSOpCode_") == 0)
                C[k.substring(9)] = L[k];
            else if (k.indexOf("JSTok_") == 0)
                T[k.substring(6)] = L[k];
        var within = function (c, a, b) { return c >= a && c <= b; };
        var isBlank = function (t) { return t >= 140 && t <= 159; };

        L.JSParser = function (scriptType) { this.script_type = scriptType || ""; };
        var P = L.JSParser.prototype;

        var fail = function (arr, msg, tok) { arr.error(msg, tok); };
        var newOp = function (code, name, tok) { return new L.JSOp(code, name, tok); };
        var hasTokens = function (arr) {
            for (var i = arr.parse_pos; i < arr.tokens.length; i++)
                if (!isBlank(arr.tokens[i].type))
                    return true;
            return false;
        };
        // Splits a token array at commas outside brackets.
        var splitCommas = function (arr) {
            var parts = [], start = 0, p = 0, b = 0, k = 0, toks = arr.tokens;
            for (var i = 0; i < toks.length; i++) {
                var t = toks[i].type;
                if (t == T.PAREN) p++; else if (t == T.ENDPAREN) p--;
                else if (t == T.BRAKET) k++; else if (t == T.ENDBRAKET) k--;
                else if (t == T.BRACE) b++; else if (t == T.ENDBRACE) b--;
                else if (t == T.COMMA && !p && !b && !k) {
                    parts.push(arr.slice(start, i));
                    start = i + 1;
                }
            }
            parts.push(arr.slice(start, toks.length));
            return parts;
        };

        P.parseScript = function (arr, target) {
            while (arr.parse_pos < arr.tokens.length)
                this._parseStatement(arr, target);
        };
        P.parseExpr = function (arr, target) { this._parseExpr(arr, target); };

        P._parseParenControl = function (arr, op) {
            var head = arr.getParenBlock(true, false);
            if (!hasTokens(head))
                fail(arr, "syntex error: unexpected ) ");
            var cb = op.getControlBlock(C.CONTROLEXPR);
            this._parseLine(head, cb);
        };
        // A statement's body: a braced block, or the one statement that
        // follows (an if there takes its own else along).
        P._parseBody = function (arr, op) {
            arr.skipBlank();
            if (arr.peekType() == T.BRACE) {
                this.parseScript(arr.getBraceBlock(true, false).trimBlock(), op);
                return;
            }
            if (arr.parse_pos >= arr.tokens.length)
                return;
            var before = op.getOpCount();
            this._parseStatement(arr, op);
            for (;;) {
                var last = op.getOpCount() > before ? op.getLastOp().op_code : 0;
                if (last != C.IF && last != C.ELSEIF)
                    break;
                var save = arr.parse_pos;
                arr.skipBlank();
                if (arr.peekType() != T.ELSE) {
                    arr.parse_pos = save;
                    break;
                }
                this._parseStatement(arr, op);
            }
        };
        P._parseStatement = function (arr, target) {
            var tok = arr.tokens[arr.parse_pos], op;
            switch (tok.type) {
            case T.LINEMARK:
                arr.parse_pos++;
                target.pushOp(newOp(C.LINEMARK, tok.name, tok));
                return;
            case T.LINECOMMENT: case T.BLOCKCOMMENT:
                arr.parse_pos++;
                // A line comment after code on its line belongs to that code.
                var prev = target.getLastOp();
                if (tok.type == T.LINECOMMENT && prev && prev.line == tok.line && !prev.line_comment &&
                    (prev.op_code == C.LINE || prev.op_code == C.VAR || prev.op_code == C.CTXVAR)) {
                    prev.line_comment = tok.name;
                    return;
                }
                target.pushOp(newOp(tok.type == T.LINECOMMENT ? C.LINECOMMENT : C.BLOCKCOMMENT, tok.name, tok));
                return;
            case T.SEMICOL:
                arr.parse_pos++;
                target.pushOp(newOp(C.SEMICOL, ";", tok));
                return;
            case T.VAR:
                arr.parse_pos++;
                op = target.pushOp(newOp(C.VAR, "", tok));
                var vfrom = arr.parse_pos, vline = arr.getLineBlock();
                var vafter = this._takeTrailingComments(arr, vfrom, vline, op, tok);
                this._parseVar(vline, op);
                for (var vc = 0; vc < vafter.length; vc++)
                    target.pushOp(vafter[vc]);
                arr.skipNewLine();
                return;
            case T.FUNCTION:
                arr.parse_pos++;
                this._parseFunction(arr, target, tok);
                return;
            case T.FOR:
                arr.parse_pos++;
                op = target.pushOp(newOp(C.FOR, "", tok));
                this._parseForHead(arr, op);
                this._parseBody(arr, op);
                return;
            case T.WHILE: case T.SWITCH: case T.WITH:
                arr.parse_pos++;
                op = target.pushOp(newOp(tok.type == T.WHILE ? C.WHILE : tok.type == T.SWITCH ? C.SWITCH : C.WITH, "", tok));
                this._parseParenControl(arr, op);
                this._parseBody(arr, op);
                return;
            case T.DO:
                arr.parse_pos++;
                op = target.pushOp(newOp(C.DOWHILE, "", tok));
                this._parseBody(arr, op);
                arr.skipBlank();
                var w = arr.getNextToken();
                if (!w || w.type != T.WHILE)
                    fail(arr, "syntex error: expected 'while' ", w);
                this._parseParenControl(arr, op);
                arr.skipSemiCol();
                return;
            case T.IF:
                arr.parse_pos++;
                op = target.pushOp(newOp(C.IF, "", tok));
                this._parseParenControl(arr, op);
                this._parseBody(arr, op);
                return;
            case T.ELSE:
                arr.parse_pos++;
                arr.skipBlank();
                if (arr.peekType() == T.IF) {
                    arr.parse_pos++;
                    op = target.pushOp(newOp(C.ELSEIF, "", tok));
                    this._parseParenControl(arr, op);
                } else {
                    op = target.pushOp(newOp(C.ELSE, "", tok));
                }
                this._parseBody(arr, op);
                return;
            case T.TRY: case T.FINALLY:
                arr.parse_pos++;
                op = target.pushOp(newOp(tok.type == T.TRY ? C.TRY : C.FINALLY, "", tok));
                this.parseScript(arr.getBraceBlock(true, false).trimBlock(), op);
                return;
            case T.CATCH:
                arr.parse_pos++;
                op = target.pushOp(newOp(C.CATCH, "", tok));
                var head = arr.getParenBlock(true, false);
                var name = head.getNameToken(true);
                head.skipBlank();
                if (!name || head.parse_pos < head.tokens.length)
                    fail(arr, "syntex error: expected exception variable name ");
                op.control_block = newOp(C.CATCHVAR, name.name, name);
                this.parseScript(arr.getBraceBlock(true, false).trimBlock(), op);
                return;
            case T.CASE: case T.DEFAULT:
                arr.parse_pos++;
                op = target.pushOp(newOp(tok.type == T.CASE ? C.CASE : C.DEFAULT, "", tok));
                var label = arr.getLabelBlock();
                if (tok.type == T.CASE) {
                    if (!hasTokens(label))
                        fail(arr, "syntex error: unexpected : ", tok);
                    this._parseLine(label, op.getControlBlock(C.CONTROLEXPR));
                } else if (hasTokens(label)) {
                    fail(arr, "syntex error: expected : ", tok);
                }
                this.parseScript(arr.getCaseBlock(), op);
                return;
            case T.BRACE:
                op = target.pushOp(newOp(C.BRACEBLOCK, "", tok));
                this.parseScript(arr.getBraceBlock(true, false).trimBlock(), op);
                return;
            case T.ENDBRACE:
                fail(arr, "syntex error: unexpected token " + tok.name, tok);
                return;
            case T.RETURN: case T.THROW: case T.BREAK: case T.CONTINUE:
                arr.parse_pos++;
                var codes = {};
                codes[T.RETURN] = C.RETURN;
                codes[T.THROW] = C.THROW;
                codes[T.BREAK] = C.BREAK;
                codes[T.CONTINUE] = C.CONTINUE;
                op = target.pushOp(newOp(codes[tok.type], "", tok));
                var nt = arr.peekType();
                if (nt != T.SEMICOL && nt != T.LINEMARK && nt != T.END) {
                    var rest = arr.getLineBlock();
                    if (hasTokens(rest))
                        this._parseLine(rest, op);
                } else {
                    arr.skipSemiCol();
                }
                arr.skipNewLine();
                return;
            }
            op = target.pushOp(newOp(C.LINE, "", tok));
            var from = arr.parse_pos, line = arr.getLineBlock();
            var after = this._takeTrailingComments(arr, from, line, op, tok);
            this._parseLine(line, op);
            for (var ac = 0; ac < after.length; ac++)
                target.pushOp(after[ac]);
            arr.skipNewLine();
        };

        // The comments at the end of a statement (kept only when comments
        // are): a line comment on the statement's line becomes its
        // line_comment, block comments the statements after it. They are
        // taken out of the statement's tokens, or found just past them
        // where the block left them out with the line end.
        P._takeTrailingComments = function (arr, from, line, op, tok) {
            var after = [];
            var take = function (kt) {
                if (kt.type == T.LINECOMMENT && kt.line == tok.line && !op.line_comment)
                    op.line_comment = kt.name;
                else
                    after.unshift(newOp(kt.type == T.LINECOMMENT ? C.LINECOMMENT : C.BLOCKCOMMENT, kt.name, kt));
            };
            for (var k = arr.parse_pos - 1; k >= from; k--) {
                var kt = arr.tokens[k];
                if (!arr.isBlankOp(kt.type) || line.tokens.indexOf(kt) >= 0)
                    break;
                if (kt.type != T.LINEMARK)
                    take(kt);
            }
            var last = line.tokens.length;
            while (last > 1 && arr.isBlankOp(line.tokens[last - 1].type))
                last--;
            for (var j = line.tokens.length - 1; j >= last; j--)
                if (line.tokens[j].type != T.LINEMARK)
                    take(line.tokens[j]);
            line.tokens = line.tokens.slice(0, last);
            return after;
        };
        P._parseForHead = function (arr, op) {
            var head = arr.getParenBlock(true, false);
            if (!head.tokens.length)
                fail(arr, "syntex error: unexpected ) ");
            var forIn = false, depth = 0;
            for (var i = 0; i < head.tokens.length; i++) {
                var t = head.tokens[i].type;
                if (t == T.PAREN || t == T.BRAKET || t == T.BRACE) depth++;
                else if (t == T.ENDPAREN || t == T.ENDBRAKET || t == T.ENDBRACE) depth--;
                else if (t == T.SEMICOL && !depth) break;
                else if (t == T.IN && !depth) forIn = true;
            }
            if (forIn) {
                var cb = op.getControlBlock(C.FOR_IN);
                this._parseLine(head, cb.pushOp(newOp(C.CONTROLLINE)));
                return;
            }
            var set = op.getControlBlock(C.CONTROLSET);
            var kinds = [C.CONTROLLINE, C.CONTROLEXPR, C.CONTROLLINE];
            for (var n = 0; n < 3; n++) {
                var part;
                if (n < 2) {
                    var start = head.parse_pos, d = 0, end = -1;
                    for (var j = start; j < head.tokens.length; j++) {
                        var tt = head.tokens[j].type;
                        if (tt == T.PAREN || tt == T.BRAKET || tt == T.BRACE) d++;
                        else if (tt == T.ENDPAREN || tt == T.ENDBRAKET || tt == T.ENDBRACE) d--;
                        else if (tt == T.SEMICOL && !d) { end = j; break; }
                    }
                    if (end < 0)
                        fail(head, "syntex error: '" + ")" + "' is not operator ");
                    part = head.slice(start, end);
                    head.parse_pos = end + 1;
                } else {
                    part = head.slice(head.parse_pos, head.tokens.length);
                }
                var pop = set.pushOp(newOp(kinds[n]));
                if (hasTokens(part))
                    this._parseLine(part, pop);
            }
        };

        P._parseFunction = function (arr, target, ftok) {
            var name = arr.getNameToken(true);
            var op = target.pushOp(newOp(name ? C.FUNCTION : C.FUNCOBJ, name ? name.name : "", ftok));
            this._parseFuncRest(arr, op);
            return op;
        };
        P._parseFuncRest = function (arr, op) {
            var params = arr.getParenBlock(true, false);
            if (hasTokens(params)) {
                var parts = splitCommas(params);
                for (var i = 0; i < parts.length; i++) {
                    var p = parts[i];
                    p.skipBlank();
                    var t = p.getNextToken();
                    if (!t || !(t.type == T.NAME || t.type == T.ARGUMENTS ||
                                (t.type == T.VALUE && (t.name == "undefined" || t.name == "null"))))
                        fail(p, "syntex error: expected  name token ", t);
                    var type = "";
                    p.skipBlank();
                    if (p.peekType() == T.COLON) {
                        p.parse_pos++;
                        type = p.getNameToken(false).name;
                    }
                    p.skipBlank();
                    if (p.parse_pos < p.tokens.length)
                        fail(p, "syntex error: unexpected token " + p.tokens[p.parse_pos].name, p.tokens[p.parse_pos]);
                    op.addFuncParam(t.name, type);
                }
            }
            this.parseScript(arr.getBraceBlock(true, false).trimBlock(), op);
        };

        P._parseVar = function (arr, target) {
            target.setOpCode(C.VAR);
            var parts = splitCommas(arr.slice(arr.parse_pos, arr.tokens.length));
            arr.parse_pos = arr.tokens.length;
            for (var i = 0; i < parts.length; i++) {
                var p = parts[i];
                var name = p.getNameToken(false);
                var decl = target.pushOp(newOp(C.DECLVAR, name.name, name));
                p.skipBlank();
                var t = p.peekType();
                if (t == T.SET) {
                    p.parse_pos++;
                    var rest = p.slice(p.parse_pos, p.tokens.length);
                    if (!hasTokens(rest))
                        fail(p, "syntex error: unexpected token =", name);
                    this._parseLine(rest, decl);
                } else if (t == T.IN) {
                    this._parseExpr(p.slice(p.parse_pos, p.tokens.length), decl);
                } else if (t != T.END) {
                    fail(p, "syntex error: unexpected token " + p.tokens[p.parse_pos].name, p.tokens[p.parse_pos]);
                }
            }
        };

        var prefixCode = function (t) {
            switch (t) {
            case T.POS: return C.POS;
            case T.NEG: return C.NEG;
            case T.BNOT: return C.BNOT;
            case T.NOT: return C.NOT;
            case T.TYPEOF: return C.TYPEOF;
            case T.INC: return C.PREINC;
            case T.DEC: return C.PREDEC;
            case T.NEW: return C.NEW;
            case T.DELETE: return C.DELETE;
            }
            return 0;
        };
        var binaryCode = {};
        binaryCode[T.IN] = C.IN; binaryCode[T.INSTANCEOF] = C.INSTANCEOF; binaryCode[T.OR] = C.OR;
        binaryCode[T.AND] = C.AND; binaryCode[T.LSHIFT] = C.LSHIFT; binaryCode[T.RSHIFT] = C.RSHIFT;
        binaryCode[T.ZRSHIFT] = C.ZRSHIFT; binaryCode[T.ADD] = C.ADD; binaryCode[T.SUB] = C.SUB;
        binaryCode[T.MUL] = C.MUL; binaryCode[T.DIV] = C.DIV; binaryCode[T.MOD] = C.MOD;
        binaryCode[T.BAND] = C.BAND; binaryCode[T.BOR] = C.BOR; binaryCode[T.BXOR] = C.BXOR;
        binaryCode[T.EQ] = C.EQ; binaryCode[T.GT] = C.GT; binaryCode[T.GTEQ] = C.GTEQ; binaryCode[T.LT] = C.LT;
        binaryCode[T.LTEQ] = C.LTEQ; binaryCode[T.NTEQ] = C.NTEQ; binaryCode[T.EXEQ] = C.EXEQ;
        binaryCode[T.EXNTEQ] = C.EXNTEQ; binaryCode[T.SET] = C.SET; binaryCode[T.ADDSET] = C.ADDSET;
        binaryCode[T.SUBSET] = C.SUBSET; binaryCode[T.MULSET] = C.MULSET; binaryCode[T.DIVSET] = C.DIVSET;
        binaryCode[T.MODSET] = C.MODSET; binaryCode[T.ANDSET] = C.ANDSET; binaryCode[T.ORSET] = C.ORSET;
        binaryCode[T.XORSET] = C.XORSET; binaryCode[T.LSHSET] = C.LSHSET; binaryCode[T.RSHSET] = C.RSHSET;
        binaryCode[T.ZRSHSET] = C.ZRSHSET;
        var isAssign = function (t) { return t >= 380 && t <= 403; };

        // The line rule: operands split at top-level operators, commas and
        // assignments, each operand by the expression rule.
        P._parseLine = function (arr, target) {
            arr.skipBlank();
            if (arr.peekType() == T.VAR) {
                arr.parse_pos++;
                this._parseVar(arr, target);
                return;
            }
            var n = arr.tokens.length, first = arr.parse_pos;
            while (arr.parse_pos < n) {
                var tok = arr.tokens[arr.parse_pos];
                if (isBlank(tok.type)) {
                    arr.parse_pos++;
                    continue;
                }
                var pre = tok.type >= 301 && tok.type <= 307 ? prefixCode(tok.type) : 0;
                if (pre) {
                    arr.parse_pos++;
                    var operand = arr.getAtomicExprBlock();
                    if (!hasTokens(operand))
                        fail(arr, "syntex error: after pre operator (" + tok.name + ") need valid expression ", tok);
                    this._parseExpr(operand, target.pushOp(newOp(pre, tok.name, tok)));
                } else {
                    var start = arr.parse_pos;
                    var block = arr.getAtomicExprBlock();
                    if (start == first && arr.parse_pos >= n) {
                        this._parseExpr(block, target);
                    } else if (block.tokens.length) {
                        var e = target.pushOp(newOp(C.EXPR, "", tok));
                        this._parseExpr(block, e);
                        e.collapse();
                    }
                }
                if (arr.parse_pos >= n)
                    break;
                var next = arr.tokens[arr.parse_pos];
                if (next.type == T.COMMA) {
                    target.pushOp(newOp(C.COMMA, ",", next));
                    arr.parse_pos++;
                    continue;
                }
                if (next.type == T.POSTINC || next.type == T.POSTDEC) {
                    target.pushOp(newOp(next.type == T.POSTINC ? C.POSTINC : C.POSTDEC, next.name, next));
                    arr.parse_pos++;
                    if (arr.parse_pos >= n)
                        break;
                    next = arr.tokens[arr.parse_pos];
                }
                if (isAssign(next.type)) {
                    arr.parse_pos++;
                    var set = target.pushOp(newOp(binaryCode[next.type], next.name, next));
                    var rest = next.type == T.LSHSET ? arr.slice(arr.parse_pos, n) : arr.getExprBlock();
                    if (next.type == T.LSHSET)
                        arr.parse_pos = n;
                    this._parseExpr(rest, set);
                    continue;
                }
                if (binaryCode[next.type] !== undefined) {
                    target.pushOp(newOp(binaryCode[next.type], next.name, next));
                    arr.parse_pos++;
                    continue;
                }
                if (next.type == T.SEMICOL && arr.parse_pos == n - 1) {
                    arr.parse_pos++;
                    break;
                }
                fail(arr, "syntex error: '" + next.name + "' is not operator ", next);
            }
        };

        P._parseArgs = function (block, op) {
            if (!hasTokens(block))
                return;
            var parts = splitCommas(block);
            for (var i = 0; i < parts.length; i++)
                this._parseLine(parts[i], op.pushOp(newOp(C.FUNCARG)));
        };

        // The expression rule, token by token into target.
        P._parseExpr = function (arr, target) {
            var tok;
            while ((tok = arr.getNextToken())) {
                var last = target.getLastOp();
                var lc = last ? last.op_code : 0;
                switch (tok.type) {
                case T.STRING: target.pushOp(newOp(C.STRING, tok.name, tok)); continue;
                case T.NUMBER: target.pushOp(newOp(C.NUMBER, tok.name, tok)); continue;
                case T.VALUE: target.pushOp(newOp(C.VALUE, tok.name, tok)); continue;
                case T.REGEXP: target.pushOp(newOp(C.REGEXP, tok.name, tok)); continue;
                case T.THIS: target.pushOp(newOp(C.THIS, tok.name, tok)); continue;
                case T.ARGUMENTS: target.pushOp(newOp(C.ARGUMENTS, tok.name, tok)); continue;
                case T.NAME:
                    target.pushOp(newOp(tok.name == "application" ? C.APPLICATION : C.NAME, tok.name, tok));
                    continue;
                case T.FUNCTION: this._parseFunction(arr, target, tok); continue;
                case T.PAREN:
                    arr.rollbackToken();
                    var args = arr.getParenBlock(false, false);
                    if (lc == C.NAME) {
                        last.setOpCode(C.NAMEFUNC);
                        this._parseArgs(args, last);
                    } else if (lc == C.CTXNAME) {
                        last.setOpCode(C.CTXFUNC);
                        this._parseArgs(args, last);
                    } else if (lc == C.LASTPROP) {
                        last.setOpCode(C.PROPFUNC);
                        this._parseArgs(args, last);
                    } else if (last && (within(lc, 220, 229) || within(lc, 260, 279) || lc == C.PARENEXPR)) {
                        this._parseArgs(args, target.pushOp(newOp(C.FUNCCALL, "", tok)));
                    } else {
                        var pe = target.pushOp(newOp(C.PARENEXPR, "", tok));
                        if (hasTokens(args))
                            this._parseLine(args, pe);
                    }
                    continue;
                case T.BRAKET:
                    arr.rollbackToken();
                    var inner = arr.getBraketBlock(false, false);
                    if (last && (within(lc, 220, 249) || within(lc, 260, 279))) {
                        var idx = target.pushOp(newOp(C.ARRAYIDX, "", tok));
                        var sig = [];
                        for (var s = 0; s < inner.tokens.length; s++)
                            if (!isBlank(inner.tokens[s].type))
                                sig.push(inner.tokens[s]);
                        if (sig.length == 1 && sig[0].type == T.NUMBER) {
                            idx.setOpCode(C.ARRAYIDX_NUM);
                            idx.setOpName(sig[0].name);
                        } else if (sig.length == 1 && sig[0].type == T.STRING && sig[0].name.length > 2) {
                            idx.setOpCode(C.ARRAYIDX_NAME);
                            idx.setOpName(sig[0].name.substring(1, sig[0].name.length - 1));
                        } else {
                            this._parseLine(inner, idx);
                        }
                    } else {
                        this._parseArgs(inner, target.pushOp(newOp(C.ARRAY, "", tok)));
                    }
                    continue;
                case T.BRACE:
                    arr.rollbackToken();
                    this._parseJSONObj(arr.getBraceBlock(false, false), target.pushOp(newOp(C.JSONOBJ, "", tok)));
                    continue;
                case T.QUESTION: target.pushOp(newOp(C.CONDITION, "?", tok)); continue;
                case T.COLON: target.pushOp(newOp(C.CONDSEP, ":", tok)); continue;
                case T.DOT:
                    while (last && (last.op_code == C.LINEMARK || last.op_code == C.LINECOMMENT ||
                                    last.op_code == C.BLOCKCOMMENT)) {
                        target.popOp();
                        last = target.getLastOp();
                    }
                    lc = last ? last.op_code : 0;
                    arr.skipBlank();
                    var prop = arr.getNextToken();
                    if (!last || !prop || !/^[A-Za-z_$\uAC00-\uD7A3][A-Za-z0-9_$\uAC00-\uD7A3]*$/.test(prop.name))
                        fail(arr, "syntex error: unexpected token '.'", tok);
                    var change = {};
                    change[C.NAME] = C.FIRSTPROP; change[C.CTXNAME] = C.CTXPROP; change[C.LASTPROP] = C.NEXTPROP;
                    change[C.ARRAYIDX] = C.NEXTIDX; change[C.ARRAYIDX_NUM] = C.NEXTIDX_NUM;
                    change[C.ARRAYIDX_NAME] = C.NEXTIDX_NAME;
                    if (change[lc] !== undefined)
                        last.setOpCode(change[lc]);
                    else if (!(lc == C.STRING || lc == C.REGEXP || lc == C.ARRAY || lc == C.JSONOBJ || lc == C.THIS ||
                               lc == C.APPLICATION || lc == C.ARGUMENTS || within(lc, 270, 279) ||
                               lc == C.PARENEXPR))
                        fail(arr, "syntex error: unexpected token '.'", tok);
                    target.pushOp(newOp(C.LASTPROP, prop.name, prop));
                    continue;
                case T.LINEMARK: target.pushOp(newOp(C.LINEMARK, tok.name, tok)); continue;
                case T.LINECOMMENT: target.pushOp(newOp(C.LINECOMMENT, tok.name, tok)); continue;
                case T.BLOCKCOMMENT: target.pushOp(newOp(C.BLOCKCOMMENT, tok.name, tok)); continue;
                case T.POSTINC: target.pushOp(newOp(C.POSTINC, tok.name, tok)); continue;
                case T.POSTDEC: target.pushOp(newOp(C.POSTDEC, tok.name, tok)); continue;
                }
                var pre = prefixCode(tok.type);
                if (pre) {
                    var operand = arr.getAtomicExprBlock();
                    if (!hasTokens(operand))
                        fail(arr, "syntex error: after pre operator (" + tok.name + ") need valid expression ", tok);
                    this._parseExpr(operand, target.pushOp(newOp(pre, tok.name, tok)));
                    continue;
                }
                if (binaryCode[tok.type] !== undefined) {
                    var bop = target.pushOp(newOp(binaryCode[tok.type], tok.name, tok));
                    if (isAssign(tok.type))
                        this._parseExpr(arr.getExprBlock(), bop);
                    continue;
                }
                fail(arr, "syntex error: unexpected token " + tok.name, tok);
            }
        };

        P._parseJSONObj = function (arr, target) {
            var tok, first = true;
            while ((tok = arr.getNextToken())) {
                if (tok.type == T.LINEMARK) {
                    if (first)
                        target.pushOp(newOp(C.LINEMARK, tok.name, tok));
                    first = false;
                    continue;
                }
                first = false;
                if (tok.type == T.LINECOMMENT || tok.type == T.BLOCKCOMMENT) {
                    target.pushOp(newOp(tok.type == T.LINECOMMENT ? C.LINECOMMENT : C.BLOCKCOMMENT, tok.name, tok));
                    continue;
                }
                var word = /^[A-Za-z_$\uAC00-\uD7A3][A-Za-z0-9_$\uAC00-\uD7A3]*$/.test(tok.name);
                var colon = arr.peekType() == T.COLON;
                if (word || ((tok.type == T.STRING || tok.type == T.NUMBER) && colon)) {
                    if (!colon)
                        fail(arr, "syntex error: JSON : expected : ", tok);
                    arr.parse_pos++;
                    var member = target.pushOp(newOp(C.JSON_NAMEPROP, tok.name, tok));
                    arr.skipBlank();
                    if (arr.peekType() == T.FUNCTION) {
                        arr.parse_pos++;
                        member.setOpCode(tok.type == T.STRING ? C.JSON_STRFUNC : tok.type == T.NUMBER ? C.JSON_NUMFUNC
                                                                                                  : C.JSON_NAMEFUNC);
                        this._parseFuncRest(arr, member);
                        arr.skipBlank();
                        if (arr.peekType() == T.COMMA)
                            arr.parse_pos++;
                        else if (arr.parse_pos < arr.tokens.length)
                            fail(arr, "syntex error: unexpected token " + arr.tokens[arr.parse_pos].name,
                                 arr.tokens[arr.parse_pos]);
                        continue;
                    }
                    var value = arr.getExprBlock();
                    if (!hasTokens(value))
                        fail(arr, "syntex error: unexpected token " + tok.name, tok);
                    this._parseExpr(value, member);
                    arr.skipBlank();
                    if (arr.peekType() == T.COMMA)
                        arr.parse_pos++;
                    continue;
                }
                if (tok.type == T.STRING || tok.type == T.NUMBER) {
                    target.pushOp(newOp(tok.type == T.STRING ? C.JSON_STRPROP : C.JSON_NUMPROP, tok.name, tok));
                    continue;
                }
                L._print("TOKEN INFO:", arr.srcurl, tok.type, tok.name, tok.line, tok.col);
                fail(arr, "syntex error: JSON : unexpected property id " + tok.name, tok);
            }
        };
    })(lumetra);
}
