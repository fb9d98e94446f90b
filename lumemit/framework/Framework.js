// The least framework: what the generated application, frame and form
// scripts call, on the script runtime's element natives, and nothing more.
// A full framework replaces it in the same folders. A class it does not
// have, made, and a name it does not have, asked of one of its objects,
// throw "not in the least framework: <class>" and "... <object>.<name>",
// which the runtime reports as a script error.
var obj = null;
var __global = this;

// What the framework lacks, as a value: calling it, making an object of it
// and reading a member of it ("p.grdOrders.move" of a component the form
// never got) all throw, naming what was missing.
function __leastMissing(owner, name) {
    var what = owner ? owner + '.' + name : name;
    var refuse = function () { throw new Error('not in the least framework: ' + what); };
    return new Proxy(function () {}, {
        apply: refuse,
        construct: refuse,
        get: function (target, member, receiver) {
            // Symbols and the promise probe ask without using the value.
            if (typeof member !== 'string' || member === 'then')
                return Reflect.get(target, member, receiver);
            return refuse();
        }
    });
}
// The object behind a proxy that answers a name it lacks with the value
// that throws when used.
function __least(target, owner) {
    return new Proxy(target, {
        get: function (object, name, receiver) {
            if (typeof name !== 'string' || name in object || name === 'then' || name === 'toJSON')
                return Reflect.get(object, name, receiver);
            return __leastMissing(owner, name);
        }
    });
}
function __number(value) {
    var parsed = parseInt(value, 10);
    return isNaN(parsed) ? 0 : parsed;
}

function trace(text) {
    lumetra.__trace(String(text));
}

// A text fetched synchronously.
function __loadText(url) {
    var source = null, failed = 0;
    lumetra.__startLoad(url, function (status, text) {
        failed = status;
        source = text;
    }, 'text', 'default', false);
    if (failed !== 0 || source === null)
        throw new Error('cannot load ' + url + ' (' + failed + ')');
    return String(source);
}
// A script fetched synchronously and run: the value of its last
// expression (a generated script's function).
function __runScript(url) {
    return lumetra.__executeScript(__loadText(url), url);
}
// An address relative to the folder of base.
function __resolve(base, relative) {
    if (/^[a-z]+:\/\//.test(relative))
        return relative;
    var at = base.indexOf('://');
    var origin = at < 0 ? '' : base.substring(0, base.indexOf('/', at + 3));
    var parts = base.substring(origin.length, base.lastIndexOf('/')).split('/');
    relative.split('/').forEach(function (part) {
        if (part === '..')
            parts.pop();
        else if (part !== '.' && part !== '')
            parts.push(part);
    });
    return origin + parts.join('/');
}

// Events: a handler list per event name, each with its owner. Whether an
// object has a member is asked with "in": reading a missing one gives the
// value that throws when used.
var __EventTarget = {
    addEventHandler: function (name, handler, owner) {
        (this._events[name] = this._events[name] || []).push({fn: handler, owner: owner || this});
    },
    _fire: function (name, info) {
        var list = this._events[name] || [];
        for (var i = 0; i < list.length; ++i)
            list[i].fn.call(list[i].owner, this, info);
    }
};
function __mix(prototype, members) {
    for (var name in members)
        prototype[name] = members[name];
}

// A generated script's functions made members of the object it is
// registered with (the application or a form), so that "this.<name>"
// reaches each handler.
function __registerScript(name, script) {
    var text = String(script);
    var body = text.substring(text.indexOf('{') + 1, text.lastIndexOf('}'));
    // The script's own functions start at its first line's indentation
    // (the application's script is indented by its template).
    var indent = (/^([ \t]*)\S/m.exec(body) || ['', ''])[1];
    var names = [], found, declared = new RegExp('^' + indent + 'function\\s+([A-Za-z_$][\\w$]*)\\s*\\(', 'gm');
    while ((found = declared.exec(body)) !== null)
        names.push(found[1]);
    var exports = '\nreturn {' + names.map(function (n) { return n + ': ' + n; }).join(', ') + '};';
    // Compiled under the generated file's name with its lines where they
    // stand in that file, so that a debugger's breakpoints and stops on the
    // file are those of the code that runs. The name is a URL with its
    // spaces written %20 (a name with a blank is not taken).
    var caller = /\(?((?:file|https?):\/\/[^()]*):(\d+):\d+\)?$/.exec((new Error().stack || '').split('\n')[2] || '');
    var members;
    if (caller)
        members = (0, eval)(new Array(Number(caller[2])).join('\n') + '(function () {' + body + exports + '\n})\n//# sourceURL=' +
                            caller[1].replace(/ /g, '%20')).call(this);
    else
        members = new Function(body + exports).call(this);
    for (var i = 0; i < names.length; ++i)
        this[names[i]] = members[names[i]];
}

// The application: services, variables, datasets, the main frame.
var application = __least({
    _events: {},
    addEventHandler: __EventTarget.addEventHandler,
    _fire: __EventTarget._fire,
    _services: {},
    _variables: {},
    _datasets: {},
    _url: '',
    _key: '',
    mainframe: null,
    _mainWindow: 0,

    load: function (key, url) {
        this._key = key;
        this._url = url;
        if ('_arg_compurl' in this)
            _arg_compurl = this._arg_compurl;
        __loadComponents(url);
        var build = __runScript(url);
        build.call(this);
        this.on_loadGlobalVariables();
        __loadGlobalObjects(this, url);
        this.on_initApplication();
        this.on_initEvent();
        this._showMainFrame();
        this._fire('onload', {eventid: 'onload', fromobject: this, fromreferenceobject: this, url: url});
    },
    _addService: function (from, prefix, type, url) {
        this._services[prefix] = {type: type, url: url};
    },
    _addVariable: function (name, value) {
        this._variables[name] = value;
        this[name] = value;
    },
    _addDataset: function (name, dataset) {
        this._datasets[name] = dataset;
        this[name] = dataset;
    },
    // The theme's script is the full framework's: the least one draws its
    // own default look.
    loadTheme: function () {},
    // So are style sheets: their addresses are kept, their rules unread.
    _css: [],
    loadCss: function (url) { this._css.push(String(url)); },
    registerScript: __registerScript,
    loadIncludeScript: function () {},
    // The application's own values, kept: the theme is read by the full
    // framework, the version and the trace mode by its tools.
    version: '',
    tracemode: '',
    themeid: '',
    set_version: function (value) { this.version = String(value); },
    set_tracemode: function (value) { this.tracemode = String(value); },
    set_themeid: function (value) { this.themeid = String(value); },
    // The screens the application is laid out for, kept: the least
    // framework shows each form's first layout whatever the screen.
    _screeninfo: [],
    _loadScreenInfo: function (screens) { this._screeninfo = screens || []; },
    createMainFrame: function (name, position, left, top, width, height, right, bottom, parent) {
        this.mainframe = new MainFrame(name, position, left, top, width, height, right, bottom, parent);
        // Scripts name the main frame by its id too.
        if (name && !(name in __global))
            __global[name] = this.mainframe;
        return this.mainframe;
    },
    // "Base::main.jfdl": the form service's folder beside the application
    // script, the form's generated script in it.
    _formScriptUrl: function (formurl) {
        var split = formurl.indexOf('::');
        var service = split < 0 ? null : this._services[formurl.substring(0, split)];
        var path = split < 0 ? formurl : (service ? service.url : '') + formurl.substring(split + 2);
        return __resolve(this._url, path + '.js');
    },
    _showMainFrame: function () {
        var frame = this.mainframe;
        if (!frame)
            throw new Error('not in the least framework: an application without a main frame');
        var w = lumetra.__createWindowHandle(0, {name: frame.name}, 0, frame._left, frame._top, frame._width,
                                             frame._height, 0, false, true, true);
        this._mainWindow = w;
        frame._window = w;
        lumetra.__observeSysEvent(w, 0, 'onclick', function (win, element) {
            if (element && typeof element === 'object' && '_onclickElement' in element)
                element._onclickElement();
        });
        // The window losing the focus to another one deactivates the frame.
        lumetra.__observeSysEvent(w, 0, 'ondeactivate', function () {
            frame._fire('ondeactivate', {eventid: 'ondeactivate', fromobject: frame, fromreferenceobject: frame});
        });
        if (frame.on_createBodyFrame)
            frame.on_createBodyFrame();
        var top = 0;
        if (frame._titlebar) {
            __bar(w, 0, frame._width, 28, frame.titletext, 0x2F5F8FFF, 0xFFFFFFFF, true);
            top = 28;
        }
        var bottom = frame._statusbar ? 24 : 0;
        if (bottom)
            frame._statusLine = __bar(w, frame._height - bottom, frame._width, bottom, frame._statustext, 0xDDE3EAFF,
                                      0x202020FF, false);
        if (frame.frame && (top || bottom))
            frame.frame._openAt(w, 0, top, frame._width, frame._height - top - bottom);
        else if (frame.frame)
            frame.frame._open(w, frame._width, frame._height);
        lumetra.__refreshDirtyRect(w);
        lumetra.__initApplication();
        // The shown main frame is the active window.
        frame._fire('onactivate', {eventid: 'onactivate', fromobject: frame, fromreferenceobject: frame});
    },
    exit: function () {
        this._fire('onexit', {eventid: 'onexit', fromobject: this, fromreferenceobject: this});
        __stopAnimations();
        if (this._mainWindow)
            lumetra.__closeWindowHandle(this._mainWindow);
        this._mainWindow = 0;
    }
}, 'application');
// Scripts end the application with exit() as well.
function exit() {
    application.exit();
}

// The main frame and its one child frame are one window holding the form.
function MainFrame(name, position, left, top, width, height, right, bottom, parent) {
    this.name = name;
    this._left = __number(left);
    this._top = __number(top);
    this._width = __number(width);
    this._height = __number(height);
    this._window = 0;
    this.titletext = '';
    this.frame = null;
    this.on_createBodyFrame = null;
    this._titlebar = false;
    this._statusbar = false;
    this._statustext = '';
    this._statusLine = 0;
    this.moveeffect = '';
    this._events = {};
    return __least(this, 'MainFrame');
}
__mix(MainFrame.prototype, {
    addEventHandler: __EventTarget.addEventHandler,
    _fire: __EventTarget._fire,
    set_titletext: function (text) { this.titletext = text; },
    // The title and status bars are drawn only when asked for.
    set_showtitlebar: function (value) { this._titlebar = String(value) === 'true'; },
    set_showstatusbar: function (value) { this._statusbar = String(value) === 'true'; },
    set_statustext: function (text) {
        this._statustext = text === null || text === undefined ? '' : String(text);
        if (this._statusLine)
            lumetra.__setElementHandleText(this._statusLine, this._statustext);
    },
    // A child frame added by a script (QuickView's body frame) is the one
    // the main frame opens, as one made by the application's own is.
    addChild: function (name, child) {
        this[name] = child;
        if (child instanceof ChildFrame && !this.frame)
            this.frame = child;
    },
    // The window moves to the new place, through its move effect when it
    // has one.
    set_moveeffect: function (name) { this.moveeffect = name === null || name === undefined ? '' : String(name); },
    move: function (left, top, width, height) {
        var to = {left: __number(left), top: __number(top),
                  width: width === undefined || width === null ? this._width : __number(width),
                  height: height === undefined || height === null ? this._height : __number(height)};
        if (!__playMoveEffect(this, to))
            this._place(to.left, to.top, to.width, to.height);
    },
    _rect: function () { return {left: this._left, top: this._top, width: this._width, height: this._height}; },
    _place: function (left, top, width, height) {
        this._left = left;
        this._top = top;
        this._width = width;
        this._height = height;
        if (this._window)
            lumetra.__setWindowHandlePos(this._window, left, top);
    }
});
// The body frame's maker names the main frame as the application does.
Object.defineProperty(MainFrame.prototype, 'mainframe', {get: function () { return this; }});

// A bar across the main window: its colour and one line of text, whose
// handle it gives.
function __bar(window, top, width, height, text, background, color, bold) {
    var bar = lumetra.__createControlElementHandle(null, window, 0, top, width, height);
    lumetra.__appendElementHandle(0, bar);
    lumetra.__setElementHandleBackgroundColor(bar, background);
    var line = lumetra.__createTextElementHandle(null, window, 8, 0, width - 16, height);
    lumetra.__appendElementHandle(bar, line);
    lumetra.__setElementHandleFont(line, 'DejaVu Sans', 10, bold);
    lumetra.__setElementHandleColor(line, color);
    lumetra.__setElementHandleAlign(line, 'left', 'middle');
    lumetra.__setElementHandleText(line, text === null || text === undefined ? '' : String(text));
    return line;
}

// Frames side by side: "352,*" gives the first frame 352 pixels and the
// next the rest of the width.
function HFrameSet(name, position, left, top, width, height, right, bottom, parent) {
    this.name = name;
    this.separatesize = '';
    this._frames = [];
    return __least(this, 'HFrameSet');
}
__mix(HFrameSet.prototype, {
    set_separatesize: function (sizes) { this.separatesize = String(sizes); },
    addChild: function (name, frame) {
        this[name] = frame;
        this._frames.push(frame);
    },
    _open: function (window, width, height) { this._openAt(window, 0, 0, width, height); },
    _openAt: function (window, left, top, width, height) {
        var sizes = this.separatesize.split(','), at = 0;
        for (var i = 0; i < this._frames.length; ++i) {
            var last = i === this._frames.length - 1;
            var size = sizes[i] === undefined || sizes[i] === '*' || last ? width - at : __number(sizes[i]);
            this._frames[i]._openAt(window, left + at, top, Math.max(size, 0), height);
            at += size;
        }
    }
});

function ChildFrame(name, position, left, top, width, height, right, bottom, formurl, parent) {
    this.name = name;
    this.formurl = formurl || '';
    this.titletext = '';
    this.showtitlebar = true;
    this.showstatusbar = false;
    this.form = null;
    return __least(this, 'ChildFrame');
}
__mix(ChildFrame.prototype, {
    // QuickView's frame is made empty, then given its id and form; the
    // main frame shows it when it shows.
    init: function (name, left, top, width, height, right, bottom, formurl) {
        this.name = name;
        this.formurl = formurl || '';
    },
    show: function () {},
    set_formurl: function (url) { this.formurl = url; },
    set_titletext: function (text) { this.titletext = text; },
    set_showtitlebar: function (value) { this.showtitlebar = String(value) === 'true'; },
    // Kept: a child frame of the least framework draws no bars of its own.
    set_showstatusbar: function (value) { this.showstatusbar = String(value) === 'true'; },
    _open: function (window, width, height) { this._openAt(window, 0, 0, width, height); },
    _openAt: function (window, left, top, width, height) {
        // A frame without a form shows the main frame's own ground.
        if (!this.formurl)
            return;
        var build = __runScript(application._formScriptUrl(this.formurl));
        var form = new Form();
        form._window = window;
        form._handle = lumetra.__createControlElementHandle(form, window, left, top, width, height);
        lumetra.__appendElementHandle(0, form._handle);
        lumetra.__setElementHandleBackgroundColor(form._handle, 0xF0F0F0FF);
        build.call(form);
        form.on_create();
        if (form.on_initEvent)
            form.on_initEvent();
        this.form = form;
        form.show();
    }
});

// The form: its children, layouts, bind items and the user script's
// functions as its members.
function Form() {
    this._is_form = true;
    this.name = '';
    this.classname = '';
    this.titletext = '';
    this._window = 0;
    this._handle = 0;
    this._events = {};
    this._layouts = {};
    this._binds = [];
    this.on_create = null;
    this.on_initEvent = null;
    return __least(this, 'Form');
}
__mix(Form.prototype, __EventTarget);
__mix(Form.prototype, {
    set_name: function (name) { this.name = name; },
    set_classname: function (name) { this.classname = String(name); },
    set_titletext: function (text) { this.titletext = text; },
    _setFormPosition: function (left, top, width, height) {
        if (this._handle && width !== null && height !== null)
            lumetra.__setElementHandleSize(this._handle, __number(width), __number(height));
    },
    addChild: function (name, child) {
        this[name] = child;
        if ('_attach' in child)
            child._attach(this);
    },
    addLayout: function (name, layout) {
        this._layouts[name] = layout;
        if (layout.fn)
            layout.fn.call(this, this);
    },
    // The script's top-level functions become the form's members.
    registerScript: __registerScript,
    loadIncludeScript: function () {},
    // The forms it opens later are the full framework's business.
    _addPreloadList: function () {},
    getSetter: function (name) { return __setter(this, name); },
    show: function () {
        if (this._window)
            lumetra.__refreshDirtyRect(this._window);
    }
});

function Layout(name, screen, width, height, owner, fn) {
    this.name = name;
    this.fn = fn || null;
    return __least(this, 'Layout');
}

// A dataset: columns and rows read from its contents text.
function Dataset(name, parent) {
    this.name = name;
    this.colinfo = [];
    this.rows = [];
    this.rowposition = 0;
    this._binds = [];
    return __least(this, 'Dataset');
}
__mix(Dataset.prototype, {
    _setContents: function (xml) {
        var column = /<Column\s+id="([^"]*)"/g, row = /<Row>([\s\S]*?)<\/Row>/g, cell = /<Col\s+id="([^"]*)">([^<]*)<\/Col>/g;
        var found;
        while ((found = column.exec(xml)) !== null)
            this.colinfo.push(found[1]);
        while ((found = row.exec(xml)) !== null) {
            var values = {}, value;
            while ((value = cell.exec(found[1])) !== null)
                values[value[1]] = value[2].replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
                                           .replace(/&amp;/g, '&');
            this.rows.push(values);
        }
    },
    set_useclientlayout: function (value) { this.useclientlayout = String(value) === 'true'; },
    getRowCount: function () { return this.rows.length; },
    getColumn: function (row, column) {
        var values = this.rows[row];
        return values && Object.prototype.hasOwnProperty.call(values, column) ? values[column] : undefined;
    },
    setColumn: function (row, column, value) {
        if (!this.rows[row])
            return false;
        this.rows[row][column] = value;
        return true;
    }
});

// A bind item: the component's property shows the dataset's column of its
// current row and writes it back.
function BindItem(name, compid, propid, datasetid, columnid) {
    this.name = name;
    this.compid = compid;
    this.propid = propid;
    this.datasetid = datasetid;
    this.columnid = columnid;
    this._form = null;
    return __least(this, 'BindItem');
}
__mix(BindItem.prototype, {
    _attach: function (form) { this._form = form; },
    // "divOrder.edtCustomer": a component inside a container of the form.
    bind: function () {
        var dataset = application._datasets[this.datasetid];
        var component = this._form;
        this.compid.split('.').forEach(function (part) {
            component = component && part in component ? component[part] : null;
        });
        if (!dataset || !component || !('_bindTo' in component))
            throw new Error('not in the least framework: bind of ' + this.compid + ' to ' + this.datasetid);
        component._bindTo(dataset, this.columnid);
    }
});

// The base of the components: a position in its form, the element handles
// made when the form adds it, and the setters the generated forms call.
// Each kind gives _build(form) (its handles) and may take clicks.
function __Component(self, kind, name, position, left, top, width, height) {
    self._kind = kind;
    self.name = name;
    self.text = '';
    self._window = 0;
    self._input = 0;
    self._value = '';
    self._dataset = null;
    self._column = '';
    self._left = __number(left);
    self._top = __number(top);
    self._width = __number(width);
    self._height = __number(height);
    self._handle = 0;
    self._textHandle = 0;
    self._form = null;
    self._events = {};
    self._parts = [];
    self.moveeffect = '';
    // A name an object lacks reads as a value that throws: the values
    // the plain setters keep read as empty until set.
    __plainSetters.forEach(function (name) { self[name] = ''; });
    return __least(self, kind);
}
var __ComponentMembers = {
    _attach: function (form) {
        this._form = form;
        this._build(form);
        lumetra.__appendElementHandle(form._handle, this._handle);
        this._showText();
        this._render();
    },
    _showText: function () {
        if (this._textHandle)
            lumetra.__setElementHandleText(this._textHandle, String(this.text));
    },
    set_text: function (text) {
        this.text = text === null || text === undefined ? '' : String(text);
        this._showText();
    },
    // A move through the component's move effect plays it towards the new
    // place.
    move: function (left, top, width, height) {
        var to = {left: __number(left), top: __number(top),
                  width: width === undefined || width === null ? this._width : __number(width),
                  height: height === undefined || height === null ? this._height : __number(height)};
        if (!__playMoveEffect(this, to))
            this._place(to.left, to.top, to.width, to.height);
    },
    set_moveeffect: function (name) { this.moveeffect = name === null || name === undefined ? '' : String(name); },
    _rect: function () { return {left: this._left, top: this._top, width: this._width, height: this._height}; },
    _place: function (left, top, width, height) {
        this._left = __number(left);
        this._top = __number(top);
        this._width = __number(width);
        this._height = __number(height);
        if (this._handle) {
            lumetra.__setElementHandlePosition(this._handle, this._left, this._top);
            lumetra.__setElementHandleSize(this._handle, this._width, this._height);
        }
        if (this._textHandle && this._textHandle !== this._handle)
            lumetra.__setElementHandleSize(this._textHandle, this._width, this._height);
    },
    _onclickElement: function () {
        this._fire('onclick', {eventid: 'onclick', fromobject: this, fromreferenceobject: this});
    }
};
function __defineComponent(kind, build, members) {
    var component = function (name, position, left, top, width, height, right, bottom, parent) {
        return __Component(this, kind, name, position, left, top, width, height);
    };
    __mix(component.prototype, __EventTarget);
    __mix(component.prototype, __ComponentMembers);
    component.prototype._build = build;
    __mix(component.prototype, members || {});
    lumetra[kind] = component;
    return component;
}

// The setters the generated forms call that only keep their value; a
// component that draws it renders anew.
var __plainSetters = ['align', 'binddataset', 'codecolumn', 'columncount', 'cssclass', 'datacolumn', 'dateformat',
                     'editformat', 'falsevalue', 'innerdataset', 'inputfilter', 'locale', 'mask', 'maxlength',
                     'readonly', 'tabindex', 'taborder', 'tabstop', 'truevalue', 'type', 'url', 'viewcount'];
__plainSetters.forEach(function (name) {
    __ComponentMembers['set_' + name] = function (value) {
        this[name] = value === null || value === undefined ? '' : String(value);
        this._render();
    };
});
// getSetter(name).set(value): the setter of that name, or the position.
function __setter(object, name) {
    return {
        set: function (value) {
            if (('set_' + name) in object)
                return object['set_' + name](value);
            object[name] = value;
            if (name === 'left' || name === 'top' || name === 'width' || name === 'height')
                object.move(name === 'left' ? value : object._left, name === 'top' ? value : object._top,
                            name === 'width' ? value : object._width, name === 'height' ? value : object._height);
        }
    };
}
__mix(__ComponentMembers, {
    getSetter: function (name) { return __setter(this, name); },
    addLayout: function (name, layout) {
        if (layout.fn)
            layout.fn.call(this, this);
    },
    // Drawn anew from the component's values; the plain ones draw once.
    _render: function () {}
});

// The component classes of the least framework, each in its script of the
// component folder. The start file's component list may have run some
// already; the rest load before the application's script runs. A script
// the folder does not hold (a deployed application carries only its type
// definition's modules) leaves that class out; one that is there but
// fails to run still stops the start.
var __leastComponents = ['Static', 'Button', 'Edit', 'Div', 'Combo', 'MaskEdit', 'Calendar', 'Radio', 'CheckBox',
                         'Tab', 'Grid', 'Chart'];
function __loadComponents(url) {
    var folder = typeof _arg_compurl !== 'undefined' && _arg_compurl ? String(_arg_compurl)
                                                                       : __resolve(url, './lumetra14lib/component/');
    if (folder.charAt(0) === '/')
        folder = 'file://' + folder;
    if (folder.charAt(folder.length - 1) !== '/')
        folder += '/';
    __leastComponents.forEach(function (kind) {
        if (kind in lumetra)
            return;
        var text;
        try {
            text = __loadText(folder + kind + '.js');
        } catch (e) {
            return;
        }
        lumetra.__executeScript(text, folder + kind + '.js');
    });
}

// The parts the components draw with: a box with a border, a line of
// text, a component's parts made anew at each rendering.
var __lineColor = 0x7A8796FF;
function __drawBox(owner, window, parent, left, top, width, height, background, border) {
    var handle = lumetra.__createControlElementHandle(owner, window, left, top, width, height);
    lumetra.__appendElementHandle(parent, handle);
    if (background !== undefined && background !== null)
        lumetra.__setElementHandleBackgroundColor(handle, background);
    if (border !== undefined && border !== null)
        lumetra.__setElementHandleBorder(handle, 'solid', 1, border);
    return handle;
}
function __drawText(owner, window, parent, left, top, width, height, text, align, color, bold) {
    var handle = lumetra.__createTextElementHandle(owner, window, left, top, width, height);
    lumetra.__appendElementHandle(parent, handle);
    lumetra.__setElementHandleFont(handle, 'DejaVu Sans', 10, !!bold);
    lumetra.__setElementHandleColor(handle, color === undefined || color === null ? 0x202020FF : color);
    lumetra.__setElementHandleAlign(handle, align || 'left', 'middle');
    lumetra.__setElementHandleText(handle, text === null || text === undefined ? '' : String(text));
    return handle;
}
// The handles a component drew at its last rendering go; a new one is
// kept to go at the next.
function __dropParts(component) {
    (component._parts || []).forEach(function (part) {
        lumetra.__unlinkElementHandle(part.parent, part.handle);
        lumetra.__destroyElementHandle(part.parent, part.handle);
    });
    component._parts = [];
}
function __keepPart(component, parent, handle) {
    component._parts.push({parent: parent, handle: handle});
    return handle;
}
// The white field with a border the value components share.
function __buildField(form) {
    this._window = form._window;
    this._handle = lumetra.__createControlElementHandle(this, form._window, this._left, this._top, this._width,
                                                        this._height);
    lumetra.__setElementHandleBackgroundColor(this._handle, 0xFFFFFFFF);
    lumetra.__setElementHandleBorder(this._handle, 'solid', 1, __lineColor);
}
// The form a component is in (through its containers).
function __formOf(component) {
    var form = component;
    while (form && !('_is_form' in form && form._is_form))
        form = form._form;
    return form || null;
}
// A dataset by name: the component's form's first, then the application's.
function __findDataset(component, name) {
    var form = __formOf(component);
    if (form && name && name in form && '_setContents' in form[name] && 'rows' in form[name])
        return form[name];
    return (name && application._datasets[name]) || null;
}
// The inner dataset's data text for a code.
function __codeText(component, code) {
    var dataset = __findDataset(component, component.innerdataset);
    if (!dataset)
        return String(code);
    for (var row = 0; row < dataset.rows.length; ++row)
        if (String(dataset.rows[row][component.codecolumn]) === String(code))
            return dataset.rows[row][component.datacolumn];
    return '';
}
// A component bound to a dataset column: it shows the column of the
// current row (empty with none), and its value set writes it.
var __bound = {
    _bindTo: function (dataset, column) {
        this._dataset = dataset;
        this._column = column;
        var value = dataset.getColumn(dataset.rowposition, column);
        this._value = value === null || value === undefined ? '' : String(value);
        this._render();
    },
    set_value: function (value) {
        this._value = value === null || value === undefined ? '' : String(value);
        if (this._dataset)
            this._dataset.setColumn(this._dataset.rowposition, this._column, this._value);
        this._render();
    }
};
// "#,##0" and "#,##0.00": grouped digits and as many decimals.
function __numberText(value, mask) {
    if (value === '' || isNaN(parseFloat(value)))
        return String(value);
    var point = String(mask || '').indexOf('.'), decimals = point < 0 ? 0 : mask.length - point - 1;
    var parts = parseFloat(value).toFixed(decimals).split('.');
    parts[0] = parts[0].replace(/\B(?=(\d{3})+(?!\d))/g, ',');
    return parts.join('.');
}
// "20261231" as "2026-12-31" ("yyyy-MM-dd", the one format drawn).
function __dateText(value) {
    return String(value).replace(/^(\d{4})(\d{2})(\d{2})$/, '$1-$2-$3');
}
// A field's text and, for a drop-down, its button at the right.
function __drawField(textOf, drop) {
    return function () {
        if (!this._handle)
            return;
        __dropParts(this);
        var button = drop ? this._height : 0;
        var right = /^right/.test(this.align || '');
        __keepPart(this, this._handle, __drawText(this, this._window, this._handle, 4, 0, this._width - 8 - button,
                                           this._height, textOf.call(this, this._value), right ? 'right' : 'left'));
        if (drop) {
            var box = __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, this._width - button, 0,
                                                       button, this._height, 0xDDE3EAFF, __lineColor));
            __drawText(this, this._window, box, 0, 0, button, this._height, '\u25BE', 'center');
        }
    };
}
function __mixed(first, second) {
    var both = {};
    __mix(both, first);
    __mix(both, second);
    return both;
}

// --- animations ---------------------------------------------------------

// The easing curves by name: progress at time t of a run lasting d, 0 at
// the start and 1 at the end (some overshoot on their way).
var Interpolation = (function () {
    var halfPi = 1.57079, pi = 3.14159265, twoPi = 6.28318, back = 1.70158, backInOut = 2.5949095;
    function bounce(y) {
        if (y < 0.36363636363636365)
            return 7.5625 * y * y;
        if (y < 0.7272727272727273)
            return 7.5625 * (y -= 0.5454545454545454) * y + 0.75;
        if (y < 0.9090909090909091)
            return 7.5625 * (y -= 0.8181818181818182) * y + 0.9375;
        return 7.5625 * (y -= 0.9545454545454546) * y + 0.984375;
    }
    function shift(p) { return p * Math.asin(1) / twoPi; }
    function power(n) {
        return [function (t, d) { return Math.pow(t / d, n); },
                function (t, d) { return n % 2 ? Math.pow(t / d - 1, n) + 1 : -(Math.pow(t / d - 1, n) - 1); },
                function (t, d) {
                    var h = t / (d / 2);
                    if (h < 1)
                        return Math.pow(h, n) / 2;
                    return n % 2 ? (Math.pow(h - 2, n) + 2) / 2 : -(Math.pow(h - 2, n) - 2) / 2;
                }];
    }
    var c2 = power(2), c3 = power(3), c4 = power(4), c5 = power(5);
    return {
        linear: function (t, d) { return t / d; },
        curve2In: c2[0],
        curve2Out: function (t, d) { var x = t / d; return -x * (x - 2); },
        curve2InOut: function (t, d) { var h = t / (d / 2); return h < 1 ? h * h / 2 : -((h - 1) * (h - 3) - 1) / 2; },
        curve3In: c3[0], curve3Out: c3[1], curve3InOut: c3[2],
        curve4In: c4[0], curve4Out: c4[1], curve4InOut: c4[2],
        curve5In: c5[0], curve5Out: c5[1], curve5InOut: c5[2],
        expoIn: function (t, d) { return t === 0 ? 0 : Math.pow(2, 10 * (t / d - 1)); },
        expoOut: function (t, d) { return t === d ? 1 : 1 - Math.pow(2, -10 * t / d); },
        expoInOut: function (t, d) {
            if (t === 0 || t === d)
                return t === 0 ? 0 : 1;
            var h = t / (d / 2);
            return h < 1 ? Math.pow(2, 10 * (h - 1)) / 2 : (2 - Math.pow(2, -10 * (h - 1))) / 2;
        },
        sineIn: function (t, d) { return 1 - Math.cos(t / d * halfPi); },
        sineOut: function (t, d) { return Math.sin(t / d * halfPi); },
        sineInOut: function (t, d) { return -(Math.cos(pi * t / d) - 1) / 2; },
        circIn: function (t, d) { var x = t / d; return -(Math.sqrt(1 - x * x) - 1); },
        circOut: function (t, d) { var u = t / d - 1; return Math.sqrt(1 - u * u); },
        circInOut: function (t, d) {
            var h = t / (d / 2), u = h - 2;
            return h < 1 ? -(Math.sqrt(1 - h * h) - 1) / 2 : (Math.sqrt(1 - u * u) + 1) / 2;
        },
        waveIn: function (t, d) {
            var x = t / d, p = 0.3 * d, u = x - 1;
            return t === 0 ? 0 : x >= 1 ? 1 : -(Math.pow(2, 10 * u) * Math.sin((u * d - shift(p)) * twoPi / p));
        },
        waveOut: function (t, d) {
            var x = t / d, p = 0.3 * d;
            return t === 0 ? 0 : x >= 1 ? 1 : Math.pow(2, -10 * x) * Math.sin((x * d - shift(p)) * twoPi / p) + 1;
        },
        waveInOut: function (t, d) {
            var h = t / (d / 2), p = 0.44999999999999996 * d, u = h - 1;
            if (t === 0 || h >= 2)
                return t === 0 ? 0 : 1;
            var wave = Math.sin((u * d - shift(p)) * twoPi / p);
            return h < 1 ? -(Math.pow(2, 10 * u) * wave) / 2 : Math.pow(2, -10 * u) * wave / 2 + 1;
        },
        backIn: function (t, d) { var x = t / d; return x * x * ((back + 1) * x - back); },
        backOut: function (t, d) { var u = t / d - 1; return u * u * ((back + 1) * u + back) + 1; },
        backInOut: function (t, d) {
            var h = t / (d / 2), u = h - 2;
            return h < 1 ? h * h * ((backInOut + 1) * h - backInOut) / 2
                         : (u * u * ((backInOut + 1) * u + backInOut) + 2) / 2;
        },
        bounceIn: function (t, d) { return 1 - bounce((d - t) / d); },
        bounceOut: function (t, d) { return bounce(t / d); },
        bounceInOut: function (t, d) {
            return t < d / 2 ? (1 - bounce((d - 2 * t) / d)) / 2 : bounce((2 * t - d) / d) / 2 + 0.5;
        }
    };
})();

// The runs in play, stepped by one window timer each; a step is this many
// milliseconds of the run's time.
var __animationTick = 20;
var __runs = [];
// An object by name: the application's (its global animations), the main
// frame, then the components of the forms its frames show.
function __findObject(name) {
    if (!name)
        return null;
    if (Object.prototype.hasOwnProperty.call(application, name))
        return application[name];
    var frame = application.mainframe;
    if (!frame)
        return null;
    if (frame.name === name)
        return frame;
    var found = null;
    (function walk(node) {
        if (found || !node)
            return;
        if ('form' in node && node.form && name in node.form)
            found = node.form[name];
        ('_frames' in node ? node._frames : []).forEach(walk);
    })(frame.frame);
    return found;
}
// A component or the main frame: what an animation can drive.
function __canDrive(object) {
    return !!object && typeof object === 'object' && '_place' in object && '_rect' in object;
}

function __Animation(self, kind, name) {
    self._kind = kind;
    self.name = name;
    self.duration = 0;
    self.starttime = 0;
    self.interpolation = Interpolation.linear;
    self.targetcomp = null;
    self.repeat = 1;
    self.repeattype = 'normal';
    self.endingmode = 'to';
    self.direction = '';
    self._events = {};
    return __least(self, kind);
}
var __AnimationMembers = {
    set_duration: function (value) { this.duration = Math.max(__number(value), 0); },
    set_starttime: function (value) { this.starttime = Math.max(__number(value), 0); },
    // A curve itself, or its name ("Interpolation.sineIn" or "sineIn"); a
    // name no curve has keeps the one there is.
    set_interpolation: function (value) {
        if (typeof value === 'function') {
            this.interpolation = value;
            return;
        }
        var name = String(value === null || value === undefined ? '' : value).replace(/^Interpolation\./, '');
        if (Object.prototype.hasOwnProperty.call(Interpolation, name))
            this.interpolation = Interpolation[name];
    },
    // An object, or a name looked up when the animation runs.
    set_targetcomp: function (value) { this.targetcomp = value === '' || value === undefined ? null : value; },
    set_repeat: function (value) { this.repeat = __number(value); },
    set_repeattype: function (value) { this.repeattype = String(value) === 'reverse' ? 'reverse' : 'normal'; },
    set_endingmode: function (value) { this.endingmode = String(value); },
    set_direction: function (value) { this.direction = String(value); },
    // The run on the animation's own target, else on the one given; false
    // when there is none to drive.
    run: function (target) {
        var own = typeof this.targetcomp === 'string' ? __findObject(this.targetcomp) : this.targetcomp;
        var driven = __canDrive(own) ? own : target;
        if (!__canDrive(driven) || typeof this.interpolation !== 'function')
            return false;
        this._stopOn(driven);
        var run = {animation: this, target: driven, time: 0, pass: 1, forward: true, started: false, timer: 0};
        run.state = this._begin(driven);
        __runs.push(run);
        if (!__stepRun(run))
            return true;
        var window = application._mainWindow;
        run.timer = window ? lumetra.__setSystemTimer(window, function () { __stepRun(run); }, __animationTick) : 0;
        if (!run.timer)
            __endRun(run);
        return true;
    },
    // The runs end at once on their end state.
    stop: function (target) {
        this._stopOn(target);
    },
    _stopOn: function (target) {
        var animation = this;
        __runs.slice().forEach(function (run) {
            if (run.animation === animation && (!target || run.target === target))
                __endRun(run);
        });
    },
    // What a run starts from, and each step's picture of it.
    _begin: function () { return null; },
    _apply: function () {},
    _finish: function (run) { this._apply(run.target, run.state, 1); }
};
__mix(__AnimationMembers, __EventTarget);
// One step of a run: true while it goes on.
function __stepRun(run) {
    var animation = run.animation, d = '_length' in animation ? animation._length() : animation.duration;
    var t = run.time - animation.starttime;
    run.time += __animationTick;
    if (t < 0)
        return true;
    if (!run.started) {
        run.started = true;
        animation._fire('onstart', {eventid: 'onstart', fromobject: animation, fromreferenceobject: animation});
    }
    if (d > 0 && t < d) {
        var progress = animation.interpolation(run.forward ? t : d - t, d);
        animation._apply(run.target, run.state, progress);
        return true;
    }
    var endless = 'repeat' in animation && animation.repeat === 0;
    if (run.pass >= Math.max(animation.repeat || 1, 1) && !endless) {
        __endRun(run);
        return false;
    }
    ++run.pass;
    run.time = animation.starttime + __animationTick;
    if (animation.repeattype === 'reverse')
        run.forward = !run.forward;
    animation._fire('onrepeat', {eventid: 'onrepeat', fromobject: animation, fromreferenceobject: animation});
    return true;
}
function __endRun(run) {
    var at = __runs.indexOf(run);
    if (at < 0)
        return;
    __runs.splice(at, 1);
    if (run.timer && application._mainWindow)
        lumetra.__clearSystemTimer(application._mainWindow, run.timer);
    run.timer = 0;
    run.animation._finish(run);
    run.animation._fire('onend', {eventid: 'onend', fromobject: run.animation, fromreferenceobject: run.animation});
}
function __stopAnimations() {
    __runs.slice().forEach(__endRun);
}
function __defineAnimation(kind, members) {
    var animation = function (name, parent) {
        var self = __Animation(this, kind, name);
        if (this._init)
            this._init();
        return self;
    };
    __mix(animation.prototype, __AnimationMembers);
    __mix(animation.prototype, members || {});
    lumetra[kind] = animation;
    return animation;
}

// The move animation slides its target from one place to another: the
// places a move through a move effect gives, else where it stands.
var MoveAnimation = __defineAnimation('MoveAnimation', {
    _begin: function (target) {
        var from = this._from || target._rect(), to = this._to || target._rect();
        this._from = this._to = null;
        return {from: from, to: to};
    },
    _apply: function (target, state, p) {
        var edge = function (name) { return state.from[name] + Math.trunc((state.to[name] - state.from[name]) * p); };
        target._place(edge('left'), edge('top'), edge('width'), edge('height'));
    }
});
// A move of a component or frame through its move effect: the animation
// named there plays from the current place to the new one.
function __playMoveEffect(object, to) {
    var animation = object.moveeffect ? __findObject(object.moveeffect) : null;
    if (!animation || !('_kind' in animation) || animation._kind !== 'MoveAnimation')
        return false;
    animation._from = object._rect();
    animation._to = to;
    var own = animation.targetcomp;
    animation.targetcomp = null;
    var played = animation.run(object);
    animation.targetcomp = own;
    animation._from = animation._to = null;
    return played;
}

// The property animation takes its target's property from one value to
// another: numbers and "#rrggbb" colours step by step, other values at the
// end. A missing from value is the property's own, a missing to value the
// from value plus byvalue.
function __colorParts(text) {
    var hex = /^#([0-9a-fA-F]{6})$/.exec(String(text));
    return hex ? [0, 2, 4].map(function (at) { return parseInt(hex[1].substr(at, 2), 16); }) : null;
}
function __propertyValue(target, name) {
    var path = String(name).split('.'), value = target;
    for (var i = 0; i < path.length && value !== null && value !== undefined; ++i) {
        var member = path[i] === 'left' || path[i] === 'top' || path[i] === 'width' || path[i] === 'height'
                         ? '_' + path[i] : path[i];
        value = typeof value === 'object' && member in value ? value[member] : undefined;
    }
    return value;
}
var PropertyAnimation = __defineAnimation('PropertyAnimation', {
    _init: function () {
        this.targetprop = '';
        this.fromvalue = '';
        this.tovalue = '';
        this.byvalue = '';
    },
    set_targetprop: function (value) { this.targetprop = String(value); },
    set_fromvalue: function (value) { this.fromvalue = value; },
    set_tovalue: function (value) { this.tovalue = value; },
    set_byvalue: function (value) { this.byvalue = value; },
    _begin: function (target) {
        var name = String(this.targetprop).replace(/^position\./, '');
        var own = __propertyValue(target, name);
        var from = this.fromvalue === '' || this.fromvalue === undefined ? own : this.fromvalue;
        var to = this.tovalue;
        if ((to === '' || to === undefined) && this.byvalue !== '' && !isNaN(parseFloat(from)))
            to = parseFloat(from) + parseFloat(this.byvalue);
        return {name: name, from: from, to: to};
    },
    _apply: function (target, state, p) {
        if (!state.name || state.to === '' || state.to === undefined)
            return;
        var value = state.to;
        var a = parseFloat(state.from), b = parseFloat(state.to), ca = __colorParts(state.from),
            cb = __colorParts(state.to);
        if (ca && cb)
            value = '#' + ca.map(function (c, i) {
                var part = Math.max(0, Math.min(255, c + Math.trunc((cb[i] - c) * p)));
                return (part < 16 ? '0' : '') + part.toString(16);
            }).join('');
        else if (!isNaN(a) && !isNaN(b) && /^\s*-?[\d.]+\s*$/.test(String(state.to)))
            value = p >= 1 ? b : a + (b - a) * p;
        else if (p < 1)
            return;
        // The place is set as it is: a move effect is not played over it.
        if (/^(left|top|width|height)$/.test(state.name)) {
            var rect = target._rect();
            rect[state.name] = __number(value);
            target._place(rect.left, rect.top, rect.width, rect.height);
        } else {
            __setter(target, state.name).set(value);
        }
    }
});
// The transition animation draws its change as a picture effect, which
// the least framework does not: its changes apply when it ends.
var TransitionAnimation = __defineAnimation('TransitionAnimation', {
    _init: function () {
        this.type = '';
        this.items = new TransitionPropItems('items', this);
    },
    set_type: function (value) { this.type = String(value); },
    _finish: function (run) {
        this.items._items.forEach(function (item) { __setter(run.target, item.propid).set(item.propval); });
    }
});
// The composite animation runs its members together on its target.
var CompositeAnimation = __defineAnimation('CompositeAnimation', {
    _init: function () { this.items = new CompositeAnimationItems('items', this); },
    // It lasts as long as its longest member.
    _length: function () {
        return this.items._items.reduce(function (longest, member) {
            return Math.max(longest, member.starttime + member.duration * Math.max(member.repeat || 1, 1));
        }, 0);
    },
    _begin: function (target) {
        this.items._items.forEach(function (member) { member.run(target); });
        return null;
    },
    _finish: function (run) {
        this.items._items.forEach(function (member) { member.stop(run.target); });
    }
});
// The member lists: the change items of a transition, the animations of a
// composite.
function __Items(self, kind, name) {
    self.name = name;
    self._items = [];
    return __least(self, kind);
}
var __ItemsMembers = {
    addChild: function (name, item) {
        this[name] = item;
        this._items.push(item);
    },
    add: function (item) { this._items.push(item); },
    getItemCount: function () { return this._items.length; }
};
function TransitionPropItems(name) { return __Items(this, 'TransitionPropItems', name); }
__mix(TransitionPropItems.prototype, __ItemsMembers);
function CompositeAnimationItems(name) { return __Items(this, 'CompositeAnimationItems', name); }
__mix(CompositeAnimationItems.prototype, __ItemsMembers);
function TransitionPropItem(propid, propval) {
    this.propid = propid === undefined ? '' : String(propid);
    this.propval = propval === undefined ? '' : propval;
    return __least(this, 'TransitionPropItem');
}
__mix(TransitionPropItem.prototype, {
    set_propid: function (value) { this.propid = String(value); },
    set_propval: function (value) { this.propval = value; }
});

// The global animations: the generator writes the datasets and variables
// of the global-variables file, the rest is the framework's. Its
// animations are made from the file beside the launch script
// (_globalvar_uri) as members of the application and names of their own;
// an application without the file has none, and one served from a server
// asks it for nothing more than before.
var __animationKinds = ['MoveAnimation', 'PropertyAnimation', 'TransitionAnimation', 'CompositeAnimation'];
function __loadGlobalObjects(app, url) {
    if (!('_globalvar_uri' in app) || !app._globalvar_uri || !/^file:/.test(url))
        return;
    var text;
    try {
        text = __loadText(__resolve(url, String(app._globalvar_uri)));
    } catch (e) {
        return;
    }
    var document = lumetra.__parseXMLDocument(text);
    var root = document ? lumetra.__xmlGetDocumentElement(document) : null;
    __elements(root).forEach(function (element) {
        var animation = __makeAnimation(element);
        if (!animation)
            return;
        app[animation.name] = animation;
        if (!(animation.name in __global))
            __global[animation.name] = animation;
    });
}
function __elements(node) {
    return node ? lumetra.__xmlGetChildNodes(node).filter(function (child) { return lumetra.__xmlGetNodeType(child) === 1; })
                : [];
}
function __attributes(element) {
    var values = {};
    // Each entry is the attribute's name and its node.
    lumetra.__xmlGetAttributes(element).forEach(function (entry) {
        values[String(entry[0])] = lumetra.__xmlGetNodeValue(entry[1]);
    });
    return values;
}
function __makeAnimation(element) {
    var kind = lumetra.__xmlGetNodeName(element);
    if (__animationKinds.indexOf(kind) < 0)
        return null;
    var values = __attributes(element);
    var animation = new lumetra[kind](values.id || '', application);
    for (var name in values)
        if (name !== 'id')
            __setter(animation, name).set(values[name]);
    __elements(element).forEach(function (child) {
        if (lumetra.__xmlGetNodeName(child) === 'TransitionPropItems' && kind === 'TransitionAnimation')
            __elements(child).forEach(function (item) {
                var pair = __attributes(item);
                animation.items.add(new TransitionPropItem(pair.propid, pair.propval));
            });
        else if (lumetra.__xmlGetNodeName(child) === 'CompositeAnimationItems' && kind === 'CompositeAnimation')
            __elements(child).forEach(function (member) {
                var made = __makeAnimation(member);
                if (made)
                    animation.items.addChild(made.name, made);
            });
    });
    return animation;
}

// The classes a type definition may register: the platform's components
// and frames. The launch script hands this list to _addClasses.
lumetra._registerclass = [
    'Div', 'Button', 'PopupDiv', 'Combo', 'CheckBox', 'ListBox', 'Edit', 'MaskEdit', 'TextArea', 'Menu', 'Tab',
    'Tabpage', 'ImageViewer', 'Radio', 'Shape', 'DatePicker', 'Calendar', 'Static', 'GridInfo', 'Grid', 'Spin',
    'PopupMenu', 'Splitter', 'GroupBox', 'ProgressBar', 'ActiveX', 'Dataset', 'FilteredDataset', 'FileDialog',
    'GraphicPath', 'VirtualFile', 'AppletComp', 'Chart', 'ChartInfo', 'Camera', 'Vibrator', 'AudioPlayer', 'Sms',
    'Geolocation', 'Acceleration', 'Network', 'AudioRecorder', 'ContactSet', 'ImagePicker', 'ExternalAPI', 'Map',
    'MapMarker', 'MapPolygon', 'MapPolyline', 'HttpObject', 'FileDownload', 'FileUpload', 'FlashPlayer', 'Step',
    'WebBrowser', 'BindItem', 'LiteDBConnection', 'LiteDBStatement', 'LiteDBParameter', 'Tyrse', 'ExcelExportObject',
    'ExcelImportObject', 'Plugin', 'MainFrame', 'ChildFrame', 'FrameSet', 'HFrameSet', 'VFrameSet', 'TileFrameSet',
    'Form', 'MoveAnimation', 'PropertyAnimation', 'TransitionAnimation', 'CompositeAnimation', 'TransitionPropItems',
    'TransitionPropItem', 'CompositeAnimationItems', 'Interpolation'
].map(function (name) { return {id: name, classname: name}; });
// The classes of the list: the runtime has already run the scripts of
// those the framework has (the start file's component list, then the
// component folder); each other one becomes a class that throws when made.
lumetra._addClasses = function (classes) {
    (classes || []).forEach(function (entry) {
        var name = String(entry.classname || entry.id || '').replace(/^lumetra\./, '');
        if (/^[A-Za-z_$][\w$]*$/.test(name) && !(name in __global))
            __global[name] = __leastMissing('', name);
    });
};
