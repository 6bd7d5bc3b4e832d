/*
 * Keeps the device table's presence flags in step with HID interface arrivals and removals, and
 * turns them into the mouse chooser, the open device and the status thread. A record counts as
 * connected when both interfaces of its receiver pair or both of its cable pair are present.
 * onDeviceChange finds each record whose pair ids the interface carries, updates its flag through
 * interfaceArrived or interfaceRemoved, and reopens the current mouse when its pair was touched.
 * Losing the last mouse closes the devices and arms one delayed warning. A mouse arriving while
 * none was connected is taken over by slotWarnClose after the same delay.
 */
#include "app/MousecfgWidget.h"

#include "app/InterfaceName.h"
#include "app/VariantSettings.h"
#include "device/BatteryThreadControl.h"
#include "device/DeviceTable.h"
#include "device/StatusReports.h"
#include "platform/Sleep.h"
#include "storage/ProfileFiles.h"
#include "storage/Theme.h"
#include "widgets/ModalGate.h"
#include "widgets/QuorAction.h"
#include "widgets/QuorMessageBox.h"
#include "widgets/QuorPushButton.h"
#include "widgets/SkinFont.h"
#include "widgets/UiScale.h"

#include <QDebug>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {
// Delay before slotWarning, and before slotWarnClose takes over a newly arrived mouse.
constexpr int WarningDelayMs = 200;
// Pause between closing and reopening the current mouse after one of its interfaces changed.
constexpr int ReopenPauseMs = 500;
constexpr int SwitchPauseMs = 50;

// Read only when createDeviceWatcher builds the watcher, so setDeviceWatcherWake must come before
// that call to have an effect.
DeviceWatcher::Wake watcherWake = DeviceWatcher::Wake::Automatic;

bool pairComplete(const DeviceModelRecord &record, int pair)
{
    // present keeps two flags per pair, at 2*pair and 2*pair+1. For example, pair 1 uses flags 2
    // and 3, and both must be 1.
    return record.present[size_t(2 * pair)] == 1 && record.present[size_t(2 * pair + 1)] == 1;
}

bool recordConnected(const DeviceModelRecord &record)
{
    // Either link is enough. A mouse seen through both the receiver and the cable is still one
    // connected record.
    return pairComplete(record, ReceiverPair) || pairComplete(record, CablePair);
}

// Config.ini is rewritten only when the name changes.
void storeCurrentProductName(const QString &name)
{
    if (readCurrentProductName() != name)
        writeCurrentProductName(name);
}

// The pair whose ids the interface carries, or -1.
int pairOf(const DeviceModelRecord &record, const InterfaceName &name)
{
    // The receiver pair is tried first, so if both pairs carry the same ids the receiver pair
    // wins.
    for (int pair : {ReceiverPair, CablePair})
        if (name.vendorId == record.vendorId[size_t(pair)] && name.productId == record.productId[size_t(pair)])
            return pair;
    return -1;
}

bool pairTouched(const DeviceModelRecord &record, int pair)
{
    // Unlike pairComplete, a single present flag of the pair is enough.
    return record.present[size_t(2 * pair)] == 1 || record.present[size_t(2 * pair + 1)] == 1;
}

bool allGone(const DeviceModelRecord &record)
{
    for (qint32 flag : record.present)
        if (flag != 0)
            return false;
    return true;
}

bool isCurrentProduct(const DeviceModelRecord &record)
{
    return readCurrentProductName() == QString::fromLatin1(record.productName);
}

// Whether the enumeration lists the receiver's vendor interface again.
bool receiverVendorListed()
{
    // Only the first table record is checked, with the receiver pair's ids and the vendor
    // collection's usage page and usage.
    const DeviceModelRecord &record = deviceTable[0];
    for (const HidInterfaceEntry &entry : enumerateHidInterfaces())
        if (entry.vendorId == record.vendorId[ReceiverPair] && entry.productId == record.productId[ReceiverPair]
            && entry.usagePage == record.usagePage[ReceiverVendor] && entry.usage == record.usage[ReceiverVendor])
            return true;
    return false;
}
} // namespace

void MousecfgWidget::countConnectedMice()
{
    m_iConnectedCount = 0;
    // Bounded by both counts so that a deviceTypeCount above the table's capacity never reads past
    // it.
    for (int i = 0; i < deviceTypeCount && i < MaxDeviceTypes; ++i)
        if (recordConnected(deviceTable[size_t(i)]))
            ++m_iConnectedCount;
}

void MousecfgWidget::refreshMouseList(int)
{
    m_mouseNames.clear();
    // With one model or none there is never anything to choose, so the button stays hidden
    // whatever connects.
    if (deviceTypeCount <= 1)
        m_mouseButton->hide();
    // The old menu goes with its entries.
    delete m_mouseMenu;
    m_mouseMenu = new QMenu(this);
    m_iConnectedCount = 0;
    for (int i = 0; i < deviceTypeCount && i < MaxDeviceTypes; ++i) {
        const DeviceModelRecord &record = deviceTable[size_t(i)];
        if (!recordConnected(record))
            continue;
        m_mouseNames << QString::fromLatin1(record.productName);
        m_mouseMenu->addAction(m_mouseNames.last());
        ++m_iConnectedCount;
    }
    // With zero or one connected mouse there is no chooser. The stored name becomes the only
    // mouse, or empty when none is connected.
    if (m_iConnectedCount <= 1) {
        m_mouseButton->hide();
        if (m_iConnectedCount == 1)
            qDebug() << "RefreshMouseList " << m_mouseNames.first();
        storeCurrentProductName(m_iConnectedCount == 1 ? m_mouseNames.first() : QString());
        return;
    }
    m_mouseButton->show();
    const QString current = readCurrentProductName();
    // A stored name that is still connected stays current; otherwise the first connected mouse
    // becomes current.
    if (m_mouseNames.contains(current))
        m_mouseButton->setCaption(current);
    else
        storeCurrentProductName(m_mouseNames.first());
    // The menu is new on each call, so this connection is never made twice on the same menu.
    connect(m_mouseMenu, &QMenu::triggered, this, &MousecfgWidget::slot_show_mousename);
    m_mouseButton->setMenu(m_mouseMenu);
    m_mouseMenu->setFixedWidth(scaledPixels(150));
    m_mouseMenu->setStyleSheet(menuStyleSheet());
    m_mouseMenu->setFont(languageFont());
}

void MousecfgWidget::setDeviceWatcherWake(DeviceWatcher::Wake wake)
{
    watcherWake = wake;
}

void MousecfgWidget::createDeviceWatcher()
{
    m_watcher = new DeviceWatcher(enumerateHidInterfaces, watcherWake, this);
    connect(m_watcher, &DeviceWatcher::deviceChanged, this, &MousecfgWidget::onDeviceChange);
}

void MousecfgWidget::onDeviceChange(const QString &name, bool arrived)
{
    // When deferWhileBusy takes the call, ModalGate holds it with the same name and flag, and
    // nothing changes now.
    if (deferWhileBusy([=] { onDeviceChange(name, arrived); }))
        return;
    const InterfaceName parsed = parseInterfaceName(name);
    const QByteArray path = parsed.path.toLatin1();
    bool changed = false;
    bool restarted = false;
    for (int t = 0; t < deviceTypeCount && t < MaxDeviceTypes; ++t) {
        DeviceModelRecord &record = deviceTable[size_t(t)];
        const int pair = pairOf(record, parsed);
        if (pair < 0)
            continue;
        // -1 for a collection other than the mouse or vendor one; both interfaceArrived and
        // interfaceRemoved then leave the flags alone.
        const int which = interfaceIndex(pair, parsed.collection);
        if (arrived)
            changed |= interfaceArrived(record, pair, which, path);
        else if (!interfaceRemoved(record, which, restarted))
            continue;
        // restarted is set when interfaceRemoved has already reopened another mouse, so the
        // current one is not reopened a second time. It is never reset within the loop.
        if (isCurrentProduct(record) && pairTouched(record, pair) && !restarted) {
            m_batteryControl->stopBatteryThread();
            closeDevices();
            sleepMs(ReopenPauseMs);
            openCurrentDevice();
            m_batteryControl->startBatteryThread();
        }
        // changed is never reset inside the loop, so after one record gains a flag, each later
        // matching record also writes the config diff.
        if (changed)
            writeConfigDiff(1);
    }
    // Every device event restarts the status thread, foreign devices too.
    updateLinkIcons();
    m_batteryControl->stopBatteryThread();
    m_batteryControl->startBatteryThread();
}

// True when a present flag went from 0 to 1.
bool MousecfgWidget::interfaceArrived(DeviceModelRecord &record, int pair, int which, const QByteArray &path)
{
    bool changed = false;
    // A flag is set only for a known collection whose release number the record accepts. changed
    // is true only for a 0 to 1 step, not for a repeated arrival.
    if (which >= 0 && releaseAccepted(record, pair, quint32(getReleaseNumber(path)))) {
        changed = record.present[size_t(which)] == 0;
        record.path[size_t(which)] = path;
        record.present[size_t(which)] = 1;
    }
    if (pairComplete(record, pair)) {
        // The count is taken before the refresh. Zero means the window had no mouse, so the
        // takeover waits for the timer instead of opening at once.
        const bool connected = m_iConnectedCount != 0;
        refreshMouseList(1);
        if (connected)
            openCurrentDevice();
        else
            QTimer::singleShot(WarningDelayMs, this, &MousecfgWidget::slotWarnClose);
    }
    return changed;
}

// False when the interface was not marked present: the event changes nothing for
// this record. A collection other than the mouse or vendor one changes nothing either.
bool MousecfgWidget::interfaceRemoved(DeviceModelRecord &record, int which, bool &restarted)
{
    if (which < 0 || record.present[size_t(which)] == 0)
        return false;
    // Taken before the flag is cleared, so the warning below fires only on the step from present
    // to gone.
    const bool receiverVendorWasPresent = record.present[ReceiverVendor] == 1;
    record.present[size_t(which)] = 0;
    // The record leaves the chooser only when every one of its flags is 0.
    if (allGone(record)) {
        countConnectedMice();
        if (m_iConnectedCount == 0) {
            lastMouseGone();
        } else {
            const QString before = readCurrentProductName();
            refreshMouseList(1);
            // Another mouse is reopened only when the one that went was the current one.
            if (before == QString::fromLatin1(record.productName)) {
                m_batteryControl->stopBatteryThread();
                closeDevices();
                openCurrentDevice();
                m_batteryControl->startBatteryThread();
                reloadForCurrentMouse(false, false);
                restarted = true;
            }
        }
    }
    // Checks the first table record whatever record this removal concerned: its vendor interface
    // went while its mouse interface is still present.
    if (programVariant().col04RemovalWarning && deviceTable[0].present[ReceiverVendor] == 0
        && receiverVendorWasPresent && deviceTable[0].present[ReceiverMouse] == 1)
        warnReceiverRemoved();
    return true;
}

void MousecfgWidget::lastMouseGone()
{
    m_batteryControl->stopBatteryThread();
    // News of a mouse that is gone is stale when one comes back: its replies tell.
    takeKeptStatusNews();
    closeDevices();
    // The window now holds no mouse, and the warning box counts as open before its timer fires.
    m_bDevicePresent = 0;
    warningBoxOpen = 1;
    armWarning();
}

// One warning timer at a time: a removal soon after the start gives one box.
void MousecfgWidget::armWarning()
{
    if (m_bWarningArmed)
        return;
    m_bWarningArmed = true;
    QTimer::singleShot(WarningDelayMs, this, &MousecfgWidget::slotWarning);
}

// The receiver's vendor interface went while its mouse interface is still
// listed; the box closes itself once the vendor interface is back. It never opens
// over the no-mouse box, and a no-mouse warning asked for meanwhile comes after it.
void MousecfgWidget::warnReceiverRemoved()
{
    // A warning box already showing keeps this one from opening.
    if (m_warningBox)
        return;
    QuorMessageBox box(4, QString(), QObject::tr("Warning"), QObject::tr("Dongle Disconnect!"), this, true,
                       Qt::FramelessWindowHint);
    box.setDevicePresentProbe(receiverVendorListed);
    ModalGate::exec(box);
}

// Takes over a mouse that arrived while none was connected; nothing when it has
// gone again meanwhile.
void MousecfgWidget::slotWarnClose()
{
    if (deferWhileBusy([this] { slotWarnClose(); }))
        return;
    // The count is read when the timer fires, not when it was armed.
    if (m_iConnectedCount == 0)
        return;
    openCurrentDevice();
    m_batteryControl->startBatteryThread();
    reloadForCurrentMouse(true, true);
    m_bDevicePresent = 1;
}

// The window's state for the current mouse, read again from the files.
void MousecfgWidget::reloadForCurrentMouse(bool relayout, bool selectFirstKey)
{
    // The key selection, the key groups and the view start over for the new model.
    m_selectedKey = {};
    m_iKeyGroup = 0;
    m_iSavedKey = 0;
    m_bFrontView = true;
    loadModelPictures();
    if (relayout)
        relayoutWindow();
    loadSettingsBlocks();
    // The profile index is clamped before it indexes the action and name arrays.
    const int current = safeProfileIndex(workingSettings.currentProfile);
    m_profileButton->setCaption(m_profileActions[size_t(current)]->text());
    m_nameEdit->setText(workingSettings.names[size_t(current)]);
    loadProfileList();
    buildProfileMenu();
    writeDefaultProfileFile();
    switchPage(LightingTab);
    if (selectFirstKey)
        selectKeyButton(0, 0);
    updateArrowButtons();
    refreshPages();
    // Before the window first shows, its first paint tells.
    if (!m_bDefaultProfilePending && !deferWhileBusy([this] { tellLoadRepairs(); }))
        tellLoadRepairs();
}

void MousecfgWidget::slot_show_mousename(QAction *action)
{
    if (!action)
        return;
    // Order matters: the status thread stops and the devices close before the stored name changes,
    // and the thread restarts only after the new mouse is open and the window reloaded.
    m_batteryControl->stopBatteryThread();
    sleepMs(SwitchPauseMs);
    closeDevices();
    sleepMs(SwitchPauseMs);
    const QString name = action->text();
    m_mouseButton->setCaption(name);
    writeCurrentProductName(name);
    openDeviceByName(name.toLatin1());
    sleepMs(SwitchPauseMs);
    reloadForCurrentMouse(true, false);
    m_batteryControl->startBatteryThread();
}
