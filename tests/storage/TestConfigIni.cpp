/*
 * Checks the readers and writers for Config.ini, LangConfig.ini and export stamps. It covers where
 * the files lie and the default each reader gives for a missing, cut or garbled value. It also
 * covers how the mouse's macro slots are planned, kept and renamed. Each test builds its state in
 * a fresh TestAppFolder, from the shipped seed data or a hand-written file, and often cross-checks
 * the result with QSettings so the files stay in the form Qt writes. The two helpers turn short
 * space-separated texts into button bindings and back into slot lists, so the rows of the
 * macro-slot table can be read at a glance.
 */
#include "storage/AppFolder.h"
#include "storage/ConfigIni.h"
#include "storage/IniFile.h"
#include "storage/MacroFolder.h"
#include "storage/MacroFile.h"
#include "storage/ModelDescriptor.h"
#include "storage/MouseMacroSlots.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {
// "A B" binds macros A and B to the first buttons of the table, in that order.
void bindMacros(ProfileRecord &record, const QString &names)
{
    // tableButtonSlots gives button indexes in table order and the i-th name goes to the i-th of
    // them, so the text must hold no more names than the table has buttons.
    const std::vector<int> buttons = tableButtonSlots();
    // SkipEmptyParts makes an empty text bind nothing and ignores repeated spaces.
    const QStringList list = names.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < list.size(); ++i) {
        ButtonSlot &b = record.buttons[size_t(buttons[size_t(i)])];
        b.Fun = FunMacro;
        b.macroname = list[i];
    }
}

// Slot names as "A - B", "-" for a free slot, trailing free slots left out.
QString slotText(const MouseMacroSlots &slots_)
{
    QStringList out;
    for (const QString &n : slots_)
        out << (n.isEmpty() ? QStringLiteral("-") : n);
    // Worked example: slots A, free, B, free, free become "A - B - -" and are trimmed to "A - B",
    // so an expected plan need not spell out every slot.
    while (!out.isEmpty() && out.last() == "-")
        out.removeLast();
    return out.join(' ');
}
}

class TestConfigIni : public QObject
{
    Q_OBJECT
private slots:
    // All paths are built from the test folder's path: the two INI files sit in Configs, and
    // macros go in Configs/MacroDB with an .MSMACRO suffix.
    void pathsLieInTheConfigurationDirectory()
    {
        TestAppFolder folder;
        QCOMPARE(configDirPath(), folder.path() + "/Configs");
        QCOMPARE(configIniPath(), folder.path() + "/Configs/Config.ini");
        QCOMPARE(langConfigIniPath(), folder.path() + "/Configs/LangConfig.ini");
        QCOMPARE(macroFilePath("Rapid 1"), folder.path() + "/Configs/MacroDB/Rapid 1.MSMACRO");
    }

    void unsafeMacroNamesGiveNoPath()
    {
        TestAppFolder folder;
        // An empty name, or one with a slash, a backslash or a parent-folder part, could point
        // outside MacroDB; each gives an empty path.
        for (const char *name : {"", "../Config", "a/b", "a\\b", ".."})
            QVERIFY2(macroFilePath(QString::fromLatin1(name)).isEmpty(), name);
    }

    // With no files, every reader gives zero or an empty text, except readBatteryFull, which gives
    // 4200.
    void missingFileGivesEveryDefault()
    {
        TestAppFolder folder;
        QCOMPARE(readConfigDiff(), 0);
        QCOMPARE(readLangId(), 0);
        QCOMPARE(readCurrentProductName(), QString());
        QCOMPARE(countMacros(), 0);
        QCOMPARE(readMouseSensor(), 0);
        QCOMPARE(readMouseLedMode(), 0);
        QCOMPARE(readBattery(), 0);
        QCOMPARE(readBatteryFull(), 4200);
        QCOMPARE(readConfigModel(), QString());
        QCOMPARE(readFontFamily(0), QString());
        QCOMPARE(readFontSize(0), 0);
        QCOMPARE(readMouseName(folder.path() + "/none.conf"), QString());
        // The list starts with a stale count and name, so the checks show that readFontList clears
        // both when there is no file instead of keeping the old contents.
        LanguageList list;
        list.count = 9;
        list.names[3] = "stale";
        readFontList(list);
        QCOMPARE(list.count, 0);
        QVERIFY(list.names[3].isEmpty());
    }

    // The shipped Config.ini, Chinese language names included.
    void seedFileReadsRight()
    {
        TestAppFolder folder;
        folder.copySeedData();
        QCOMPARE(readCurrentProductName(), QStringLiteral("QM700"));
        QCOMPARE(readConfigModel(), QStringLiteral("QM700"));
        QCOMPARE(readMouseSensor(), 3389);
        QCOMPARE(readMouseLedMode(), 1);
        QCOMPARE(readBatteryFull(), 4200);
        QCOMPARE(readConfigDiff(), 1);
        QCOMPARE(readLangId(), 0);
        QCOMPARE(countMacros(), 0);
        LanguageList list;
        readFontList(list);
        QCOMPARE(list.count, 3);
        QCOMPARE(list.names[0], QStringLiteral("English"));
        QCOMPARE(list.names[1], QString::fromUtf8("繁體中文"));
        QCOMPARE(list.names[2], QString::fromUtf8("简体中文"));
        QCOMPARE(list.files[0], QStringLiteral("en"));
        QCOMPARE(list.files[1], QStringLiteral("tc"));
        QCOMPARE(list.files[2], QStringLiteral("sc"));
        QVERIFY(list.names[3].isEmpty());
        QCOMPARE(readFontFamily(0), QStringLiteral("DejaVu Sans"));
        QCOMPARE(readFontFamily(2), QStringLiteral("Noto Sans CJK SC"));
        QCOMPARE(readFontSize(1), 12);
        // Any Qt program reads the language names too: the file is written as Qt writes it.
        const QSettings plain(configIniPath(), QSettings::IniFormat);
        QCOMPARE(plain.value("Mouse_List/0").toString(), QStringLiteral("QM700"));
        QCOMPARE(plain.value("FONT_LIST/LangName_1").toString(), QString::fromUtf8("繁體中文"));
        QCOMPARE(plain.value("FONT_LIST/LangName_2").toString(), QString::fromUtf8("简体中文"));
        // A write keeps the other texts readable.
        writeBattery(80);
        // The list is read again after the write, so a rewrite that damaged non-ASCII text would
        // show here.
        readFontList(list);
        QCOMPARE(list.names[1], QString::fromUtf8("繁體中文"));
        QCOMPARE(readBattery(), 80);
    }

    // Files that Qt wrote with its own escapes still read back.
    void escapedTextStillReads()
    {
        TestAppFolder folder;
        {
            // The QSettings object is scoped so that its destructor writes the file out before
            // readFontList opens it.
            QSettings plain(configIniPath(), QSettings::IniFormat);
            plain.setValue("FONT_LIST/LangName_1", QString::fromUtf8("繁體中文"));
        }
        LanguageList list;
        readFontList(list);
        QCOMPARE(list.names[1], QString::fromUtf8("繁體中文"));
    }

    void writersAndReadersMeet()
    {
        TestAppFolder folder;
        writeConfigDiff(1);
        QCOMPARE(readConfigDiff(), 1);
        writeConfigDiff(0);
        QCOMPARE(readConfigDiff(), 0);
        writeLangId(2);
        QCOMPARE(readLangId(), 2);
        writeCurrentProductName("QM700");
        QCOMPARE(readCurrentProductName(), QStringLiteral("QM700"));
        saveCurrentProfileId(3);
        // No reader for ProfileID is used here, so the key is checked directly through QSettings.
        QCOMPARE(QSettings(configIniPath(), QSettings::IniFormat).value("Config/ProfileID").toInt(), 3);
        const QString stamp = folder.path() + "/export.conf";
        writeMouseName("QM700", stamp);
        QCOMPARE(readMouseName(stamp), QStringLiteral("QM700"));
        // The new stamp file holds only MouseName/Name; writeMouseName adds no other key.
        QCOMPARE(QSettings(stamp, QSettings::IniFormat).allKeys(), QStringList{"MouseName/Name"});
    }

    void ledModeKeyFollowsTheProductName()
    {
        TestAppFolder folder;
        folder.writeFile("Configs/Config.ini", "[MouseLEDMode]\nQM700=4\n");
        // The LED mode is stored under a key named after the current product, so before a product
        // name is written the QM700 key is not looked up and 0 is read; afterwards 4 is.
        QCOMPARE(readMouseLedMode(), 0);
        writeCurrentProductName("QM700");
        QCOMPARE(readMouseLedMode(), 4);
    }

    void countMacrosCountsNonEmptyEntriesBelowFifty()
    {
        TestAppFolder folder;
        // Worked example: entries 0, 2 and 49 count, since 2 holds spaces inside quotes and is not
        // empty; entry 1 is empty and 50 lies outside 0 to 49, which gives 3.
        folder.writeFile("Configs/Config.ini",
                         "[MACRO_LIST]\n0=a\n1=\n2=\"  \"\n49=last\n50=over\n");
        QCOMPARE(countMacros(), 3);
    }

    // A last line without its break was cut: its key reads as missing (a product name
    // as the model's), before and after a write, which leaves a whole file without it.
    // Slots are kept for macros another profile uses (now or as last written), the
    // profile's other macros take the lowest free ones in table order, and more than
    // twenty give no plan; the slots survive in Config.ini and follow a rename.
    void macroSlotsPlan_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("profiles"); // profile 0..4
        QTest::addColumn<QString>("plan");         // "none": refused
        QTest::addColumn<QString>("renamed");      // the plan once A is renamed to X
        // No profile uses the stored X and Y, so both slots are freed, and profile 0's B and A
        // take slots 0 and 1 in table order; after A is renamed, the plan reads B X.
        QTest::newRow("alone, from 0") << "X Y" << QStringList{"B A"} << "B A" << "B X";
        // Profile 1 also uses A, so A keeps its stored slot 2 and B takes the lowest free slot, 0.
        QTest::newRow("shared slot kept") << "- - A" << QStringList{"B A", "A"} << "B - A" << "B - X";
        QTest::newRow("other profile's kept") << "C" << QStringList{"A", "", "C"} << "C A" << "C X";
        QTest::newRow("own slots kept") << "- B A" << QStringList{"A B"} << "- B A" << "- B X";
        // No profile uses C, so its slot is freed and A takes slot 0, while D, used by profile 2,
        // keeps slot 1.
        QTest::newRow("unused freed") << "C D" << QStringList{"A", "", "D"} << "A D" << "X D";
        // D keeps slot 1; C from profile 1 and then B from profile 2 take slots 0 and 2, so new
        // macros fill the free slots in profile order.
        QTest::newRow("new ones, profile order") << "- D" << QStringList{"", "C", "D B"} << "C D B" << "C D B";
        // A is bound three times over two profiles but takes only one slot.
        QTest::newRow("one macro twice") << "A A" << QStringList{"A A", "A"} << "A" << "X";
        // A freed slot still carries the new name: one slot keeps it.
        QTest::newRow("renamed onto a freed name") << "X - A" << QStringList{"A"} << "- - A" << "- - X";
        // 7 + 7 + 7 = 21 distinct macros, so no plan is made, before or after the rename.
        QTest::newRow("twenty-one") << "H I J K L M N O P Q R S T U"
                                    << QStringList{"A B C D E F G", "H I J K L M N", "O P Q R S T U"} << "none"
                                    << "none";
        // Worked example: 7 + 7 + 6 = 20 distinct macros fit; the thirteen stored names H to T
        // keep slots 0 to 12, and profile 0's A to G take slots 13 to 19.
        QTest::newRow("twenty") << "H I J K L M N O P Q R S T"
                                << QStringList{"A B C D E F G", "H I J K L M N", "O P Q R S T"}
                                << "H I J K L M N O P Q R S T A B C D E F G" << "H I J K L M N O P Q R S T X B C D E F G";
        // The twentieth distinct macro comes from profile 4, and binding A a second time there
        // adds no slot, so 4 * 4 + 4 = 20 fit.
        QTest::newRow("twenty over five profiles")
            << "" << QStringList{"A B C D", "E F G H", "I J K L", "M N O P", "Q R S T A"}
            << "A B C D E F G H I J K L M N O P Q R S T" << "X B C D E F G H I J K L M N O P Q R S T";
    }
    void macroSlotsPlan()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, profiles);
        QFETCH(QString, plan);
        QFETCH(QString, renamed);
        TestAppFolder folder;
        folder.copySeedData();
        SettingsBlock block;
        for (int i = 0; i < profiles.size(); ++i)
            bindMacros(block.profiles[size_t(i)], profiles[i]);
        // The stored text fills slots from 0 upward, with "-" for a free slot.
        MouseMacroSlots old;
        const QStringList names = stored.split(' ', Qt::SkipEmptyParts);
        for (int k = 0; k < names.size(); ++k)
            old[size_t(k)] = names[k] == "-" ? QString() : names[k];
        // The plan is made from the slots as read back from Config.ini, so it also shows that
        // writeMouseMacroSlots and renameMouseMacroSlot reached the file.
        const auto planText = [&block] {
            const auto planned = planMouseMacroSlots(readMouseMacroSlots(), block);
            return planned ? slotText(*planned) : QStringLiteral("none");
        };
        QVERIFY(writeMouseMacroSlots(old));
        QCOMPARE(planText(), plan);
        QVERIFY(renameMouseMacroSlot("A", "X"));
        const MouseMacroSlots afterRename = readMouseMacroSlots();
        QVERIFY(std::count(afterRename.begin(), afterRename.end(), QStringLiteral("X")) <= 1);
        // The buttons are renamed too, so the second plan sees the same macro under its new name
        // and keeps its slot.
        renameMacroInButtons(block, "A", "X");
        QCOMPARE(planText(), renamed);
    }

    void cutLastLineReadsAsMissing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("Mouse_List") << "Configs/Config.ini" << QByteArray("[Mouse_List]\n0=QM70") << "QM700";
        QTest::newRow("product") << "Configs/Config.ini" << QByteArray("[Config]\nCurrentProductName=QM70") << "QM700";
        QTest::newRow("battery") << "Configs/Config.ini" << QByteArray("[Config]\nBatteryFull=420") << "4200";
        QTest::newRow("language") << "Configs/LangConfig.ini" << QByteArray("[Config]\nLangID=1") << "0";
        QTest::newRow("model") << "DefaultProfile.bin" << QByteArray("[PROFILE]\nProductName=QM7") << "";
        QTest::newRow("stamp") << "x.conf" << QByteArray("[MouseName]\nName=QM70") << "";
    }
    void cutLastLineReadsAsMissing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, read);
        TestAppFolder folder;
        // DefaultProfile.bin gives the model name QM700, which cut product names fall back to; the
        // model row replaces this file with a cut one.
        folder.writeFile("DefaultProfile.bin", "[PROFILE]\nProductName=QM700\n");
        folder.writeFile(file, text);
        const QString path = folder.path() + '/' + file;
        // Each reader is looked up by the row's data tag, so the tags and the map keys must match
        // exactly.
        const QMap<QString, std::function<QString()>> readers{
            {"Mouse_List", readMouseListName}, {"product", readCurrentProductName}, {"model", modelProductName},
            {"battery", [] { return QString::number(readBatteryFull()); }},
            {"language", [] { return QString::number(readLangId()); }},
            {"stamp", [path] { return readMouseName(path); }}};
        // The reader runs twice: once on the cut file, and again after a commit, which must have
        // dropped the cut key and not completed it.
        for (int write = 0; write < 2; ++write) {
            QCOMPARE(readers[QTest::currentDataTag()](), read);
            IniFile ini(path);
            ini.setValue("Other/more", 2);
            QVERIFY(ini.commit());
        }
        // After both commits the file holds only the section they wrote, in the writer's form, and
        // no trace of the cut key.
        QCOMPARE(fileBytes(path), QByteArray("[Other]\nmore=2\n"));
    }

    void batteryFullFallsBackWhenUnusable_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("set") << QByteArray("3900") << 3900;
        QTest::newRow("text") << QByteArray("full") << 4200;
        // Zero, negative, text and empty values all give the default 4200, as the missing key
        // does.
        QTest::newRow("zero") << QByteArray("0") << 4200;
        QTest::newRow("negative") << QByteArray("-5") << 4200;
        QTest::newRow("empty") << QByteArray("") << 4200;
    }
    void batteryFullFallsBackWhenUnusable()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        TestAppFolder folder;
        folder.writeFile("Configs/Config.ini", "[Config]\nBatteryFull=" + stored + "\n");
        QCOMPARE(readBatteryFull(), expected);
    }

    void numbersKeepTheirLowBitsAndGarbageIsZero()
    {
        TestAppFolder folder;
        folder.writeFile("Configs/Config.ini",
                         "[Config]\nDiff=x1\nBattery=-7\n[MouseSenSor]\n1=33952\n"
                         "[FONT_LIST]\nLANGNUM=25\nFONT_SIZE_0=-3\nFONT_SIZE_1=big\nFONT_SIZE_2=4294967295\n"
                         "LangName_9=Last\nLangFile_9=last\nLangName_4=Deutsch, Schweiz\n");
        // x1 is not a number and reads as 0; its digit is not picked out.
        QCOMPARE(readConfigDiff(), 0);
        QCOMPARE(readBattery(), -7);
        // 33952 reads whole, even though it is above the largest signed 16-bit value.
        QCOMPARE(readMouseSensor(), 33952);
        // A negative value, a text and 4294967295 all read as a font size of 0.
        QCOMPARE(readFontSize(0), 0);
        QCOMPARE(readFontSize(1), 0);
        QCOMPARE(readFontSize(2), 0);
        LanguageList list;
        readFontList(list);
        // count keeps the stored 25, but usableLanguageCount limits it to 10 entries, and the last
        // of these, index 9, is filled.
        QCOMPARE(list.count, 25);
        QCOMPARE(usableLanguageCount(list), 10);
        QCOMPARE(list.names[9], QStringLiteral("Last"));
        // A hand-written text with a comma is not split.
        QCOMPARE(list.names[4], QStringLiteral("Deutsch, Schweiz"));
        // A negative count gives no usable language.
        list.count = -2;
        QCOMPARE(usableLanguageCount(list), 0);
    }
};

MOUSECFG_TEST(TestConfigIni)
#include "TestConfigIni.moc"
