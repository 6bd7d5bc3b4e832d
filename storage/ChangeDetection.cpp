/*
 * Compares the working settings with the copy last written to the mouse and reports, as a mask of
 * change flags, which parts must be sent again. Button slots are compared only where the button
 * table sends them, and a macro slot also counts as changed while its macro file carries a write
 * sign. waitingProfiles finds non-current profiles with pending changes, and markUploaded updates
 * the written copy with exactly what one profile's upload sent.
 */
#include "storage/ChangeDetection.h"

#include "storage/MacroFile.h"
#include "storage/MouseMacroSlots.h"

#include <vector>

namespace {
// Checks speed and poll rate in every profile, plus the current profile's DPI and the lighting
// record's LED switches.
bool generalDiffers(const SettingsBlock &w, const SettingsBlock &l)
{
    for (int i = 0; i < ProfileCount; ++i) {
        if (w.profiles[i].scrollspeed != l.profiles[i].scrollspeed
            || w.profiles[i].pollrate != l.profiles[i].pollrate)
            return true;
    }
    if (w.LiftHigh != l.LiftHigh || w.currentProfile != l.currentProfile)
        return true;
    // The LED mode and switches go out from the lighting record.
    const ProfileRecord &la = lightingRecord(w);
    const ProfileRecord &lb = lightingRecord(l);
    return currentRecord(w).dpi != currentRecord(l).dpi || la.LedMode != lb.LedMode
           || la.LedMoveOFF != lb.LedMoveOFF || la.LedSleepTime != lb.LedSleepTime;
}

bool stagesDiffer(const ProfileRecord &w, const ProfileRecord &l)
{
    for (int s = 0; s < DpiStageCount; ++s) {
        const DpiStage &a = w.stages[s];
        const DpiStage &b = l.stages[s];
        if (a.used != b.used || a.x != b.x || a.y != b.y)
            return true;
    }
    return false;
}

bool slotDiffers(const ButtonSlot &a, const ButtonSlot &b)
{
    if (a.ID != b.ID || a.Fun != b.Fun || a.LoopNumber != b.LoopNumber || a.KeyNumber != b.KeyNumber
        || a.Res1 != b.Res1 || a.Res2 != b.Res2 || a.Res3 != b.Res3 || a.Res4 != b.Res4)
        return true;
    if (usesMacroFile(a.Fun) && a.macroname != b.macroname)
        return true;
    if (a.KeyInfo != b.KeyInfo)
        return true;
    // Equal slots still differ while the macro file they run has its write sign set, so a saved
    // macro goes out with the next write. Each such check reads the file.
    return usesMacroFile(a.Fun) && readMacroFile(a.macroname).writeSign;
}

// Only the slots the button table sends: a binding the model has no button for never
// reaches the mouse, nor does its macro's change mark.
bool buttonsDiffer(const ProfileRecord &w, const ProfileRecord &l, const std::vector<int> &sent)
{
    for (int n : sent) {
        if (slotDiffers(w.buttons[size_t(n)], l.buttons[size_t(n)]))
            return true;
    }
    return false;
}

bool lightingDiffers(const ProfileRecord &a, const ProfileRecord &b)
{
    if (a.LedMode != b.LedMode)
        return true;
    // With equal modes, only the record of the active mode is compared; changes to other modes'
    // records are not reported.
    const int m = safeLedMode(a.LedMode);
    const LedModeRecord &x = a.ledModes[m];
    const LedModeRecord &y = b.ledModes[m];
    return x.color != y.color || x.h != y.h || x.s != y.s || x.v != y.v || x.bright != y.bright
           || x.breath != y.breath;
}

// What a profile's write sends of its lighting record: the table, the LED mode and switches.
bool sentLightingDiffers(const SettingsBlock &working, const SettingsBlock &lastWritten, int profile)
{
    const int lit = lightingProfileIndex(profile);
    const ProfileRecord &w = working.profiles[size_t(lit)];
    const ProfileRecord &l = lastWritten.profiles[size_t(lit)];
    return lightingDiffers(w, l) || w.LedMoveOFF != l.LedMoveOFF || w.LedSleepTime != l.LedSleepTime;
}

// The parts of the profiles in `profiles` (bit i for profile i) that differ, with the
// general settings and the lighting record each of them sends.
int detectChanges(const SettingsBlock &working, const SettingsBlock &lastWritten, int profiles)
{
    // General settings are checked whatever `profiles` selects.
    int mask = generalDiffers(working, lastWritten) ? ChangeGeneral : 0;
    const std::vector<int> sent = tableButtonSlots();
    for (int i = 0; i < ProfileCount; ++i) {
        if (!(profiles & (1 << i)))
            continue;
        const ProfileRecord &w = working.profiles[i];
        const ProfileRecord &l = lastWritten.profiles[i];
        // Once a flag is set, later profiles skip its check, sparing further comparisons and macro
        // file reads.
        if (!(mask & ChangeDpi) && stagesDiffer(w, l))
            mask |= ChangeDpi;
        if (!(mask & ChangeButtons) && buttonsDiffer(w, l, sent))
            mask |= ChangeButtons;
        // Several profiles may map to one lighting record, so the same record can be compared more
        // than once.
        const int lit = lightingProfileIndex(i);
        if (!(mask & ChangeLighting) && lightingDiffers(working.profiles[lit], lastWritten.profiles[lit]))
            mask |= ChangeLighting;
    }
    return mask;
}
}

int detectSettingsChanges(const SettingsBlock &working, const SettingsBlock &lastWritten)
{
    return detectChanges(working, lastWritten, AllProfilesMask);
}

int detectProfileChanges(const SettingsBlock &working, const SettingsBlock &lastWritten, int profile)
{
    return detectChanges(working, lastWritten, 1 << safeProfileIndex(profile));
}

int waitingProfiles(const SettingsBlock &working, const SettingsBlock &lastWritten)
{
    const int current = safeProfileIndex(working.currentProfile);
    int waiting = 0;
    const std::vector<int> sent = tableButtonSlots();
    for (int i = 0; i < ProfileCount; ++i) {
        if (i == current)
            continue;
        const ProfileRecord &w = working.profiles[i];
        const ProfileRecord &l = lastWritten.profiles[i];
        // The active stage reaches the mouse only in the settings packet naming the profile.
        if (w.dpi != l.dpi || stagesDiffer(w, l) || buttonsDiffer(w, l, sent)
            || sentLightingDiffers(working, lastWritten, i))
            waiting |= 1 << i;
    }
    return waiting;
}

void markUploaded(SettingsBlock &lastWritten, const SettingsBlock &working, int profile)
{
    const SettingsBlock before = lastWritten;
    // Takes everything from working, including every profile's speed, poll rate and the general
    // fields, then restores from `before` the parts this upload did not send.
    lastWritten = working;
    const int current = safeProfileIndex(profile);
    lastWritten.currentProfile = quint8(current);
    const int lit = lightingProfileIndex(current);
    for (int i = 0; i < ProfileCount; ++i) {
        ProfileRecord &written = lastWritten.profiles[i];
        const ProfileRecord &old = before.profiles[i];
        // For example, after uploading profile 2, profile 0's edited buttons keep their old
        // written values, so waitingProfiles still reports profile 0.
        if (i != current) {
            written.stages = old.stages;
            written.buttons = old.buttons;
        }
        if (i != lit) {
            written.LedMode = old.LedMode;
            written.LedMoveOFF = old.LedMoveOFF;
            written.LedSleepTime = old.LedSleepTime;
            written.ledModes = old.ledModes;
        }
    }
}
