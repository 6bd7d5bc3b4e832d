#include "device/QuorProcessThread.h"

#include "device/DeviceState.h"
#include "device/MacroUpload.h"
#include "device/UploadDriver.h"
#include "device/VendorReport.h"
#include "storage/ChangeDetection.h"
#include "storage/ConfigIni.h"
#include "storage/MouseMacroSlots.h"

#include <QDebug>

QuorProcessThread::QuorProcessThread() = default;

void QuorProcessThread::stop()
{
    m_bStop = true;
}

// The current profile's parts: all of them when the mouse may lack its files'
// values; the button table, with the macros, when they may take other slots; the
// settings packet first while the mouse's profile is unknown, so the tables land in
// the window's profile.
int QuorProcessThread::currentParts(bool marked, bool offTheirSlots) const
{
    if (marked || readConfigDiff() == 1 || m_bSendAll)
        return ChangeAll;
    int mask = detectProfileChanges(workingSettings, lastWrittenSettings, workingSettings.currentProfile);
    if (offTheirSlots)
        mask |= ChangeButtons;
    return mask && !mouseProfileKnown ? mask | ChangeGeneral : mask;
}

void QuorProcessThread::finish(quint8 result, bool saved)
{
    m_result = result;
    m_settingsSaved = saved;
    emit DoProcessDlg();
}

// The marked profiles whole, the window's own last, so the mouse ends on it.
QVector<ProfileWrite> QuorProcessThread::profileWrites(int marked, int currentMask) const
{
    const int current = safeProfileIndex(workingSettings.currentProfile);
    QVector<ProfileWrite> writes;
    for (int i = 0; i < ProfileCount; ++i) {
        if (i != current && (marked & (1 << i)))
            writes.append({i, ChangeAll});
    }
    writes.append({current, currentMask});
    return writes;
}

// A profile leaves the mark once its own write ended well, unless a macro of it went
// out empty (its file missing or damaged): it is written again until the file is back.
// The marks are stored once the upload ends; a kill before leaves them all for the next.
void QuorProcessThread::profileWritten(int profile, const QVector<FaultyMacro> &faulty, int &marked)
{
    markUploaded(lastWrittenSettings, workingSettings, profile);
    for (const FaultyMacro &macro : faulty) {
        if (!m_faultyMacros.contains(macro))
            m_faultyMacros.append(macro);
    }
    if (faulty.isEmpty())
        marked &= ~(1 << profile);
}

void QuorProcessThread::run()
{
    if (m_bStop) {
        qDebug("isStop.\n");
        return;
    }
    const int current = 1 << safeProfileIndex(workingSettings.currentProfile);
    const int offSlots = profilesOffTheirSlots(readMouseMacroSlots(), workingSettings);
    // The profiles whose files the mouse may lack: those marked by an earlier command
    // or run (a restart keeps them), those whose edits wait in memory or whose macros
    // may move; all five when a whole configuration was loaded or reset.
    const int waiting = m_bSendAll ? AllProfilesMask
                                   : readWaitingProfiles() | waitingProfiles(workingSettings, lastWrittenSettings)
                                         | (offSlots & ~current);
    const bool mouseOff = mouseOffFlag != 0;
    const int mask = mouseOff ? 0 : currentParts(waiting & current, offSlots & current);
    int marked = (waiting & ~current) | ((mask || mouseOff) ? current : 0);
    const quint8 idle = mouseOff ? ResultMouseOff : ResultWritten;
    // The mark first: until a profile's write ends well its files may hold what the
    // mouse lacks, whatever stops the write (a kill, a failed file, a failed report).
    if (marked && !writeWriteState(1, marked))
        return finish(idle, false);
    std::optional<MouseMacroSlots> macroSlots;
    if (marked && !mouseOff)
        macroSlots = planMouseMacroSlots(readMouseMacroSlots(), workingSettings);
    // The files before the mouse: a mouse holding what the files do not would differ
    // from the window after a restart. Unsaved edits stay in memory for the next Apply.
    const bool saved = saveAllSettings(workingSettings) && (!macroSlots || writeMouseMacroSlots(*macroSlots));
    if (!saved || mouseOff || !marked)
        return finish(idle, saved);
    if (!macroSlots)
        return finish(ResultTooManyMacros, true);
    int taken = 0;
    const quint8 result = uploadProfiles(
        workingSettings, profileWrites(marked, mask), *macroSlots,
        [this, &marked](int profile, const QVector<FaultyMacro> &faulty) { profileWritten(profile, faulty, marked); },
        &taken);
    // A profile the mouse took during the write may hold the report in flight.
    marked |= taken;
    finish(result, result == SendOk ? writeWriteState(0, marked) : writeWaitingProfiles(marked));
}
