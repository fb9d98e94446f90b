// The property maps of the component and script classes that the
// migrator consults: one map per class under lumetra.Map, the parents'
// rows copied into each child at load.
if (!lumetra.Init_Objectmap) {
    lumetra.Init_Objectmap = true;

    (function (L) {
        var M = L.Map = {};
        var components = ["Button", "Edit", "MaskEdit", "TextArea", "Calendar", "CheckBox", "Combo", "DatePicker",
                          "GroupBox", "ListBox", "Form", "Div", "PopupDiv", "ProgressBar", "Menu", "PopupMenu",
                          "Radio", "ScrollBar", "Spin", "Static", "Tab", "Tabpage", "FileUpload", "FileDownload",
                          "ImageViewer", "Step", "Grid", "ActiveX"];
        var all = ["UserEvent", "Collection", "EventInfo", "ColumnInfo", "DSRowsetChangeEventInfo", "DSLoadEventInfo",
                   "DSColChangeEventInfo", "DSRowPosChangeEventInfo", "SetFocusEventInfo", "KillFocusEventInfo",
                   "MouseEventInfo", "MouseWheelEventInfo", "ClickEventInfo", "KeyEventInfo", "ShowEventInfo",
                   "TextChangeEventInfo", "TextChangedEventInfo", "ChangeEventInfo", "ItemChangeEventInfo",
                   "DragEventInfo", "SizeEventInfo", "MoveEventInfo", "DropdownEventInfo", "TimerEventInfo",
                   "ErrorEventInfo", "CloseEventInfo", "LoadEventInfo", "InitEventInfo", "ExitEventInfo", "BindItem",
                   "Rect", "Size", "Point", "VirtualKey", "Dataset", "Component", "Button", "Edit", "MaskEdit",
                   "TextArea", "Calendar", "CheckBox", "Combo", "DatePicker", "GroupBox", "ListBox", "Form", "Div",
                   "PopupDiv", "ProgressBar", "Menu", "PopupMenu", "Radio", "RadioMouseEventInfo", "ScrollBar",
                   "Spin", "Static", "Tab", "Tabpage", "FileUpload", "FileDownload", "ImageViewer",
                   "CalendarCloseUpEventInfo", "CalendarSpinEventInfo", "CalendarDayClickEventInfo",
                   "CalendarMonthChangeEventInfo", "ComboCloseUpEventInfo", "EditClickEventInfo",
                   "ListBoxClickEventInfo", "ListBoxMouseEventInfo", "ListBoxDragEventInfo", "MenuClickEventInfo",
                   "MenuMouseEventInfo", "MenuDragEventInfo", "ScrollEventInfo", "SpinEventInfo",
                   "TabIndexChangeEventInfo", "TabMouseEventInfo", "TabDragEventInfo", "FileDialog",
                   "FileDialogEventInfo", "FileUploadItemEventInfo", "FileUploadMouseEventInfo",
                   "FileUploadLoadEventInfo", "FileUploadItemChangeEventInfo", "VirtualFile", "Step", "Grid", "Cell",
                   "Band", "GridMouseEventInfo", "GridClickEventInfo", "GridDragEventInfo", "GridEditEventInfo",
                   "GridTreeStatusEventInfo", "ActiveX", "Application", "System", "Service", "Array", "Boolean",
                   "Date", "Error", "Function", "Math", "Number", "Object", "RegExp", "String", "UserClass", "Global",
                   "MainFrame", "ChildFrame"];
        var row = function (prop, value, extra) {
            var r = { prop_type: prop, value_type: value };
            for (var k in extra || {})
                r[k] = extra[k];
            return r;
        };
        for (var i = 0; i < all.length; i++)
            M[all[i]] = { _isSealed: all[i] != "Object" && all[i] != "UserClass" && all[i] != "Global" };
        for (var c = 0; c < components.length; c++)
            M[components[c]]._object_type = "Component";
        for (var e = 0; e < all.length; e++) {
            if (/EventInfo$/.test(all[e]) && all[e] != "EventInfo") {
                M[all[e]]._super_type = "EventInfo";
                M[all[e]].eventid = row("readonly", "value", { is_specific: true });
                M[all[e]].fromobject = row("readonly", "Component", { is_specific: true });
            }
        }
        var comp = M.Component;
        comp.name = row("readonly", "value");
        comp.position = row("special", "Rect", { is_specific: true });
        comp.position2 = row("special", "Rect", { is_specific: true });
        comp.style = row("special", "value", { is_specific: true });
        comp.visible = row("setter", "value");
        comp.enable = row("setter", "value");
        comp.text = row("setter", "value");
        comp.parent = row("readonly", "Component");
        comp.move = row("method", "");
        comp.init = row("method", "");
        comp.setFocus = row("method", "");
        comp["class"] = row("setter", "value", { new_name: "cssclass" });
        var sys = M.System;
        sys.curx = row("to_method", "value", { new_name: "getCursorX" });
        sys.cury = row("to_method", "value", { new_name: "getCursorY" });
        sys.screenwidth = row("to_method", "value", { new_name: "getScreenWidth" });
        sys.screenheight = row("to_method", "value", { new_name: "getScreenHeight" });
        var moved = ["ceil", "floor", "round"];
        for (var m = 0; m < moved.length; m++)
            M.Math[moved[m]] = row("new_method", "value", { new_name: "lumetra." + moved[m] });
        var globals = ["isAlpha", "isAlphaNumeric", "isFinite", "isLower", "isNumeric", "isSpace", "isUpper",
                       "stripQuote", "wrapQuote", "toNumber"];
        for (var g = 0; g < globals.length; g++)
            M.Global[globals[g]] = row("new_method", "value", { new_name: "lumetra." + globals[g] });

        L._appendParentMapInfo = function (name, parent) {
            var map = M[name], base = M[parent];
            if (!map || !base)
                return;
            for (var key in base) {
                if (key == "_isSealed" || key == "_super_type" || map[key] !== undefined)
                    continue;
                map[key] = typeof base[key] == "object"
                    ? { prop_type: base[key].prop_type, value_type: base[key].value_type }
                    : base[key];
            }
        };
        var pairs = [["Button", "Component"], ["Edit", "Component"], ["Calendar", "Component"],
                     ["CheckBox", "Component"], ["Combo", "Component"], ["DatePicker", "Component"],
                     ["GroupBox", "Component"], ["ListBox", "Component"], ["Form", "Component"],
                     ["ProgressBar", "Component"], ["Menu", "Component"], ["Radio", "Component"],
                     ["ScrollBar", "Component"], ["Spin", "Component"], ["Static", "Component"],
                     ["FileUpload", "Component"], ["FileDownload", "Component"], ["ImageViewer", "Component"],
                     ["Step", "Component"], ["Grid", "Component"], ["MaskEdit", "Edit"], ["TextArea", "Edit"],
                     ["Div", "Form"], ["Tab", "Form"], ["PopupDiv", "Div"], ["Tabpage", "Div"], ["PopupMenu", "Menu"]];
        for (var p = 0; p < pairs.length; p++) {
            M[pairs[p][0]]._super_type = pairs[p][1];
            L._appendParentMapInfo(pairs[p][0], pairs[p][1]);
        }
    })(lumetra);
}
