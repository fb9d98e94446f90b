// The sample component: a push button, a blue control with its caption
// in white, that calls its owner's function when clicked.
components.Button = function (window, parent, x, y, width, height, caption, onclick) {
    var self = {name: 'button', onclick: onclick};
    var control = lumetra.__createControlElementHandle(self, window, x, y, width, height);
    var text = lumetra.__createTextElementHandle({name: 'button'}, window, 0, 0, width, height);
    lumetra.__appendElementHandle(parent, control);
    lumetra.__appendElementHandle(control, text);
    lumetra.__setElementHandleBackgroundColor(control, 0x2060C0FF);
    lumetra.__setElementHandleBorder(control, 'solid', 1, 0x103060FF);
    lumetra.__setElementHandleText(text, caption);
    lumetra.__setElementHandleFont(text, 'DejaVu Sans', 11, true);
    lumetra.__setElementHandleColor(text, 0xFFFFFFFF);
    lumetra.__setElementHandleAlign(text, 'center', 'middle');
    self.handle = control;
    return self;
};
