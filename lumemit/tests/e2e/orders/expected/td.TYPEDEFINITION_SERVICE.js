this._addService("td.xml", "Form", "form", "forms/", "", null, "", "", "");
this._addService("td.xml", "Svc", "JSP", "/svc/", "", null, "", "", "");
this._addService("td.xml", "Theme", "file", "theme/", "", null, "", "", "");
