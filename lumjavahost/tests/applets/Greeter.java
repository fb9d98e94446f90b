// The applet of the end-to-end form: it paints its "greeting" parameter on
// a face of its "colour" parameter, adds numbers for the form's script and
// calls a function of its form through LiveConnect.
package applets;

import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics;
import javax.swing.JApplet;
import javax.swing.JPanel;
import netscape.javascript.JSObject;

public class Greeter extends JApplet {
    @Override
    public void init() {
        final String greeting = getParameter("greeting");
        final String colour = getParameter("colour");
        setContentPane(new JPanel() {
            @Override
            protected void paintComponent(Graphics g) {
                g.setColor("green".equals(colour) ? new Color(0x30, 0x90, 0x50) : Color.GRAY);
                g.fillRect(0, 0, getWidth(), getHeight());
                g.setColor(Color.WHITE);
                g.fillOval(8, 8, 24, 24);
                g.setFont(new Font(Font.SANS_SERIF, Font.BOLD, 18));
                g.drawString(greeting == null ? "(none)" : greeting, 12, getHeight() / 2 + 12);
            }
        });
    }

    public int add(int a, int b) {
        return a + b;
    }

    // Calls fn of the form with the texts "a" and "b"; the result's text.
    public String callForm(String fn) {
        JSObject window = JSObject.getWindow(this);
        if (window == null)
            return "no window";
        return String.valueOf(window.call(fn, new Object[] {"a", "b"}));
    }
}
