#include "platform/BlockedClose.h"

#include <QPointer>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <vector>

namespace {
struct Watch
{
    QPointer<QObject> context;
    std::function<void(QWindow *)> onClose;
};

// Sees each queued window-system event before Qt handles it, and passes it on unchanged.
class CloseSpy : public QWindowSystemEventHandler
{
public:
    std::vector<Watch> watches;

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent *event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Close)
            report(static_cast<QWindowSystemInterfacePrivate::CloseEvent *>(event)->window);
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    void report(const QPointer<QWindow> &window)
    {
        // The test by which Qt drops the close right after.
        if (!window || !QWindowPrivate::get(window)->blockedByModalWindow)
            return;
        const std::vector<Watch> now = watches; // a watcher may add one
        for (const Watch &watch : now) {
            if (watch.context && window)
                watch.onClose(window);
        }
    }
};

CloseSpy &spy()
{
    static CloseSpy one;
    return one;
}
}

void watchBlockedCloses(QObject *context, std::function<void(QWindow *window)> onClose)
{
    std::vector<Watch> &watches = spy().watches;
    watches.erase(std::remove_if(watches.begin(), watches.end(), [](const Watch &w) { return !w.context; }),
                  watches.end());
    watches.push_back({context, std::move(onClose)});
    // Qt keeps the first handler installed; ours is the only one.
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&spy());
}
