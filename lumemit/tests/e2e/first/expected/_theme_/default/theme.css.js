//CSS=theme.css
(function()
{
    return function()
    {
        
        obj = new lumetra.Style_background("#e9edf2ff","","","0","0","0","0","true");
        this._addCss("MainFrame", "background", obj, ["normal"]);
        this._addCss("ChildFrame", "background", obj, ["normal"]);
        this._addCss("FrameSet", "background", obj, ["normal"]);
        this._addCss("HFrameSet", "background", obj, ["normal"]);
        this._addCss("VFrameSet", "background", obj, ["normal"]);
        this._addCss("TileFrameSet", "background", obj, ["normal"]);
        this._addCss("TabFrame", "background", obj, ["normal"]);
        this._addCss("TabFramePage", "background", obj, ["normal"]);
        this._addCss("Tab>#extrabuttonprev", "background", obj, ["normal"]);
        this._addCss("Tab>#extrabuttonnext", "background", obj, ["normal"]);
        this._addCss("Splitter", "background", obj, ["normal"]);
        this._addCss("HSplitter", "background", obj, ["normal"]);
        this._addCss("VSplitter", "background", obj, ["normal"]);

        obj = new lumetra.Style_border("0","none","","");
        this._addCss("MainFrame", "border", obj, ["normal"]);
        this._addCss("ChildFrame", "border", obj, ["normal"]);
        this._addCss("FrameSet", "border", obj, ["normal"]);
        this._addCss("HFrameSet", "border", obj, ["normal"]);
        this._addCss("VFrameSet", "border", obj, ["normal"]);
        this._addCss("TileFrameSet", "border", obj, ["normal"]);
        this._addCss("TabFrame", "border", obj, ["normal"]);
        this._addCss("TabFramePage", "border", obj, ["normal"]);
        this._addCss("TitleBar>#minbutton", "border", obj, ["normal"]);
        this._addCss("TitleBar>#maxbutton", "border", obj, ["normal"]);
        this._addCss("TitleBar>#normalbutton", "border", obj, ["normal"]);
        this._addCss("TitleBar>#closebutton", "border", obj, ["normal"]);
        this._addCss("TitleBarControl>#minbutton", "border", obj, ["normal"]);
        this._addCss("TitleBarControl>#maxbutton", "border", obj, ["normal"]);
        this._addCss("TitleBarControl>#normalbutton", "border", obj, ["normal"]);
        this._addCss("TitleBarControl>#closebutton", "border", obj, ["normal"]);
        this._addCss("Spin>#spinupbutton", "border", obj, ["normal"]);
        this._addCss("Spin>#spindownbutton", "border", obj, ["normal"]);
        this._addCss("Combo>#dropbutton", "border", obj, ["normal"]);
        this._addCss("Calendar>#dropbutton", "border", obj, ["normal"]);
        this._addCss("#popupcalendar>#prevbutton", "border", obj, ["normal"]);
        this._addCss("#popupcalendar>#nextbutton", "border", obj, ["normal"]);
        this._addCss("DatePicker>#prevbutton", "border", obj, ["normal"]);
        this._addCss("DatePicker>#nextbutton", "border", obj, ["normal"]);
        this._addCss("Tab>#extrabuttonprev", "border", obj, ["normal"]);
        this._addCss("Tab>#extrabuttonnext", "border", obj, ["normal"]);
        this._addCss("Tabpage", "border", obj, ["normal"]);
        this._addCss("Splitter", "border", obj, ["normal"]);
        this._addCss("HSplitter", "border", obj, ["normal"]);
        this._addCss("VSplitter", "border", obj, ["normal"]);
        this._addCss("ChartBoard", "border", obj, ["normal"]);
        this._addCss("ScrollBar", "border", obj, ["normal"]);
        this._addCss("ScrollBar>#decbutton", "border", obj, ["normal"]);
        this._addCss("ScrollBar>#incbutton", "border", obj, ["normal"]);
        this._addCss("HScrollBar", "border", obj, ["normal"]);
        this._addCss("HScrollBar>#decbutton", "border", obj, ["normal"]);
        this._addCss("HScrollBar>#incbutton", "border", obj, ["normal"]);
        this._addCss("VScrollBar", "border", obj, ["normal"]);
        this._addCss("VScrollBar>#decbutton", "border", obj, ["normal"]);
        this._addCss("VScrollBar>#incbutton", "border", obj, ["normal"]);
        this._addCss("#vscrollbar", "border", obj, ["normal"]);
        this._addCss("#vscrollbar>#decbutton", "border", obj, ["normal"]);
        this._addCss("#vscrollbar>#incbutton", "border", obj, ["normal"]);
        this._addCss("#hscrollbar", "border", obj, ["normal"]);
        this._addCss("#hscrollbar>#decbutton", "border", obj, ["normal"]);
        this._addCss("#hscrollbar>#incbutton", "border", obj, ["normal"]);

        obj = new lumetra.Style_color("#1f2933");
        this._addCss("MainFrame", "color", obj, ["normal"]);
        this._addCss("ChildFrame", "color", obj, ["normal"]);
        this._addCss("FrameSet", "color", obj, ["normal"]);
        this._addCss("HFrameSet", "color", obj, ["normal"]);
        this._addCss("VFrameSet", "color", obj, ["normal"]);
        this._addCss("TileFrameSet", "color", obj, ["normal"]);
        this._addCss("TabFrame", "color", obj, ["normal"]);
        this._addCss("TabFramePage", "color", obj, ["normal"]);
        this._addCss("Form", "color", obj, ["normal"]);
        this._addCss("Div", "color", obj, ["normal"]);
        this._addCss("PopupDiv", "color", obj, ["normal"]);
        this._addCss("Panel", "color", obj, ["normal"]);
        this._addCss("Static", "color", obj, ["normal"]);
        this._addCss("Edit", "color", obj, ["normal"]);
        this._addCss("MaskEdit", "color", obj, ["normal"]);
        this._addCss("TextArea", "color", obj, ["normal"]);
        this._addCss("Spin", "color", obj, ["normal"]);
        this._addCss("Spin>#spinedit", "color", obj, ["normal"]);
        this._addCss("ListBox", "color", obj, ["normal"]);
        this._addCss("Combo", "color", obj, ["normal"]);
        this._addCss("Combo>#comboedit", "color", obj, ["normal"]);
        this._addCss("Calendar", "color", obj, ["normal"]);
        this._addCss("Calendar>#calendaredit", "color", obj, ["normal"]);
        this._addCss("DatePicker", "color", obj, ["normal"]);
        this._addCss("CheckBox", "color", obj, ["normal"]);
        this._addCss("Radio", "color", obj, ["normal"]);
        this._addCss("Button", "color", obj, ["normal"]);
        this._addCss("Step", "color", obj, ["normal"]);
        this._addCss("Tabpage", "color", obj, ["normal"]);
        this._addCss("Menu", "color", obj, ["normal"]);
        this._addCss("ApplicationMenu", "color", obj, ["normal"]);
        this._addCss("PopupMenu", "color", obj, ["normal"]);
        this._addCss("ProgressBar", "color", obj, ["normal"]);
        this._addCss("ImageViewer", "color", obj, ["normal"]);
        this._addCss("Sign", "color", obj, ["normal"]);
        this._addCss("FileUpload", "color", obj, ["normal"]);
        this._addCss("FileDownload", "color", obj, ["normal"]);
        this._addCss("Grid", "color", obj, ["normal"]);
        this._addCss("Band", "color", obj, ["normal"]);
        this._addCss("Cell", "color", obj, ["normal"]);
        this._addCss("ChartDetail", "color", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 9 DejaVu Sans");
        this._addCss("MainFrame", "font", obj, ["normal"]);
        this._addCss("ChildFrame", "font", obj, ["normal"]);
        this._addCss("FrameSet", "font", obj, ["normal"]);
        this._addCss("HFrameSet", "font", obj, ["normal"]);
        this._addCss("VFrameSet", "font", obj, ["normal"]);
        this._addCss("TileFrameSet", "font", obj, ["normal"]);
        this._addCss("TabFrame", "font", obj, ["normal"]);
        this._addCss("TabFramePage", "font", obj, ["normal"]);
        this._addCss("StatusBar", "font", obj, ["normal"]);
        this._addCss("StatusBarControl", "font", obj, ["normal"]);
        this._addCss("Form", "font", obj, ["normal"]);
        this._addCss("Div", "font", obj, ["normal"]);
        this._addCss("PopupDiv", "font", obj, ["normal"]);
        this._addCss("Panel", "font", obj, ["normal"]);
        this._addCss("Static", "font", obj, ["normal"]);
        this._addCss("Edit", "font", obj, ["normal"]);
        this._addCss("MaskEdit", "font", obj, ["normal"]);
        this._addCss("TextArea", "font", obj, ["normal"]);
        this._addCss("Spin", "font", obj, ["normal"]);
        this._addCss("Spin>#spinedit", "font", obj, ["normal"]);
        this._addCss("ListBox", "font", obj, ["normal"]);
        this._addCss("Combo", "font", obj, ["normal"]);
        this._addCss("Combo>#comboedit", "font", obj, ["normal"]);
        this._addCss("Calendar", "font", obj, ["normal"]);
        this._addCss("Calendar>#calendaredit", "font", obj, ["normal"]);
        this._addCss("DatePicker", "font", obj, ["normal"]);
        this._addCss("CheckBox", "font", obj, ["normal"]);
        this._addCss("Radio", "font", obj, ["normal"]);
        this._addCss("Button", "font", obj, ["normal"]);
        this._addCss("Step", "font", obj, ["normal"]);
        this._addCss("Tab", "font", obj, ["normal"]);
        this._addCss("Tabpage", "font", obj, ["normal"]);
        this._addCss("Menu", "font", obj, ["normal"]);
        this._addCss("ApplicationMenu", "font", obj, ["normal"]);
        this._addCss("PopupMenu", "font", obj, ["normal"]);
        this._addCss("ProgressBar", "font", obj, ["normal"]);
        this._addCss("ImageViewer", "font", obj, ["normal"]);
        this._addCss("FileUpload", "font", obj, ["normal"]);
        this._addCss("FileDownload", "font", obj, ["normal"]);
        this._addCss("Grid", "font", obj, ["normal"]);
        this._addCss("Band", "font", obj, ["normal"]);
        this._addCss("Cell", "font", obj, ["normal"]);
        this._addCss("ChartDetail", "font", obj, ["normal"]);

        obj = new lumetra.Style_background("#2f5f8fff","","","0","0","0","0","true");
        this._addCss("TitleBar", "background", obj, ["normal"]);
        this._addCss("TitleBar>#minbutton", "background", obj, ["normal"]);
        this._addCss("TitleBar>#maxbutton", "background", obj, ["normal"]);
        this._addCss("TitleBar>#normalbutton", "background", obj, ["normal"]);
        this._addCss("TitleBar>#closebutton", "background", obj, ["normal"]);
        this._addCss("TitleBarControl", "background", obj, ["normal"]);
        this._addCss("TitleBarControl>#minbutton", "background", obj, ["normal"]);
        this._addCss("TitleBarControl>#maxbutton", "background", obj, ["normal"]);
        this._addCss("TitleBarControl>#normalbutton", "background", obj, ["normal"]);
        this._addCss("TitleBarControl>#closebutton", "background", obj, ["normal"]);
        this._addCss("#popupcalendar>#prevbutton", "background", obj, ["normal"]);
        this._addCss("#popupcalendar>#nextbutton", "background", obj, ["normal"]);
        this._addCss("DatePicker>#prevbutton", "background", obj, ["normal"]);
        this._addCss("DatePicker>#nextbutton", "background", obj, ["normal"]);

        obj = new lumetra.Style_color("#ffffff");
        this._addCss("TitleBar", "color", obj, ["normal"]);
        this._addCss("TitleBarControl", "color", obj, ["normal"]);
        this._addCss("ListBox", "color", obj, ["selected"]);

        obj = new lumetra.Style_font("antialias bold 10 DejaVu Sans");
        this._addCss("TitleBar", "font", obj, ["normal"]);
        this._addCss("TitleBarControl", "font", obj, ["normal"]);
        this._addCss("ChartTitle", "font", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 8 0 10");
        this._addCss("TitleBar", "padding", obj, ["normal"]);
        this._addCss("TitleBarControl", "padding", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://tb_min.png')");
        this._addCss("TitleBar>#minbutton", "image", obj, ["normal"]);
        this._addCss("TitleBarControl>#minbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://tb_max.png')");
        this._addCss("TitleBar>#maxbutton", "image", obj, ["normal"]);
        this._addCss("TitleBarControl>#maxbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://tb_normal.png')");
        this._addCss("TitleBar>#normalbutton", "image", obj, ["normal"]);
        this._addCss("TitleBarControl>#normalbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://tb_close.png')");
        this._addCss("TitleBar>#closebutton", "image", obj, ["normal"]);
        this._addCss("TitleBarControl>#closebutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_background("#3d6f9fff","","","0","0","0","0","true");
        this._addCss("TitleBar>#minbutton", "background", obj, ["mouseover"]);
        this._addCss("TitleBar>#maxbutton", "background", obj, ["mouseover"]);
        this._addCss("TitleBar>#normalbutton", "background", obj, ["mouseover"]);
        this._addCss("TitleBarControl>#minbutton", "background", obj, ["mouseover"]);
        this._addCss("TitleBarControl>#maxbutton", "background", obj, ["mouseover"]);
        this._addCss("TitleBarControl>#normalbutton", "background", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#244b72ff","","","0","0","0","0","true");
        this._addCss("TitleBar>#minbutton", "background", obj, ["pushed"]);
        this._addCss("TitleBar>#maxbutton", "background", obj, ["pushed"]);
        this._addCss("TitleBar>#normalbutton", "background", obj, ["pushed"]);
        this._addCss("TitleBarControl>#minbutton", "background", obj, ["pushed"]);
        this._addCss("TitleBarControl>#maxbutton", "background", obj, ["pushed"]);
        this._addCss("TitleBarControl>#normalbutton", "background", obj, ["pushed"]);

        obj = new lumetra.Style_background("#c0392bff","","","0","0","0","0","true");
        this._addCss("TitleBar>#closebutton", "background", obj, ["mouseover"]);
        this._addCss("TitleBarControl>#closebutton", "background", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#a93226ff","","","0","0","0","0","true");
        this._addCss("TitleBar>#closebutton", "background", obj, ["pushed"]);
        this._addCss("TitleBarControl>#closebutton", "background", obj, ["pushed"]);

        obj = new lumetra.Style_background("#e1e6ecff","","","0","0","0","0","true");
        this._addCss("StatusBar", "background", obj, ["normal"]);
        this._addCss("StatusBarControl", "background", obj, ["normal"]);

        obj = new lumetra.Style_color("#3c4652");
        this._addCss("StatusBar", "color", obj, ["normal"]);
        this._addCss("StatusBarControl", "color", obj, ["normal"]);
        this._addCss("Edit", "color", obj, ["readonly"]);
        this._addCss("MaskEdit", "color", obj, ["readonly"]);
        this._addCss("TextArea", "color", obj, ["readonly"]);
        this._addCss("Spin", "color", obj, ["readonly"]);
        this._addCss("Tab", "color", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#c5ccd6ff","");
        this._addCss("StatusBar", "border", obj, ["normal"]);
        this._addCss("StatusBarControl", "border", obj, ["normal"]);
        this._addCss("Div", "border", obj, ["normal"]);
        this._addCss("Panel", "border", obj, ["normal"]);
        this._addCss("GroupBox", "border", obj, ["normal"]);
        this._addCss("Tab", "border", obj, ["normal"]);
        this._addCss("Menu", "border", obj, ["normal"]);
        this._addCss("ApplicationMenu", "border", obj, ["normal"]);
        this._addCss("ImageViewer", "border", obj, ["normal"]);
        this._addCss("Shape", "border", obj, ["normal"]);
        this._addCss("GraphicPath", "border", obj, ["normal"]);
        this._addCss("Chart", "border", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 8 0 8");
        this._addCss("StatusBar", "padding", obj, ["normal"]);
        this._addCss("StatusBarControl", "padding", obj, ["normal"]);
        this._addCss("Button", "padding", obj, ["normal"]);

        obj = new lumetra.Style_background("#f3f5f8ff","","","0","0","0","0","true");
        this._addCss("Form", "background", obj, ["normal"]);
        this._addCss("GroupBox", "background", obj, ["normal"]);
        this._addCss("Step", "background", obj, ["normal"]);

        obj = new lumetra.Style_background("#ffffffff","","","0","0","0","0","true");
        this._addCss("Div", "background", obj, ["normal"]);
        this._addCss("PopupDiv", "background", obj, ["normal"]);
        this._addCss("Panel", "background", obj, ["normal"]);
        this._addCss("Edit", "background", obj, ["normal"]);
        this._addCss("MaskEdit", "background", obj, ["normal"]);
        this._addCss("TextArea", "background", obj, ["normal"]);
        this._addCss("Spin", "background", obj, ["normal"]);
        this._addCss("Spin>#spinedit", "background", obj, ["normal"]);
        this._addCss("ListBox", "background", obj, ["normal"]);
        this._addCss("Combo", "background", obj, ["normal"]);
        this._addCss("Combo>#comboedit", "background", obj, ["normal"]);
        this._addCss("Calendar", "background", obj, ["normal"]);
        this._addCss("Calendar>#calendaredit", "background", obj, ["normal"]);
        this._addCss("#combolist", "background", obj, ["normal"]);
        this._addCss("#popupcalendar", "background", obj, ["normal"]);
        this._addCss("DatePicker", "background", obj, ["normal"]);
        this._addCss("Tab", "background", obj, ["normal"]);
        this._addCss("Tabpage", "background", obj, ["normal"]);
        this._addCss("PopupMenu", "background", obj, ["normal"]);
        this._addCss("ImageViewer", "background", obj, ["normal"]);
        this._addCss("Shape", "background", obj, ["normal"]);
        this._addCss("GraphicPath", "background", obj, ["normal"]);
        this._addCss("Sign", "background", obj, ["normal"]);
        this._addCss("FileUpload", "background", obj, ["normal"]);
        this._addCss("Grid", "background", obj, ["normal"]);
        this._addCss("Band", "background", obj, ["normal"]);
        this._addCss("Cell", "background", obj, ["normal"]);
        this._addCss("Chart", "background", obj, ["normal"]);
        this._addCss("ChartLegend", "background", obj, ["normal"]);
        this._addCss("ChartBoard", "background", obj, ["normal"]);
        this._addCss("ChartDetail", "background", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#8d9aabff","");
        this._addCss("PopupDiv", "border", obj, ["normal"]);
        this._addCss("Edit", "border", obj, ["mouseover"]);
        this._addCss("MaskEdit", "border", obj, ["mouseover"]);
        this._addCss("TextArea", "border", obj, ["mouseover"]);
        this._addCss("Spin", "border", obj, ["mouseover"]);
        this._addCss("Combo", "border", obj, ["mouseover"]);
        this._addCss("Calendar", "border", obj, ["mouseover"]);
        this._addCss("#combolist", "border", obj, ["normal"]);
        this._addCss("#popupcalendar", "border", obj, ["normal"]);
        this._addCss("PopupMenu", "border", obj, ["normal"]);

        obj = new lumetra.Style_color("#2f5f8f");
        this._addCss("GroupBox", "color", obj, ["normal"]);
        this._addCss("Tab", "color", obj, ["selected"]);
        this._addCss("ChartTitle", "color", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias bold 9 DejaVu Sans");
        this._addCss("GroupBox", "font", obj, ["normal"]);
        this._addCss("Tab", "font", obj, ["selected"]);

        obj = new lumetra.Style_background("#f3f5f8ff","","","0","0","0","0","true");
        this._addCss("GroupBox", "titlebackground", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 4 0 4");
        this._addCss("GroupBox", "titlepadding", obj, ["normal"]);

        obj = new lumetra.Style_color("#9aa5b1");
        this._addCss("GroupBox", "color", obj, ["disabled"]);
        this._addCss("Static", "color", obj, ["disabled"]);
        this._addCss("Edit", "color", obj, ["disabled"]);
        this._addCss("MaskEdit", "color", obj, ["disabled"]);
        this._addCss("TextArea", "color", obj, ["disabled"]);
        this._addCss("Spin", "color", obj, ["disabled"]);
        this._addCss("ListBox", "color", obj, ["disabled"]);
        this._addCss("Combo", "color", obj, ["disabled"]);
        this._addCss("Calendar", "color", obj, ["disabled"]);
        this._addCss("CheckBox", "color", obj, ["disabled"]);
        this._addCss("Radio", "color", obj, ["disabled"]);
        this._addCss("Button", "color", obj, ["disabled"]);
        this._addCss("Tab", "color", obj, ["disabled"]);
        this._addCss("Menu", "color", obj, ["disabled"]);
        this._addCss("ApplicationMenu", "color", obj, ["disabled"]);
        this._addCss("PopupMenu", "color", obj, ["disabled"]);
        this._addCss("FileUpload", "color", obj, ["disabled"]);
        this._addCss("FileDownload", "color", obj, ["disabled"]);

        obj = new lumetra.Style_align("left middle");
        this._addCss("Static", "align", obj, ["normal"]);
        this._addCss("ListBox", "align", obj, ["normal"]);
        this._addCss("#combolist", "align", obj, ["normal"]);
        this._addCss("CheckBox", "align", obj, ["normal"]);
        this._addCss("Radio", "align", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#b8c1ccff","");
        this._addCss("Edit", "border", obj, ["normal"]);
        this._addCss("MaskEdit", "border", obj, ["normal"]);
        this._addCss("TextArea", "border", obj, ["normal"]);
        this._addCss("Spin", "border", obj, ["normal"]);
        this._addCss("ListBox", "border", obj, ["normal"]);
        this._addCss("Combo", "border", obj, ["normal"]);
        this._addCss("Calendar", "border", obj, ["normal"]);
        this._addCss("DatePicker", "border", obj, ["normal"]);
        this._addCss("ProgressBar", "border", obj, ["normal"]);
        this._addCss("Sign", "border", obj, ["normal"]);
        this._addCss("FileUpload", "border", obj, ["normal"]);
        this._addCss("Grid", "border", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 4 0 4");
        this._addCss("Edit", "padding", obj, ["normal"]);
        this._addCss("MaskEdit", "padding", obj, ["normal"]);
        this._addCss("Spin", "padding", obj, ["normal"]);
        this._addCss("Spin>#spinedit", "padding", obj, ["normal"]);
        this._addCss("Combo>#comboedit", "padding", obj, ["normal"]);
        this._addCss("Calendar>#calendaredit", "padding", obj, ["normal"]);
        this._addCss("FileUpload", "padding", obj, ["normal"]);

        obj = new lumetra.Style_color("#2f5f8f");
        this._addCss("Edit", "selectbackground", obj, ["normal"]);
        this._addCss("MaskEdit", "selectbackground", obj, ["normal"]);
        this._addCss("TextArea", "selectbackground", obj, ["normal"]);
        this._addCss("Spin", "selectbackground", obj, ["normal"]);
        this._addCss("Spin>#spinedit", "selectbackground", obj, ["normal"]);
        this._addCss("Combo>#comboedit", "selectbackground", obj, ["normal"]);
        this._addCss("Calendar>#calendaredit", "selectbackground", obj, ["normal"]);

        obj = new lumetra.Style_color("#ffffff");
        this._addCss("Edit", "selectcolor", obj, ["normal"]);
        this._addCss("MaskEdit", "selectcolor", obj, ["normal"]);
        this._addCss("TextArea", "selectcolor", obj, ["normal"]);
        this._addCss("Spin", "selectcolor", obj, ["normal"]);
        this._addCss("Spin>#spinedit", "selectcolor", obj, ["normal"]);
        this._addCss("Combo>#comboedit", "selectcolor", obj, ["normal"]);
        this._addCss("Calendar>#calendaredit", "selectcolor", obj, ["normal"]);

        obj = new lumetra.Style_color("#1f2933");
        this._addCss("Edit", "caretcolor", obj, ["normal"]);
        this._addCss("MaskEdit", "caretcolor", obj, ["normal"]);
        this._addCss("TextArea", "caretcolor", obj, ["normal"]);
        this._addCss("Spin", "caretcolor", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#3d7cc9ff","");
        this._addCss("Edit", "border", obj, ["focused"]);
        this._addCss("MaskEdit", "border", obj, ["focused"]);
        this._addCss("TextArea", "border", obj, ["focused"]);
        this._addCss("Spin", "border", obj, ["focused"]);
        this._addCss("ListBox", "border", obj, ["focused"]);
        this._addCss("Combo", "border", obj, ["focused"]);
        this._addCss("Calendar", "border", obj, ["focused"]);
        this._addCss("Button", "border", obj, ["focused"]);
        this._addCss("Grid", "border", obj, ["focused"]);

        obj = new lumetra.Style_background("#eef1f5ff","","","0","0","0","0","true");
        this._addCss("Edit", "background", obj, ["readonly", "disabled"]);
        this._addCss("MaskEdit", "background", obj, ["readonly", "disabled"]);
        this._addCss("TextArea", "background", obj, ["readonly", "disabled"]);
        this._addCss("Spin", "background", obj, ["readonly", "disabled"]);
        this._addCss("ListBox", "background", obj, ["disabled"]);
        this._addCss("Combo", "background", obj, ["disabled"]);
        this._addCss("Calendar", "background", obj, ["disabled"]);
        this._addCss("Button", "background", obj, ["disabled"]);
        this._addCss("ProgressBar", "background", obj, ["normal"]);
        this._addCss("FileUpload", "background", obj, ["disabled"]);
        this._addCss("FileDownload", "background", obj, ["disabled"]);
        this._addCss("ScrollBar", "background", obj, ["normal"]);
        this._addCss("HScrollBar", "background", obj, ["normal"]);
        this._addCss("VScrollBar", "background", obj, ["normal"]);
        this._addCss("#vscrollbar", "background", obj, ["normal"]);
        this._addCss("#hscrollbar", "background", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#d3d9e0ff","");
        this._addCss("Edit", "border", obj, ["disabled"]);
        this._addCss("MaskEdit", "border", obj, ["disabled"]);
        this._addCss("TextArea", "border", obj, ["disabled"]);
        this._addCss("Spin", "border", obj, ["disabled"]);
        this._addCss("Button", "border", obj, ["disabled"]);
        this._addCss("ChartLegend", "border", obj, ["normal"]);
        this._addCss("ChartDetail", "border", obj, ["normal"]);

        obj = new lumetra.Style_padding("2 4 2 4");
        this._addCss("TextArea", "padding", obj, ["normal"]);

        obj = new lumetra.Style_value("16");
        this._addCss("Spin", "buttonsize", obj, ["normal"]);

        obj = new lumetra.Style_background("#eef2f7ff","","","0","0","0","0","true");
        this._addCss("Spin>#spinupbutton", "background", obj, ["normal"]);
        this._addCss("Spin>#spindownbutton", "background", obj, ["normal"]);
        this._addCss("Combo>#dropbutton", "background", obj, ["normal"]);
        this._addCss("Calendar>#dropbutton", "background", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://spin_up.png')");
        this._addCss("Spin>#spinupbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_background("#dde6f0ff","","","0","0","0","0","true");
        this._addCss("Spin>#spinupbutton", "background", obj, ["mouseover"]);
        this._addCss("Spin>#spindownbutton", "background", obj, ["mouseover"]);
        this._addCss("Combo>#dropbutton", "background", obj, ["mouseover"]);
        this._addCss("Calendar>#dropbutton", "background", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#c9d7e6ff","","","0","0","0","0","true");
        this._addCss("Spin>#spinupbutton", "background", obj, ["pushed"]);
        this._addCss("Spin>#spindownbutton", "background", obj, ["pushed"]);
        this._addCss("Combo>#dropbutton", "background", obj, ["pushed"]);
        this._addCss("Calendar>#dropbutton", "background", obj, ["pushed"]);

        obj = new lumetra.Style_value("URL('theme://spin_down.png')");
        this._addCss("Spin>#spindownbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 6 0 6");
        this._addCss("ListBox", "itempadding", obj, ["normal"]);
        this._addCss("Combo", "itempadding", obj, ["normal"]);
        this._addCss("#combolist", "itempadding", obj, ["normal"]);

        obj = new lumetra.Style_value("22");
        this._addCss("ListBox", "itemheight", obj, ["normal"]);
        this._addCss("Combo", "itemheight", obj, ["normal"]);

        obj = new lumetra.Style_background("#ffffffff","","","0","0","0","0","true");
        this._addCss("ListBox", "itembackground", obj, ["normal"]);
        this._addCss("Combo", "itembackground", obj, ["normal"]);
        this._addCss("PopupMenu", "itembackground", obj, ["normal"]);

        obj = new lumetra.Style_background("#e6edf5ff","","","0","0","0","0","true");
        this._addCss("ListBox", "itembackground", obj, ["mouseover"]);
        this._addCss("Menu", "itembackground", obj, ["mouseover"]);
        this._addCss("ApplicationMenu", "itembackground", obj, ["mouseover"]);
        this._addCss("PopupMenu", "itembackground", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#2f5f8fff","","","0","0","0","0","true");
        this._addCss("ListBox", "itembackground", obj, ["selected"]);
        this._addCss("Combo", "itembackground", obj, ["selected"]);

        obj = new lumetra.Style_color("#1f2933");
        this._addCss("Combo", "itemcolor", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 9 DejaVu Sans");
        this._addCss("Combo", "itemfont", obj, ["normal"]);
        this._addCss("ChartLegend", "itemfont", obj, ["normal"]);

        obj = new lumetra.Style_color("#ffffff");
        this._addCss("Combo", "itemcolor", obj, ["selected"]);

        obj = new lumetra.Style_value("URL('theme://drop.png')");
        this._addCss("Combo>#dropbutton", "image", obj, ["normal"]);
        this._addCss("Calendar>#dropbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://drop_disabled.png')");
        this._addCss("Combo>#dropbutton", "image", obj, ["disabled"]);
        this._addCss("Calendar>#dropbutton", "image", obj, ["disabled"]);

        obj = new lumetra.Style_background("#ffffffff","","","0","0","0","0","true");
        this._addCss("Calendar", "popupbackground", obj, ["normal"]);
        this._addCss("Menu", "popupbackground", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupbackground", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#8d9aabff","");
        this._addCss("Calendar", "popupborder", obj, ["normal"]);
        this._addCss("Menu", "popupborder", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupborder", obj, ["normal"]);

        obj = new lumetra.Style_value("210 222");
        this._addCss("Calendar", "popupsize", obj, ["normal"]);

        obj = new lumetra.Style_value("28 22");
        this._addCss("Calendar", "daysize", obj, ["normal"]);
        this._addCss("#popupcalendar", "daysize", obj, ["normal"]);
        this._addCss("DatePicker", "daysize", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 9 DejaVu Sans");
        this._addCss("Calendar", "dayfont", obj, ["normal"]);
        this._addCss("#popupcalendar", "dayfont", obj, ["normal", "mouseover"]);
        this._addCss("DatePicker", "dayfont", obj, ["normal", "mouseover"]);

        obj = new lumetra.Style_color("#1f2933");
        this._addCss("Calendar", "daycolor", obj, ["normal"]);
        this._addCss("#popupcalendar", "daycolor", obj, ["normal", "mouseover"]);
        this._addCss("DatePicker", "daycolor", obj, ["normal", "mouseover"]);

        obj = new lumetra.Style_color("#a0aab5");
        this._addCss("Calendar", "trailingdaycolor", obj, ["normal"]);
        this._addCss("#popupcalendar", "trailingdaycolor", obj, ["normal"]);
        this._addCss("DatePicker", "trailingdaycolor", obj, ["normal"]);

        obj = new lumetra.Style_padding("28 0 0 0");
        this._addCss("#popupcalendar", "ncpadding", obj, ["normal"]);
        this._addCss("DatePicker", "ncpadding", obj, ["normal"]);

        obj = new lumetra.Style_value("28");
        this._addCss("#popupcalendar", "headerheight", obj, ["normal"]);
        this._addCss("DatePicker", "headerheight", obj, ["normal"]);

        obj = new lumetra.Style_background("#2f5f8fff","","","0","0","0","0","true");
        this._addCss("#popupcalendar", "headerbackground", obj, ["normal"]);
        this._addCss("DatePicker", "headerbackground", obj, ["normal"]);

        obj = new lumetra.Style_color("#ffffff");
        this._addCss("#popupcalendar", "headercolor", obj, ["normal"]);
        this._addCss("DatePicker", "headercolor", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias bold 9 DejaVu Sans");
        this._addCss("#popupcalendar", "headerfont", obj, ["normal"]);
        this._addCss("DatePicker", "headerfont", obj, ["normal"]);

        obj = new lumetra.Style_background("#f3f5f8ff","","","0","0","0","0","true");
        this._addCss("#popupcalendar", "weekbackground", obj, ["normal"]);
        this._addCss("DatePicker", "weekbackground", obj, ["normal"]);

        obj = new lumetra.Style_color("#5f6b7a");
        this._addCss("#popupcalendar", "weekcolor", obj, ["normal"]);
        this._addCss("DatePicker", "weekcolor", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 8 DejaVu Sans");
        this._addCss("#popupcalendar", "weekfont", obj, ["normal"]);
        this._addCss("DatePicker", "weekfont", obj, ["normal"]);

        obj = new lumetra.Style_color("#b03a2e");
        this._addCss("#popupcalendar", "sundaycolor", obj, ["normal"]);
        this._addCss("DatePicker", "sundaycolor", obj, ["normal"]);

        obj = new lumetra.Style_color("#2f5f8f");
        this._addCss("#popupcalendar", "saturdaycolor", obj, ["normal"]);
        this._addCss("DatePicker", "saturdaycolor", obj, ["normal"]);

        obj = new lumetra.Style_color("#2f5f8f");
        this._addCss("#popupcalendar", "todaycolor", obj, ["normal"]);
        this._addCss("DatePicker", "todaycolor", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias bold 9 DejaVu Sans");
        this._addCss("#popupcalendar", "todayfont", obj, ["normal"]);
        this._addCss("DatePicker", "todayfont", obj, ["normal"]);

        obj = new lumetra.Style_background("#e6edf5ff","","","0","0","0","0","true");
        this._addCss("#popupcalendar", "todaybackground", obj, ["normal"]);
        this._addCss("DatePicker", "todaybackground", obj, ["normal"]);

        obj = new lumetra.Style_background("#2f5f8fff","","","0","0","0","0","true");
        this._addCss("#popupcalendar", "daybackground", obj, ["selected"]);
        this._addCss("DatePicker", "daybackground", obj, ["selected"]);

        obj = new lumetra.Style_color("#ffffff");
        this._addCss("#popupcalendar", "daycolor", obj, ["selected"]);
        this._addCss("DatePicker", "daycolor", obj, ["selected"]);

        obj = new lumetra.Style_font("antialias bold 9 DejaVu Sans");
        this._addCss("#popupcalendar", "dayfont", obj, ["selected"]);
        this._addCss("DatePicker", "dayfont", obj, ["selected"]);

        obj = new lumetra.Style_background("#e6edf5ff","","","0","0","0","0","true");
        this._addCss("#popupcalendar", "daybackground", obj, ["mouseover"]);
        this._addCss("DatePicker", "daybackground", obj, ["mouseover"]);

        obj = new lumetra.Style_value("URL('theme://nav_prev.png')");
        this._addCss("#popupcalendar>#prevbutton", "image", obj, ["normal"]);
        this._addCss("DatePicker>#prevbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://nav_next.png')");
        this._addCss("#popupcalendar>#nextbutton", "image", obj, ["normal"]);
        this._addCss("DatePicker>#nextbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("14");
        this._addCss("CheckBox", "buttonsize", obj, ["normal"]);
        this._addCss("Radio", "buttonsize", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#6b7785ff","");
        this._addCss("CheckBox", "buttonborder", obj, ["normal"]);

        obj = new lumetra.Style_background("#ffffffff","","","0","0","0","0","true");
        this._addCss("CheckBox", "buttonbackground", obj, ["normal"]);
        this._addCss("Radio", "buttonbackground", obj, ["normal"]);
        this._addCss("Tab", "buttonbackground", obj, ["selected"]);

        obj = new lumetra.Style_color("#2f5f8f");
        this._addCss("CheckBox", "buttoncolor", obj, ["normal"]);
        this._addCss("Radio", "buttoncolor", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 4 0 4");
        this._addCss("CheckBox", "textpadding", obj, ["normal"]);
        this._addCss("Radio", "textpadding", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#3d7cc9ff","");
        this._addCss("CheckBox", "buttonborder", obj, ["mouseover", "focused"]);

        obj = new lumetra.Style_background("#f2f7fcff","","","0","0","0","0","true");
        this._addCss("CheckBox", "buttonbackground", obj, ["mouseover"]);
        this._addCss("Radio", "buttonbackground", obj, ["mouseover"]);

        obj = new lumetra.Style_border("1","solid","#c5ccd6ff","");
        this._addCss("CheckBox", "buttonborder", obj, ["disabled"]);
        this._addCss("Tab", "buttonborder", obj, ["normal"]);

        obj = new lumetra.Style_background("#eef1f5ff","","","0","0","0","0","true");
        this._addCss("CheckBox", "buttonbackground", obj, ["disabled"]);
        this._addCss("Radio", "buttonbackground", obj, ["disabled"]);

        obj = new lumetra.Style_color("#9aa5b1");
        this._addCss("CheckBox", "buttoncolor", obj, ["disabled"]);
        this._addCss("Radio", "buttoncolor", obj, ["disabled"]);

        obj = new lumetra.Style_line("1","solid","#6b7785ff","");
        this._addCss("Radio", "buttonborder", obj, ["normal"]);

        obj = new lumetra.Style_line("1","solid","#3d7cc9ff","");
        this._addCss("Radio", "buttonborder", obj, ["mouseover", "focused"]);

        obj = new lumetra.Style_line("1","solid","#c5ccd6ff","");
        this._addCss("Radio", "buttonborder", obj, ["disabled"]);

        obj = new lumetra.Style_background("#f7f9fbff","","","0","0","0","0","true");
        this._addCss("Button", "background", obj, ["normal"]);
        this._addCss("Menu", "background", obj, ["normal"]);
        this._addCss("ApplicationMenu", "background", obj, ["normal"]);
        this._addCss("FileDownload", "background", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#9aa7b6ff","");
        this._addCss("Button", "border", obj, ["normal"]);
        this._addCss("FileDownload", "border", obj, ["normal"]);

        obj = new lumetra.Style_align("center middle");
        this._addCss("Button", "align", obj, ["normal"]);
        this._addCss("ProgressBar", "align", obj, ["normal"]);
        this._addCss("ImageViewer", "align", obj, ["normal"]);
        this._addCss("FileDownload", "align", obj, ["normal"]);

        obj = new lumetra.Style_background("#e6edf5ff","","","0","0","0","0","true");
        this._addCss("Button", "background", obj, ["mouseover"]);
        this._addCss("FileDownload", "background", obj, ["mouseover"]);

        obj = new lumetra.Style_border("1","solid","#6f8aa6ff","");
        this._addCss("Button", "border", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#d3deeaff","","","0","0","0","0","true");
        this._addCss("Button", "background", obj, ["pushed"]);
        this._addCss("ScrollBar>#decbutton", "background", obj, ["mouseover"]);
        this._addCss("ScrollBar>#incbutton", "background", obj, ["mouseover"]);
        this._addCss("HScrollBar>#decbutton", "background", obj, ["mouseover"]);
        this._addCss("HScrollBar>#incbutton", "background", obj, ["mouseover"]);
        this._addCss("VScrollBar>#decbutton", "background", obj, ["mouseover"]);
        this._addCss("VScrollBar>#incbutton", "background", obj, ["mouseover"]);
        this._addCss("#vscrollbar>#decbutton", "background", obj, ["mouseover"]);
        this._addCss("#vscrollbar>#incbutton", "background", obj, ["mouseover"]);
        this._addCss("#hscrollbar>#decbutton", "background", obj, ["mouseover"]);
        this._addCss("#hscrollbar>#incbutton", "background", obj, ["mouseover"]);

        obj = new lumetra.Style_border("1","solid","#4f6f90ff","");
        this._addCss("Button", "border", obj, ["pushed"]);

        obj = new lumetra.Style_value("10");
        this._addCss("Step", "buttonsize", obj, ["normal"]);

        obj = new lumetra.Style_background("#c5ccd6ff","","","0","0","0","0","true");
        this._addCss("Step", "buttonbackground", obj, ["normal"]);

        obj = new lumetra.Style_border("0","none","","");
        this._addCss("Step", "buttonborder", obj, ["normal"]);

        obj = new lumetra.Style_background("#2f5f8fff","","","0","0","0","0","true");
        this._addCss("Step", "buttonbackground", obj, ["selected"]);

        obj = new lumetra.Style_background("#8d9aabff","","","0","0","0","0","true");
        this._addCss("Step", "buttonbackground", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#e9edf2ff","","","0","0","0","0","true");
        this._addCss("Tab", "buttonbackground", obj, ["normal"]);

        obj = new lumetra.Style_padding("3 10 3 10");
        this._addCss("Tab", "buttonpadding", obj, ["normal"]);

        obj = new lumetra.Style_background("#e6edf5ff","","","0","0","0","0","true");
        this._addCss("Tab", "buttonbackground", obj, ["mouseover"]);

        obj = new lumetra.Style_value("URL('theme://tab_prev.png')");
        this._addCss("Tab>#extrabuttonprev", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://tab_next.png')");
        this._addCss("Tab>#extrabuttonnext", "image", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 10 0 10");
        this._addCss("Menu", "itempadding", obj, ["normal"]);
        this._addCss("ApplicationMenu", "itempadding", obj, ["normal"]);

        obj = new lumetra.Style_value("24");
        this._addCss("Menu", "itemheight", obj, ["normal"]);
        this._addCss("ApplicationMenu", "itemheight", obj, ["normal"]);
        this._addCss("PopupMenu", "itemheight", obj, ["normal"]);

        obj = new lumetra.Style_background("#f7f9fbff","","","0","0","0","0","true");
        this._addCss("Menu", "itembackground", obj, ["normal"]);
        this._addCss("ApplicationMenu", "itembackground", obj, ["normal"]);

        obj = new lumetra.Style_color("#1f2933");
        this._addCss("Menu", "popupcolor", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupcolor", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 9 DejaVu Sans");
        this._addCss("Menu", "popupfont", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupfont", obj, ["normal"]);

        obj = new lumetra.Style_value("24");
        this._addCss("Menu", "popupitemheight", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupitemheight", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 12 0 12");
        this._addCss("Menu", "popupitempadding", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupitempadding", obj, ["normal"]);

        obj = new lumetra.Style_background("#ffffffff","","","0","0","0","0","true");
        this._addCss("Menu", "popupitembackground", obj, ["normal"]);
        this._addCss("ApplicationMenu", "popupitembackground", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://menu_expand.png')");
        this._addCss("Menu", "expandimage", obj, ["normal"]);
        this._addCss("ApplicationMenu", "expandimage", obj, ["normal"]);
        this._addCss("PopupMenu", "expandimage", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://menu_check.png')");
        this._addCss("Menu", "checkboximage", obj, ["normal"]);
        this._addCss("ApplicationMenu", "checkboximage", obj, ["normal"]);
        this._addCss("PopupMenu", "checkboximage", obj, ["normal"]);

        obj = new lumetra.Style_background("#e6edf5ff","","","0","0","0","0","true");
        this._addCss("Menu", "popupitembackground", obj, ["mouseover"]);
        this._addCss("ApplicationMenu", "popupitembackground", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#d3deeaff","","","0","0","0","0","true");
        this._addCss("Menu", "itembackground", obj, ["pushed"]);
        this._addCss("ApplicationMenu", "itembackground", obj, ["pushed"]);

        obj = new lumetra.Style_padding("0 12 0 12");
        this._addCss("PopupMenu", "itempadding", obj, ["normal"]);

        obj = new lumetra.Style_color("#2f5f8f");
        this._addCss("ProgressBar", "barcolor", obj, ["normal"]);

        obj = new lumetra.Style_value("true");
        this._addCss("ProgressBar", "smooth", obj, ["normal"]);

        obj = new lumetra.Style_value("#e4e9ef");
        this._addCss("Grid>#head", "cellbackground", obj, ["normal"]);

        obj = new lumetra.Style_value("#2b3a4a");
        this._addCss("Grid>#head", "cellcolor", obj, ["normal"]);

        obj = new lumetra.Style_value("antialias bold 9 DejaVu Sans");
        this._addCss("Grid>#head", "cellfont", obj, ["normal"]);
        this._addCss("Grid>#summary", "cellfont", obj, ["normal"]);

        obj = new lumetra.Style_value("1 solid #c5ccd6");
        this._addCss("Grid>#head", "cellline", obj, ["normal"]);
        this._addCss("Grid>#summary", "cellline", obj, ["normal"]);

        obj = new lumetra.Style_value("0 5 0 5");
        this._addCss("Grid>#head", "cellpadding", obj, ["normal"]);
        this._addCss("Grid>#body", "cellpadding", obj, ["normal"]);
        this._addCss("Grid>#summary", "cellpadding", obj, ["normal"]);

        obj = new lumetra.Style_value("#ffffff");
        this._addCss("Grid>#body", "cellbackground", obj, ["normal"]);

        obj = new lumetra.Style_value("#f6f8fa");
        this._addCss("Grid>#body", "cellbackground2", obj, ["normal"]);

        obj = new lumetra.Style_value("#1f2933");
        this._addCss("Grid>#body", "cellcolor", obj, ["normal"]);
        this._addCss("Grid>#summary", "cellcolor", obj, ["normal"]);

        obj = new lumetra.Style_value("antialias 9 DejaVu Sans");
        this._addCss("Grid>#body", "cellfont", obj, ["normal"]);

        obj = new lumetra.Style_value("1 solid #e3e7ec");
        this._addCss("Grid>#body", "cellline", obj, ["normal"]);

        obj = new lumetra.Style_color("#dbe7f4");
        this._addCss("Grid>#body", "selectbackground", obj, ["normal"]);

        obj = new lumetra.Style_color("#1f2933");
        this._addCss("Grid>#body", "selectcolor", obj, ["normal"]);

        obj = new lumetra.Style_value("#eef1f5");
        this._addCss("Grid>#summary", "cellbackground", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#e3e7ecff","");
        this._addCss("Cell", "line", obj, ["normal"]);

        obj = new lumetra.Style_padding("0 5 0 5");
        this._addCss("Cell", "padding", obj, ["normal"]);

        obj = new lumetra.Style_padding("3 6 3 6");
        this._addCss("ChartLegend", "padding", obj, ["normal"]);

        obj = new lumetra.Style_color("#3c4652");
        this._addCss("ChartLegend", "itemcolor", obj, ["normal"]);

        obj = new lumetra.Style_line("1","solid","#e6eaefff","");
        this._addCss("ChartBoard", "yaxismajorline", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 9 DejaVu Sans");
        this._addCss("ChartAxis", "labelfont", obj, ["normal"]);

        obj = new lumetra.Style_color("#3c4652");
        this._addCss("ChartAxis", "labelcolor", obj, ["normal"]);

        obj = new lumetra.Style_line("1","solid","#8d9aabff","");
        this._addCss("ChartAxis", "rulermajorline", obj, ["normal"]);

        obj = new lumetra.Style_value("4");
        this._addCss("ChartAxis", "rulermajorsize", obj, ["normal"]);

        obj = new lumetra.Style_value("1 solid #8d9aab");
        this._addCss("ChartAxis", "axisline", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#4f81b8");
        this._addCss("ChartSeries", "fillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #2f5f8f");
        this._addCss("ChartSeries", "strokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#4f81b8");
        this._addCss("ChartSeries", "pointfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #2f5f8f");
        this._addCss("ChartSeries", "pointstrokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#f0a030");
        this._addCss("ChartSeries", "selectfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_font("antialias 8 DejaVu Sans");
        this._addCss("ChartSeries", "datatextfont", obj, ["normal"]);

        obj = new lumetra.Style_color("transparent");
        this._addCss("ChartSeries", "datatextcolor", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#e08a3c");
        this._addCss("ChartSeries.series2", "fillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #b86a24");
        this._addCss("ChartSeries.series2", "strokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#e08a3c");
        this._addCss("ChartSeries.series2", "pointfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #b86a24");
        this._addCss("ChartSeries.series2", "pointstrokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#5aa469");
        this._addCss("ChartSeries.series3", "fillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #3f7f4c");
        this._addCss("ChartSeries.series3", "strokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#5aa469");
        this._addCss("ChartSeries.series3", "pointfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #3f7f4c");
        this._addCss("ChartSeries.series3", "pointstrokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#8a6fb5");
        this._addCss("ChartSeries.series4", "fillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #6a5192");
        this._addCss("ChartSeries.series4", "strokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#8a6fb5");
        this._addCss("ChartSeries.series4", "pointfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #6a5192");
        this._addCss("ChartSeries.series4", "pointstrokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#c95a6b");
        this._addCss("ChartSeries.series5", "fillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #a23f50");
        this._addCss("ChartSeries.series5", "strokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#c95a6b");
        this._addCss("ChartSeries.series5", "pointfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #a23f50");
        this._addCss("ChartSeries.series5", "pointstrokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#4fa3a5");
        this._addCss("ChartSeries.series6", "fillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #357f81");
        this._addCss("ChartSeries.series6", "strokepen", obj, ["normal"]);

        obj = new lumetra.Style_fillbrush("#4fa3a5");
        this._addCss("ChartSeries.series6", "pointfillbrush", obj, ["normal"]);

        obj = new lumetra.Style_strokepen("1 solid #357f81");
        this._addCss("ChartSeries.series6", "pointstrokepen", obj, ["normal"]);

        obj = new lumetra.Style_background("#e4e9efff","","","0","0","0","0","true");
        this._addCss("ScrollBar>#decbutton", "background", obj, ["normal"]);
        this._addCss("ScrollBar>#incbutton", "background", obj, ["normal"]);
        this._addCss("HScrollBar>#decbutton", "background", obj, ["normal"]);
        this._addCss("HScrollBar>#incbutton", "background", obj, ["normal"]);
        this._addCss("VScrollBar>#decbutton", "background", obj, ["normal"]);
        this._addCss("VScrollBar>#incbutton", "background", obj, ["normal"]);
        this._addCss("#vscrollbar>#decbutton", "background", obj, ["normal"]);
        this._addCss("#vscrollbar>#incbutton", "background", obj, ["normal"]);
        this._addCss("#hscrollbar>#decbutton", "background", obj, ["normal"]);
        this._addCss("#hscrollbar>#incbutton", "background", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://sb_up.png')");
        this._addCss("ScrollBar>#decbutton", "image", obj, ["normal"]);
        this._addCss("VScrollBar>#decbutton", "image", obj, ["normal"]);
        this._addCss("#vscrollbar>#decbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://sb_down.png')");
        this._addCss("ScrollBar>#incbutton", "image", obj, ["normal"]);
        this._addCss("VScrollBar>#incbutton", "image", obj, ["normal"]);
        this._addCss("#vscrollbar>#incbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_background("#c3cbd5ff","","","0","0","0","0","true");
        this._addCss("ScrollBar>#trackbar", "background", obj, ["normal"]);
        this._addCss("HScrollBar>#trackbar", "background", obj, ["normal"]);
        this._addCss("VScrollBar>#trackbar", "background", obj, ["normal"]);
        this._addCss("#vscrollbar>#trackbar", "background", obj, ["normal"]);
        this._addCss("#hscrollbar>#trackbar", "background", obj, ["normal"]);

        obj = new lumetra.Style_border("1","solid","#b3bdc9ff","");
        this._addCss("ScrollBar>#trackbar", "border", obj, ["normal"]);
        this._addCss("HScrollBar>#trackbar", "border", obj, ["normal"]);
        this._addCss("VScrollBar>#trackbar", "border", obj, ["normal"]);
        this._addCss("#vscrollbar>#trackbar", "border", obj, ["normal"]);
        this._addCss("#hscrollbar>#trackbar", "border", obj, ["normal"]);

        obj = new lumetra.Style_background("#a9b4c1ff","","","0","0","0","0","true");
        this._addCss("ScrollBar>#trackbar", "background", obj, ["mouseover"]);
        this._addCss("HScrollBar>#trackbar", "background", obj, ["mouseover"]);
        this._addCss("VScrollBar>#trackbar", "background", obj, ["mouseover"]);
        this._addCss("#vscrollbar>#trackbar", "background", obj, ["mouseover"]);
        this._addCss("#hscrollbar>#trackbar", "background", obj, ["mouseover"]);

        obj = new lumetra.Style_background("#8d9aabff","","","0","0","0","0","true");
        this._addCss("ScrollBar>#trackbar", "background", obj, ["pushed"]);
        this._addCss("HScrollBar>#trackbar", "background", obj, ["pushed"]);
        this._addCss("VScrollBar>#trackbar", "background", obj, ["pushed"]);
        this._addCss("#vscrollbar>#trackbar", "background", obj, ["pushed"]);
        this._addCss("#hscrollbar>#trackbar", "background", obj, ["pushed"]);

        obj = new lumetra.Style_value("URL('theme://sb_left.png')");
        this._addCss("HScrollBar>#decbutton", "image", obj, ["normal"]);
        this._addCss("#hscrollbar>#decbutton", "image", obj, ["normal"]);

        obj = new lumetra.Style_value("URL('theme://sb_right.png')");
        this._addCss("HScrollBar>#incbutton", "image", obj, ["normal"]);
        this._addCss("#hscrollbar>#incbutton", "image", obj, ["normal"]);

    };
})();
