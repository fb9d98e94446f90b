(function()
{
    return function()
    {
        this._theme_uri = "./_theme_/";
        this._globalvar_uri = "globals.xml";
        this.loadTypedefition = function()
        {
            this._addService("td.xml", "Form", "form", "forms/", "", null, "", "", "");
            this._addService("td.xml", "Svc", "JSP", "/svc/", "", null, "", "", "");
            this._addService("td.xml", "Theme", "file", "theme/", "", null, "", "", "");

            this._compurl = (typeof _arg_compurl != "undefined") ? _arg_compurl : "./lumetra14lib/component/";
            var registerclass = [
            		{"id":"MainFrame", "classname":"MainFrame", "type":"BIN"},
            		{"id":"HFrameSet", "classname":"HFrameSet", "type":"BIN"},
            		{"id":"FrameSet", "classname":"FrameSet", "type":"BIN"},
            		{"id":"ChildFrame", "classname":"ChildFrame", "type":"BIN"},
            		{"id":"Form", "classname":"Form", "type":"BIN"},
            		{"id":"Dataset", "classname":"Dataset", "type":"BIN"},
            		{"id":"Static", "classname":"Static", "type":"BIN"},
            		{"id":"Div", "classname":"Div", "type":"BIN"},
            		{"id":"Edit", "classname":"Edit", "type":"BIN"},
            		{"id":"MaskEdit", "classname":"MaskEdit", "type":"BIN"},
            		{"id":"CheckBox", "classname":"CheckBox", "type":"BIN"},
            		{"id":"Radio", "classname":"Radio", "type":"BIN"},
            		{"id":"Combo", "classname":"Combo", "type":"BIN"},
            		{"id":"Calendar", "classname":"Calendar", "type":"BIN"},
            		{"id":"Button", "classname":"Button", "type":"BIN"},
            		{"id":"Tab", "classname":"Tab", "type":"BIN"},
            		{"id":"Tabpage", "classname":"Tabpage", "type":"BIN"},
            		{"id":"Grid", "classname":"Grid", "type":"BIN"},
            		{"id":"Chart", "classname":"Chart", "type":"BIN"},
            ];
            lumetra._addClasses(lumetra._registerclass);
        };
        this.on_loadGlobalVariables = function()
        {


obj = new Dataset("dsOrders", this);
obj._setContents("<ColumnInfo><Column id=\"order_id\" type=\"INT\" size=\"4\"/><Column id=\"customer\" type=\"STRING\" size=\"40\"/><Column id=\"product\" type=\"STRING\" size=\"40\"/><Column id=\"category\" type=\"STRING\" size=\"2\"/><Column id=\"quantity\" type=\"INT\" size=\"4\"/><Column id=\"amount\" type=\"DECIMAL\" size=\"16\"/><Column id=\"order_date\" type=\"DATE\" size=\"8\"/><Column id=\"priority\" type=\"STRING\" size=\"1\"/><Column id=\"paid\" type=\"INT\" size=\"4\"/><Column id=\"note\" type=\"STRING\" size=\"200\"/></ColumnInfo>");
this._addDataset(obj.name, obj);
obj = null;

obj = new Dataset("dsTotals", this);
obj.set_useclientlayout("true");
obj._setContents("<ColumnInfo><Column id=\"category\" type=\"STRING\" size=\"2\"/><Column id=\"amount\" type=\"DECIMAL\" size=\"16\"/><Column id=\"orders\" type=\"INT\" size=\"4\"/><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo>");
this._addDataset(obj.name, obj);
obj = null;



        };
        this.on_initApplication = function()
        {

var mainframe = this.createMainFrame("mainframe", "absolute", "0", "0", "1024", "700", null, null, this);
mainframe.set_titletext("Orders desk");
mainframe.set_showtitlebar("true");
mainframe.set_showstatusbar("true");
mainframe.set_statustext("Ready");
mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;



        };

        this.mainframe_createBodyFrame = function()
        {
            var frame0 = new HFrameSet("desk", "absolute", null, null, null, null, null, null, this);
            this.addChild(frame0.name, frame0);
            this.frame = frame0;
            frame0.set_separatesize("352,*");


            var frame1 = new ChildFrame("entry", "absolute", null, null, null, null, null, null, "Form::entry.jfdl", frame0);
            frame0.addChild(frame1.name, frame1);
            frame1.set_formurl("Form::entry.jfdl");
            frame1.set_titletext("");
            frame1.set_showtitlebar("false");

            var frame2 = new ChildFrame("list", "absolute", null, null, null, null, null, null, "Form::list.jfdl", frame0);
            frame0.addChild(frame2.name, frame2);
            frame2.set_formurl("Form::list.jfdl");
            frame2.set_titletext("");
            frame2.set_showtitlebar("false");

        };
        this.on_initEvent = function()
        {

        };
        this.loadScreenInfo = function()
        {

        };

        this.loadTypedefition();
        this.loadScreenInfo();
        this.loadTheme("default.jtheme");

this.loadCss("theme/orders.css");

        this.loadIncludeScript("start.jadl");
    };
})();
