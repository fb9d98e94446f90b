this.addEventHandler("onload", this.entry_onload, this);
this.btnNew.addEventHandler("onclick", this.btnNew_onclick, this);
this.btnSave.addEventHandler("onclick", this.btnSave_onclick, this);
