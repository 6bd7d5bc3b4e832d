/*
 * Tests the change detection that compares a working SettingsBlock with the last-sent copy and
 * returns a mask of ChangeGeneral, ChangeDpi, ChangeButtons and ChangeLighting bits. It also
 * covers detectProfileChanges for one profile's write, waitingProfiles for profiles whose
 * differences are still pending, and markUploaded. Macro and gun-file slots are checked through
 * the WriteSign mark in their macro files. Each test first builds a TestAppFolder, and the macro
 * files it writes sit at macroFilePath. The checks show that detection reads these marks and
 * leaves them as they are.
 */
#include "storage/ChangeDetection.h"
#include "storage/ConfigIni.h"
#include "storage/MacroFile.h"
#include "tests/common/TestAppFolder.h"
#include "tests/common/TestMain.h"
#include "tests/common/ProfileSamples.h"

#include <QFile>
#include <QSettings>
#include <QTest>

namespace {
// Writes a macro file with Count 0 and the given WriteSign. A mark of 1 makes a slot naming this
// file count as changed. QSettings saves when it is destroyed, so the file is on disk before the
// caller's next detection call.
void writeMacro(const QString &name, int writeSign)
{
    QSettings macro(macroFilePath(name), QSettings::IniFormat);
    macro.setValue("Setting/Count", 0);
    macro.setValue("Setting/WriteSign", writeSign);
}

// Reads the mark back. A missing file or key gives 0, because toInt of an invalid QVariant returns
// 0.
int writeSign(const QString &name)
{
    return QSettings(macroFilePath(name), QSettings::IniFormat).value("Setting/WriteSign").toInt();
}

// Sets every button's Fun to 1 so all slots start with one plain function. The macro tests then
// switch only the slots they pick to FunMacro or FunGunFile.
SettingsBlock plainBlock()
{
    SettingsBlock b = sampleBlock(1);
    for (ProfileRecord &r : b.profiles) {
        for (ButtonSlot &slot : r.buttons)
            slot.Fun = 1;
    }
    return b;
}
}

class TestChangeDetection : public QObject
{
    Q_OBJECT
private slots:
    // Each field edited here is one that detection does not compare, so a block carrying all of
    // these edits still reports 0, the same as an identical block.
    void equalBlocksAndUncomparedFields()
    {
        TestAppFolder folder;
        const SettingsBlock last = plainBlock();
        SettingsBlock work = last;
        QCOMPARE(detectSettingsChanges(work, last), 0);
        work.AngleValue++;
        work.Count++;
        work.names[2] = "Other";
        for (ProfileRecord &r : work.profiles) {
            r.mousespeed++;
            r.dbclickspeed++;
            r.scrollispage++;
            r.accelenable++;
            r.acee++;
            r.stages[1].link++;
            r.stages[1].xy++;
            r.ProfileName += "x";
            r.ProfilePath += "x";
            // Only the selected effect is compared. (LedMode + 1) % LedModeCount picks a different
            // effect and wraps at the end of the table.
            r.ledModes[(r.LedMode + 1) % LedModeCount].h++;
            // Fun is 1 here, not a macro kind, so the name is not looked at.
            r.buttons[3].macroname = "not a macro slot";
        }
        // dpi and the LED switches of profiles other than the current one.
        const int other = (work.currentProfile + 1) % ProfileCount;
        // The other index is the next profile, wrapping at ProfileCount, so it is never the
        // current one.
        work.profiles[other].dpi++;
        work.profiles[other].LedMoveOFF++;
        work.profiles[other].LedSleepTime++;
        QCOMPARE(detectSettingsChanges(work, last), 0);
    }

    void generalBit()
    {
        TestAppFolder folder;
        const SettingsBlock last = plainBlock();
        SettingsBlock work = last;
        // Switching the current profile sets only ChangeGeneral.
        work.currentProfile = (last.currentProfile + 1) % ProfileCount;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeGeneral));
        work = last;
        work.LiftHigh++;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeGeneral));
        work = last;
        // Scroll speed and poll rate raise ChangeGeneral for any profile, not just the current
        // one.
        work.profiles[4].scrollspeed++;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeGeneral));
        work = last;
        work.profiles[2].pollrate++;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeGeneral));
        // dpi, LedMoveOFF and LedSleepTime count as general only on the current profile;
        // equalBlocksAndUncomparedFields shows the same edits elsewhere give 0.
        for (int field = 0; field < 3; ++field) {
            work = last;
            ProfileRecord &cur = work.profiles[work.currentProfile];
            (field == 0 ? cur.dpi : field == 1 ? cur.LedMoveOFF : cur.LedSleepTime)++;
            QCOMPARE(detectSettingsChanges(work, last), int(ChangeGeneral));
        }
        work = last;
        work.profiles[work.currentProfile].LedMode = (last.profiles[last.currentProfile].LedMode + 1) % LedModeCount;
        // LedMode on the current profile sets two bits, because it is a general field and also
        // changes which effect is compared.
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeGeneral | ChangeLighting));
        // Another profile's LED switches wait for a settings packet naming it, also
        // after the current profile's write.
        work = last;
        const int other = (last.currentProfile + 1) % ProfileCount;
        work.profiles[other].LedSleepTime++;
        SettingsBlock sent = last;
        // After the current profile's write is recorded into sent, the other profile's
        // LedSleepTime still differs, so only its bit stays set in the waiting mask.
        markUploaded(sent, work, last.currentProfile);
        QCOMPARE(waitingProfiles(work, sent), 1 << other);
        // For "X642" the LED switches go out from profile 0 whatever profile is current.
        writeCurrentProductName("X642");
        SettingsBlock onThird = last;
        onThird.currentProfile = 3;
        work = onThird;
        work.profiles[0].LedSleepTime++;
        QCOMPARE(detectSettingsChanges(work, onThird), int(ChangeGeneral));
        // Here profile 0's switch change leaves every profile but the current one waiting. With
        // current profile 3, the mask is AllProfilesMask with bit 3 cleared.
        QCOMPARE(waitingProfiles(work, onThird), AllProfilesMask & ~(1 << 3));
        // No slot sends profile 2's own lighting: neither a change nor a wait.
        work = onThird;
        work.profiles[2].LedMode = (onThird.profiles[2].LedMode + 1) % LedModeCount;
        QCOMPARE(detectSettingsChanges(work, onThird), 0);
        QCOMPARE(waitingProfiles(work, onThird), 0);
        // A stage edit does make profile 2 wait, unlike its LedMode edit above.
        work.profiles[2].stages[0].x++;
        QCOMPARE(waitingProfiles(work, onThird), 1 << 2);
        // One profile's write: its own stages, and the lighting of the record it sends.
        QCOMPARE(detectProfileChanges(work, onThird, 3), 0);
        // Profile 2's write reports only ChangeDpi for the stage edit; its changed LedMode is
        // still ignored.
        QCOMPARE(detectProfileChanges(work, onThird, 2), int(ChangeDpi));
        // On "X642", profile 3's write sends profile 0's selected effect. Bumping h there turns
        // profile 3's result from 0 into ChangeLighting.
        work.profiles[0].ledModes[size_t(work.profiles[0].LedMode)].h++;
        QCOMPARE(detectProfileChanges(work, onThird, 3), int(ChangeLighting));
    }

    void dpiBit()
    {
        TestAppFolder folder;
        const SettingsBlock last = plainBlock();
        for (int field = 0; field < 3; ++field) {
            SettingsBlock work = last;
            // Stage 7 of profile 3 checks that detection covers the last stage of a non-current
            // profile.
            DpiStage &s = work.profiles[3].stages[7];
            if (field == 0)
                s.used ^= 1;
            else if (field == 1)
                s.x ^= 0x80000000u;
            else
                s.y++;
            QCOMPARE(detectSettingsChanges(work, last), int(ChangeDpi));
        }
    }

    void buttonBit()
    {
        TestAppFolder folder;
        const SettingsBlock last = plainBlock();
        // Each edit works on a fresh copy of last, so every check sees exactly one changed field
        // of profile 4, button 41.
        const auto change = [&last](auto edit) {
            SettingsBlock work = last;
            edit(work.profiles[4].buttons[41]);
            return detectSettingsChanges(work, last);
        };
        QCOMPARE(change([](ButtonSlot &b) { b.ID++; }), int(ChangeButtons));
        QCOMPARE(change([](ButtonSlot &b) { b.Fun = 2; }), int(ChangeButtons));
        QCOMPARE(change([](ButtonSlot &b) { b.LoopNumber++; }), int(ChangeButtons));
        QCOMPARE(change([](ButtonSlot &b) { b.KeyNumber++; }), int(ChangeButtons));
        // The Res fields are compared too, so editing them marks the buttons as changed.
        QCOMPARE(change([](ButtonSlot &b) { b.Res1++; }), int(ChangeButtons));
        QCOMPARE(change([](ButtonSlot &b) { b.Res4++; }), int(ChangeButtons));
        // Both the deep KeyInfo entry 62 and entry 0 are checked, so the comparison spans the key
        // table.
        QCOMPARE(change([](ButtonSlot &b) { b.KeyInfo[62].H++; }), int(ChangeButtons));
        QCOMPARE(change([](ButtonSlot &b) { b.KeyInfo[0].map++; }), int(ChangeButtons));
    }

    void lightingBitComparesTheSelectedEffectOnly()
    {
        TestAppFolder folder;
        const SettingsBlock last = plainBlock();
        SettingsBlock work = last;
        ProfileRecord &r = work.profiles[1];
        // A change to an effect that is not selected is ignored.
        r.ledModes[(r.LedMode + 1) % LedModeCount].color = QColor(1, 2, 3);
        QCOMPARE(detectSettingsChanges(work, last), 0);
        r.ledModes[r.LedMode].h++;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeLighting));
        for (int field = 0; field < 5; ++field) {
            work = last;
            LedModeRecord &e = work.profiles[0].ledModes[work.profiles[0].LedMode];
            // The nullptr entry stands for the colour, which is not a qint32, so the last round of
            // the loop lightens the colour instead.
            qint32 *fields[] = {&e.s, &e.v, &e.bright, &e.breath, nullptr};
            if (fields[field])
                ++*fields[field];
            else
                e.color = e.color.lighter();
            QCOMPARE(detectSettingsChanges(work, last), int(ChangeLighting));
        }
        work = last;
        work.profiles[4].LedMode = (last.profiles[4].LedMode + 1) % LedModeCount;
        // Changing LedMode sets ChangeGeneral too only when profile 4 is the current profile.
        const int expected = work.currentProfile == 4 ? int(ChangeGeneral | ChangeLighting) : int(ChangeLighting);
        QCOMPARE(detectSettingsChanges(work, last), expected);
    }

    // A LedMode above 13 compares the default effect instead of reading past the table.
    void ledModeOutOfRangeUsesTheDefaultEffect()
    {
        TestAppFolder folder;
        SettingsBlock last = plainBlock();
        for (ProfileRecord &r : last.profiles)
            r.LedMode = 255;
        SettingsBlock work = last;
        // With LedMode 255 in every profile, only the DefaultLedMode entry is compared, so bumping
        // it in profile 2 is caught.
        work.profiles[2].ledModes[DefaultLedMode].bright++;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeLighting));
    }

    void allPartsTogether()
    {
        TestAppFolder folder;
        const SettingsBlock last = plainBlock();
        SettingsBlock work = last;
        work.LiftHigh++;
        work.profiles[0].stages[0].y++;
        work.profiles[0].buttons[0].Res2++;
        work.profiles[0].ledModes[work.profiles[0].LedMode].breath++;
        // One edit in each area gives ChangeAll, so ChangeAll equals the four bits together.
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeAll));
    }

    // The mark counts as a change for as long as it is set: only the upload of the
    // macro uses it up. On a button the model lacks it never goes out: no change.
    void macroChangeMarkCountsUntilSent_data()
    {
        QTest::addColumn<int>("fun");
        QTest::addColumn<int>("button");
        QTest::newRow("macro") << int(FunMacro) << 1;
        QTest::newRow("gun file") << int(FunGunFile) << 1;
        QTest::newRow("wheel") << int(FunMacro) << 41;
        // Button 39 is the row for a slot the model lacks. Button 41 is the wheel row.
        QTest::newRow("a button the model lacks") << int(FunMacro) << 39;
    }
    void macroChangeMarkCountsUntilSent()
    {
        QFETCH(int, fun);
        QFETCH(int, button);
        TestAppFolder folder;
        SettingsBlock last = plainBlock();
        last.profiles[2].buttons[size_t(button)].Fun = fun;
        last.profiles[2].buttons[size_t(button)].macroname = "Rapid";
        const SettingsBlock work = last;
        // No macro file exists yet, and a missing file counts as unchanged.
        QCOMPARE(detectSettingsChanges(work, last), 0);
        writeMacro("Rapid", 1);
        // The mark still reads 1 after two calls, so detection never clears it and reports the
        // change again each time.
        for (int call = 0; call < 2; ++call) {
            QCOMPARE(detectSettingsChanges(work, last), button == 39 ? 0 : int(ChangeButtons));
            QCOMPARE(writeSign("Rapid"), 1);
        }
        // Only clearing the mark in the file ends the change.
        writeMacro("Rapid", 0);
        QCOMPARE(detectSettingsChanges(work, last), 0);
    }

    // Switching a slot from one macro or gun file to another is a change (of a button
    // the mouse has).
    void otherMacroNameIsAChange_data()
    {
        macroChangeMarkCountsUntilSent_data();
    }
    void otherMacroNameIsAChange()
    {
        QFETCH(int, fun);
        QFETCH(int, button);
        TestAppFolder folder;
        SettingsBlock last = plainBlock();
        ButtonSlot &slot = last.profiles[0].buttons[size_t(button)];
        slot.Fun = fun;
        slot.macroname = "First";
        SettingsBlock work = last;
        ButtonSlot &edited = work.profiles[0].buttons[size_t(button)];
        // On button 39 nothing in the slot is compared, so neither the name nor the KeyInfo edit
        // below gives a change.
        const int change = button == 39 ? 0 : int(ChangeButtons);
        edited.macroname = "Second";
        QCOMPARE(detectSettingsChanges(work, last), change);
        // With the name back to "First", the KeyInfo edit alone keeps the slot changed.
        edited.KeyInfo[5].key++;
        edited.macroname = "First";
        QCOMPARE(detectSettingsChanges(work, last), change);
    }

    // Detection leaves every mark as it is, whichever difference it meets first.
    void marksStaySetWhateverTheScanMeets()
    {
        TestAppFolder folder;
        SettingsBlock last = plainBlock();
        last.profiles[1].buttons[2].Fun = FunMacro;
        last.profiles[1].buttons[2].macroname = "M1";
        last.profiles[3].buttons[0].Fun = FunGunFile;
        last.profiles[3].buttons[0].macroname = "G1";
        writeMacro("M1", 1);
        writeMacro("G1", 1);
        SettingsBlock work = last;
        // The first call meets a plain button difference. The second has only the two marks left
        // and still reports ChangeButtons, and afterwards both marks read 1.
        work.profiles[0].buttons[9].LoopNumber++;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeButtons));
        work = last;
        QCOMPARE(detectSettingsChanges(work, last), int(ChangeButtons));
        QCOMPARE(writeSign("M1"), 1);
        QCOMPARE(writeSign("G1"), 1);
    }

    void missingOrUnsafeMacroFilesCountAsUnchanged()
    {
        TestAppFolder folder;
        // This file carries a mark that would count as a change if a slot's name led to it.
        folder.writeFile("Configs/Evil.MSMACRO", "[Setting]\nWriteSign=1\n");
        SettingsBlock last = plainBlock();
        last.profiles[0].buttons[0].Fun = FunMacro;
        // A name with a parent-directory step is not followed to Evil.MSMACRO, so its mark gives
        // no change.
        last.profiles[0].buttons[0].macroname = "../Evil";
        last.profiles[0].buttons[1].Fun = FunMacro;
        last.profiles[0].buttons[1].macroname = "Absent";
        last.profiles[0].buttons[2].Fun = FunMacro;
        const SettingsBlock work = last;
        QCOMPARE(detectSettingsChanges(work, last), 0);
        // Detection only reads macro files: a missing one is not created.
        QVERIFY(!QFile::exists(macroFilePath("Absent")));
        // The Evil file's mark is left at 1.
        QCOMPARE(QSettings(folder.configDir() + "/Evil.MSMACRO", QSettings::IniFormat).value("Setting/WriteSign").toInt(), 1);
    }
};

MOUSECFG_TEST(TestChangeDetection)
#include "TestChangeDetection.moc"
