// A canvas made for one screen's graphics configuration; it paints the
// screen's size and a cross, which shows which screen a frame opened on.
package com.zorvanet;

import java.awt.Canvas;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.GraphicsConfiguration;
import java.awt.Rectangle;

public class GCCanvas extends Canvas {
    private final GraphicsConfiguration configuration;

    public GCCanvas(GraphicsConfiguration configuration) {
        super(configuration);
        this.configuration = configuration;
    }

    public Dimension getPreferredSize() {
        Rectangle bounds = configuration.getBounds();
        return new Dimension(bounds.width / 4, bounds.height / 4);
    }

    public void paint(Graphics graphics) {
        Rectangle bounds = configuration.getBounds();
        graphics.drawString("ScreenSize=" + bounds.width + "x" + bounds.height, 10, 20);
        Dimension size = getSize();
        graphics.drawString("X", size.width / 2, size.height / 2);
        graphics.drawLine(0, 0, size.width, size.height);
        graphics.drawLine(size.width, 0, 0, size.height);
    }
}
