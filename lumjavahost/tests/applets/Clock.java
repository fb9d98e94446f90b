// A test applet that draws a clock face in fixed colours (so a screenshot
// shows where it lies), names two parameters through getParameterInfo and
// counts its life-cycle calls for the tests to read.
package applets;

import java.awt.Color;
import java.awt.Graphics;
import javax.swing.JApplet;
import javax.swing.JPanel;

public class Clock extends JApplet {
    public static int inits;
    public static int starts;
    public static int stops;
    public static int destroys;

    @Override
    public void init() {
        inits++;
        setContentPane(new JPanel() {
            @Override
            protected void paintComponent(Graphics g) {
                g.setColor(new Color(0x20, 0x60, 0xC0));
                g.fillRect(0, 0, getWidth(), getHeight());
                g.setColor(Color.WHITE);
                int size = Math.min(getWidth(), getHeight()) - 8;
                g.fillOval((getWidth() - size) / 2, (getHeight() - size) / 2, size, size);
                g.setColor(Color.BLACK);
                g.drawLine(getWidth() / 2, getHeight() / 2, getWidth() / 2, (getHeight() - size) / 2 + 6);
            }
        });
    }

    @Override
    public void start() {
        starts++;
    }

    @Override
    public void stop() {
        stops++;
    }

    @Override
    public void destroy() {
        destroys++;
    }

    @Override
    public String[][] getParameterInfo() {
        return new String[][] {{"speed", "int", "ticks a second"}, {"color", "text", "face colour"}};
    }

    // The parameter as the stub hands it over, for the tests.
    public String parameter(String name) {
        return getParameter(name);
    }
}
