/*
 * Qt Test cases that drive the MousecfgWidget main window against a fake mouse and check what it
 * shows and stores. WindowFixture(receiver, cable) sets up the fake links and opens the window.
 * MousecfgWidgetProbe reaches the widgets inside it. runModal and ModalScript answer the modal
 * boxes the window raises while a test waits. The tests cover start-up with and without links,
 * page switching, the button page's signals, round-tripping the current profile through the pages,
 * focus order, tray and quit handling while a dialog is open, dragging, and checks on stored
 * configuration. Every test builds its own WindowFixture, and several read or write the global
 * workingSettings block directly.
 */
#include "tests/app/ModalScript.h"
#include "tests/app/WindowFixture.h"
#include "tests/common/ModalRunner.h"
#include "tests/common/TestMain.h"

#include "platform/HostInput.h"
#include "storage/ConfigIni.h"
#include "storage/FunctionCodes.h"
#include "storage/IniFile.h"
#include "storage/ProfileFiles.h"
#include "storage/SettingsBlock.h"
#include "widgets/QuorLabel.h"
#include "widgets/QuorMessageBox.h"
#include "widgets/QuorSlider.h"

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

#include <utility>

// Data-driven slots pair with a _data function whose rows QtTest feeds one by one, each row
// running the slot with a fresh fixture.
class TestMousecfgWidget : public QObject
{
    Q_OBJECT
private slots:
    // The window's size follows the screen's logical DPI (run also with QT_FONT_DPI=120).
    void receiverPluggedOpensPollsAndShows()
    {
        // Receiver plugged, no cable, in the same (receiver, cable) order the link-icon rows use.
        WindowFixture fixture(true, false);
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        QCOMPARE(window.connectedCount(), 1);
        // The receiver link is expected to hold exactly two open handles after a single connected
        // device is found.
        QCOMPARE(FakeMouse::instance().openHandleCount(FakeLink::Receiver), 2);
        QVERIFY(probe.batteryThreadRunning());
        // Polls until the battery thread has read from the fake mouse at least once, within QTRY's
        // default timeout.
        QTRY_VERIFY(FakeMouse::instance().readCount() > 0);
        window.show();
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        // The sizes scale with DPI: 999 × 120/96 = 1248.75, which becomes 1248, and 640 × 1.25 =
        // 800. The 96 and 100 DPI cases share 999×640.
        const QSize expected = dpi == 120 ? QSize(1248, 800) : QSize(999, 640);
        // Any other DPI is skipped before the comparison, since the test has no expected size for
        // it.
        if (dpi != 120 && dpi != 96 && dpi != 100)
            QSKIP("screen DPI outside the cases this test knows");
        QCOMPARE(window.size(), expected);
    }

    // Each row picks how the warning box is closed: accept() for "confirmed", an Escape key for
    // "escape".
    void nothingPluggedShowsTheBoxLater_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("escape") << false;
    }
    void nothingPluggedShowsTheBoxLater()
    {
        QFETCH(bool, confirm);
        // No receiver and no cable, so the window opens with no connected device.
        WindowFixture fixture(false, false);
        MousecfgWidget &window = fixture.open();
        QCOMPARE(window.connectedCount(), 0);
        QString message;
        int type = 0;
        bool closed = false;
        // With nothing connected the window stays hidden, and only the delayed box appears.
        QVERIFY(!window.isVisible());
        // The box opens from the window's 200 ms timer while the test waits.
        QVERIFY(runModal([&] { QTRY_VERIFY(closed); },
                         [&](QWidget *modal) {
                             auto *box = qobject_cast<QuorMessageBox *>(modal);
                             QVERIFY(box);
                             message = box->messageLabel()->caption();
                             type = box->type();
                             // The global warningBoxOpen flag must read 1 while the box is up. The
                             // check after runModal expects it back at 0.
                             QCOMPARE(warningBoxOpen, quint8(1));
                             if (confirm)
                                 box->accept();
                             else
                                 QTest::keyClick(box, Qt::Key_Escape);
                             // Setting closed ends the QTRY_VERIFY wait in runModal's first
                             // lambda, so the test only goes on once the box has been answered.
                             closed = true;
                         }));
        // The box's type and caption are captured inside the handler, because the box no longer
        // exists once runModal returns.
        QCOMPARE(type, 4);
        QCOMPARE(message, QStringLiteral("Dongle Disconnect!"));
        // Cleared whatever the answer; without a tray a confirmed box minimises the window.
        QCOMPARE(warningBoxOpen, quint8(0));
        // A confirmed box minimises the window, and Escape leaves it as it was.
        QCOMPARE(window.isMinimized(), confirm);
    }

    // Each row gives the tab index, whether the buttons tab shows the front or the side view, and
    // the expected visibility of thirteen controls.
    void tabsShowTheirControls_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("front");
        // model label, front picture, side picture, Front button, front hot-spot, side hot-spot,
        // arrow, lighting page, DPI page, speed panel, rate panel, button page, macro page
        QTest::addColumn<QVector<bool>>("shown");
        QTest::newRow("lighting") << 0 << true
                                  << QVector<bool>{true, true, false, false, false, false, false, true, false, false, false,
                                                   false, false};
        QTest::newRow("buttons front")
            << 1 << true << QVector<bool>{true, true, false, true, true, false, true, false, false, false, false,
                                          true, false};
        QTest::newRow("buttons side")
            << 1 << false << QVector<bool>{true, false, true, true, false, true, false, false, false, false, false,
                                           true, false};
        QTest::newRow("dpi") << 2 << true
                             << QVector<bool>{false, false, false, false, false, false, false, false, true, true, true,
                                              false, false};
        QTest::newRow("macro") << 3 << true
                               << QVector<bool>{false, false, false, false, false, false, false, false, false, false, false,
                                                false, true};
    }
    void tabsShowTheirControls()
    {
        QFETCH(int, tab);
        QFETCH(bool, front);
        QFETCH(QVector<bool>, shown);
        WindowFixture fixture;
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        probe.setFrontView(front);
        window.switchPage(tab);
        // Hot-spots 0 and 20 stand for the front and side sets, matching the fifth and sixth
        // entries of each row.
        const QWidget *controls[] = {probe.modelLabel(),   probe.frontPicture(), probe.sidePicture(),
                                     probe.frontButton(),  probe.hotspot(0),     probe.hotspot(20),
                                     probe.arrowUp(),      probe.lightingPage(), probe.dpiPage(),
                                     probe.speedPanel(),   probe.ratePanel(),    probe.buttonPage(),
                                     probe.macroPage()};
        // On failure the message is the index into controls, which points to the mismatching
        // entry.
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(!controls[i]->isHidden() == shown[i], qPrintable(QString::number(i)));
        // Exactly the chosen tab's button is selected, and every other button among the TabCount
        // buttons is not.
        for (int i = 0; i < MousecfgWidget::TabCount; ++i)
            QCOMPARE(probe.button(i)->isSelected(), i == tab);
        // A tab outside 0..3 changes nothing.
        window.switchPage(4);
        // Both switchPage(4) and switchPage(-1) must leave the earlier tab selected.
        window.switchPage(-1);
        QVERIFY(probe.button(tab)->isSelected());
    }

    // The button page's hover, macro and one-click signals reach the window.
    void buttonPageSignalsReachTheWindow()
    {
        WindowFixture fixture;
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        QuorBtnWindow *page = probe.buttonPage();
        QuorPushButton *third = page->frontButtons().at(2);
        // The flag value true leaves hot-spot 2 unselected and false selects it, so front button 2
        // maps to hot-spot 2.
        emit page->SelBtnControl(third, true);
        QVERIFY(!probe.hotspot(2)->isSelected());
        emit page->SelBtnControl(third, false);
        QVERIFY(probe.hotspot(2)->isSelected());

        // Going to the macro tab shows the macro page and hides the button page.
        emit page->GotoMacroTab(MousecfgWidget::MacroTab);
        QVERIFY(!probe.macroPage()->isHidden());
        QVERIFY(page->isHidden());

        QString message;
        // runModal emits the signal in its first lambda, and the second lambda receives the box it
        // raised.
        QVERIFY(runModal([&] { emit page->PopOneClickBox(); },
                         [&](QWidget *box) {
                             auto *messageBox = qobject_cast<QuorMessageBox *>(box);
                             QVERIFY(messageBox);
                             message = messageBox->messageLabel()->caption();
                             // Clicking the box's first button closes it, so runModal can return.
                             messageBox->firstButton()->click();
                         }));
        QCOMPARE(message, QStringLiteral("AT LEAST ONE CLICK FUNCTION TO BE RETAINED."));

        // The macro page renamed a macro in the block's slots: the page shows the slots again.
        currentRecord(workingSettings).buttons[1].Fun = FunMiddle;
        emit probe.macroPage()->RefreshButtonSlots();
        // Slot 1 is expected to match slot 2's caption after the refresh, so the page must have
        // reread buttons[1] from the current record.
        QCOMPARE(page->slotButton(1)->caption(), page->slotButton(2)->caption());
    }

    // What the pages show of the current profile comes back into it unchanged.
    void pagesRoundTripTheCurrentProfile()
    {
        WindowFixture fixture;
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        // Profile slot 2 is made current, so the pages show profiles[2] and not profile 0.
        workingSettings.currentProfile = 2;
        ProfileRecord &record = workingSettings.profiles[2];
        record.dpi = 3;
        for (int i = 0; i < DpiStageCount; ++i)
            record.stages[size_t(i)] = DpiStage{quint8(i % 2), 0, 0, quint32(10 + 20 * i), quint32(12 + 20 * i)};
        record.pollrate = 4;
        record.mousespeed = 7;
        record.scrollspeed = 5;
        // A copy taken before the record is clobbered below, so the stages can be compared
        // afterwards.
        const ProfileRecord shown = record;
        window.refreshPages();
        QCOMPARE(probe.speedPanel()->pointerSlider()->value(), 7);
        QCOMPARE(probe.speedPanel()->scrollBox()->value(), 5);
        // Apply takes the pages' copies back, whatever the record holds meanwhile.
        record.dpi = 0;
        record.stages = {};
        record.pollrate = 1;
        // Writes the pages' values back into the current record, overwriting the zeroed dpi,
        // stages and pollrate.
        window.storeUiIntoProfile();
        QCOMPARE(int(record.dpi), 3);
        QCOMPARE(int(record.pollrate), 4);
        for (int i = 0; i < DpiStageCount; ++i) {
            QCOMPARE(record.stages[size_t(i)].used, shown.stages[size_t(i)].used);
            QCOMPARE(record.stages[size_t(i)].x, shown.stages[size_t(i)].x);
            QCOMPARE(record.stages[size_t(i)].y, shown.stages[size_t(i)].y);
        }
        QCOMPARE(int(record.mousespeed), 7);
        QCOMPARE(int(record.scrollspeed), 5);
        // Profile 0, which the pages did not show, still matches the last written block.
        QCOMPARE(workingSettings.profiles[0].pollrate, lastWrittenSettings.profiles[0].pollrate);
        // The lift-off distance goes straight into the block.
        probe.ratePanel()->liftButton(0)->click();
        QCOMPARE(int(workingSettings.LiftHigh), 1);
    }

    void linkIconsFollowTheLinks_data()
    {
        QTest::addColumn<bool>("cable");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<int>("state");
        QTest::newRow("both") << true << true << int(MousecfgWidget::CableAndReceiver);
        QTest::newRow("cable") << true << false << int(MousecfgWidget::CableOnly);
        QTest::newRow("receiver") << false << true << int(MousecfgWidget::ReceiverOnly);
        QTest::newRow("neither") << false << false << int(MousecfgWidget::NoLink);
    }
    void linkIconsFollowTheLinks()
    {
        QFETCH(bool, cable);
        QFETCH(bool, receiver);
        QFETCH(int, state);
        WindowFixture fixture(receiver, cable);
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        // The probe's link state must be the enum value the row names, for example CableOnly when
        // only the cable is present.
        QCOMPARE(probe.linkState(), state);
        // The dongle icon shows only with a receiver, and the battery bar only without a cable.
        // The cable icon stays hidden in every row.
        QCOMPARE(!probe.dongleLabel()->isHidden(), receiver);
        QCOMPARE(!probe.batteryBar()->isHidden(), !cable);
        QVERIFY(probe.cableLabel()->isHidden());
    }

    void tabNeverReachesAControlWithoutArea()
    {
        WindowFixture fixture;
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        window.show();
        // Keyboard focus needs an exposed, active window, so Tab presses go through the real focus
        // chain.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        probe.langButton()->setFocus();
        int reached = 0;
        // Sixty Tab presses are expected to cycle the chain at least once. Every focused widget
        // must have a non-zero width and height, and the failure message names its class.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus->width() > 0 && focus->height() > 0, focus->metaObject()->className());
            // Counts how often focus lands on button 13, which proves the cycle reaches it.
            reached += focus == probe.button(13) ? 1 : 0;
        }
        QVERIFY(reached > 0);
        // OK has no area: Space cannot click it unseen.
        QCOMPARE(probe.button(11)->focusPolicy(), Qt::NoFocus);
    }

    // A tray click while a dialog is open brings the window and the dialog up; the
    // hide it asks for of a shown window comes once the dialog has closed.
    void trayClickKeepsTheDialogWithItsWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("RESET's box") << 6 << false;
        QTest::newRow("busy dialog of Apply") << 13 << false;
        QTest::newRow("box, window hidden meanwhile") << 6 << true;
    }
    void trayClickKeepsTheDialogWithItsWindow()
    {
        QFETCH(int, command);
        QFETCH(bool, hidden);
        // The tray override is set only while the window opens, then cleared with std::nullopt so
        // later tests do not inherit it.
        MousecfgWidget::setTrayPresentForTests(true);
        WindowFixture fixture;
        MousecfgWidget &window = fixture.openSettled();
        MousecfgWidget::setTrayPresentForTests(std::nullopt);
        MousecfgWidgetProbe probe(window);
        // The start's warning timer shows the window by itself.
        QTRY_VERIFY(!probe.warningArmed());
        window.show();
        // Each write to the fake mouse takes 10 ms, which keeps Apply's busy dialog open long
        // enough for the handler to see it.
        FakeMouse::instance().setWriteDelayMs(10);
        ModalScript script;
        bool clicked = false;
        // onModal may run for every modal. std::exchange lets only the first call act, so nested
        // dialogs are left alone.
        script.onModal = [&](QWidget *dialog) {
            if (std::exchange(clicked, true))
                return;
            if (hidden)
                window.hide();
            // The Trigger activation stands in for a user's click on the tray icon.
            emit probe.trayIcon()->activated(QSystemTrayIcon::Trigger);
            QVERIFY(window.isVisible() && dialog->isVisible());
        };
        click(probe.button(command));
        QVERIFY(clicked);
        QTest::qWait(50);
        // With hidden false, the tray click on a shown window asks for a hide, applied once the
        // dialog closes, so the window ends up invisible. With hidden true, the click shows it
        // again and it stays visible.
        QCOMPARE(window.isVisible(), hidden);
    }

    // The tray's Quit (or the window manager's close) while a box is open brings the window
    // and the box to the front, wherever the window was; the program ends once the box has closed.
    void trayQuitShowsWhatHoldsIt_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("windowSystemClose");
        QTest::newRow("behind another window") << 0 << false;
        QTest::newRow("minimised") << 1 << false;
        QTest::newRow("hidden") << 2 << false;
        QTest::newRow("window manager's close") << 0 << true;
    }
    void trayQuitShowsWhatHoldsIt()
    {
        QFETCH(int, before);
        QFETCH(bool, windowSystemClose);
        WindowFixture fixture;
        MousecfgWidget &window = fixture.openSettled();
        MousecfgWidgetProbe probe(window);
        QTRY_VERIFY(!probe.warningArmed());
        window.show();
        QWidget other;
        other.show();
        // This keeps closing windows from ending the event loop on their own. It is restored after
        // exec returns.
        QApplication::setQuitOnLastWindowClosed(false);
        ModalScript script;
        // Both reset questions are listed, so whichever one button 6 raises is matched by the
        // script.
        script.refused = QStringList{"Are you sure you want reset all profiles?", "Are you sure you want reset this profile?"};
        bool inSight = false, boxOpenAtQuit = true;
        script.onModal = [&](QWidget *box) {
            // before 0 leaves the window up behind the other window, 1 minimises it, and 2 hides
            // it.
            before == 1 ? window.showMinimized() : before == 2 ? window.hide() : void();
            other.activateWindow();
            // The other widget must really hold activation before the quit or close request, or
            // the later activation check proves nothing.
            QTRY_COMPARE(QApplication::activeWindow(), &other);
            if (windowSystemClose)
                QWindowSystemInterface::handleCloseEvent(window.windowHandle());
            else
                probe.quitAction()->trigger();
            // The box must come back as the active window, whichever way the window was put away.
            QTRY_COMPARE(QApplication::activeWindow(), box);
            inSight = window.isVisible() && !window.isMinimized() && box->isVisible();
        };
        QObject loop; // holds what runs in the loop, and ends a quit that never comes
        // Records whether any modal widget is still open when quitting starts. The test requires
        // none.
        connect(qApp, &QCoreApplication::aboutToQuit, &loop, [&] { boxOpenAtQuit = QApplication::activeModalWidget(); });
        QTimer::singleShot(0, &loop, [&] { click(probe.button(6)); });
        // A 15-second fallback exits with 3, so a quit that never comes fails the comparison with
        // 0 instead of hanging.
        QTimer::singleShot(15000, &loop, [] { QCoreApplication::exit(3); });
        const int ended = QCoreApplication::exec();
        QApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(ended, 0);
        QVERIFY(inSight);
        // Only the one reset question appears, and no other box is raised by the quit.
        QCOMPARE(script.messages.size(), 1);
        QVERIFY(!boxOpenAtQuit);
    }

    // With no box open the window manager's close ends the program at once.
    void windowSystemCloseQuits()
    {
        WindowFixture fixture;
        MousecfgWidget &window = fixture.openSettled();
        window.show();
        QApplication::setQuitOnLastWindowClosed(false);
        QObject loop;
        // A close event sent through the window system at loop start must end exec with code 0.
        QTimer::singleShot(0, &loop, [&] { QWindowSystemInterface::handleCloseEvent(window.windowHandle()); });
        QTimer::singleShot(15000, &loop, [] { QCoreApplication::exit(3); });
        const int ended = QCoreApplication::exec();
        QApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(ended, 0);
    }

    void closeButtonWithoutTrayMinimises()
    {
        // Only meaningful without a tray, where the close button minimises instead of hiding.
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("a tray is available here");
        WindowFixture fixture;
        MousecfgWidget &window = fixture.open();
        window.show();
        QTest::mouseClick(MousecfgWidgetProbe(window).closeButton(), Qt::LeftButton);
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());
    }

    void dragMovesPastFourPixels_data()
    {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("moves");
        // The rows fit a Manhattan-length threshold: 3 + 1 = 4 does not move the window, while 3 +
        // 2 = 5 does. The Euclidean lengths of both are under 4.
        QTest::newRow("3 right 1 down") << QPoint(3, 1) << false;
        QTest::newRow("3 right 2 down") << QPoint(3, 2) << true;
    }
    void dragMovesPastFourPixels()
    {
        QFETCH(QPoint, delta);
        QFETCH(bool, moves);
        WindowFixture fixture;
        MousecfgWidget &window = fixture.open();
        window.show();
        const QPoint start = window.pos();
        const QPoint local(10, 300);
        const QPoint global = window.mapToGlobal(local);
        // The press is sent straight to the window at (10, 300), a point on the window itself, and
        // the move carries the left button as held.
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &press);
        QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        // A drag past the threshold moves the window by exactly delta.
        QCOMPARE(window.pos(), moves ? start + delta : start);
    }

    // Stored values that would index past their tables, and the pointer speed.
    void startUpChecksStoredValues()
    {
        WindowFixture fixture;
        {
            // The braces end both IniFile objects before the window opens and reads them.
            IniFile lang(langConfigIniPath());
            // Language 7 and profile 9 are stored out of range. The window is expected to fall
            // back to index 0, English, and profile 0.
            lang.setValue("Config/LangID", 7);
            IniFile config(configIniPath());
            config.setValue("Config/ProfileID", 9);
            // Names that give no file would never be saved.
            config.setValue("Config/Profile1", QString());
            config.setValue("Config/Profile2", "../x");
            config.setValue("Config/Profile3", "Profile 2");
        }
        ProfileRecord record;
        resetProfileToDefaults(record);
        record.mousespeed = 7;
        // Slot 0 falls back to "Profile 1", so this file with speed 7 is what it loads, and the
        // host pointer speed follows it.
        saveProfileFile(record, "Profile 1");
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        QCOMPARE(probe.langIndex(), 0);
        QCOMPARE(probe.langButton()->caption(), QStringLiteral("English"));
        QCOMPARE(int(workingSettings.currentProfile), 0);
        QCOMPARE(int(workingSettings.profiles[0].mousespeed), 7);
        QCOMPARE(workingSettings.names[0], QStringLiteral("Profile 1"));
        // Slot 1's stored "../x" is rejected, and the slot is expected to read "Profile 3".
        QCOMPARE(workingSettings.names[1], QStringLiteral("Profile 3"));
        QCOMPARE(HostInput::pointerSpeed(), 7);
    }

    void noLanguageLeavesTheCaptionEmpty()
    {
        WindowFixture fixture;
        {
            IniFile config(configIniPath());
            // Zero languages listed leaves the language button with an empty caption and installs
            // no translator.
            config.setValue("FONT_LIST/LANGNUM", 0);
        }
        MousecfgWidget &window = fixture.open();
        MousecfgWidgetProbe probe(window);
        QCOMPARE(probe.langButton()->caption(), QString());
        QVERIFY(!probe.translatorInstalled());
    }
};

MOUSECFG_TEST(TestMousecfgWidget)
#include "TestMousecfgWidget.moc"
