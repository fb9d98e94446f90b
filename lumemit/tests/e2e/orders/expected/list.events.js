this.grdOrders.addEventHandler("onheadclick", this.grdOrders_onheadclick, this);
