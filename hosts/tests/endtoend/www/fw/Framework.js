// The sample framework: the object "application" the runtime loads, with
// the event table the browser hosts register their bridge in, the global
// variables, the reports the server logs (/report/<what>), and the form
// loader that reads the application definition and builds its main form.
var ORIGIN = '@ORIGIN@';
var forms = {};
var components = {};

var application = {
    key: '',
    url: '',
    mainWindow: 0,
    _handlers: {},
    _variables: {},

    // Synchronous, so that a report made just before the application ends
    // still reaches the server, and the reports keep their order.
    report: function (what, text) {
        var url = ORIGIN + '/report/' + what + (text === undefined ? '' : '?text=' + encodeURIComponent(String(text)));
        lumetra.__startLoad(url, function () {}, 'text', 'none', false);
    },
    _addEventHandler: function (name, fn, owner) {
        (this._handlers[name] = this._handlers[name] || []).push({fn: fn, owner: owner});
    },
    fire: function (name, info) {
        var list = this._handlers[name] || [];
        var answer;
        for (var i = 0; i < list.length; ++i)
            answer = list[i].fn.call(list[i].owner, this, info || {});
        return answer;
    },

    // "name:s=value" entries, separated by commas or by the blank before
    // the next entry's name.
    readGlobalValues: function (text) {
        var entry = /([A-Za-z_][A-Za-z0-9_]*):s=(.*?)(?=,|\s+[A-Za-z_][A-Za-z0-9_]*:s=|\s*$)/g;
        for (var found; (found = entry.exec(text || '')) !== null;)
            this._variables[found[1]] = found[2];
    },
    _existVariable: function (name) { return Object.prototype.hasOwnProperty.call(this._variables, name); },
    _getVariable: function (name) { return this._variables[name]; },
    setVariable: function (name, value) { this._variables[name] = value; },

    // A failure shows in the server's log as /report/error?text=<text>
    // and reaches the page as onerror.
    failed: function (code, text) {
        this.report('error', code + ' ' + text);
        this.fire('onerror', {errorcode: code, errormsg: text});
    },
    guarded: function (fn) {
        try {
            fn();
        } catch (e) {
            this.failed('9', String(e && e.stack || e));
        }
    },

    load: function (key, url) {
        this.key = key;
        this.url = url;
        this.readGlobalValues(this._globalvalue);
        this.report('load', key + ' ' + url);
        var self = this;
        this.fire('oncommunication', {state: 0});
        lumetra.__startLoad(url, function (status, text) {
            self.fire('oncommunication', {state: 1});
            if (status === 0)
                self.guarded(function () { self.start(String(text)); });
            else
                self.failed(String(status), 'no definition');
        }, 'text', 'none', true);
    },
    // An address relative to base (a file's URL), "../" and "./" taken.
    resolve: function (base, relative) {
        if (/^[a-z]+:\/\//.test(relative))
            return relative;
        var origin = /^[a-z]+:\/\/[^\/]*/.exec(base)[0];
        var parts = base.substring(origin.length, base.lastIndexOf('/')).split('/');
        relative.split('/').forEach(function (part) {
            if (part === '..')
                parts.pop();
            else if (part !== '.')
                parts.push(part);
        });
        return origin + parts.join('/');
    },
    // The main form named by the definition: its script fetched (the
    // bootstrap warmed the cache with it) and run, then the form built.
    start: function (definition) {
        var main = /mainform="([^"]*)"/.exec(definition);
        var name = main ? main[1] : '';
        var at = new RegExp('<form id="' + name + '"([^>]*)>').exec(definition);
        var text = function (n) { var m = at && new RegExp(n + '="([^"]*)"').exec(at[1]); return m ? m[1] : ''; };
        if (!at) {
            this.failed('1', 'no form ' + name);
            return;
        }
        var self = this;
        var script = this.resolve(this.url, text('url'));
        lumetra.__startLoad(script, function (status, source) {
            self.guarded(function () {
                if (status !== 0)
                    return self.failed(String(status), 'no script for ' + name);
                lumetra.__executeScript(String(source), script);
                self.show(name, +text('left'), +text('top'), +text('width'), +text('height'));
            });
        }, 'text', 'default', true);
    },
    show: function (name, left, top, width, height) {
        if (!forms[name]) {
            this.failed('1', 'no form ' + name);
            return;
        }
        var w = lumetra.__createWindowHandle(0, {name: name}, 0, left, top, width, height, 0, false, true, true);
        this.mainWindow = w;
        var self = this;
        lumetra.__observeSysEvent(w, 0, 'onduplicateexcution', function (win, text) {
            self.readGlobalValues(text);
            self.report('duplicate', text);
            self.exit();
        });
        forms[name](w, width, height);
        lumetra.__refreshDirtyRect(w);
        this.report('shown', name);
        this.fire('onload', {url: this.url});
    },
    exit: function () {
        if (this.fire('onbeforeexit') === false)
            return;
        this.fire('onexit');
        this.report('exit');
        if (this.mainWindow)
            lumetra.__closeWindowHandle(this.mainWindow);
        this.mainWindow = 0;
    }
};

lumetra._stopTransactionAll = function () { application.report('stop'); };
