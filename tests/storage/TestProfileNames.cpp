/*
 * Exercises the profile-name rules: choosing the list entry that replaces a deleted profile,
 * repairing unusable slot names, fitting names into a file name, and making new and copy names
 * from the files already present. Delete planning works on a SettingsBlock prepared by
 * initSettingsBlock, whose slots keep their default names unless a data row gives one. Name
 * generation looks at the model's Profile folder chosen through writeCurrentProductName, and also
 * at the start-up Profile folder.
 */
#include "storage/ConfigIni.h"
#include "storage/ProfileFiles.h"
#include "storage/ProfileNames.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"

#include <QTest>

// Lets the enum serve as a QTest data column and be compared with QTEST.
Q_DECLARE_METATYPE(ProfileDeleteCheck)

class TestProfileNames : public QObject
{
    Q_OBJECT
private slots:
    // Slot names are given from slot 0; the rest keep their default names.
    void deletePlan_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("slotNames");
        QTest::addColumn<int>("current");
        QTest::addColumn<ProfileDeleteCheck>("check");
        QTest::addColumn<QString>("replacement");
        using C = ProfileDeleteCheck;
        const QStringList abcd{"A", "B", "C", "D"};
        // Worked: deleting slot 0's A picks the next entry, B, which is free; for D, last in the
        // list, the entry before it is used.
        QTest::newRow("next entry") << abcd << QStringList{"A"} << 0 << C::Allowed << "B";
        QTest::newRow("last entry: the one before") << abcd << QStringList{"D"} << 0 << C::Allowed << "C";
        // Slot 0 holds B, and the next entry C is held by slot 1, so the search goes below B to A;
        // when A is taken too, it goes past C to D.
        QTest::newRow("next taken: down past itself") << abcd << QStringList{"B", "C"} << 0 << C::Allowed << "A";
        QTest::newRow("below taken too: up") << abcd << QStringList{"B", "C", "A"} << 0 << C::Allowed << "D";
        // Slot 0's X is not listed, so the first entry no slot holds, B, is chosen, and listIndex
        // is -1.
        QTest::newRow("not listed: first free") << abcd << QStringList{"X", "A"} << 0 << C::Allowed << "B";
        // No other entry is free, so the plan is RetainOne with an empty replacement.
        QTest::newRow("two entries, the other taken") << QStringList{"A", "B"} << QStringList{"A", "B"} << 0 << C::RetainOne << "";
        QTest::newRow("itself listed twice") << QStringList{"A", "A"} << QStringList{"A"} << 0 << C::RetainOne << "";
        QTest::newRow("one name") << QStringList{"A"} << QStringList{"A"} << 0 << C::RetainOne << "";
        // Slot 1 was given no name and keeps its default one, which blocks the delete.
        QTest::newRow("default name") << abcd << QStringList{"A"} << 1 << C::DefaultName << "";
        // Slot 2's A is also held by slot 0.
        QTest::newRow("held by another slot") << abcd << QStringList{"A", "B", "A"} << 2 << C::UsedByOtherSlot << "";
    }

    void deletePlan()
    {
        QFETCH(QStringList, list);
        QFETCH(QStringList, slotNames);
        QFETCH(int, current);
        SettingsBlock block;
        initSettingsBlock(block);
        for (int k = 0; k < slotNames.size(); ++k)
            block.names[size_t(k)] = slotNames[k];
        block.currentProfile = quint8(current);
        const ProfileDeletePlan plan = planProfileDelete(list, block, block.names[size_t(current)]);
        QTEST(plan.check, "check");
        QTEST(plan.replacement, "replacement");
        // listIndex is the first position of the current name in the list.
        QCOMPARE(plan.listIndex, list.indexOf(block.names[size_t(current)]));
    }

    // Imported slots keep their records under the names they take.
    void unusableSlotNamesAreRepaired()
    {
        TestAppFolder folder;
        SettingsBlock block;
        initSettingsBlock(block);
        block.names = {QString(), "Profile 4", "B", "a/b", "DefaultProfile"};
        block.profiles[0].mousespeed = 3;
        // Worked: mask bits 0, 3 and 4 mark the empty name, "a/b" and DefaultProfile, which
        // receive the default names checked below; slot 0's record keeps mousespeed 3.
        QCOMPARE(repairSlotNames(block), 0b11001);
        QCOMPARE(block.names[0], QStringLiteral("Profile 1"));
        QCOMPARE(block.names[3], QStringLiteral("Profile 2"));
        QCOMPARE(block.names[4], QStringLiteral("Profile 5"));
        QCOMPARE(int(block.profiles[0].mousespeed), 3);
        // Names too long for a file are cut; a cut another slot holds takes a copy name.
        const QString cut(243, 'n');
        block.names = {cut + "a", "B", cut + "b", cut, "C"};
        // Worked: slot 0 is cut to 243 letters and meets slot 3's name, so it gets 238 letters
        // plus " copy", 243 in all; slot 2 then gets 236 letters plus " copy 2". Only slots 0 and
        // 2 change, giving mask 0b101.
        QCOMPARE(repairSlotNames(block), 0b101);
        QCOMPARE(block.names[0], cut.left(238) + " copy");
        QCOMPARE(block.names[2], cut.left(236) + " copy 2");
        // After the repair no two slots share a name.
        QCOMPARE(renameRepeatedSlotNames(block), 0);
    }

    // A name whose file name, with the 7 bytes a write adds beside it, would pass 255
    // bytes is cut at a character boundary, as much kept as fits; copy names fit too,
    // also past a file of the first one.
    void namesTooLongForAFileAreCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kept"); // UTF-16 units of the name a file name keeps
        // Worked: 243 UTF-8 bytes fit; 81 CJK characters use 243 bytes; 60 four-byte characters
        // use 240 bytes and 120 UTF-16 units, and a 61st would need 244.
        QTest::newRow("300 letters") << QString(300, 'n') << 243;
        QTest::newRow("100 CJK characters") << QString(100, QChar(0x4E2D)) << 81;
        QTest::newRow("70 characters of 4 bytes") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(70) << 120;
        QTest::newRow("243 letters fit") << QString(243, 'n') << 243;
    }
    void namesTooLongForAFileAreCut()
    {
        QFETCH(QString, name);
        QFETCH(int, kept);
        TestAppFolder folder;
        writeCurrentProductName("QM700");
        QCOMPARE(fittedProfileName(name), name.left(kept));
        QCOMPARE(isSafeProfileName(name), kept == name.size());
        QCOMPARE(checkNewProfileName(name), kept == name.size() ? NewProfileName::Accepted : NewProfileName::Unsafe);
        const QString copy = copyProfileName(name);
        // The copy name keeps as much of the name as fits: its base is a prefix of the name, and
        // one more character, two units for a surrogate pair, makes it unsafe.
        QVERIFY(isSafeProfileName(copy) && copy.endsWith(" copy") && name.startsWith(copy.chopped(5)));
        const int base = copy.size() - 5;
        QVERIFY(!isSafeProfileName(name.left(base + (name.at(base).isHighSurrogate() ? 2 : 1)) + " copy"));
        // Once the first copy has a file in the QM700 tree, the next copy name ends in " copy 2"
        // and still fits.
        folder.writeFile("Configs/QM700/Profile/" + copy + ".prof", "[PROFILE]\n");
        QVERIFY(isSafeProfileName(copyProfileName(name)) && copyProfileName(name).endsWith(" copy 2"));
    }

    void namesFromTheProductFolder()
    {
        TestAppFolder folder;
        writeCurrentProductName("QM700");
        for (const char *name : {"Profile 1", "Profile 2", "Profile 3", "Profile 4", "Profile 5", "X", "X copy", "X copy 2"})
            folder.writeFile(QString("Configs/QM700/Profile/%1.prof").arg(name), "[PROFILE]\n");
        // Profile 1 to 5 exist as files, so the next default name is Profile 6; X copy and X copy
        // 2 exist, so the copy of X is X copy 3.
        QCOMPARE(newProfileName(), QString("Profile 6"));
        QCOMPARE(copyProfileName("X"), QString("X copy 3"));
        // A copy of "X copy" appends " copy" again rather than numbering it.
        QCOMPARE(copyProfileName("X copy"), QString("X copy copy"));
        QCOMPARE(checkNewProfileName("X"), NewProfileName::Exists);
        // Name checks are case-sensitive: "x" is accepted next to X, and "profile 1" is not a
        // default name.
        QCOMPARE(checkNewProfileName("x"), NewProfileName::Accepted);
        for (const char *bad : {"", "../../x", "a/b"})
            QCOMPARE(checkNewProfileName(bad), NewProfileName::Unsafe);
        QVERIFY(!isDefaultProfileName("profile 1"));
        // The start-up tree's files take their names too.
        folder.writeFile("Configs/Profile/Profile 6.prof", "[PROFILE]\n");
        // The start-up tree's Profile 6 pushes the next name to Profile 7.
        QCOMPARE(newProfileName(), QString("Profile 7"));
        QCOMPARE(checkNewProfileName("Profile 6"), NewProfileName::Exists);
    }

    void firstLetterOfTheLowestBit()
    {
        // Worked: the result is 'A' plus the index of the lowest set bit, so 0b1100 gives index 2,
        // 'C'; bit 25 gives 'Z', bit 26 gives '[', and an empty mask also gives '['.
        QCOMPARE(firstLetterOfMask(0b1100), int('C'));
        QCOMPARE(firstLetterOfMask(1u << 25), int('Z'));
        QCOMPARE(firstLetterOfMask(1u << 26), int('['));
        QCOMPARE(firstLetterOfMask(0), int('['));
    }
};

MOUSECFG_TEST(TestProfileNames)
#include "TestProfileNames.moc"
