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

    report: function (what, text) {
        var url = ORIGIN + '/report/' + what + (text === undefined ? '' : '?' + encodeURIComponent(String(text)));
        lumetra.__startLoad(url, function () {}, 'text', 'none', true);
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
                self.start(String(text));
            else
                self.fire('onerror', {errorcode: String(status), errormsg: 'no definition'});
        }, 'text', 'none', true);
    },
    start: function (definition) {
        var main = /mainform="([^"]*)"/.exec(definition);
        var name = main ? main[1] : '';
        var at = new RegExp('<form id="' + name + '"([^>]*)>').exec(definition);
        var attr = function (n) { var m = at && new RegExp(n + '="(-?\\d+)"').exec(at[1]); return m ? +m[1] : 0; };
        if (!forms[name]) {
            this.fire('onerror', {errorcode: '1', errormsg: 'no form ' + name});
            return;
        }
        var w = lumetra.__createWindowHandle(0, {name: name}, 0, attr('left'), attr('top'), attr('width'),
                                             attr('height'), 0, false, true, true);
        this.mainWindow = w;
        var self = this;
        lumetra.__observeSysEvent(w, 0, 'onduplicateexcution', function (win, text) {
            self.readGlobalValues(text);
            self.report('duplicate', text);
        });
        forms[name](w, attr('width'), attr('height'));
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
