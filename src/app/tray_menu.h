#pragma once

class MainWindow;
class TrayIcon;

// Shows the program in the tray with its menu. From then on closing the window only hides it:
// a left click or "show window" brings it back, and "quit" ends the program. On a desktop
// without a tray, closing minimises the window instead and says why once it is back.
void installTrayMenu(TrayIcon& tray, MainWindow& window);
