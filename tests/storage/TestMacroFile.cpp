/*
 * Exercises the macro file store: writing a macro under a name, reading it back, and the INI keys
 * behind it in the Setting group. Each test builds a fresh TestAppFolder first, so the macro
 * folder and the configuration ini start empty and every path resolves inside it. The round-trip
 * test writes and then reads. The damaged-file test writes raw INI text straight into
 * Configs/MacroDB and checks how the reader repairs it and whether it sets damaged. The remaining
 * tests cover refused writes, refused names and the slots of the macro list kept in the
 * configuration ini.
 */
#include "storage/ConfigIni.h"
#include "storage/MacroFile.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {
using Rows = QVector<MacroAction>;

// Renders rows as "type,dataH,dataL" joined by spaces, so a mismatch shows every row in the
// failure message; an empty vector gives an empty string, which the data rows use for "no rows".
QString rowText(const Rows &rows)
{
    QStringList parts;
    for (const MacroAction &r : rows)
        parts << QStringLiteral("%1,%2,%3").arg(r.type).arg(r.dataH).arg(r.dataL);
    return parts.join(QLatin1Char(' '));
}
}

class TestMacroFile : public QObject
{
    Q_OBJECT
private slots:
    void writtenFileReadsBack()
    {
        TestAppFolder folder;
        MacroFile macro;
        macro.defaultDelay = 1230;
        macro.delayType = DelayDefault;
        macro.loopType = 3;
        macro.loopTime = 255;
        macro.rows = {{MacroKeyPress, 0, 4}, {MacroDelay, 1, 44}, {MacroKeyRelease, 0, 4},
                      {MacroMove, 251, 0}, {MacroButtonPress, 0, 16}, {MacroButtonRelease, 0, 16}};
        // Mark makes the write set the write sign, which readMacroFile then reports as writeSign.
        QVERIFY(writeMacroFile("Rapid 1", macro, WriteSign::Mark));
        MacroFile read = readMacroFile("Rapid 1");
        QCOMPARE(rowText(read.rows), rowText(macro.rows));
        QCOMPARE(read.defaultDelay, 1230);
        QCOMPARE(read.delayType, DelayDefault);
        QCOMPARE(read.loopType, 3);
        QCOMPARE(read.loopTime, 255);
        QVERIFY(read.writeSign);
        // Opens the written file directly to check the stored forms: MacroFilePath holds the
        // file's own path, and the first key-press row is stored as "132" under Map_0.
        QSettings raw(macroFilePath("Rapid 1"), QSettings::IniFormat);
        QCOMPARE(raw.value("Setting/MacroFilePath").toString(), macroFilePath("Rapid 1"));
        QCOMPARE(raw.value("Setting/Map_0").toString(), QString("132"));

        // A shorter save leaves the old rows behind Count; the recoil save leaves the mark.
        raw.setValue("Setting/WriteSign", 0);
        // Writes the cleared WriteSign to disk before the next save, so a false writeSign
        // afterwards shows that the Leave save kept the value it found.
        raw.sync();
        macro.rows.resize(2);
        QVERIFY(writeMacroFile("Rapid 1", macro, WriteSign::Leave));
        read = readMacroFile("Rapid 1");
        QCOMPARE(read.rows.size(), 2);
        QVERIFY(!read.writeSign);
        // sync also rereads the file that the second save changed behind this QSettings; Map_5
        // still holds the sixth row's type even though Count is now 2.
        raw.sync();
        QCOMPARE(raw.value("Setting/Map_5").toInt(), int(MacroButtonRelease));
    }

    void damagedFilesReadSafely_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("delayType");
        QTest::addColumn<int>("loopType");
        QTest::addColumn<bool>("damaged");

        // Count claims 1000 and 70 rows are present; the reader stops at 63 rows and does not
        // count this as damage.
        QByteArray many = "Count=1000\n";
        for (int i = 0; i < 70; ++i)
            many += QByteArray("Map_") + QByteArray::number(i) + "=132\nDataL_" + QByteArray::number(i) + "=4\n";
        QTest::newRow("Count 1000 reads 63 rows")
            << many << QVector<QString>(63, "132,0,4").toList().join(' ') << 0 << 0 << false;
        // Only one row exists, so a huge Count reads just that row and is not marked damaged,
        // while a negative Count reads nothing and is.
        QTest::newRow("Count 10^9 reads what is there")
            << QByteArray("Count=1000000000\nMap_0=6\nDataL_0=5\n") << QString("6,0,5") << 0 << 0 << false;
        QTest::newRow("negative Count reads nothing")
            << QByteArray("Count=-5\nMap_0=132\n") << QString() << 0 << 0 << true;
        // Rows 1 to 3 (unknown type 99, a 129 row and a non-number) are dropped, and rows 4 and 5
        // move up to close the gap, with damaged set.
        QTest::newRow("junk rows close up")
            << QByteArray("Count=6\nMap_0=132\nDataH_0=0\nDataL_0=4\nMap_1=99\nMap_2=129\nDataH_2=0\nDataL_2=3\n"
                          "Map_3=abc\nMap_4=1\nDataH_4=0\nDataL_4=16\nMap_5=4\nDataH_5=0\nDataL_5=4\n")
            << QString("132,0,4 1,0,16 4,0,4") << 0 << 0 << true;
        // The file ends in the middle of row 2's DataL; only row 0 survives, and row 1 is dropped
        // as well.
        QTest::newRow("cut inside the last row: the whole rows")
            << QByteArray("Count=3\nMap_0=132\nDataH_0=0\nDataL_0=8\nMap_1=4\nDataL_1=8\nMap_2=4\nDataH_2=0\nDataL_2=")
            << QString("132,0,8") << 0 << 0 << true;
        QTest::newRow("key release without its DataL: the whole rows")
            << QByteArray("Count=3\nMap_0=132\nDataH_0=0\nDataL_0=8\nMap_1=6\nDataH_1=0\nDataL_1=5\nMap_2=4\n"
                          "DataH_2=0\n")
            << QString("132,0,8 6,0,5") << 0 << 0 << true;
        QTest::newRow("button press without its DataL, then its release")
            << QByteArray("Count=2\nMap_0=129\nDataH_0=0\nMap_1=1\nDataH_1=0\nDataL_1=2\n")
            << QString("1,0,2") << 0 << 0 << true;
        // Kind 6 keeps DataH 1 and DataL 44, kind 4 loses DataH 7, and kind 2 keeps neither value.
        QTest::newRow("delay rows kept under DelayType 0, rows as the editor holds them")
            << QByteArray("DelayType=0\nCount=3\nMap_0=6\nDataH_0=1\nDataL_0=44\nMap_1=4\nDataH_1=7\nDataL_1=4\n"
                          "Map_2=2\nDataH_2=5\nDataL_2=9\n")
            << QString("6,1,44 4,0,4 2,0,0") << 0 << 0 << false;
        // 130 reads as 2 and 134 as 6, while 129 stays 129; the 133 and 135 rows are dropped, and
        // the second 130 row reads as 2,0,0.
        QTest::newRow("bit 7 read by the kind below it")
            << QByteArray("Count=6\nMap_0=130\nDataL_0=251\nMap_1=134\nDataH_1=1\nDataL_1=2\nMap_2=133\n"
                          "Map_3=129\nDataH_3=9\nDataL_3=2\nMap_4=130\nDataH_4=3\nDataL_4=3\nMap_5=135\n")
            << QString("2,0,251 6,1,2 129,0,2 2,0,0") << 0 << 0 << false;
        // Worked: 388 keeps its low byte 132, DataL -252 keeps 4, 262 gives 6 and DataH 256 gives
        // 0; DelayType 3 and LoopType -1 fall outside their range and read 0.
        QTest::newRow("values keep their low byte, options out of range read 0")
            << QByteArray("DelayType=3\nLoopType=-1\nCount=2\nMap_0=388\nDataL_0=-252\nMap_1=262\nDataH_1=256\n")
            << QString("132,0,4 6,0,0") << 0 << 0 << false;
        // With no Count at all, the file reads no rows and counts as damaged, while in-range
        // options still come through.
        QTest::newRow("options in range")
            << QByteArray("DelayType=1\nLoopType=2\n") << QString() << 1 << 2 << true;
    }

    void damagedFilesReadSafely()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, rows);
        QFETCH(int, delayType);
        QFETCH(int, loopType);
        QFETCH(bool, damaged);
        TestAppFolder folder;
        // The [Setting] header puts the body's keys in the group the reader uses; the name "m"
        // maps to m.MSMACRO under Configs/MacroDB.
        folder.writeFile("Configs/MacroDB/m.MSMACRO", "[Setting]\n" + body);
        const MacroFile read = readMacroFile("m");
        QCOMPARE(rowText(read.rows), rows);
        QCOMPARE(read.delayType, delayType);
        QCOMPARE(read.loopType, loopType);
        QCOMPARE(read.damaged, damaged);
    }

    void failedWritesAreReported()
    {
        TestAppFolder folder;
        MacroFile tooLong;
        // One row past MaxMacroRows makes the write fail before any file is created.
        tooLong.rows.resize(MaxMacroRows + 1);
        QVERIFY(!writeMacroFile("long", tooLong, WriteSign::Mark));
        QVERIFY(!QFile::exists(macroFilePath("long")));
        // A file where the macro folder should be: nothing can be written below it.
        QVERIFY(QDir(folder.configDir()).rmdir("MacroDB"));
        folder.writeFile("Configs/MacroDB", "not a folder");
        QVERIFY(!writeMacroFile("m", MacroFile(), WriteSign::Mark));
        // With the folder unusable, taking the write sign reports false too.
        QVERIFY(!takeMacroWriteSign("m"));
    }

    void hostileNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("parent") << QString("../Config");
        QTest::newRow("slash") << QString("a/b");
        QTest::newRow("backslash") << QString("a\\b");
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b";
        QTest::newRow("newline") << QString("a\nb");
        QTest::newRow("escape") << QString("a\x1b[2J");
        QTest::newRow("DEL") << QString("a\x7f");
        QTest::newRow("C1 control") << QString("a") + QChar(0x85);
        // 241 letters plus the 8-byte ".MSMACRO" extension make a 249-byte file name, one byte
        // more than the 240 letters accepted below.
        QTest::newRow("too long for its file") << QString(241, 'm');
    }

    void hostileNamesAreRefused()
    {
        QFETCH(QString, name);
        TestAppFolder folder;
        QVERIFY(!isValidMacroName(name));
        // A refused name yields an empty path rather than one outside the macro folder.
        QVERIFY(macroFilePath(name).isEmpty());
        QVERIFY(!writeMacroFile(name, MacroFile(), WriteSign::Mark));
        QCOMPARE(addToMacroList(name), -1);
        QCOMPARE(countMacros(), 0);
        // Spaces, dots, parentheses and non-Latin letters are allowed in a name.
        QVERIFY(isValidMacroName("Rapid fire 2.0 (\u6771)"));
        QVERIFY(writeMacroFile(QString(240, 'm'), MacroFile(), WriteSign::Mark));
    }

    void macroListSlots()
    {
        TestAppFolder folder;
        QCOMPARE(firstFreeMacroSlot(), 0);
        QCOMPARE(removeFromMacroList("none"), -1);
        {
            // The inner scope destroys this QSettings before the checks, writing the slots to the
            // configuration ini so the functions under test read them.
            QSettings ini(configIniPath(), QSettings::IniFormat);
            for (int i = 0; i < MacroListSize; ++i)
                ini.setValue(QString("MACRO_LIST/%1").arg(i), QString("m%1").arg(i));
            ini.setValue("MACRO_LIST/3", "");
            ini.setValue("MACRO_LIST/7", "m1");
        }
        // Slot 3 is empty and is not counted; slot 7 repeats m1 and is still counted.
        QCOMPARE(countMacros(), 49);
        QCOMPARE(firstFreeMacroSlot(), 3);
        // The lowest slot holding a name wins: m1 is found at slot 1 although slot 7 holds it too,
        // and once slot 1 is cleared the search finds slot 7.
        QCOMPARE(findMacroSlot("m1"), 1);
        QCOMPARE(removeFromMacroList("m1"), 1);
        QCOMPARE(findMacroSlot("m1"), 7);
        // Adding fills the lowest free slot, so slot 1, freed above, comes before slot 3; once
        // both are used the list is full and "full" gets -1.
        QCOMPARE(addToMacroList("new"), 1);
        QCOMPARE(addToMacroList("next"), 3);
        QCOMPARE(addToMacroList("full"), -1);
        const QStringList names = listedMacroNames();
        QCOMPARE(names.size(), MacroListSize);
        QCOMPARE(names.mid(0, 5), QStringList({"m0", "new", "m2", "next", "m4"}));
        QCOMPARE(readMacroList().size(), MacroListSize);
    }
};

MOUSECFG_TEST(TestMacroFile)
#include "TestMacroFile.moc"
