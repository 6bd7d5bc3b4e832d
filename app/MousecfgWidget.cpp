/*
 * Builds and runs the program's main window. The constructor loads the skins, picks a scale from
 * the primary screen's DPI, finds the mice, loads language and settings, starts the battery
 * thread, and creates the pages and the tray. Resize, screen-change and DPI handlers share the
 * scale state (m_iScaleIndex, m_iAppliedScaleIndex, m_scaledSize) and all go through
 * applyScaleIndex and takeScale. The background and mask of each scale index are made on first use
 * and cached. The first paint queues writing the default profile file and the load messages. Mouse
 * presses drag the frameless window, and every close ends in requestQuit.
 */
#include "app/MousecfgWidget.h"

#include "app/VariantSettings.h"
#include "device/BatteryThreadControl.h"
#include "device/DeviceTable.h"
#include "device/HostActions.h"
#include "platform/BlockedClose.h"
#include "storage/AppFolder.h"
#include "storage/ConfigIni.h"
#include "storage/ProfileFiles.h"
#include "storage/StartupLoad.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/QuorAction.h"
#include "widgets/QuorPushButton.h"
#include "widgets/SkinFont.h"
#include "widgets/SkinPaths.h"
#include "widgets/UiScale.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

quint8 warningBoxOpen = 0;

namespace {
// Manhattan distance in pixels a press must exceed before it becomes a drag; a move of (3,1)
// totals 4 and is still ignored.
constexpr int DragThreshold = 4;
// Set by setTrayPresentForTests; when empty, createTrayIcon asks the desktop whether a tray
// exists.
std::optional<bool> trayPresentForTests;
}

void MousecfgWidget::setTrayPresentForTests(std::optional<bool> present)
{
    trayPresentForTests = present;
}

MousecfgWidget::MousecfgWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MousecfgWidget"));
    QuorPushButton::setCaptionFitFirst(programVariant().captionFitFirst);

    // Only slot 0 is loaded from disk; backgroundForIndex derives the other scale indices from it.
    m_background[0] = loadSkin(QStringLiteral("/skin/cfgMainback.png"));
    m_batteryPixmapNoCable = loadSkin(QStringLiteral("/skin/bat1.png"));
    m_batteryPixmapCable = loadSkin(QStringLiteral("/skin/bat2.png"));

    // The scale is chosen first because the size and the mask below read m_dScale and
    // m_iScaleIndex.
    chooseInitialScale();
    setBaseSize(DesignWidth, DesignHeight);
    setMinimumSize(DesignWidth, DesignHeight);
    m_scaledSize = scaledWindowSize(m_dScale);
    resize(m_scaledSize);
    // Left at 0 rather than the chosen index, so on a screen whose index is not 0 the first
    // resizeEvent takes the scale whole through takeScale.
    m_iAppliedScaleIndex = 0;
    placeOnPrimaryScreen();
    setMask(maskForIndex(m_iScaleIndex));

    createDeviceWatcher();
    setMainWindowPointer(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // The mouse selector; its menu comes from the mouse list.
    createMouseButton();
    // The device table is set up before enumeration and the mouse list read it.
    initDeviceTable();
    enumerateDevices();
    refreshMouseList(1);

    loadLanguage();
    buildUi();
    // The translator is installed only when languages exist and the .qm file loads; loadLanguage
    // has already kept m_iLangIndex inside the list.
    if (m_iLangCount > 0
        && m_translator->load(appDirPath() + "/lang/" + m_languages.files[size_t(m_iLangIndex)] + ".qm"))
        QCoreApplication::installTranslator(m_translator);
    loadProfileList();

    m_iBatteryFull = programVariant().batteryFullFromConfig ? readBatteryFull() : BatteryFullDefault;
    openCurrentDevice();
    // The thread starts only after its signals are connected, so no report is lost before the
    // slots are wired.
    m_batteryControl = new BatteryThreadControl(this);
    connectBatteryThread();
    m_batteryControl->startBatteryThread();

    loadSettingsBlocks();
    // The pointer speed kept by the process starts from the stored profile.
    setWindowsMouseSpeed();
    buildProfileMenu();

    m_bDragging = false;
    m_bFrontView = true;
    createPages();
    m_selectedKey = {};
    m_iKeyGroup = 0;
    m_iSavedKey = 0;
    switchPage(LightingTab);
    refreshPages();
    retranslateUi();

    // Clamped so the index into m_profileActions and names stays inside the profile count.
    const int current = safeProfileIndex(workingSettings.currentProfile);
    m_profileButton->setCaption(m_profileActions[size_t(current)]->text());
    m_nameEdit->setText(workingSettings.names[size_t(current)]);
    // The default profile file is written once the window has shown itself.
    m_bDefaultProfilePending = true;

    setStyleSheet(QStringLiteral("*{outline:0px;}"));
    showFocusFrames(this);
    const QIcon icon(skinPath(programVariant().iconSkin));
    setWindowIcon(icon);
    createTrayActions();
    createTrayIcon(icon);
    // Sets up the battery bar and cable label before the thread's first report arrives.
    slotRefreshBatteryStatus(0, 1, 1);
    updateLinkIcons();
    armWarning();
}

MousecfgWidget::~MousecfgWidget()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    // The status thread has ended before any handle is closed.
    delete m_batteryControl;
    // Nulled so nothing that runs during the rest of teardown reaches the deleted control.
    m_batteryControl = nullptr;
    closeDevices();
    exitHid();
    // Clears the shared pointer only when it still names this window.
    if (mainWindowPointer() == this)
        setMainWindowPointer(nullptr);
}

void MousecfgWidget::chooseInitialScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    applyScaleIndex(scaleIndexForRatio(screenRatio(logicalDpiOf(screen))));
}

// Takes the scale of a table row as the window's and the program's.
void MousecfgWidget::applyScaleIndex(int index)
{
    // An index below 0 becomes 0, and one at or beyond ScaleIndexCount becomes the last row.
    m_iScaleIndex = qBound(0, index, ScaleIndexCount - 1);
    m_dScale = scaleForIndex(m_iScaleIndex);
    setUiScale(m_dScale);
    // Called for its side effect: the background of the new scale is made and cached before the
    // next paint needs it.
    backgroundForIndex(m_iScaleIndex);
}

const QPixmap &MousecfgWidget::backgroundForIndex(int index)
{
    QPixmap &background = m_background[size_t(index)];
    // The scaled copy is made once per index from the design-size image in slot 0; if the skin
    // failed to load, every index stays null.
    if (background.isNull() && !m_background[0].isNull())
        background = m_background[0].scaled(scaledWindowSize(scaleForIndex(index)), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation);
    return background;
}

// Transparent pixels of the skin lie outside the window; no skin, no mask.
const QRegion &MousecfgWidget::maskForIndex(int index)
{
    // The flag also caches an empty region, so a missing skin does not rebuild the mask on every
    // call.
    if (!m_maskMade[size_t(index)]) {
        m_windowMask[size_t(index)] = QRegion(backgroundForIndex(index).mask());
        m_maskMade[size_t(index)] = true;
    }
    return m_windowMask[size_t(index)];
}

void MousecfgWidget::placeOnPrimaryScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(centredTopLeft(screen->availableGeometry(), size()));
}

void MousecfgWidget::loadLanguage()
{
    readFontList(m_languages);
    m_iLangCount = usableLanguageCount(m_languages);
    // An index outside the language list means the first language.
    const int stored = readLangId();
    // With 3 languages, a stored 5 or -1 both become 0.
    m_iLangIndex = stored >= 0 && stored < m_iLangCount ? stored : 0;
    setCurrentLanguageIndex(m_iLangIndex);
    // Created here but loaded and installed by the constructor after buildUi.
    m_translator = new QTranslator(this);
}

// What the load mended waits for the mouse before anything else is written; the
// profiles that took factory values are told when the window shows.
void MousecfgWidget::loadSettingsBlocks()
{
    const LoadRepairs repairs = loadRepairedSettings(lastWrittenSettings);
    adoptLastWrittenBlock();
    // OR keeps slots left unmarked by an earlier failed try along with the newly mended ones.
    m_iUnmarkedSlots |= repairs.mended;
    if (!markMendedSlots())
        m_bMarkFailureToTell = true;
    for (const QString &name : repairs.reset) {
        // Each reset name is queued once per run: it is skipped if already told or already
        // waiting.
        if (!m_toldResetProfiles.contains(name) && !m_resetProfilesToTell.contains(name))
            m_resetProfilesToTell << name;
    }
}

bool MousecfgWidget::markMendedSlots()
{
    // With no unmarked slots nothing is written and the result is true.
    if (m_iUnmarkedSlots && !markProfilesWaiting(m_iUnmarkedSlots))
        return false;
    m_iUnmarkedSlots = 0;
    return true;
}

// Every load ends here: a stored profile index of 5 or more becomes 0, so the next
// save stores a valid one; then the working block takes the loaded one.
void MousecfgWidget::adoptLastWrittenBlock()
{
    lastWrittenSettings.currentProfile = quint8(safeProfileIndex(lastWrittenSettings.currentProfile));
    workingSettings = lastWrittenSettings;
}

void MousecfgWidget::openCurrentDevice()
{
    openDeviceByName(readCurrentProductName().toLatin1());
}

void MousecfgWidget::createTrayActions()
{
    m_loadConfigAction = std::make_unique<QuorAction>(tr("&Load Config"), this);
    connect(m_loadConfigAction.get(), &QAction::triggered, this, &MousecfgWidget::showOrWarn);
    m_quitAction = std::make_unique<QuorAction>(tr("&Quit"), this);
    connect(m_quitAction.get(), &QAction::triggered, this, &MousecfgWidget::requestQuit);
    // Qt drops the window manager's close while a dialog is open; it is a quit all the same.
    watchBlockedCloses(this, [this](QWindow *window) {
        if (window == windowHandle())
            requestQuit();
    });
}

void MousecfgWidget::createTrayIcon(const QIcon &icon)
{
    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_loadConfigAction.get());
    m_trayMenu->addAction(m_quitAction.get());
    // Without a tray the paths that would hide the window minimise it instead.
    if (!trayPresentForTests.value_or(QSystemTrayIcon::isSystemTrayAvailable()))
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setContextMenu(m_trayMenu);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MousecfgWidget::iconActivated);
    m_trayIcon->setIcon(icon);
    m_trayIcon->setToolTip(readCurrentProductName());
    m_trayIcon->setVisible(true);
}

void MousecfgWidget::hideWindow()
{
    if (hasTray())
        hide();
    else
        showMinimized();
}

void MousecfgWidget::resizeEvent(QResizeEvent *)
{
    // The scale follows the screen under the window's centre.
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    // Off every screen: keep the current scale.
    const int index = screen ? scaleIndexForRatio(screenRatio(logicalDpiOf(screen))) : m_iScaleIndex;
    // The screen's index differs from the last one applied, so the scale is taken whole with a new
    // size and position.
    if (index != m_iAppliedScaleIndex) {
        takeScale(index, screen);
    } else if (size() == m_scaledSize) {
        applyScaleIndex(scaleIndexForWidth(width(), index));
        setMask(maskForIndex(m_iScaleIndex));
        relayoutWindow();
    } else {
        m_iScaleIndex = index;
    }
    m_iAppliedScaleIndex = m_iScaleIndex;
}

void MousecfgWidget::takeScale(int index, const QScreen *screen)
{
    applyScaleIndex(index);
    // Set before setGeometry, so the resizeEvent the new size causes sees this scale as applied
    // and does not take it again.
    m_iAppliedScaleIndex = m_iScaleIndex;
    m_scaledSize = scaledWindowSize(m_dScale);
    setMask(maskForIndex(m_iScaleIndex));
    if (size() != m_scaledSize) {
        // keptInsideArea keeps the resized window within the screen's available area; with no
        // screen the position stays.
        const QPoint topLeft =
            screen ? keptInsideArea(screen->availableGeometry(), pos(), m_scaledSize) : pos();
        setGeometry(QRect(topLeft, m_scaledSize));
    }
    relayoutWindow();
}

void MousecfgWidget::showEvent(QShowEvent *event)
{
    watchScreen();
    QWidget::showEvent(event);
}

// The window's native side exists once it is shown; it is watched once.
void MousecfgWidget::watchScreen()
{
    QWindow *window = windowHandle();
    // QPointer turns null if the native window is destroyed, so a new one is watched again.
    if (!window || window == m_watchedWindow)
        return;
    m_watchedWindow = window;
    connect(window, &QWindow::screenChanged, this, &MousecfgWidget::onScreenChanged);
    // Applies the current screen at once instead of waiting for a change.
    onScreenChanged(window->screen());
}

void MousecfgWidget::onScreenChanged(QScreen *screen)
{
    // Drops the old screen's DPI link so only the current screen's changes are followed.
    disconnect(m_dpiConnection);
    if (screen)
        m_dpiConnection =
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MousecfgWidget::followScreenScale);
    followScreenScale();
}

void MousecfgWidget::followScreenScale()
{
    const QScreen *screen = m_watchedWindow ? m_watchedWindow->screen() : nullptr;
    if (!screen)
        return;
    const int index = scaleIndexForRatio(screenRatio(logicalDpiOf(screen)));
    // Compared with m_iScaleIndex, so a DPI change that keeps the same row does nothing.
    if (index != m_iScaleIndex)
        takeScale(index, screen);
}

void MousecfgWidget::writePendingDefaultProfile()
{
    if (!m_bDefaultProfilePending)
        return;
    // Cleared before the write, so calls queued by other paints return early.
    m_bDefaultProfilePending = false;
    writeDefaultProfileFile();
    const auto tell = [this] {
        tellIfInstallDamaged();
        tellLoadRepairs();
    };
    // While a dialog is open the messages wait in the modal gate; otherwise they are shown now.
    if (!deferWhileBusy(tell))
        tell();
}

void MousecfgWidget::paintEvent(QPaintEvent *)
{
    // Every paint while pending queues a call; only the first to run does the work.
    if (m_bDefaultProfilePending)
        QTimer::singleShot(0, this, &MousecfgWidget::writePendingDefaultProfile);
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundForIndex(m_iScaleIndex));
    // CableOnly and CableAndReceiver both draw the cable picture.
    const QPixmap &battery = m_iLinkState < ReceiverOnly ? m_batteryPixmapCable : m_batteryPixmapNoCable;
    if (battery.isNull())
        return;
    // The battery area in design pixels, at (69, 581) and 86 by 47, scaled by m_dScale.
    const QRect target(scaledPixels(69, m_dScale), scaledPixels(581, m_dScale), scaledPixels(86, m_dScale),
                       scaledPixels(47, m_dScale));
    painter.drawPixmap(target.topLeft(),
                       battery.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MousecfgWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    // Global positions, so moving the window during the drag does not shift the delta.
    m_pressPos = event->globalPos();
    m_pressWindowPos = frameGeometry().topLeft();
}

void MousecfgWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragging)
        return;
    const QPoint delta = event->globalPos() - m_pressPos;
    if (delta.manhattanLength() <= DragThreshold)
        return;
    // The window system moves the window where it can (Wayland has no other way).
    if (windowHandle() && windowHandle()->startSystemMove()) {
        // The window system now owns the move, so later move events are ignored.
        m_bDragging = false;
        return;
    }
    // Fallback: the frame is placed at its press-time position plus the pointer's total movement.
    move(m_pressWindowPos + delta);
}

void MousecfgWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_bDragging = false;
}

void MousecfgWidget::closeEvent(QCloseEvent *event)
{
    // A close of the window ends the program; the title-bar button only hides it.
    event->accept();
    requestQuit();
}
