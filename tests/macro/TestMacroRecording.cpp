/*
 * Drives the macro page through recording, key editing and saving, and checks the rows that end up
 * in the page's table, in the macro file and, in two tests, in the simulated mouse's macro slot.
 * Each test builds a fixture that owns the config folder and writes the starting macro with
 * writeMacro. It then opens the page with shownPage and plays native key scripts at it. In these
 * scripts "N+" presses scan code N, "N-" lets it go and "@ms" waits. Rows are compared as text
 * through rowsText. Boxes raised on the way are answered through answerMessage, runModal or
 * ModalScript, and the expected text of each box is part of the test data.
 */
#include "device/ButtonTable.h"
#include "device/MacroUpload.h"
#include "macro/MacroDialog.h"
#include "macro/QuorTreeItem.h"
#include "macro/QuorTreeWidget.h"
#include "storage/FunctionCodes.h"
#include "tests/app/ModalScript.h"
#include "tests/common/TestMain.h"
#include "tests/device/DeviceFixture.h"
#include "tests/macro/MacroFixture.h"
#include "widgets/ModalGate.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {
// Native scan code recorded as usage 4: "30+ @250 30-" becomes "132/0/4 6/0/25 4/0/4", so 132 rows
// press, 4 rows release and 6 rows wait.
constexpr int KeyA = 30;
// Five press and release pairs for usages 4 to 8, which the damaged-macro test cuts or edits after
// writing.
const QString FiveKeysTyped = "132/0/4 4/0/4 132/0/5 4/0/5 132/0/6 4/0/6 132/0/7 4/0/7 132/0/8 4/0/8";

// Other types, such as DelayNone, click neither box, so the page keeps the delay type it read from
// the file.
void chooseDelayType(MacroDialog &page, int type, const QString &defaultDelay = QString())
{
    // A box is clicked only when its type is asked for; clicking one twice is never needed here.
    if (type == DelayRecorded)
        click(page.recordDelayBox());
    if (type == DelayDefault)
        click(page.defaultDelayBox());
    // An empty defaultDelay leaves the edit as it is; otherwise the old text is cleared first so
    // the typed digits replace it.
    if (!defaultDelay.isEmpty()) {
        page.defaultDelayEdit()->clear();
        QTest::keyClicks(page.defaultDelayEdit(), defaultDelay);
    }
}

// Builds n presses and releases of KeyA with 20 ms before each, so taps(40) yields 80 key events,
// more than either row limit can take.
QString taps(int n)
{
    QString script;
    for (int i = 0; i < n; ++i)
        script += QStringLiteral(" @20 %1+ @20 %1-").arg(KeyA);
    return script;
}

// Brings a box, or a popup menu, over the page, plays the keys at it and answers it:
// Return at the box, Down and Return at the menu. True when it was answered.
bool answerOver(QWidget *page, bool menu, const QString &keys)
{
    // Both the box and the menu are built on every call, but only the one chosen by menu is shown.
    bool picked = false;
    QuorMessageBox box(2, QString(), "Warning", "Dongle Disconnect!", page, false, Qt::FramelessWindowHint);
    QMenu popup(page);
    QObject::connect(popup.addAction("entry"), &QAction::triggered, [&] { picked = true; });
    // runModal blocks in the first callable and hands the widget that came up to the second; the
    // void casts let both exec calls share one conditional.
    const bool ran = runModal([&] { menu ? void(popup.exec(page->mapToGlobal(QPoint()))) : void(ModalGate::exec(box)); },
                              [&](QWidget *over) {
                                  play(over, keys);
                                  // The menu opens with nothing selected, so Down moves to its
                                  // single entry before Return triggers it.
                                  if (menu)
                                      sendNativeKey(over, QEvent::KeyPress, 108, Qt::Key_Down);
                                  sendNativeKey(over, QEvent::KeyPress, 28, Qt::Key_Return);
                              });
    // The Return release reaches the page only after the box or menu is gone, as a real key-up
    // would.
    sendNativeKey(page, QEvent::KeyRelease, 28, Qt::Key_Return);
    // Success needs both a widget to have come up and the right answer: the entry triggered for
    // the menu, Accepted for the box.
    return ran && (menu ? picked : box.result() == QDialog::Accepted);
}
}

class TestMacroRecording : public QObject
{
    Q_OBJECT
private slots:
    // Keys typed at the page, with the time between them, end up in the file after STOP.
    void recordedKeysAreSavedAtStop_data()
    {
        QTest::addColumn<int>("delayType");
        QTest::addColumn<QString>("defaultDelay");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("rows");
        // Type 1 stores the measured gap in tens of milliseconds: 250 ms gives 6/0/25.
        QTest::newRow("A with 250 ms between") << 1 << "" << "30+ @250 30-" << "132/0/4 6/0/25 4/0/4";
        // Short gaps still give a delay of 1: 7 ms, 19 ms and 0 ms each become 6/0/1, so gaps are
        // cut down to tens and never fall below one.
        QTest::newRow("short gaps give 10 ms")
            << 1 << "" << "30+ @7 30- @19 48+ @0 48-" << "132/0/4 6/0/1 4/0/4 6/0/1 132/0/5 6/0/1 4/0/5";
        // Type 2 ignores the measured gaps: with 55 typed, every gap, even 0 ms between 48+ and
        // 48-, becomes 6/0/5.
        QTest::newRow("default delay") << 2 << "55" << "30+ @250 30- @3 48+ 48-"
                                      << "132/0/4 6/0/5 4/0/4 6/0/5 132/0/5 6/0/5 4/0/5";
        // Repeats of a held key (the "*" events) add no rows, and type 0 adds no delay rows for
        // the 900 ms.
        QTest::newRow("held key once") << 0 << "" << "30+ 30* 30* @900 30* 30-" << "132/0/4 4/0/4";
        // Each of these seven scan codes gives its own usage, so none is merged with another.
        QTest::newRow("twin keys stay apart")
            << 0 << "" << "105+ 105- 75+ 75- 97+ 97- 29+ 29- 96+ 96- 28+ 28- 100+ 100-"
            << "132/0/80 4/0/80 132/0/92 4/0/92 132/0/228 4/0/228 132/0/224 4/0/224 132/0/88 4/0/88 "
               "132/0/40 4/0/40 132/0/230 4/0/230";
        // Alt held around the other keys becomes its own press 226 before them and release 226
        // after them.
        QTest::newRow("with Alt held") << 0 << "" << "56+ 105+ 105- 105+ 105- 75+ 75- 56-"
                                       << "132/0/226 132/0/80 4/0/80 132/0/80 4/0/80 132/0/92 4/0/92 4/0/226";
        // Code 86 has no usage, so it adds no rows, but its time still counts: 100 + 100 + 100 ms
        // gives one 6/0/30.
        QTest::newRow("key without usage records nothing")
            << 1 << "" << "30+ @100 86+ @100 86- @100 30-" << "132/0/4 6/0/30 4/0/4";
        // A gap of 1,000,000 ms is clamped to 6/255/255 rather than overflowing.
        QTest::newRow("long gap is clamped") << 1 << "" << "30+ @1000000 30-" << "132/0/4 6/255/255 4/0/4";
    }
    void recordedKeysAreSavedAtStop()
    {
        QFETCH(int, delayType);
        QFETCH(QString, defaultDelay);
        QFETCH(QString, keys);
        QFETCH(QString, rows);
        MacroFixture fx;
        // The file starts with two rows, so the empty table checked after START shows that START
        // clears it.
        MacroFixture::writeMacro("m", "129/0/1 1/0/1", DelayNone);
        auto page = shownPage();
        chooseDelayType(*page, delayType, defaultDelay);
        click(page->button(MacroDialog::StartButton));
        QVERIFY(page->isRecording());
        QCOMPARE(page->actionModel()->rowCount(), 0);
        play(page.get(), keys);
        click(page->button(MacroDialog::StopButton));
        // STOP must take the keyboard hook down again.
        QVERIFY(!page->hasHook());

        const MacroFile file = readMacroFile("m");
        QCOMPARE(rowsText(file.rows), rows);
        QCOMPARE(file.delayType, delayType);
        // When nothing is typed, the saved default delay is 10.
        QCOMPARE(file.defaultDelay, defaultDelay.isEmpty() ? 10 : defaultDelay.toInt());
        QCOMPARE(file.loopTime, 1);
        QVERIFY(file.writeSign);
        QCOMPARE(rowsText(page->actionRows()), rows);
    }

    // The mouse holds 63 rows, or 40 without delay rows: recording and inserts stop
    // there, and a refused insert says why.
    void rowLimits_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("delayType");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        // The two refusal texts expected from answerMessage; an empty message in a row means no
        // box is expected.
        const QString at40 = "A macro without a delay holds at most 40 rows.", at63 = "A macro holds at most 63 rows.";
        // 38 press rows, all without delay.
        const QString keys38 = rowsText(QVector<MacroAction>(38, MacroAction{MacroKeyPress, 0, 4}));
        const QString keys39 = keys38 + " 132/0/4";
        // One delay row followed by 58 press rows, 59 rows in all; the delay row makes 63 the
        // limit whatever the delay type.
        QString delays59 = "6/0/1";
        for (int i = 1; i < 59; ++i)
            delays59 += " 132/0/4";
        // Recording stops adding rows at 40 without delays and at 63 with them.
        QTest::newRow("recording without delays") << "" << 0 << "record" << 40 << "";
        QTest::newRow("recording with delays") << "" << 1 << "record" << 63 << "";
        // 38 rows plus the two rows a mouse click inserts without delays reaches exactly 40.
        QTest::newRow("click fits without delays") << keys38 << 0 << "tree" << 40 << "";
        // 39 + 2 would be 41, so the insert is refused whole and 39 rows stay.
        QTest::newRow("click past 40 inserts nothing") << keys39 << 0 << "tree" << 39 << at40;
        // With delays a click inserts four rows: 59 + 4 = 63.
        QTest::newRow("click fits with delays") << delays59 << 1 << "tree" << 63 << "";
        // 60 + 4 = 64, so nothing is inserted and 60 stay.
        QTest::newRow("click past 63 inserts nothing") << delays59 + " 132/0/4" << 1 << "tree" << 60 << at63;
        // At 40 rows even a single row more is refused.
        QTest::newRow("move entry past 40") << keys39 + " 132/0/4" << 0 << "move" << 40 << at40;
        // At 62 rows with delays the move entry does not fit in the one row left, so it is
        // refused.
        QTest::newRow("move entry past 63") << delays59 + " 132/0/4 132/0/4 132/0/4" << 2 << "move" << 62 << at63;
        // Inserting a delay row at 40 rows raises the limit to 63 instead of being refused.
        QTest::newRow("a delay lifts the limit") << keys38 + " 132/0/4 132/0/4" << 0 << "delay" << 41 << "";
        // 63 rows with a delay already present: a further delay row is refused even though the
        // file's delay type is 0.
        QTest::newRow("delay past 63") << delays59 + " 132/0/4 132/0/4 132/0/4 132/0/4" << 0 << "delay" << 63 << at63;
    }
    void rowLimits()
    {
        QFETCH(QString, start);
        QFETCH(int, delayType);
        QFETCH(QString, action);
        QFETCH(int, count);
        QFETCH(QString, message);
        MacroFixture fx;
        MacroFixture::writeMacro("m", start, delayType);
        auto page = shownPage();
        // The page takes its delay type from the file it opened.
        QCOMPARE(page->delayType(), delayType);
        if (action == "record") {
            click(page->button(MacroDialog::StartButton));
            // 80 events overrun both limits, so the saved count shows where recording stopped.
            play(page.get(), taps(40));
            click(page->button(MacroDialog::StopButton));
            QCOMPARE(readMacroFile("m").rows.size(), count);
            return;
        }
        // Switches the command tree to the mouse actions, whose first entry the clicks below use.
        click(page->button(MacroDialog::MouseActionButton));
        QuorTreeWidget *tree = page->commandTree();
        const QPoint left = tree->visualItemRect(tree->topLevelItem(0)).center();
        QVERIFY(answerMessage([&] {
            if (action == "tree") {
                // A second click on the same spot inserts the entry.
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, left); // opens the entry
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, left);
            } else if (action == "move") {
                click(page->moveEntry(0));
            } else {
                click(page->button(MacroDialog::InsertDelayButton));
            }
        }, message));
        QCOMPARE(page->actionModel()->rowCount(), count);
        // The fixture's watchdog must not have fired during the test.
        QVERIFY(!fx.watchdog.fired());
    }

    // A key captured into the macro goes nowhere else: Tab, Tab, Space neither move
    // the focus nor press SAVE, CANCEL or STOP, in the key editor and in a recording
    // that has reached the row limit.
    void capturedKeysGoNowhereElse_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("rows");  // the table after the keys
        QTest::addColumn<QString>("saved"); // and once saved: Space let go at the end
        // In the key editor, Space replaces the press of row 0 as usage 44 while its release row
        // keeps 4. Saving adds 4/0/44 for the Space still down and warns about it.
        QTest::newRow("key editor") << false << "132/0/44 4/0/4" << "132/0/44 4/0/4 4/0/44";
        // 20 taps give 40 rows, the limit without delays, so Tab and Space add nothing and saving
        // needs no warning.
        const QString limit = QString("132/0/4 4/0/4 ").repeated(20).trimmed();
        QTest::newRow("recording at the limit") << true << limit << limit;
    }
    void capturedKeysGoNowhereElse()
    {
        QFETCH(bool, recording);
        QFETCH(QString, rows);
        QFETCH(QString, saved);
        MacroFixture fx;
        MacroFixture::writeMacro("m", "132/0/4 4/0/4", DelayNone);
        auto page = shownPage();
        // Native keys are sent to the active window, so the page must be active before they are
        // played.
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        if (recording) {
            click(page->button(MacroDialog::StartButton));
            play(page.get(), taps(20));
        } else {
            // Selecting row 0 and pressing EDIT puts the page into key editing, which also
            // installs the hook.
            clickRow(*page, 0);
            click(page->button(MacroDialog::EditButton));
        }
        QVERIFY(page->hasHook());
        QWidget *focus = QApplication::focusWidget();
        // Scan code 15 is Tab and 57 is Space, each sent as press and release.
        for (const auto &key : {std::pair{15, Qt::Key_Tab}, {15, Qt::Key_Tab}, {57, Qt::Key_Space}})
            tapNativeKey(page.get(), key.first, key.second);
        QCOMPARE(QApplication::focusWidget(), focus);
        // Packs the three states into one vector so a mismatch shows them all at once.
        QCOMPARE(QVector<int>({page->isRecording(), page->isKeyEditing(), page->delayType()}),
                 QVector<int>({recording, !recording, DelayNone}));
        QCOMPARE(rowsText(page->actionRows()), rows);
        // Nothing reaches the file before STOP or SAVE.
        QCOMPARE(rowsText(readMacroFile("m").rows), QString("132/0/4 4/0/4"));
        // A warning is expected only when saving adds a release, that is when saved differs from
        // rows.
        QVERIFY(answerMessage([&] { click(page->button(recording ? MacroDialog::StopButton : MacroDialog::SaveButton)); },
                              saved == rows ? QString() : QString("ONE OR MORE KEYS HAS NOT BEEN RELEASED.")));
        QCOMPARE(rowsText(readMacroFile("m").rows), saved);
    }

    // While recording, STOP and the two delay boxes are the only controls left, and
    // STOP saves into the macro that was current at START.
    void recordingLocksThePage()
    {
        // Two macros are listed; the second starts empty so the recorded rows are easy to tell
        // apart.
        MacroFixture fx({"first", "second"});
        MacroFixture::writeMacro("first", "129/0/1 1/0/1");
        MacroFixture::writeMacro("second", "", DelayNone);
        auto page = shownPage();
        QSignalSpy enabled(page.get(), &MacroDialog::EnableButtonsSignal);
        clickListRow(*page, 1);
        QCOMPARE(page->nameEdit()->text(), QString("second"));
        click(page->button(MacroDialog::StartButton));
        QVERIFY(page->hasHook());
        // START emits EnableButtonsSignal with false first, and STOP later emits true.
        QCOMPARE(enabled.takeFirst().at(0).toBool(), false);
        // Checks every page button numbered before KeyEditorButton except START, which is hidden
        // while recording, and STOP, which stays usable.
        for (int b = 0; b < MacroDialog::KeyEditorButton; ++b) {
            if (b != MacroDialog::StopButton && b != MacroDialog::StartButton)
                QVERIFY2(!page->button(MacroDialog::PageButton(b))->isEnabled(), qPrintable(QString::number(b)));
        }
        QVERIFY(page->button(MacroDialog::StopButton)->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *>{page->batchBox(), page->macroList(), page->nameEdit(),
                                                          page->defaultDelayEdit(), page->commandTree()})
            QVERIFY(!w->isEnabled());
        QVERIFY(page->recordDelayBox()->isEnabled() && page->defaultDelayBox()->isEnabled());

        // The record-delay box can still be clicked while recording and takes effect at once, so
        // the 40 ms gap becomes 6/0/4.
        click(page->recordDelayBox()); // delays on for the next event
        play(page.get(), "30+ @40 30-");
        // Clicking the disabled list does not change the current macro, so STOP still saves into
        // "second".
        clickListRow(*page, 0);
        click(page->button(MacroDialog::StopButton));
        QCOMPARE(enabled.takeFirst().at(0).toBool(), true);
        QVERIFY(!page->hasHook());
        QCOMPARE(rowsText(readMacroFile("second").rows), QString("132/0/4 6/0/4 4/0/4"));
        QCOMPARE(rowsText(readMacroFile("first").rows), QString("129/0/1 1/0/1"));
        QVERIFY(page->button(MacroDialog::NewButton)->isEnabled());
    }

    // STOP with a key still down warns, and saves the rows with that key let go last.
    void unreleasedKeyWarnsAndSavesItsRelease()
    {
        MacroFixture fx;
        auto page = shownPage();
        click(page->button(MacroDialog::StartButton));
        // KeyA is pressed and never let go before STOP.
        play(page.get(), QStringLiteral("%1+").arg(KeyA));
        QVERIFY(answerMessage([&] { click(page->button(MacroDialog::StopButton)); },
                              "ONE OR MORE KEYS HAS NOT BEEN RELEASED."));
        // The missing release 4/0/4 is appended after the warning, both in the file and in the
        // table.
        QCOMPARE(rowsText(readMacroFile("m").rows), QString("132/0/4 4/0/4"));
        QCOMPARE(rowsText(page->actionRows()), QString("132/0/4 4/0/4"));
    }

    // STOP without a recorded row changes no file; with no macro START locks nothing.
    void stopWithoutRowsKeepsTheFiles_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("listed macro") << QStringList{"m"};
        QTest::newRow("no macro") << QStringList{};
    }
    void stopWithoutRowsKeepsTheFiles()
    {
        QFETCH(QStringList, listed);
        // With an empty list there is no current macro to record into.
        MacroFixture fx(listed);
        if (!listed.isEmpty())
            MacroFixture::writeMacro("m", "129/0/1 1/0/1");
        auto page = shownPage();
        QSignalSpy enabled(page.get(), &MacroDialog::EnableButtonsSignal);
        click(page->button(MacroDialog::StartButton));
        // START hides itself whether or not a macro exists.
        QVERIFY(page->button(MacroDialog::StartButton)->isHidden());
        QCOMPARE(page->actionModel()->rowCount(), 0);
        // The hook is installed only when there is a macro to record into; otherwise nothing is
        // locked and no signal is emitted.
        QCOMPARE(page->hasHook(), !listed.isEmpty());
        QCOMPARE(page->button(MacroDialog::NewButton)->isEnabled(), listed.isEmpty());
        if (listed.isEmpty())
            QVERIFY(enabled.isEmpty());
        // Code 86 yields no row, so STOP still has nothing to save.
        play(page.get(), "86+ 86-");
        click(page->button(MacroDialog::StopButton));
        QVERIFY(!page->button(MacroDialog::StartButton)->isHidden());
        if (listed.isEmpty()) {
            // With no macro, STOP must not create any file in MacroDB.
            QVERIFY(QDir(fx.folder.configDir() + "/MacroDB").isEmpty());
        } else {
            QCOMPARE(rowsText(readMacroFile("m").rows), QString("129/0/1 1/0/1"));
            QCOMPARE(rowsText(page->actionRows()), QString("129/0/1 1/0/1"));
            // The change mark stays unset because nothing was written.
            QVERIFY(!readMacroFile("m").writeSign);
        }
    }

    // A box over the page while a key row is edited (SAVE refused) or keys are recorded
    // (a box from elsewhere) gets its keys: Return answers it as Ok, Escape closes it.
    // Neither that key nor its release, once the box has gone, reaches the macro; the
    // next key typed does.
    void boxOverThePageTakesItsKeys_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // answer is the dialog result expected: 1 for Accepted after Return (28), 0 for Rejected
        // after Escape (1).
        QTest::addColumn<QString>("rows"); // the first two rows in the end
        // In the key editor the next key, 48, replaces the press of row 0 as usage 5, while the
        // release row keeps 4.
        QTest::newRow("edited row, Return") << false << 28 << 1 << "132/0/5 4/0/4";
        QTest::newRow("edited row, Escape") << false << 1 << 0 << "132/0/5 4/0/4";
        QTest::newRow("recording, Return") << true << 28 << 1 << "132/0/4 4/0/4 132/0/5 4/0/5";
        QTest::newRow("recording, Escape") << true << 1 << 0 << "132/0/4 4/0/4 132/0/5 4/0/5";
    }
    void boxOverThePageTakesItsKeys()
    {
        QFETCH(bool, recording);
        QFETCH(int, key);
        QFETCH(int, answer);
        QFETCH(QString, rows);
        MacroFixture fx;
        // 22 pairs give 44 rows; with them SAVE in the key editor is refused with a box.
        MacroFixture::writeMacro("m", QString(" 132/0/4 4/0/4").repeated(22), DelayNone);
        auto page = shownPage();
        // Stays -1 unless the key closed the box, so a box left open fails the comparison.
        int result = -1;
        const Qt::Key qtKey = key == 28 ? Qt::Key_Return : Qt::Key_Escape;
        const auto answerBox = [&](QWidget *box) {
            sendNativeKey(box, QEvent::KeyPress, key, qtKey);
            result = box->isVisible() ? -1 : qobject_cast<QDialog *>(box)->result();
        };
        if (recording) {
            click(page->button(MacroDialog::StartButton));
            play(page.get(), "30+ 30-");
            QuorMessageBox box(2, QString(), "Warning", "Dongle Disconnect!", page.get(), false,
                               Qt::FramelessWindowHint);
            QVERIFY(runModal([&] { ModalGate::exec(box); }, answerBox));
        } else {
            clickRow(*page, 0);
            click(page->button(MacroDialog::EditButton));
            // SAVE brings up the refusal box, which runModal catches and answers.
            QVERIFY(runModal([&] { click(page->button(MacroDialog::SaveButton)); }, answerBox));
            QVERIFY(page->isKeyEditing());
        }
        QCOMPARE(result, answer);
        // The release comes after the box is gone and must not be recorded either.
        sendNativeKey(page.get(), QEvent::KeyRelease, key, qtKey);
        // The first rows are unchanged after the key and its release, so neither reached the
        // table.
        QCOMPARE(rowsText(page->actionRows().mid(0, 3)), recording ? "132/0/4 4/0/4" : "132/0/4 4/0/4 132/0/4");
        play(page.get(), "48+ 48-");
        if (recording)
            click(page->button(MacroDialog::StopButton));
        // The number of spaces plus one gives the row count of the expected text.
        QCOMPARE(rowsText(page->actionRows().mid(0, rows.count(' ') + 1)), rows);
    }

    // A recorded macro reaches the mouse's slot as the upload packs it. A key held when
    // a box or a popup menu comes over the recording and let go there is let go in the
    // macro: the box still gets its keys, nothing stays down in the macro that reaches
    // the mouse, and the next press of that key is recorded.
    void recordingPacksIntoTheMouseSlot_data()
    {
        QTest::addColumn<QString>("over"); // "box", "menu" or nothing coming over "25+ @100"
        QTest::addColumn<QString>("atBox"); // keys played at it before its answer
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("slot");
        // The slot expected whenever the run ends with a q tap after the box or menu is answered.
        const QString pq = "841300 060f00 041300 060300 841400 060200 041400 000000";
        // Without a box, the 100 ms and 150 ms waits add up to one 250 ms delay before p is let
        // go.
        QTest::newRow("no box") << "" << "" << "@150 25- @1234 48+ @30 48-"
                                << "841300 061900 041300 067b00 840500 060300 040500 000000";
        QTest::newRow("box, then q") << "box" << "@50 25-" << "@30 16+ @20 16-" << pq;
        // A second press of p after the box is recorded as a new press.
        QTest::newRow("box, then p again") << "box" << "@50 25-" << "@30 25+ @20 25-"
                                           << "841300 060f00 041300 060300 841300 060200 041300 000000";
        // p let go only after the box has gone still yields the same slot as letting it go at the
        // box.
        QTest::newRow("let go after the box") << "box" << "@50" << "25- @30 16+ @20 16-" << pq;
        QTest::newRow("popup menu") << "menu" << "@50 25-" << "@30 16+ @20 16-" << pq;
    }
    void recordingPacksIntoTheMouseSlot()
    {
        QFETCH(QString, over);
        QFETCH(QString, atBox);
        QFETCH(QString, after);
        QFETCH(QString, slot);
        DeviceFixture fx;
        // The macro starts with no rows.
        fx.writeMacro("m", {});
        // Config lists m as macro 0 and names a font so the page can open.
        IniFile ini(configIniPath());
        ini.setValue("MACRO_LIST/0", "m");
        ini.setValue("FONT_LIST/FONT_0", "DejaVu Sans");
        QVERIFY(ini.commit());
        // Fires if a box stays open for 10 s, which a warning about a key left down would do.
        ModalWatchdog watchdog(10000);
        // A fake clock starting at 5000 makes the recorded delays exact. The scope guard restores
        // the real clock on every exit, including a failed check that returns early.
        MacroFixture::s_now = 5000;
        setClockFunctionForTests(&MacroFixture::clock);
        const auto realClock = qScopeGuard([] { setClockFunctionForTests(nullptr); });
        auto page = shownPage();
        click(page->recordDelayBox());
        click(page->button(MacroDialog::StartButton));
        play(page.get(), "25+ @100");
        if (!over.isEmpty())
            QVERIFY(answerOver(page.get(), over == "menu", atBox));
        play(page.get(), after);
        click(page->button(MacroDialog::StopButton));
        QVERIFY(!watchdog.fired()); // no warning of a key left down
        // STOP must have set the change mark on m.
        QVERIFY(takeMacroWriteSign("m"));

        // Button 1 of profile 0 is set to run macro m, so uploading the button table and macros
        // places it in slot 0.
        ButtonSlot &button = deviceSettings.profiles[0].buttons[1];
        button.Fun = FunMacro;
        button.macroname = "m";
        QCOMPARE(sendButtonTable(), quint8(0));
        QCOMPARE(uploadMacros(), quint8(0));
        const QByteArray expected = QByteArray::fromHex(slot.toLatin1());
        // Only the start of the slot, as long as the expected bytes, is compared.
        QCOMPARE(fx.mouse().state().macroSlot(0).left(expected.size()), expected);
    }

    // A damaged macro opened says so once and shows its whole rows only; SAVE lets go
    // what those leave pressed, so the mouse runs the saved macro with nothing held.
    void damagedMacroOpensWholeAndSavesReleased_data()
    {
        QTest::addColumn<int>("cut");       // bytes cut off the end
        QTest::addColumn<QString>("edit");  // "pattern>replacement"
        QTest::addColumn<QString>("shown"); // the rows kept of FiveKeysTyped
        QTest::addColumn<QString>("added"); // the releases SAVE adds
        QTest::addColumn<QString>("told");  // as the page opens the macro
        // Every damaged case shows the cut message; the last row expects a shorter one.
        const QString all = FiveKeysTyped, cut = "The macro file m is damaged. Only its whole rows are kept.";
        QTest::newRow("whole") << 0 << "" << all << "" << "";
        // Cutting 2 bytes reaches only the change mark, so all rows remain but the damage is still
        // reported.
        QTest::newRow("cut inside the change mark") << 2 << "" << all << "" << cut;
        // 14 bytes cut break the last row: chopped(6) drops " 4/0/8", and SAVE adds 4/0/8 back
        // because key 8 would stay down.
        QTest::newRow("cut by 14 bytes, inside the last row") << 14 << "" << all.chopped(6) << "4/0/8" << cut;
        // The fourth row's type becomes x, so 4/0/5 is dropped and SAVE adds it back at the end.
        QTest::newRow("a row's type not a number") << 0 << "Map_3=4\n>Map_3=x\n"
                                                   << QString(all).remove("4/0/5 ") << "4/0/5" << cut;
        // A count of 64 is more than the 63 rows the mouse holds, and gives a message without the
        // sentence about whole rows.
        QTest::newRow("more rows than the mouse holds") << 0 << "Count=\\d+>Count=64" << all << ""
                                                        << "The macro file m is damaged.";
    }
    void damagedMacroOpensWholeAndSavesReleased()
    {
        QFETCH(int, cut);
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        QFETCH(QString, added);
        QFETCH(QString, told);
        DeviceFixture fx;
        IniFile ini(configIniPath());
        ini.setValue("MACRO_LIST/0", "m");
        ini.setValue("FONT_LIST/FONT_0", "DejaVu Sans");
        QVERIFY(ini.commit());
        MacroFile macro;
        macro.rows = rowsFrom(FiveKeysTyped);
        // Writes the five pairs with the change mark, then reads the raw text back to damage it.
        QVERIFY(writeMacroFile("m", macro, WriteSign::Mark));
        QFile file(macroFilePath("m"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(file.readAll().chopped(cut));
        file.close();
        if (!edit.isEmpty())
            text.replace(QRegularExpression(edit.section('>', 0, 0)), edit.section('>', 1));
        fx.folder.writeFile("Configs/MacroDB/m.MSMACRO", text.toLatin1());

        QStringList messages;
        if (!told.isEmpty())
            messages << told;
        // ModalScript collects the text of every box shown, so the message list can be compared.
        ModalScript script;
        auto page = shownPage();
        // The box appears after the page opens, so the comparison is retried until it arrives.
        QTRY_COMPARE(script.messages, messages);
        QCOMPARE(rowsText(page->actionRows()), shown);
        // Selecting the same macro again must not report the damage a second time.
        clickListRow(*page, 0); // the same macro again: nothing more is told
        click(page->button(MacroDialog::SaveButton));
        if (!added.isEmpty())
            messages << "ONE OR MORE KEYS HAS NOT BEEN RELEASED.";
        QCOMPARE(script.messages, messages);
        const QString saved = added.isEmpty() ? shown : shown + ' ' + added;
        QCOMPARE(rowsText(page->actionRows()), saved);
        QCOMPARE(rowsText(readMacroFile("m").rows), saved);
        // After SAVE the file checks as whole.
        QCOMPARE(checkMacroFile("m"), MacroFileCheck::Whole);

        ButtonSlot &button = deviceSettings.profiles[0].buttons[1];
        button.Fun = FunMacro;
        button.macroname = "m";
        QCOMPARE(sendButtonTable(), quint8(0));
        QCOMPARE(uploadMacros(), quint8(0));
        // Running the uploaded macro leaves no key held, so SAVE's added releases reached the
        // mouse.
        QCOMPARE(fx.mouse().state().keysHeldAfterMacro(0).toHex(' '), QByteArray());
        QVERIFY(macroSlotInUse(0));
    }

    // A page destroyed while it records leaves no hook behind to call into it.
    void destroyedWhileRecording()
    {
        MacroFixture fx;
        auto page = shownPage();
        click(page->button(MacroDialog::StartButton));
        // START installs the global keyboard hook; destroying the page must remove it.
        QVERIFY(keyboardHookInstalled());
        page.reset();
        QVERIFY(!keyboardHookInstalled());
        QWidget other;
        other.show();
        // A key typed at another window after the page is gone must not reach the destroyed page.
        tapNativeKey(&other, KeyA);
    }
};

// Registers the test class with the shared test main.
MOUSECFG_TEST(TestMacroRecording)
#include "TestMacroRecording.moc"
