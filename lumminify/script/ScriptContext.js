// Context maps of the migrator: for each name, the scope it lives in and
// what it is, looked up along the chain of enclosing contexts.
if (!lumetra.Init_ScriptContext) {
    lumetra.Init_ScriptContext = true;

    lumetra.ContextMap = function (mapName, ctxName) {
        this._map_name = mapName || "";
        this._ctx_name = ctxName || "";
        this._parent_ctx = null;
        this._cache = {};
        this._rows = {};
    };
    (function (P) {
        P.setParent = function (parent) { this._parent_ctx = parent || null; };
        P.addRow = function (name, propType, valueType, extra) {
            var r = { prop_type: propType, value_type: valueType || "" };
            for (var k in extra || {})
                r[k] = extra[k];
            this._rows[name] = r;
            return r;
        };
        P.getRow = function (name) {
            return Object.prototype.hasOwnProperty.call(this._rows, name) ? this._rows[name] : null;
        };
        P.appendMapFromMap = function (map) {
            for (var k in map)
                if (k.charAt(0) != "_" && typeof map[k] == "object")
                    this.addRow(k, map[k].prop_type, map[k].value_type, map[k].new_name ? { new_name: map[k].new_name } : null);
        };
        P.appendLocalMapFromFunction = function (funcOp) {
            for (var i = 0; funcOp.op_params && i < funcOp.op_params.length; i++)
                this.addRow(funcOp.op_params[i].op_name, "local", "");
            for (var j = 0; funcOp.op_list && j < funcOp.op_list.length; j++) {
                var op = funcOp.op_list[j];
                if (op.op_code == lumetra.JSOpCode_VAR)
                    for (var d = 0; op.op_list && d < op.op_list.length; d++)
                        this.addRow(op.op_list[d].op_name, "local", "");
                else if (op.op_code == lumetra.JSOpCode_FUNCTION)
                    this.addRow(op.op_name, "local", "Function");
            }
        };
        // The members a module declares at its top: vars typed by their
        // first value, named functions as methods (handlers when a
        // definition names them among its events).
        P.appendMapFromModule = function (module, handlers) {
            var C = {};
            for (var k in lumetra)
                if (k.indexOf("JSOpCode_") == 0)
                    C[k.substring(9)] = lumetra[k];
            var typeOf = function (decl) {
                var first = decl.op_list && decl.op_list[0];
                if (!first)
                    return "";
                if (first.op_code == C.STRING || first.op_code == C.NUMBER)
                    return "value";
                if (first.op_code == C.FUNCOBJ)
                    return "Function";
                if (first.op_code == C.ARRAY)
                    return "Array";
                if (first.op_code == C.NEW && first.op_list && first.op_list.length == 1)
                    return first.op_list[0].op_name;
                return "";
            };
            for (var i = 0; module.op_list && i < module.op_list.length; i++) {
                var op = module.op_list[i];
                if (op.op_code == C.VAR || op.op_code == C.CTXVAR) {
                    for (var d = 0; op.op_list && d < op.op_list.length; d++)
                        if (!this.getRow(op.op_list[d].op_name))
                            this.addRow(op.op_list[d].op_name, "value", typeOf(op.op_list[d]));
                } else if (op.op_code == C.FUNCTION || op.op_code == C.CTXFUNCTION || op.op_code == C.HANDLER ||
                           op.op_code == C.CTXHANDLER) {
                    var handler = handlers && handlers.indexOf(op.op_name) >= 0;
                    this.addRow(op.op_name, "method", "Function", handler ? { is_handler: true } : null);
                }
            }
        };
        // The component tree of a definition: every element with an id,
        // named by its dotted path through the containers above it and
        // typed by its element name.
        P.appendMapFromDOMNode = function (element, prefix) {
            for (var c = element ? element.firstChild : null; c; c = c.nextSibling) {
                if (c.nodeType != 1 || c.nodeName == "Bind" || c.nodeName == "Script")
                    continue;
                var id = c.getAttribute("id"), path = prefix;
                if (id) {
                    path = prefix + id;
                    this.addRow(path, "value", c.nodeName);
                    path += ".";
                }
                this.appendMapFromDOMNode(c, path);
            }
        };
        // The global-variables file: Variable elements as values, the
        // others typed by their element name.
        P.appendMapFromGlobal = function (doc) {
            var root = doc && doc.documentElement;
            var walk = function (ctx, node) {
                for (var c = node ? node.firstChild : null; c; c = c.nextSibling) {
                    if (c.nodeType != 1)
                        continue;
                    var id = c.getAttribute("id");
                    if (id)
                        ctx.addRow(id, "value", c.nodeName == "Variable" ? "value" : c.nodeName);
                    else
                        walk(ctx, c);
                }
            };
            walk(this, root);
        };
        P.findLookupProp = function (name) {
            for (var c = this; c; c = c._parent_ctx) {
                var r = c.getRow(name);
                if (r)
                    return { ctx: c, row: r };
            }
            return null;
        };
        P.findContextCache = function (key) {
            for (var c = this; c; c = c._parent_ctx)
                if (Object.prototype.hasOwnProperty.call(c._cache, key))
                    return c._cache[key];
            return null;
        };
        P.getNamedContext = function (ctxName) {
            for (var c = this; c; c = c._parent_ctx)
                if (c._ctx_name == ctxName)
                    return c;
            return null;
        };
        P.updateValueType = function (name, valueType) {
            var found = this.findLookupProp(name);
            if (found)
                found.row.value_type = valueType;
        };
    })(lumetra.ContextMap.prototype);
}
