// Writes what the screen shows of a rectangle as a PNG file, for the end
// to end, which looks at the form with the applet's window over it.
package applets;

import java.awt.Rectangle;
import java.awt.Robot;
import java.io.File;
import javax.imageio.ImageIO;

public final class Screen {
    private Screen() {
    }

    public static boolean save(int x, int y, int width, int height, String path) {
        try {
            Thread.sleep(400);
            return ImageIO.write(new Robot().createScreenCapture(new Rectangle(x, y, width, height)), "png",
                                 new File(path));
        } catch (Exception e) {
            return false;
        }
    }
}
