#pragma once

#include <functional>

class QObject;
class QWindow;

// Qt drops a close that the window system asks for (the window manager's close; on X11
// WM_DELETE_WINDOW) while a modal dialog blocks the window. `onClose` sees each such
// close first, as long as `context` lives; Qt then handles it as before. A close that
// the platform delivers synchronously in the GUI thread (Qt 5's Wayland client does)
// passes unseen.
void watchBlockedCloses(QObject *context, std::function<void(QWindow *window)> onClose);
