// The least Button: a grey control with a border and its text centred;
// a click fires its onclick handlers.
var Button = __defineComponent('Button', function (form) {
    this._handle = lumetra.__createControlElementHandle(this, form._window, this._left, this._top, this._width,
                                                        this._height);
    this._textHandle = lumetra.__createTextElementHandle(this, form._window, 0, 0, this._width, this._height);
    lumetra.__appendElementHandle(this._handle, this._textHandle);
    lumetra.__setElementHandleBackgroundColor(this._handle, 0xDDE3EAFF);
    lumetra.__setElementHandleBorder(this._handle, 'solid', 1, 0x7A8796FF);
    lumetra.__setElementHandleFont(this._textHandle, 'DejaVu Sans', 11, false);
    lumetra.__setElementHandleColor(this._textHandle, 0x202020FF);
    lumetra.__setElementHandleAlign(this._textHandle, 'center', 'middle');
});
