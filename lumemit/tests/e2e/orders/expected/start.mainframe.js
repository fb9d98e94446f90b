var mainframe = this.createMainFrame("mainframe", "absolute", "0", "0", "1024", "700", null, null, this);
mainframe.set_titletext("Orders desk");
mainframe.set_showtitlebar("true");
mainframe.set_showstatusbar("true");
mainframe.set_statustext("Ready");
mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;
