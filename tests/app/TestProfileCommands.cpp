/*
 * Qt Test cases for the profile commands: Add, Copy, Delete, rename through the name edit, Export,
 * Import, Load, the slot menu and the profile-list menu. After each command the tests check the
 * on-screen list, the saved list, the five slot names in workingSettings, Config.ini and the .prof
 * files under the QM700 folder. ModalScript answers the boxes and file dialogs, taking chosen
 * paths from its constructor list, and records the messages and busy dialogs it saw. The helpers
 * build the product's profile path, type names into the edit, seed profiles A, B and C, and find
 * entries in the list menu.
 */
#include "tests/app/ModalScript.h"
#include "tests/app/WindowFixture.h"
#include "tests/common/NonRegularFiles.h"
#include "tests/common/TestMain.h"

#include "storage/AppFolder.h"
#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "storage/ProfileList.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The values are indexes for probe.button(), naming the command buttons these tests click.
enum Button { Export = 4, Import = 5, Add = 7, Delete = 8, Copy = 9, Load = 14 };

QString modelFile(const QString &name)
{
    // For example, "Mine" maps to <config dir>/QM700/Profile/Mine.prof.
    return configDirPath() + "/QM700/Profile/" + name + ".prof";
}

// With enter true, the closing Return commits the name as a rename. With enter false, the text is
// left in the edit for a later Delete to read.
void typeName(QLineEdit *edit, const QString &name, bool enter = true)
{
    edit->clear();
    // Letters without a key of their own come as key events that carry only the text.
    for (const QChar c : name) {
        // ASCII characters go through keyClicks. Every other character goes as a Key_unknown click
        // carrying only its text.
        if (c.unicode() < 0x80)
            QTest::keyClicks(edit, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
}

// Profiles "A", "B" and "C" of speed 9 in the product's folder, and the list.
void seedNamedProfiles(WindowFixture &fixture, const QStringList &list)
{
    writeCurrentProductName("QM700");
    for (const char *name : {"A", "B", "C"})
        fixture.folder.writeFile(QString("Configs/QM700/Profile/%1.prof").arg(name), "[PROFILE]\nmousespeed=9\n");
    // The list is saved as given, so it may name profiles without a file, such as "Ghost".
    saveProfileList(list);
}

// Returns nullptr when no menu entry has that text. Callers trigger the result directly, so the
// name must be listed.
QAction *listEntry(MousecfgWidgetProbe &probe, const QString &name)
{
    for (QAction *action : probe.profileListMenu()->actions())
        if (action->text() == name)
            return action;
    return nullptr;
}
}

class TestProfileCommands : public QObject
{
    Q_OBJECT
private slots:
    // The list, the slot, the name edit and the files stay together through every command.
    void commandsKeepListSlotAndFilesTogether()
    {
        WindowFixture fixture;
        MousecfgWidget &window = fixture.openSettled();
        MousecfgWidgetProbe probe(window);
        FakeMouse &mouse = FakeMouse::instance();
        // The slot menu tells the mouse at once, also when Config.ini cannot store it.
        const QString kept = configIniPath() + ".kept";
        // Config.ini is moved aside and replaced by a directory of the same name, so saving the
        // settings fails.
        QVERIFY(QFile::rename(configIniPath(), kept) && QDir().mkpath(configIniPath()));
        {
            ModalScript told;
            probe.slotMenuEntry(3)->trigger();
            // The failure raises exactly this one message, and the slot change still goes through.
            QCOMPARE(told.messages, QStringList{"The settings could not be saved."});
        }
        QVERIFY(QDir(configIniPath()).removeRecursively() && QFile::rename(kept, configIniPath()));
        // The last profile switch sent to the mouse is slot 3, and value() gives 0 if none was
        // sent.
        QCOMPARE(mouse.state().profileSwitches.value(mouse.state().profileSwitches.size() - 1), 3);
        // Slot index 3 shows its default name, "Profile 4".
        QCOMPARE(probe.nameEdit()->text(), QStringLiteral("Profile 4"));
        probe.slotMenuEntry(0)->trigger();

        const QString out = fixture.folder.path() + "/out.prof";
        fixture.folder.writeFile("out.prof", "[Other]\nkept=1\n");
        const QString dotted = fixture.folder.path() + "/a.b.prof";
        // The two paths answer the file dialogs in order: Export gets out, and Import gets dotted.
        ModalScript script({out, dotted});
        click(probe.button(Add));
        QCOMPARE(probe.nameEdit()->text(), QStringLiteral("Profile 6"));
        // Copy appends "<name> copy", here "Profile 6 copy".
        click(probe.button(Copy));
        QCOMPARE(probe.profileList(), QStringList({"Profile 6", "Profile 6 copy"}));
        typeName(probe.nameEdit(), "Mine");
        QCOMPARE(probe.profileList(), QStringList({"Profile 6", "Mine"}));
        // The rename moved the copy's file to Mine.prof and left no file under the old name.
        QVERIFY(QFile::exists(modelFile("Mine")) && !QFile::exists(modelFile("Profile 6 copy")));
        QCOMPARE(IniFile(configIniPath()).text("Config/Profile1"), QStringLiteral("Mine"));
        // The mouse switches to slot 4 while the question is open: handled afterwards.
        // An Apply left the profile in the other tree too; the delete frees the name.
        saveProfileFile(workingSettings.profiles[0], "Mine");
        // The arguments are passed as they stand to simulate the mouse switching to slot 4 while
        // the delete question is open. The handler is cleared once the question has been answered.
        script.onModal = [&](QWidget *) { window.slotRefreshStatus(3, 1, 1, 0); };
        click(probe.button(Delete));
        script.onModal = nullptr;
        QCOMPARE(workingSettings.names[0], QStringLiteral("Profile 6"));
        QCOMPARE(loadProfileList(), QStringList({"Profile 6"}));
        // The delete removed both the model-folder file and the one saveProfileFile wrote.
        QVERIFY(!QFile::exists(modelFile("Mine")) && !QFile::exists(profileFilePath("Mine")));
        // The switch held back during the question is applied afterwards, so the edit ends on slot
        // 4's name.
        QTRY_COMPARE(probe.nameEdit()->text(), QStringLiteral("Profile 4"));

        // Export onto an existing file replaces it.
        click(probe.button(Export));
        // The exported file carries the mouse name and the profile's speed of 10, and the [Other]
        // section of the old file is gone.
        QCOMPARE(readMouseName(out), QStringLiteral("QM700"));
        QCOMPARE(IniFile(out).number("PROFILE/mousespeed"), 10);
        QVERIFY(!IniFile(out).value("Other/kept").isValid());
        // Import names the profile by the file name less ".prof".
        QVERIFY(QFile::copy(out, dotted));
        click(probe.button(Import));
        QCOMPARE(probe.nameEdit()->text(), QStringLiteral("a.b"));
        QCOMPARE(probe.profileList(), QStringList({"Profile 6", "a.b"}));
        // Over the whole sequence only the delete question was asked, and only one busy dialog
        // appeared.
        QCOMPARE(script.messages, QStringList{"Are you sure you want delete this profile?"});
        QCOMPARE(script.busyDialogs, 1);
    }

    // Import reads a regular file, also through a link; export writes onto a regular
    // file only. Onto a link to a device or a FIFO, or from a FIFO or a link to one, the
    // command fails saying which side, and nothing outside the profile folder is touched.
    void copiesTouchOnlyRegularFiles_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        const QString unreadable = QStringLiteral("The file could not be read.");
        QTest::newRow("export onto a link to a device") << int(Export) << "link to a device"
                                                        << "The file could not be saved.";
        QTest::newRow("export onto a FIFO") << int(Export) << "FIFO" << "The file could not be saved.";
        // An empty message means the import succeeds with no box at all.
        QTest::newRow("import from a link to a profile") << int(Import) << "link to a file" << "";
        QTest::newRow("import from a FIFO") << int(Import) << "FIFO" << unreadable;
        QTest::newRow("import from a link to a device") << int(Import) << "link to a device" << unreadable;
        QTest::newRow("load from a link to a FIFO") << int(Load) << "link to a FIFO" << unreadable;
    }
    void copiesTouchOnlyRegularFiles()
    {
        QFETCH(int, button);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        WindowFixture fixture;
        MousecfgWidgetProbe probe(fixture.openSettled());
        const QString chosen = fixture.folder.path() + "/chosen.prof";
        // Tests skip when the system will not let this user create the requested kind of file.
        if (!makeNonRegularFile(kind, chosen))
            QSKIP("the system does not let this user make one");
        // Only "link to a file" is a readable case, and its link target is filled with a copy of
        // Profile 2 stamped with the QM700 name.
        const bool read = kind == "link to a file";
        if (read)
            QVERIFY(QFile::remove(chosen + ".pointed") && QFile::copy(profileFilePath("Profile 2"), chosen + ".pointed")
                    && writeMouseName("QM700", chosen + ".pointed"));
        // A description of the chosen path taken before the command, to prove the path itself is
        // left as it was.
        const QString outside = describePath(chosen);
        const QStringList list = probe.profileList();
        ModalScript script({chosen});
        click(probe.button(button));
        QCOMPARE(script.messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(describePath(chosen), outside);
        // On a successful import "chosen" joins the list. Otherwise the list is unchanged.
        QCOMPARE(probe.profileList(), read ? list + QStringList{"chosen"} : list);
        QCOMPARE(QFile::exists(modelFile("chosen")), read);
        // The imported profile's first described field must match the link target's, not the
        // link's.
        if (read)
            QCOMPARE(describePath(modelFile("chosen")).section(',', 0, 0),
                     describePath(chosen + ".pointed").section(',', 0, 0));
    }

    // A refused command changes neither the list, the slots nor the files.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("slotNames");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("message");
        const QStringList ab{"A", "B"};
        QTest::newRow("rename to a path") << ab << QStringList{"A"} << "rename" << "../../x"
                                          << "The profile name is not valid.";
        QTest::newRow("rename to nothing") << ab << QStringList{"A"} << "rename" << "" << "The profile name is not valid.";
        QTest::newRow("rename to a name too long for a file")
            << ab << QStringList{"A"} << "rename" << QString(100, QChar(0x4E2D)) << "The profile name is not valid.";
        QTest::newRow("rename onto a file") << ab << QStringList{"A"} << "rename" << "B" << "Profile Exist!";
        QTest::newRow("rename a default name") << ab << QStringList{"Profile 1"} << "rename" << "C"
                                               << "The default Profile cannot be deleted or renamed.";
        QTest::newRow("delete, the other name taken") << ab << ab << "delete" << ""
                                                      << "AT LEAST ONE PROFILE TO BE RETAINED.";
        QTest::newRow("delete a shared name") << QStringList{"A", "B", "C"} << QStringList{"A", "A"} << "delete" << ""
                                              << "Profile is Already Used!";
        const QString used = QStringLiteral("Profile is Already Used!");
        QTest::newRow("delete another slot's name, typed") << QStringList{"A", "B", "C"} << ab << "delete" << "B"
                                                           << used;
        // The other slot keeps its name and its file.
        QTest::newRow("rename a shared name") << ab << QStringList{"A", "A"} << "rename" << "Z" << used;
        QTest::newRow("rename to slot 2's name") << ab << QStringList{"A", "Ghost"} << "rename" << "Ghost" << used;
        QStringList full;
        // Fills the list to MaxProfileListEntries, so Add has no room for "Profile 6".
        for (int i = 0; i < MaxProfileListEntries; ++i)
            full << QString("P%1").arg(i);
        QTest::newRow("add past 200") << full << QStringList{"P0"} << "add" << "" << "The profile list is full.";
        QTest::newRow("pick a name without a file") << QStringList{"A", "Ghost"} << QStringList{"A"} << "pick" << "Ghost"
                                                    << "The profile file could not be found.";
        QTest::newRow("pick another slot's name") << ab << ab << "pick" << "B" << "Profile is Already Used!";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QStringList, list);
        QFETCH(QStringList, slotNames);
        QFETCH(QString, command);
        QFETCH(QString, argument);
        QFETCH(QString, message);
        WindowFixture fixture;
        seedNamedProfiles(fixture, list);
        MousecfgWidgetProbe probe(fixture.openSettled());
        // Slot names are set straight in the block, bypassing the commands under test.
        for (int k = 0; k < slotNames.size(); ++k)
            workingSettings.names[size_t(k)] = slotNames[k];
        probe.nameEdit()->setText(workingSettings.names[0]);
        // Speed 3 marks profile 0, so any reload or reset by a refused command would show up as a
        // changed speed.
        workingSettings.profiles[0].mousespeed = 3;
        const SettingsBlock before = workingSettings;

        ModalScript script;
        if (command == "rename")
            typeName(probe.nameEdit(), argument);
        else if (command == "delete") {
            if (!argument.isEmpty())
                typeName(probe.nameEdit(), argument, false);
            click(probe.button(Delete));
        }
        else if (command == "add")
            click(probe.button(Add));
        else
            listEntry(probe, argument)->trigger();
        // QTRY waits because the box may come after the command returns. Exactly one message must
        // appear.
        QTRY_COMPARE(script.messages, QStringList{message});
        QCOMPARE(probe.profileList(), list);
        QCOMPARE(loadProfileList(), list);
        for (int k = 0; k < ProfileCount; ++k)
            QCOMPARE(workingSettings.names[size_t(k)], before.names[size_t(k)]);
        QCOMPARE(int(workingSettings.profiles[0].mousespeed), 3);
        // Nothing was written outside the folder by "../../x", no Add file exists, and all seeded
        // files remain.
        QVERIFY(!QFile::exists(configDirPath() + "/x.prof"));
        QVERIFY(!QFile::exists(modelFile("Profile 6")));
        for (const char *name : {"A", "B", "C"})
            QVERIFY2(QFile::exists(modelFile(name)), name);
    }

    // DELETE removes the profile the edit names, dots and all; the slot's new name is
    // what a restart shows, and the slot waits for the mouse.
    void deleteRemovesTheNamedProfile_data()
    {
        QTest::addColumn<QString>("renameTo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listAfter");
        QTest::newRow("the slot's own name") << "" << "A" << QStringList{"B", "C"};
        QTest::newRow("another listed name, typed") << "" << "C" << QStringList{"A", "B"};
        QTest::newRow("renamed to a name with dots") << "Best..." << "Best..." << QStringList{"B", "C"};
    }
    void deleteRemovesTheNamedProfile()
    {
        QFETCH(QString, renameTo);
        QFETCH(QString, typed);
        QFETCH(QStringList, listAfter);
        WindowFixture fixture;
        seedNamedProfiles(fixture, {"A", "B", "C"});
        MousecfgWidgetProbe probe(fixture.openSettled());
        // Slot 0 is named "A" before the edit is touched.
        workingSettings.names[0] = "A";
        ModalScript script;
        if (!renameTo.isEmpty())
            typeName(probe.nameEdit(), renameTo);
        // No Return is typed, so Delete acts on the edit's text without renaming first.
        typeName(probe.nameEdit(), typed, false);
        click(probe.button(Delete));
        QCOMPARE(script.messages, QStringList{"Are you sure you want delete this profile?"});
        QCOMPARE(loadProfileList(), listAfter);
        // Each profile file exists exactly when its name is still in the saved list.
        for (const QString name : {"A", "B", "C", "Best..."})
            QCOMPARE(QFile::exists(modelFile(name)), listAfter.contains(name));
        // In every row the edit ends on "B". After a reopen, slot 0 is "B" and one profile is
        // waiting.
        QCOMPARE(probe.nameEdit()->text(), QStringLiteral("B"));
        fixture.reopen();
        QCOMPARE(workingSettings.names[0], QStringLiteral("B"));
        QCOMPARE(readWaitingProfiles(), 1);
    }

    // A rename or DELETE stores the five slot names: every slot whose stored name changes
    // (slot 1 took a listed profile, unapplied) waits for the mouse after a restart.
    void storedSlotNamesWaitForTheMouse_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("waiting");
        // waiting is a bit mask over slots: 0b01 is slot 1 only, and 0b11 is slots 1 and 2.
        QTest::newRow("rename in slot 1") << 0 << "rename" << 0b01;
        QTest::newRow("rename in slot 2") << 1 << "rename" << 0b11;
        QTest::newRow("delete in slot 2") << 1 << "delete" << 0b11;
    }
    void storedSlotNamesWaitForTheMouse()
    {
        QFETCH(int, slot);
        QFETCH(QString, command);
        WindowFixture fixture;
        seedNamedProfiles(fixture, {"A", "B", "C"});
        MousecfgWidgetProbe probe(fixture.openSettled());
        ModalScript script;
        const QStringList taken{"A", "B"};
        // Slot 0 takes "A" and, when slot is 1, slot 1 takes "B", each picked from the list menu
        // without an Apply.
        for (int k = 0; k <= slot; ++k) {
            probe.slotMenuEntry(k)->trigger();
            listEntry(probe, taken[k])->trigger();
            QTRY_COMPARE(workingSettings.names[size_t(k)], taken[k]);
        }
        // A rename types "Z" and commits it with Return. A delete types "C" with no Return, and
        // Delete then removes it.
        typeName(probe.nameEdit(), command == "rename" ? "Z" : "C", command == "rename");
        if (command == "delete")
            click(probe.button(Delete));
        fixture.reopen();
        // Slot 0 reads "Z" only when it was the renamed slot. Otherwise it keeps "A".
        QCOMPARE(workingSettings.names[0], QString(slot ? "A" : "Z"));
        QTEST(readWaitingProfiles(), "waiting");
    }
};

MOUSECFG_TEST(TestProfileCommands)
#include "TestProfileCommands.moc"
