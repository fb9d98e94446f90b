// The least Div: a container on the form; its children are placed in it.
var Div = __defineComponent('Div', function (form) {
    this._handle = lumetra.__createContainerElementHandle(this, form._window, this._left, this._top, this._width,
                                                          this._height);
    this._window = form._window;
}, {
    addChild: function (name, child) {
        this[name] = child;
        if ('_attach' in child)
            child._attach(this);
    }
});
