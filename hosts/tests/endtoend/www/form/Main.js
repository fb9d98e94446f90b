// The sample form "Main": a greeting and one button; the button's click
// is reported and ends the application.
forms.Main = function (window, width, height) {
    var back = lumetra.__createContainerElementHandle({name: 'back'}, window, 0, 0, width, height);
    lumetra.__appendElementHandle(0, back);
    lumetra.__setElementHandleBackgroundColor(back, 0xF0F0F0FF);
    var label = lumetra.__createTextElementHandle({name: 'label'}, window, 20, 20, width - 40, 40);
    lumetra.__appendElementHandle(back, label);
    lumetra.__setElementHandleText(label, 'Hello ' + application.key);
    lumetra.__setElementHandleFont(label, 'DejaVu Sans', 14, false);
    lumetra.__setElementHandleColor(label, 0x202020FF);
    var button = components.Button(window, back, 110, 120, 100, 40, 'OK', function () {
        application.report('click');
        application.fire('onusernotify', {notifyid: 1, message: 'clicked'});
        application.exit();
    });
    lumetra.__observeSysEvent(window, 0, 'onclick', function (win, element) {
        if (element && element.name === 'button' && button.onclick)
            button.onclick();
    });
};
