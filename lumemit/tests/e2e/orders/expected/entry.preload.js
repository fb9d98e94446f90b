this._addPreloadList("fdl", "Form::help.jfdl");
