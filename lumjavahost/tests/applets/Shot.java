// Writes what the screen shows of a window as a PNG file, for the tests
// that look at a shown applet.
package applets;

import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Window;
import java.io.File;
import javax.imageio.ImageIO;

public final class Shot {
    private Shot() {
    }

    public static boolean save(Window window, String path) {
        try {
            for (int i = 0; i < 200 && !window.isShowing(); i++)
                Thread.sleep(5);
            Thread.sleep(300);
            Rectangle area = new Rectangle(window.getLocationOnScreen(), window.getSize());
            return ImageIO.write(new Robot().createScreenCapture(area), "png", new File(path));
        } catch (Exception e) {
            return false;
        }
    }
}
