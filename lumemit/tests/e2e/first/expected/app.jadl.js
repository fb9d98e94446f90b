(function()
{
    return function()
    {
        this._theme_uri = "./_theme_/";
        this._globalvar_uri = "globals.xml";
        this.loadTypedefition = function()
        {
            this._addService("td.xml", "Base", "form", "Base/", "", null, "", "", "");

            this._compurl = (typeof _arg_compurl != "undefined") ? _arg_compurl : "./lumetra14lib/component/";
            var registerclass = [
            		{"id":"Button", "classname":"lumetra.Button", "type":"JavaScript"},
            		{"id":"Static", "classname":"lumetra.Static", "type":"JavaScript"},
            		{"id":"Edit", "classname":"lumetra.Edit", "type":"JavaScript"},
            		{"id":"Div", "classname":"lumetra.Div", "type":"JavaScript"},
            ];
            lumetra._addClasses(lumetra._registerclass);
        };
        this.on_loadGlobalVariables = function()
        {


obj = new Dataset("dsGreeting", this);
obj._setContents("<ColumnInfo><Column id=\"name\" type=\"STRING\" size=\"32\"/></ColumnInfo><Rows><Row><Col id=\"name\">World</Col></Row></Rows>");
this._addDataset(obj.name, obj);
obj = null;



        };
        this.on_initApplication = function()
        {

var mainframe = this.createMainFrame("mainframe", "absolute", "0", "0", "640", "400", null, null, this);
mainframe.set_titletext("First");
mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;



        };

        this.mainframe_createBodyFrame = function()
        {
            var obj = new ChildFrame("childframe", "absolute", null, null, null, null, null, null, "Base::main.jfdl", this);
            this.addChild(obj.name, obj);
            this.frame = obj;

            obj.set_formurl("Base::main.jfdl");
            obj.set_titletext("");
            obj.set_showtitlebar("false");
            obj = null;

        };
        this.on_initEvent = function()
        {
            this.addEventHandler("onload", this.first_onload, this);

        };
        this.loadScreenInfo = function()
        {

        };
        this.registerScript("app.jadl", function() {
        function first_onload(obj, e) { trace("loaded " + e.eventid); }
        
        });


        this.loadTypedefition();
        this.loadScreenInfo();
        this.loadTheme("default.jtheme");


        this.loadIncludeScript("app.jadl");
    };
})();
