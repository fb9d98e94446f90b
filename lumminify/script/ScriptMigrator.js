// The migrator's shell: its log, options and working context. The
// rewriting of a tree needs the definition converter's documents, which
// reach it through the XML object model.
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
    })(lumetra.JSMigrator.prototype);
}
