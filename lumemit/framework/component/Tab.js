// The least Tab: a strip of its pages' titles over the page shown (its
// tabindex), the others hidden. A Tabpage is a container of components.
var Tab = __defineComponent('Tab', function (form) {
    this._window = form._window;
    this._pages = [];
    this._handle = lumetra.__createContainerElementHandle(this, form._window, this._left, this._top, this._width,
                                                          this._height);
}, {
    addChild: function (name, page) {
        this[name] = page;
        this._pages.push(page);
        page._attach(this);
        this._render();
    },
    _render: function () {
        if (!this._handle)
            return;
        __dropParts(this);
        var shown = __number(this.tabindex), left = 0;
        for (var i = 0; i < this._pages.length; ++i) {
            var page = this._pages[i], width = 16 + 7 * String(page.text).length;
            var button = __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, left, 0, width,
                                                                  25, i === shown ? 0xFFFFFFFF : 0xDDE3EAFF,
                                                                  __lineColor));
            __drawText(this, this._window, button, 0, 0, width, 25, page.text, 'center', null, i === shown);
            lumetra.__setElementHandleVisible(page._handle, i === shown);
            left += width - 1;
        }
    }
});
var Tabpage = function (name, parent) {
    return __Component(this, 'Tabpage', name, 'absolute', 0, 24, parent._width, parent._height - 24);
};
__mix(Tabpage.prototype, __EventTarget);
__mix(Tabpage.prototype, __ComponentMembers);
__mix(Tabpage.prototype, {
    _build: function (tab) {
        this._window = tab._window;
        this._handle = lumetra.__createControlElementHandle(this, tab._window, 0, 24, this._width, this._height);
        lumetra.__setElementHandleBackgroundColor(this._handle, 0xFFFFFFFF);
        lumetra.__setElementHandleBorder(this._handle, 'solid', 1, __lineColor);
    },
    // Its title is drawn in the tab's strip.
    _showText: function () {
        if (this._form)
            this._form._render();
    },
    addChild: function (name, child) {
        this[name] = child;
        if ('_attach' in child)
            child._attach(this);
    }
});
lumetra.Tabpage = Tabpage;
