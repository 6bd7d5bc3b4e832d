/*
 * Qt Test cases for the gun-set (recoil) dialogs of the macro page. They cover when the page's GUN
 * SET button shows, how shots typed into QuorGunsetDialog become rows, a recoil file and finally
 * the packed bytes in the fake mouse's macro slot, how QuorGunEditDialog keeps its direction and
 * distance, and how text sizes follow the UI scale. Each case builds its own fixture
 * (MacroFixture, DeviceFixture or SkinFixture) and drives modal dialogs through runModal, whose
 * second callback gets the dialog widget once it shows. init and cleanup set the language index
 * around every case.
 */
#include "device/ButtonTable.h"
#include "device/MacroUpload.h"
#include "macro/MacroRows.h"
#include "macro/QuorGunEditDialog.h"
#include "macro/QuorGunsetDialog.h"
#include "storage/FunctionCodes.h"
#include "tests/common/TestMain.h"
#include "tests/device/DeviceFixture.h"
#include "tests/macro/MacroFixture.h"
#include "tests/widgets/SkinFixture.h"
#include "widgets/SkinFont.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

class TestGunDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Every case starts in language 1, where GUN SET is offered, so shownPage pages show it unless
    // a case switches. cleanup puts back language 0 for whatever runs next.
    void init() { setCurrentLanguageIndex(1); }
    void cleanup() { setCurrentLanguageIndex(0); }

    // GUN SET is offered in the languages 1 and 2 only, on a new page and after a switch;
    // a row edit hides it in every language, and SAVE or CANCEL brings it back only
    // where the language offers it.
    void gunSetFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("offered");
        QTest::newRow("English") << 0 << false;
        QTest::newRow("traditional Chinese") << 1 << true;
        QTest::newRow("simplified Chinese") << 2 << true;
    }
    void gunSetFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, offered);
        MacroFixture fx;
        MacroFixture::writeMacro("m", "132/0/4 4/0/4");
        // The page opens in another language, so retranslate really changes something. For
        // language 0 it starts in 1 (shown, then hidden); for 1 it starts in 2 (shown, then still
        // shown); for 2 it starts in 0 (hidden, then shown).
        const int before = (language + 1) % 3;
        setCurrentLanguageIndex(before);
        auto page = shownPage();
        QuorPushButton *gunSet = page->button(MacroDialog::GunSetButton);
        QCOMPARE(gunSet->isVisible(), before != 0);
        setCurrentLanguageIndex(language);
        page->retranslate();
        QCOMPARE(gunSet->isVisible(), offered);
        // Both ways out of key editing are tried on the same page. Each pass enters editing on row
        // 0 again, so the second pass starts from the state the first one left.
        for (MacroDialog::PageButton end : {MacroDialog::SaveButton, MacroDialog::CancelButton}) {
            clickRow(*page, 0);
            click(page->button(MacroDialog::EditButton));
            QVERIFY(page->isKeyEditing());
            // A retranslate during editing must not bring the button back, even in a language that
            // offers it.
            page->retranslate();
            QVERIFY(!gunSet->isVisible());
            click(page->button(end));
            QVERIFY(!page->isKeyEditing());
            QCOMPARE(gunSet->isVisible(), offered);
        }
    }

    // Shots become rows, the rows a recoil file that the page lists and loads, and
    // the upload packs that file for a recoil button as [type, DataL, DataH].
    void shotsReachTheMouse_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shots");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("packed");
        QTest::newRow("one shot") << 1 << "100,0,0" << "129/0/1 1/0/1 6/0/10" << "810100 010100 060a00";
        // Shots are "delay,y,x". Here y = -100 gives the row 2/156/0 (256 - 100) and x = 37 gives
        // 2/0/37. The delay 990 gives 6/0/99, one tenth of the milliseconds. In the packed bytes a
        // row's third number comes second: 2/156/0 packs as 02 00 9c.
        QTest::newRow("up and right") << 1 << "990,-100,37" << "129/0/1 1/0/1 2/156/0 2/0/37 6/0/99"
                                      << "810100 010100 02009c 022500 066300";
        // Five shots are filled but only two are counted, so rows come from the first two alone. A
        // zero move makes no row: 10,3,0 gives only 2/3/0, and x = -4 becomes 2/0/252.
        QTest::newRow("two of five") << 2 << "10,3,0 20,0,-4 300,9,9 300,9,9 300,9,9"
                                     << "129/0/1 1/0/1 2/3/0 6/0/1 129/0/1 1/0/1 2/0/252 6/0/2"
                                     << "810100 010100 020003 060100 810100 010100 02fc00 060200";
    }
    void shotsReachTheMouse()
    {
        QFETCH(int, count);
        QFETCH(QString, shots);
        QFETCH(QString, rows);
        QFETCH(QString, packed);
        DeviceFixture fx;
        ModalWatchdog watchdog(20000);
        auto page = shownPage();
        QVERIFY(page->button(MacroDialog::GunSetButton)->isVisible());
        QVERIFY(runModal([&] { click(page->button(MacroDialog::GunSetButton)); }, [&](QWidget *w) {
            auto *dialog = qobject_cast<QuorGunsetDialog *>(w);
            // The count menu is only used when the count differs from MaxShots. Every shot box
            // that the data names is still filled, including ones past the chosen count.
            if (count != QuorGunsetDialog::MaxShots)
                pickMenuEntry(dialog->countButton(), QString::number(count));
            const QStringList columns = shots.split(' '); // "delay,y,x" a shot
            for (int i = 0; i < columns.size(); ++i) {
                dialog->delayBox(i)->setValue(columns[i].section(',', 0, 0).toInt());
                dialog->yBox(i)->setValue(columns[i].section(',', 1, 1).toInt());
                dialog->xBox(i)->setValue(columns[i].section(',', 2, 2).toInt());
            }
            // The page's dark background does not reach the name field, whose text is black.
            const QImage field = dialog->nameField()->grab().toImage();
            // A pixel near the left edge at mid-height must be light (lightness above 200). A dark
            // style sheet reaching the field would fail this.
            QVERIFY(field.pixelColor(4, field.height() / 2).lightness() > 200);
            QTest::keyClicks(dialog->nameField(), "Burst");
            QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        }));
        QCOMPARE(listedMacroNames(), QStringList{"Burst"});
        QCOMPARE(page->currentMacroName(), QString("Burst"));
        QCOMPARE(rowsText(page->actionRows()), rows);
        QVERIFY(page->recordDelayBox()->isChecked());
        const MacroFile file = readMacroFile("Burst");
        QCOMPARE(rowsText(file.rows), rows);
        QCOMPARE(file.defaultDelay, 10);
        QCOMPARE(file.loopType, 0);
        QCOMPARE(file.loopTime, 1);
        QVERIFY(!IniFile(macroFilePath("Burst")).value("Setting/WriteSign").isValid());

        // Profile 0's button 1 becomes a recoil button running "Burst". Both sends return 0 when
        // they succeed, and the upload then places Burst in macro slot 0.
        ButtonSlot &button = deviceSettings.profiles[0].buttons[1];
        button.Fun = FunGunFile;
        button.macroname = "Burst";
        QCOMPARE(sendButtonTable(), quint8(0));
        QCOMPARE(uploadMacros(), quint8(0));
        // The packed rows end with a zero record (00 00 00). Only that many leading bytes of the
        // 200-byte slot are compared.
        const QByteArray expected = QByteArray::fromHex((packed + " 000000").toLatin1());
        QCOMPARE(fx.mouse().state().macroSlot(0).left(expected.size()), expected);
        QVERIFY(!watchdog.fired());
    }

    // The recoil edit dialog: the direction box chosen last and the distance, 1 to 120.
    void editDialog_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("moved");
        QTest::newRow("up 30") << int(MoveUp) << 30 << "" << true << int(MoveUp) << 30;
        // A distance of 0 is raised to the floor of 1 when the dialog is built. Direction 7 is
        // kept as given.
        QTest::newRow("direction 7, distance 0") << 7 << 0 << "" << true << 7 << 1;
        // As the rows show, box 3 selects MoveDown and box 0 MoveLeft. The last click wins.
        QTest::newRow("down, then left") << int(MoveRight) << 5 << "3 0" << true << int(MoveLeft) << 5;
        // 500 is held to the top of 120. Clicking the box already chosen leaves it chosen.
        QTest::newRow("the chosen box again, 500") << int(MoveUp) << 500 << "2" << true << int(MoveUp) << 120;
        // No still keeps the clicked direction: the dialog reports MoveDown while exec returns
        // Rejected.
        QTest::newRow("no") << int(MoveUp) << 5 << "3" << false << int(MoveDown) << 5;
        QTest::newRow("return in the distance") << int(MoveUp) << 30 << "3 return" << true << int(MoveDown) << 30;
        QTest::newRow("0 typed, held to 1 as the box is left") << int(MoveUp) << 30 << "type:0 tab" << true
                                                               << int(MoveUp) << 1;
        // Typing "200" into a box whose top is 120 stops at "20". The final 0 would make a value
        // past the top, so it is refused.
        QTest::newRow("200 typed, past the top at 20") << int(MoveUp) << 30 << "type:200" << true << int(MoveUp) << 20;
    }
    void editDialog()
    {
        QFETCH(int, direction);
        QFETCH(int, distance);
        QFETCH(QString, clicks);
        QFETCH(bool, yes);
        QFETCH(int, chosen);
        QFETCH(int, moved);
        MacroFixture fx;
        QuorGunEditDialog dialog(direction, distance, nullptr, 1.0, Qt::FramelessWindowHint);
        int result = -1;
        QVERIFY(runModal([&] { result = dialog.exec(); }, [&](QWidget *) {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            for (const QString &box : clicks.split(' ', Qt::SkipEmptyParts)) {
                if (box == "return" || box.startsWith("type:"))
                    dialog.distanceBox()->setFocus();
                // Return leaves the callback at once, so the Yes/No click below never runs. Return
                // in the distance box alone must accept the dialog, as the row's Accepted result
                // shows.
                if (box == "return")
                    return tapNativeKey(&dialog, 28, Qt::Key_Return);
                if (box == "tab") {
                    tapNativeKey(&dialog, 15, Qt::Key_Tab);
                } else if (box.startsWith("type:")) {
                    // selectAll makes the typed digits replace the current distance instead of
                    // being added to it.
                    dialog.distanceBox()->selectAll();
                    QTest::keyClicks(dialog.distanceBox(), box.mid(5));
                } else {
                    QTest::mouseClick(dialog.directionBox(box.toInt()), Qt::LeftButton);
                }
            }
            QTest::mouseClick(yes ? dialog.yesButton() : dialog.noButton(), Qt::LeftButton);
        }));
        QCOMPARE(result, int(yes ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(dialog.direction(), chosen);
        QCOMPARE(dialog.distance(), moved);
        // The box's text must show the held value, not what was typed. For example, "0" followed
        // by Tab must read "1".
        QCOMPARE(dialog.distanceBox()->text(), QString::number(moved));
        // Exactly one direction box may stay selected, the chosen one.
        for (int d = 0; d < MoveDirectionCount; ++d)
            QCOMPARE(dialog.directionBox(d)->isSelected(), d == chosen);
    }

    // At every scale the bullet count stands centred left of the drop-down arrow's
    // square, and Yes and No are drawn at the size of the dialogs' captions.
    void textsFollowTheScale()
    {
        SkinFixture fx;
        // A plain 70x20 dark-grey image stands in for the count button's skin, so the only ink
        // that changes is the caption.
        fx.writeSkin("bulletsel.png", Qt::darkGray, QSize(70, 20));
        for (double scale : {1.0, 1.5, 2.0}) {
            setUiScale(scale);
            QuorGunsetDialog gunSet(nullptr, scale, Qt::FramelessWindowHint);
            QuorPushButton *count = gunSet.countButton();
            const QImage shown = count->grab().toImage();
            // Grabbing once with the caption and once without it, then diffing the two, isolates
            // the caption's own pixels.
            count->setCaption(QString());
            const QRect ink = diffBox(shown, count->grab().toImage());
            QVERIFY(!ink.isEmpty());
            // The area left of the arrow's square is width - height wide, since the square's side
            // is the button's height. The caption's ink centre must sit within 2 * scale pixels of
            // that area's middle.
            QVERIFY(qAbs(ink.center().x() - (count->width() - count->height()) / 2) <= 2 * scale);
            QuorGunEditDialog gunEdit(MoveUp, 30, nullptr, scale, Qt::FramelessWindowHint);
            for (GunDialogFrame *dialog : std::initializer_list<GunDialogFrame *>{&gunSet, &gunEdit}) {
                // The reference size is the paint font of the dialog's first QuorLabel, its
                // caption.
                const QFontMetrics caption(dialog->findChild<QuorLabel *>()->paintFont());
                for (QToolButton *button : {dialog->yesButton(), dialog->noButton()}) {
                    const QString text = button->text();
                    const QImage answer = button->grab().toImage();
                    button->setText(QString());
                    const int inkHeight = diffBox(answer, button->grab().toImage()).height();
                    const QString seen = QStringLiteral("%1 at %2: %3 pixels high").arg(text).arg(scale).arg(inkHeight);
                    // The drawn height of Yes or No must be within 2 pixels of the caption font's
                    // tight bounding height for the same text.
                    QVERIFY2(qAbs(inkHeight - caption.tightBoundingRect(text).height()) <= 2, qPrintable(seen));
                }
            }
        }
    }
};

MOUSECFG_TEST(TestGunDialogs)
#include "TestGunDialogs.moc"
