// The migrator: it rewrites an operation tree of the earlier dialect in
// place (names resolved to their scopes, property writes through setters
// or run-time lookups, module members onto their context, renamed
// functions) and keeps a log of every change. Each function, handler and
// catch block gets a migrator of its own over a local context.
if (!lumetra.Init_ScriptMigrator) {
    lumetra.Init_ScriptMigrator = true;

    lumetra.JSMigrator = function (preferSetter) {
        this.log = [];
        this.last_log_line = -1;
        this.preferSetter = preferSetter;
        this.use_lookup = false;
        this.ctx = null;
        this.user_map = null;
        this.app_ctx = null;
        this.form_ctx = null;
        this.lookup_ctx = null;
        this.named_ctx = [];
    };
    (function (P) {
        P.reset = function () {
            this.log = [];
            this.last_log_line = -1;
            this.use_lookup = false;
        };
        P.setContext = function (ctxMap, userMap, lookupName) {
            this.ctx = ctxMap || null;
            this.user_map = userMap || null;
            this.named_ctx = [];
            for (var c = this.ctx; c; c = c._parent_ctx) {
                if (c._ctx_name == "application")
                    this.app_ctx = c;
                else if (c._ctx_name == "this")
                    this.form_ctx = c;
                else if (lookupName && c._ctx_name == lookupName)
                    this.lookup_ctx = c;
                this.named_ctx.push(c);
            }
        };
        P._addLog = function (op, text, warning) {
            if (this.last_log_line >= 0 && this.last_log_line != op.line)
                this.log.push("");
            this.last_log_line = op.line;
            var pos = "line(xml)=" + (op.xline + op.line) + ", line=" + op.line + ", col=" + op.col;
            this.log.push(warning ? "WARNING : " + pos + "\t" + warning + "\t" + text : "INFO : " + pos + "\t" + text);
        };
        P.getEventHandleList = function (element) {
            var out = [], attrs = element && element.attributes;
            for (var i = 0; attrs && i < attrs.length; i++) {
                var a = attrs.item(i);
                if (a && /^on/.test(a.nodeName))
                    out.push(a.nodeValue);
            }
            return out;
        };
        P.getScriptStartXmlLine = function (text) {
            var end = String(text).indexOf("![CDATA[");
            if (end < 0)
                return 0;
            return String(text).substring(0, end).split("\n").length - 1;
        };
        P.getLogMsg = function () { return this.log.join("\r\n"); };

        var L = lumetra, C = {};
        for (var k in L)
            if (k.indexOf("JSOpCode_") == 0)
                C[k.substring(9)] = L[k];
        var isFunc = function (c) {
            return c == C.FUNCTION || c == C.HANDLER || c == C.CTXFUNCTION || c == C.CTXHANDLER || c == C.FUNCOBJ ||
                (c >= C.JSON_NAMEFUNC && c <= C.JSON_NUMFUNC);
        };
        // The statement kinds whose children are statements again.
        var isStatementHolder = function (c) {
            return c == C.MODULE || c == C.BRACEBLOCK || (c >= 140 && c <= 169) || c == C.TRY || isFunc(c);
        };
        // Names every script sees without declaring them.
        var builtins = { Math: 1, Date: 1, String: 1, Number: 1, Array: 1, Object: 1, RegExp: 1, Boolean: 1,
                         Error: 1, Function: 1, parseInt: 1, parseFloat: 1, isNaN: 1, isFinite: 1, eval: 1,
                         escape: 1, unescape: 1, encodeURIComponent: 1, decodeURIComponent: 1, encodeURI: 1,
                         decodeURI: 1, NaN: 1, Infinity: 1, lumetra: 1, system: 1, alert: 1, trace: 1, print: 1 };

        P._lookupName = function () {
            return this.lookup_ctx ? this.lookup_ctx._ctx_name : this.form_alias || "this";
        };
        // Inside an object literal the form is reached through its
        // refform member.
        P._scopeText = function (c) { return this.form_alias && c === this.form_ctx ? this.form_alias : c._ctx_name; };

        // Where a name lives: { kind: "context" | "local" | "global" | "ctx" | "lookup", ctx, row }.
        P._resolve = function (name) {
            if (name == "this" || name == "application")
                return { kind: "context" };
            for (var n = 0; n < this.named_ctx.length; n++)
                if (this.named_ctx[n]._ctx_name == name && name != "local" && name != "global")
                    return { kind: "context" };
            var found = this.ctx ? this.ctx.findLookupProp(name) : null;
            if (!found && this.user_map && this.user_map.getRow && this.user_map.getRow(name))
                found = { ctx: this.user_map, row: this.user_map.getRow(name) };
            if (found) {
                var cn = found.ctx._ctx_name;
                if (cn == "local")
                    return { kind: "local", ctx: found.ctx, row: found.row };
                if (cn == "global")
                    return { kind: "global", ctx: found.ctx, row: found.row };
                return { kind: "ctx", ctx: found.ctx, row: found.row };
            }
            var moved = L.Map.Global[name];
            if (moved && typeof moved == "object" && Object.prototype.hasOwnProperty.call(L.Map.Global, name))
                return { kind: "global", row: moved };
            if (builtins[name] || L.Map[name])
                return { kind: "global", row: { prop_type: "value",
                                                value_type: L.Map[name] ? name : name == "system" ? "System" : "" } };
            return { kind: "lookup" };
        };

        // Rewrites a name operation by its scope; the codes are the plain,
        // property-chain and call forms of each scope.
        var forms = {
            context: [C.CONTEXT, C.CONTEXT, null], local: [C.LOCALNAME, C.LOCALPROP, C.LOCALFUNC],
            global: [C.GLOBALNAME, C.GLOBALPROP, C.GLOBALFUNC], ctx: [C.CTXNAME, C.CTXPROP, C.CTXFUNC],
            lookup: [C.LOOKUPNAME, C.LOOKUPPROP, C.LOOKUPFUNC]
        };
        P._migrateName = function (op, form) {
            var where = this._resolve(op.op_name), code = forms[where.kind][form];
            if (code === null)
                return where;
            var before = op.generate(L.JSGEN_MIGRATE, 0);
            op.setOpCode(code);
            if (where.kind == "ctx") {
                op.ctx_name = this._scopeText(where.ctx);
                this._addLog(op, "set scope for '" + op.op_name + "' : " + op.ctx_name);
            } else if (where.kind == "lookup") {
                op.ctx_name = this._lookupName();
                this.use_lookup = true;
                this._addLog(op, "change to lookup : " + before + " --> " + op.generate(L.JSGEN_MIGRATE, 0),
                             "unknown scope of '" + op.op_name + "'");
            } else if (where.kind == "global" && where.row && where.row.new_name) {
                op.op_name = where.row.new_name;
            }
            op.value_type = where.row ? where.row.value_type || "" : "";
            op.ctx_type = where.kind;
            return where;
        };

        // A member of an object of that type: its row, "dynamic" for what a
        // sealed map lacks, null when nothing knows the type.
        P.findTypedProp = function (type, name) {
            var rowOf = function (c) { return c ? c.findLookupProp(name) : null; };
            var hit = null;
            if (type == "thisMap")
                hit = rowOf(this.form_ctx);
            else if (type == "appMap")
                hit = rowOf(this.app_ctx);
            else if (type == "lookupMap")
                hit = rowOf(this.lookup_ctx);
            if (hit)
                return hit.row;
            if (type.indexOf("lookupMap:") == 0)
                return { prop_type: "lookup", value_type: "" };
            var map = L.Map[type];
            if (!map)
                return null;
            if (type == "Collection")
                return { prop_type: "value", value_type: "Component" };
            if (Object.prototype.hasOwnProperty.call(map, name) && typeof map[name] == "object")
                return map[name];
            return map._isSealed ? { prop_type: "dynamic", value_type: "" } : null;
        };

        var keepsWrites = { value: 1, local: 1, global: 1, dynamic: 1 };
        // A write to a member: a setter call, a run-time lookup setter, or
        // the plain assignment.
        P._migrateWrite = function (list, propIndex, setOp, objType) {
            var prop = list[propIndex];
            if (this._migrateSpecialWrite(list, propIndex, setOp, objType))
                return;
            var row = this.findTypedProp(objType, prop.op_name), assumed = !row;
            var kind = row ? row.prop_type : "setter";
            if (keepsWrites[kind])
                return;
            var name = row && row.new_name ? row.new_name : prop.op_name == "class" ? "cssclass" : prop.op_name;
            var base = setOp.op_code;
            var isInc = base >= C.PREINC && base <= C.POSTDEC;
            var setter = kind == "setter";
            var code = isInc ? base + (setter ? 10 : 20) : base + (setter ? 20 : 40);
            var before = list.slice(0, propIndex + 1).map(function (o) { return o.generate(L.JSGEN_MIGRATE, 0); }).join("");
            // The compound forms read the member once more through its
            // plain text.
            setOp.lvalue = list.slice(0, propIndex).concat([new L.JSOp(prop.op_code, prop.op_name)]);
            setOp.prop_name = name;
            setOp.setOpCode(code);
            setOp.setter = code;
            prop.setOpCode(C.DELETED);
            if (setter && assumed)
                this._addLog(setOp, "setter property '" + name + "' : " + before, "asume unknown property type '" + name + "'");
            else if (setter)
                this._addLog(setOp, "setter property '" + name + "' : " + before);
            else
                this._addLog(setOp, "change to lookup setter : " + before, "unknown property type '" + name + "'");
        };

        // position and position2 are read and written through methods of
        // their own, style members through the style's setters.
        var offsetGetters = { left: "getOffsetLeft", top: "getOffsetTop", right: "getOffsetRight",
                              bottom: "getOffsetBottom", width: "getOffsetWidth", height: "getOffsetHeight" };
        var pixelGetters = { left: "getPixelLeft", top: "getPixelTop", right: "getPixelRight",
                             bottom: "getPixelBottom", width: "getPixelWidth", height: "getPixelHeight" };
        var offsetSetters = { left: "set_left", top: "set_top", width: "set_width", height: "set_height",
                              right: "setOffsetRight", bottom: "setOffsetBottom" };
        var pixelSetters = { left: "set_left", top: "set_top", width: "set_width", height: "set_height",
                             right: "set_right", bottom: "set_bottom" };
        P._isSpecial = function (op, type, name) {
            if (!op || (op.op_code != C.NEXTPROP && op.op_code != C.LASTPROP) || op.op_name != name)
                return false;
            var row = this.findTypedProp(type, name);
            return !!row && row.prop_type == "special";
        };
        var toCall = function (op, name) {
            op.setOpCode(C.PROPFUNC);
            op.op_name = name;
            op.op_list = null;
        };
        P._migrateSpecialRead = function (holder, i, type) {
            var list = holder.op_list, op = list[i], member = list[i + 1];
            var position = this._isSpecial(op, type, "position"), pixel = this._isSpecial(op, type, "position2");
            if (!position && !pixel)
                return false;
            var getters = pixel ? pixelGetters : offsetGetters;
            var written = member && ((list[i + 2] && list[i + 2].op_code >= 500 && list[i + 2].op_code <= 559) ||
                                     (i + 2 == list.length && holder._written));
            if (member && member.op_code == C.LASTPROP && getters[member.op_name] && !written) {
                op.setOpCode(C.DELETED);
                this._addLog(member, "position property type '" + op.op_name + "." + member.op_name + "' : --> " +
                             getters[member.op_name] + "()");
                toCall(member, getters[member.op_name]);
                return true;
            }
            if (op.op_code == C.LASTPROP && position) {
                toCall(op, "__getPosition9x");
                this._addLog(op, "position property type 'position' : --> __getPosition9x()");
                return true;
            }
            return false;
        };
        P._migrateSpecialWrite = function (list, propIndex, setOp, objType) {
            var prop = list[propIndex], owner = list[propIndex - 1];
            if (setOp.op_code != C.SET)
                return false;
            var method = null;
            if (this._isSpecial(prop, objType, "position")) {
                method = "__setPosition9x";
            } else if (owner && (this._isSpecial(owner, owner._owner_type, "position") ||
                                 this._isSpecial(owner, owner._owner_type, "position2"))) {
                method = (owner.op_name == "position2" ? pixelSetters : offsetSetters)[prop.op_name];
                if (!method)
                    return false;
                owner.setOpCode(C.DELETED);
            } else if (owner && this._isSpecial(owner, owner._owner_type, "style")) {
                method = "set_" + prop.op_name;
            } else {
                return false;
            }
            this._addLog(setOp, "position property type '" + prop.op_name + "' : --> " + method + "()");
            prop.setOpCode(C.DELETED);
            setOp.setOpCode(C.SETTER_SET);
            setOp.setter = C.SETTER_SET;
            setOp.prop_name = prop.op_name;
            setOp.method_name = method;
            return true;
        };
        // A function that moved (Math's rounding with a precision, the
        // global helpers) is called where it went.
        P._migrateMovedMethod = function (list, i, type) {
            var op = list[i], head = list[i - 1];
            var row = type ? this.findTypedProp(type, op.op_name) : null;
            if (!row || row.prop_type != "new_method" || !row.new_name || !head || i != 1)
                return;
            if (type == "Math" && (op.op_list || []).length != 2)
                return;
            var dot = row.new_name.lastIndexOf(".");
            head.setOpCode(C.GLOBALPROP);
            head.op_name = row.new_name.substring(0, dot);
            this._addLog(op, "function name changed : '" + type + "." + op.op_name + "' --> '" + row.new_name + "'");
            op.op_name = row.new_name.substring(dot + 1);
        };
        // The handler list of an event becomes the object's own event
        // functions, the event's name first; add and set also name the
        // handler's owner.
        var eventFunctions = { addHandler: "addEventHandler", setHandler: "setEventHandler",
                               removeHandler: "removeEventHandler", findHandler: "findEventHandler",
                               clear: "clearEventHandler" };
        P._migrateEventFunction = function (list, i) {
            var op = list[i], event = list[i - 1];
            var to = eventFunctions[op.op_name];
            if (!to || !event || event.op_code != C.NEXTPROP || !/^on[a-z]/.test(event.op_name))
                return;
            this._migrateExprList(op);
            var args = op.op_list || [];
            var first = new L.JSOp(C.FUNCARG);
            first.pushOp(new L.JSOp(C.STRING, '"' + event.op_name + '"'));
            var handler = args[0] && args[0].getSingleBlockOp ? args[0].getSingleBlockOp() : null;
            if (handler && handler.op_code == C.LOOKUPNAME) {
                to += "Lookup";
                handler.setOpCode(C.STRING);
                handler.op_name = '"' + handler.op_name + '"';
            }
            op.insertOp(0, first);
            if (to.indexOf("addEventHandler") == 0 || to.indexOf("setEventHandler") == 0) {
                var owner = new L.JSOp(C.FUNCARG);
                owner.pushOp(new L.JSOp(C.THIS, "this"));
                op.pushOp(owner);
            }
            event.setOpCode(C.DELETED);
            this._addLog(op, "function name changed : '" + event.op_name + "." + op.op_name + "' --> '" + to + "'");
            op.op_name = to;
        };

        // Edges (left, top, right, bottom) from the argument at first on
        // become left, top, width and height; init and the constructors
        // also gain "absolute" before them.
        P._migrateEdges = function (op, first, what) {
            var args = op.op_list, paren = function (arg) {
                var p = new L.JSOp(C.PARENEXPR);
                p.setOpList(arg.op_list ? arg.op_list.slice() : []);
                return p;
            };
            var size = function (far, near) {
                var a = new L.JSOp(C.FUNCARG);
                a.pushOp(paren(far));
                a.pushOp(new L.JSOp(C.SUB, "-"));
                a.pushOp(paren(near));
                return a;
            };
            var l = args[first], t = args[first + 1], r = args[first + 2], b = args[first + 3];
            if (!l || !t || !r || !b)
                return;
            var before = op.generate(L.JSGEN_MIGRATE, 0);
            args[first + 2] = size(r, l);
            args[first + 3] = size(b, t);
            args[first + 2].parentOp = args[first + 3].parentOp = op;
            if (first || op.op_name == "init") {
                var abs = new L.JSOp(C.FUNCARG);
                abs.pushOp(new L.JSOp(C.STRING, '"absolute"'));
                op.insertOp(first, abs);
            }
            this._addLog(op, before + " --> " + op.generate(L.JSGEN_MIGRATE, 0), what);
        };
        // The old lookups: $("name") reads a name of the lookup context
        // (a direct member when that context knows it), $call("name", ...)
        // calls one.
        P._migrateDollar = function (holder, i) {
            var op = holder.op_list[i], args = op.op_list || [];
            var key = args[0] && args[0].getSingleBlockOp ? args[0].getSingleBlockOp() : null;
            var ctxName = this._lookupName(), before = op.generate(L.JSGEN_MIGRATE, 0);
            var name = key && key.op_code == C.STRING ? L._stripQuote(key.op_name) : null;
            var known = name && this.lookup_ctx && this.lookup_ctx.getRow(name);
            if (op.op_name == "$") {
                if (known) {
                    op.setOpCode(C.CTXNAME);
                    op.op_name = name;
                    op.op_list = null;
                } else {
                    op.setOpCode(C.CTXFUNC);
                    op.op_name = "lookup";
                }
            } else {
                var rest = args.slice(1);
                op.setOpCode(C.CTXFUNC);
                op.op_name = known ? name : "lookupFunc";
                op.setOpList(known ? rest : args.slice(0, 1));
                if (!known) {
                    var call = new L.JSOp(C.PROPFUNC, "call");
                    call.setOpList(rest);
                    holder.insertOp(i + 1, call);
                }
            }
            op.ctx_name = ctxName;
            this.use_lookup = true;
            this._addLog(op, "change to lookup : " + before + " --> " + op.generate(L.JSGEN_MIGRATE, 0));
        };

        // An object literal: its members see the form as this.refform, and
        // when one of them needed a run-time lookup the literal gains that
        // member first.
        P._inner = function (ctx) {
            var inner = new L.JSMigrator(this.preferSetter);
            inner.ctx = ctx;
            inner.user_map = this.user_map;
            inner.app_ctx = this.app_ctx;
            inner.form_ctx = this.form_ctx;
            inner.lookup_ctx = this.lookup_ctx;
            inner.named_ctx = this.named_ctx;
            inner.handlers = this.handlers;
            inner.form_alias = this.form_alias;
            return inner;
        };
        P._migrateObjectLiteral = function (op) {
            var inner = this._inner(this.ctx);
            if (this.form_ctx)
                inner.form_alias = "this.refform";
            for (var i = 0; op.op_list && i < op.op_list.length; i++) {
                var member = op.op_list[i];
                if (isFunc(member.op_code))
                    inner._migrateFunction(member);
                else if (member.op_list)
                    inner._migrateExprList(member);
            }
            for (var j = 0; j < inner.log.length; j++)
                this.log.push(inner.log[j]);
            if (inner.use_lookup && this.form_ctx) {
                var ref = new L.JSOp(C.JSON_NAMEPROP, "refform");
                ref.pushOp(new L.JSOp(C.THIS, "this"));
                op.insertOp(0, ref);
            }
        };

        // The expressions of a form's attributes ("expr:" values): each
        // component's resolve in its class, then its containers (the
        // nearest as this.parent, one ".parent" more for each level up),
        // then the form.
        var containers = { Div: 1, Tab: 1, Tabpage: 1, PopupDiv: 1 };
        P.migrateDOMExprProperties = function (form) {
            var self = this, formCtx = this.form_ctx || this.ctx;
            var walk = function (element, chain, comp) {
                for (var c = element ? element.firstChild : null; c; c = c.nextSibling) {
                    if (c.nodeType != 1 || c.nodeName == "Script" || c.nodeName == "Dataset")
                        continue;
                    if (comp) {
                        self._migrateExprAttributes(c, [], comp);
                        walk(c, chain, comp);
                        continue;
                    }
                    var own = chain;
                    if (c.getAttribute("id")) {
                        own = [c].concat(chain);
                        self._migrateExprAttributes(c, chain, formCtx);
                    }
                    var bound = c.getAttribute("binddataset");
                    if (bound) {
                        walk(c, chain, self._boundContext(form, c, bound, formCtx));
                        continue;
                    }
                    walk(c, containers[c.nodeName] || !c.getAttribute("id") ? own : chain, null);
                }
            };
            walk(form, [], null);
        };
        // The contents of a component bound to a dataset: its members and
        // the dataset's columns, in a context named "comp".
        P._boundContext = function (form, component, datasetId, formCtx) {
            var comp = new L.ContextMap(formCtx ? formCtx._map_name : "", "comp");
            comp.appendMapFromMap(L.Map[component.nodeName] || {});
            comp.setParent(formCtx);
            var sets = form.getElementsByTagName("Dataset");
            for (var i = 0; i < sets.length; i++) {
                if (sets[i].getAttribute("id") != datasetId)
                    continue;
                var infos = sets[i].getElementsByTagName("ColumnInfo");
                for (var n = 0; n < infos.length; n++)
                    for (var col = infos[n].firstChild; col; col = col.nextSibling)
                        if (col.nodeType == 1 && (col.nodeName == "Column" || col.nodeName == "ColInfo") &&
                            col.getAttribute("id"))
                            comp.addRow(col.getAttribute("id"), "value", "ColumnInfo");
            }
            return comp;
        };
        P._migrateExprAttributes = function (element, chain, formCtx) {
            var attrs = element.attributes;
            for (var i = 0; attrs && i < attrs.length; i++) {
                var attr = attrs.item(i), value = String(attr.nodeValue);
                if (!/^expr:/i.test(value))
                    continue;
                var ctx = formCtx;
                for (var k = chain.length - 1; k >= 0; k--) {
                    var up = new L.ContextMap(formCtx ? formCtx._map_name : "", "this" + new Array(k + 2).join(".parent"));
                    up.appendMapFromMap(L.Map[chain[k].nodeName] || {});
                    up.setParent(ctx);
                    ctx = up;
                }
                var own = ctx;
                if (ctx._ctx_name != "comp") {
                    own = new L.ContextMap(formCtx ? formCtx._map_name : "", "this");
                    own.appendMapFromMap(L.Map[element.nodeName] || {});
                    own.setParent(ctx);
                }
                var tokens = new L.JSTokenArray();
                tokens.parseToTokens(element.getAttribute("id"), value.substring(5), 0);
                var expr = new L.JSOp(C.EXPR);
                new L.JSParser("vexlang").parseExpr(tokens, expr);
                var inner = this._inner(own);
                inner.form_ctx = ctx._ctx_name == "comp" ? ctx._parent_ctx : formCtx;
                inner.form_alias = "this" + new Array(chain.length + 2).join(".parent");
                inner._migrateExprList(expr);
                for (var j = 0; j < inner.log.length; j++)
                    this.log.push(inner.log[j]);
                element.setAttribute(attr.nodeName, "expr:" + expr.generate(L.JSGEN_MIGRATE, 0));
            }
        };

        // One expression list, left to right: names by scope, chains by the
        // types they pass through, writes at their end.
        P._migrateExprList = function (holder) {
            var list = holder.op_list || [], type = "";
            for (var i = 0; i < list.length; i++) {
                var op = list[i], c = op.op_code, next = list[i + 1];
                holder._type_before_last = type;
                if (c == C.NAME) {
                    type = this._migrateName(op, 0).row ? op.value_type : "";
                    // A name of no known scope cannot be assigned as a call:
                    // it is written through the lookup context's setter.
                    if (op.op_code == C.LOOKUPNAME && next &&
                        ((next.op_code >= 500 && next.op_code <= 519) || next.op_code == C.POSTINC ||
                         next.op_code == C.POSTDEC)) {
                        var bare = new L.JSOp(C.LASTPROP, op.op_name);
                        bare.line = op.line; bare.xline = op.xline; bare.col = op.col;
                        op.setOpCode(C.CONTEXT);
                        op.op_name = op.ctx_name;
                        holder.insertOp(i + 1, bare);
                        list = holder.op_list;
                        this._migrateWrite(list, i + 1, list[i + 2], "lookupMap:" + bare.op_name);
                        i++;
                        type = "";
                    }
                } else if (c == C.FIRSTPROP) {
                    this._migrateName(op, 1);
                    type = op.value_type;
                } else if (c == C.THIS || c == C.APPLICATION || c == C.ARGUMENTS) {
                    type = op.value_type;
                } else if (c == C.NAMEFUNC) {
                    if (op.op_name == "$" || op.op_name == "$call") {
                        this._migrateExprList(op);
                        this._migrateDollar(holder, i);
                        list = holder.op_list;
                        type = "";
                        continue;
                    }
                    var ctor = (i > 0 && list[i - 1].op_code == C.NEW) || (i == 0 && holder.op_code == C.NEW);
                    var cls = L.Map[op.op_name];
                    if (!ctor || !cls || cls._object_type != "Component")
                        this._migrateName(op, 2);
                    else if ((op.op_list || []).length >= 3)
                        this._migrateEdges(op, 1, "Component's Constructor '" + op.op_name + "'");
                    type = "";
                } else if (c == C.NEXTPROP || c == C.LASTPROP) {
                    op._owner_type = type;
                    var isWrite = next && ((next.op_code >= 500 && next.op_code <= 519) ||
                                           next.op_code == C.POSTINC || next.op_code == C.POSTDEC);
                    var setLater = c == C.LASTPROP && i == list.length - 1 && holder._written;
                    if (!isWrite && !setLater && this._migrateSpecialRead(holder, i, type)) {
                        type = "";
                        continue;
                    }
                    if (op.op_name == "class" && !(c == C.LASTPROP && isWrite) && !setLater)
                        op.op_name = "cssclass";
                    if (c == C.LASTPROP && isWrite) {
                        this._migrateWrite(list, i, next, type);
                        type = "";
                    } else {
                        var row = this.findTypedProp(type, op.op_name);
                        if (row && row.prop_type == "to_method" && row.new_name && c == C.LASTPROP) {
                            this._addLog(op, "Object type '" + type + "' : " + op.op_name + " --> " + row.new_name + "()");
                            toCall(op, row.new_name);
                        }
                        type = row ? row.value_type || "" : "";
                    }
                } else if (c == C.PROPFUNC) {
                    if (op.op_name == "delete") {
                        op.op_name = "remove";
                        this._addLog(op, "function name changed : 'delete' --> 'remove'");
                    } else if (op.op_name == "replace") {
                        this._migrateReplace(op);
                    } else if ((op.op_name == "move" && (op.op_list || []).length == 4) ||
                               (op.op_name == "init" && (op.op_list || []).length == 5)) {
                        this._migrateEdges(op, op.op_name == "init" ? 1 : 0,
                                           "Component's method '" + op.op_name + "'");
                    } else if (op.op_name == "export") {
                        op.op_name = "exportExcel";
                        this._addLog(op, "function name changed : 'export' --> 'exportExcel'");
                    } else {
                        this._migrateMovedMethod(list, i, type);
                        this._migrateEventFunction(list, i);
                    }
                    type = "";
                } else if (c == C.PREINC || c == C.PREDEC) {
                    // The operand is read as usual; its last member is the
                    // one written.
                    var inner = op.op_list || [];
                    this._migrateExprList(op);
                    var lastIdx = inner.length - 1;
                    if (lastIdx >= 0 && inner[lastIdx].op_code == C.LASTPROP)
                        this._migrateWrite(inner, lastIdx, op, op._type_before_last);
                    type = "";
                    continue;
                }
                op._written = c == C.EXPR && next && next.op_code >= 500 && next.op_code <= 519;
                if (isFunc(op.op_code))
                    this._migrateFunction(op);
                else if (c == C.JSONOBJ)
                    this._migrateObjectLiteral(op);
                else if (op.op_list && !(c == C.NAME || c == C.FIRSTPROP))
                    this._migrateExprList(op);
                // An operand group written by the operation after it: its
                // last member is the one set.
                if (c == C.EXPR && next && next.op_code >= 500 && next.op_code <= 519) {
                    var group = op.op_list || [], end = group.length - 1;
                    if (end >= 0 && group[end].op_code == C.LASTPROP)
                        this._migrateWrite(group, end, next, op._type_before_last);
                }
                if (op.control_block)
                    this._migrateExprList(op.control_block);
            }
        };
        // replace(regexp, r) gains the flag g; replace(s, r) becomes
        // split(s).join(r).
        P._migrateReplace = function (op) {
            var args = op.op_list || [];
            if (args.length != 2)
                return;
            var first = args[0].getSingleBlockOp ? args[0].getSingleBlockOp() : null;
            if (first && first.op_code == C.REGEXP) {
                if (!/\/[a-z]*g[a-z]*$/.test(first.op_name)) {
                    first.op_name += "g";
                    this._addLog(op, "function 'replace()' 1st argument changed : added 'g' option");
                }
            } else if (first && first.op_code == C.STRING) {
                op.op_name = "split";
                var joinOp = new L.JSOp(C.PROPFUNC, "join");
                joinOp.pushOp(op.removeOp(1));
                var holder = op.parentOp, at = holder.op_list.indexOf(op);
                holder.insertOp(at + 1, joinOp);
                this._addLog(op, "function 'replace(s, r)' changed : replace(s, r) --> split(s).join(r)");
            }
        };

        // A function body under a migrator of its own, over a local context
        // of its parameters, variables and functions.
        // The vars of a body at any depth outside nested functions: a var in
        // a block is the function's own.
        var nestedVars = function (op, out) {
            for (var i = 0; op.op_list && i < op.op_list.length; i++) {
                var child = op.op_list[i];
                if (isFunc(child.op_code))
                    continue;
                if (child.op_code == C.VAR)
                    for (var d = 0; child.op_list && d < child.op_list.length; d++)
                        out.push(child.op_list[d].op_name);
                nestedVars(child, out);
            }
            if (op.control_block)
                nestedVars(op.control_block, out);
            return out;
        };
        P._migrateFunction = function (fn) {
            var local = new L.ContextMap(this.ctx ? this.ctx._map_name : "", "local");
            local.setParent(this.ctx);
            local.appendLocalMapFromFunction(fn);
            var vars = nestedVars(fn, []);
            for (var v = 0; v < vars.length; v++)
                if (!local.getRow(vars[v]))
                    local.addRow(vars[v], "local", "");
            if (fn.op_code == C.HANDLER || fn.op_code == C.CTXHANDLER) {
                var first = fn.op_params && fn.op_params[0];
                if (first)
                    local.addRow(first.op_name, "local", "thisMap");
            }
            var inner = this._inner(local);
            inner._migrateStatements(fn, false);
            this.use_lookup = this.use_lookup || inner.use_lookup;
            for (var i = 0; i < inner.log.length; i++)
                this.log.push(inner.log[i]);
        };
        P._migrateCatch = function (op) {
            var local = new L.ContextMap(this.ctx ? this.ctx._map_name : "", "local");
            local.setParent(this.ctx);
            if (op.control_block)
                local.addRow(op.control_block.op_name, "local", "Error");
            var saved = this.ctx;
            this.ctx = local;
            this._migrateStatements(op, false);
            this.ctx = saved;
        };

        // Statements: blocks recurse, expressions are migrated, and at the
        // top of a form or application module vars and functions become
        // members of its context.
        P._migrateStatements = function (holder, top) {
            var list = holder.op_list || [];
            var ctxName = this.ctx ? this.ctx._ctx_name : "";
            var members = top && (ctxName == "this" || ctxName == "application");
            for (var i = 0; i < list.length; i++) {
                var op = list[i], c = op.op_code;
                if (members && c == C.VAR) {
                    op.setOpCode(C.CTXVAR);
                    op.ctx_name = ctxName;
                    for (var d = 0; op.op_list && d < op.op_list.length; d++)
                        this._migrateExprList(op.op_list[d]);
                    continue;
                }
                if (members && c == C.FUNCTION) {
                    var handler = this.handlers && this.handlers.indexOf(op.op_name) >= 0;
                    op.setOpCode(handler ? C.CTXHANDLER : C.CTXFUNCTION);
                    op.ctx_name = ctxName;
                }
                if (isFunc(op.op_code)) {
                    this._migrateFunction(op);
                } else if (c == C.CATCH) {
                    this._migrateCatch(op);
                } else if (c == C.VAR) {
                    for (var v = 0; op.op_list && v < op.op_list.length; v++)
                        this._migrateExprList(op.op_list[v]);
                } else {
                    if (op.control_block) {
                        if (op.control_block.op_code == C.CONTROLSET || op.control_block.op_code == C.FOR_IN)
                            this._migrateStatements(op.control_block, false);
                        else
                            this._migrateExprList(op.control_block);
                    }
                    if (isStatementHolder(c) || c == C.CASE || c == C.DEFAULT || c == C.ELSE || c == C.FINALLY)
                        this._migrateStatements(op, false);
                    else
                        this._migrateExprList(op);
                }
            }
        };

        // A definition's element and everything under it: formats gone,
        // class renamed, the old position forms turned into edges. Layout
        // elements hand their size down as the parent's.
        P.migrateDOMNode = function (element, parentWidth, parentHeight) {
            if (!element || element.nodeType != 1)
                return;
            if (element.hasAttribute("formats"))
                element.removeAttribute("formats");
            if (element.hasAttribute("class")) {
                element.setAttribute("cssclass", element.getAttribute("class"));
                element.removeAttribute("class");
            }
            var pos = element.getAttribute("position");
            var parts = pos ? String(pos).split(/\s+/) : [];
            if (parts.length == 5 && !/:/.test(pos)) {
                var l = +parts[1], t = +parts[2], r = +parts[3], b = +parts[4];
                var anchor = String(element.getAttribute("anchor") || "default");
                var set = { left: l, top: t, width: r - l, height: b - t };
                if (anchor == "all" || anchor == "right") {
                    delete set.left;
                    if (anchor == "all")
                        delete set.width;
                    set.right = parentWidth - r;
                }
                if (anchor == "all" || anchor == "bottom") {
                    delete set.top;
                    if (anchor == "all")
                        delete set.height;
                    set.bottom = parentHeight - b;
                }
                element.setAttribute("position", parts[0]);
                for (var k in set)
                    element.setAttribute(k, String(set[k]));
                element.removeAttribute("positiontype");
                element.removeAttribute("anchor");
            }
            var pos2 = element.getAttribute("position2");
            if (pos2) {
                var items = String(pos2).split(/\s+/), names = { l: "left", t: "top", w: "width", h: "height",
                                                                  r: "right", b: "bottom" };
                element.setAttribute("position", items[0]);
                for (var i = 1; i < items.length; i++) {
                    var m = /^([ltwhrb]):(.*)$/.exec(items[i]);
                    if (m)
                        element.setAttribute(names[m[1]], m[2]);
                }
                element.removeAttribute("position2");
            }
            var w = parentWidth, h = parentHeight;
            if (element.nodeName == "Layout" || element.hasAttribute("width")) {
                w = +element.getAttribute("width") || parentWidth;
                h = +element.getAttribute("height") || parentHeight;
            }
            for (var c = element.firstChild; c; c = c.nextSibling)
                this.migrateDOMNode(c, w, h);
        };

        P.migrateJSModule = function (module) {
            if (!this.ctx) {
                this.ctx = new L.ContextMap(module.op_name, "global");
                this.named_ctx = [this.ctx];
            }
            this.ctx.appendMapFromModule(module, this.handlers);
            this._migrateStatements(module, true);
            return module;
        };
    })(lumetra.JSMigrator.prototype);
}
