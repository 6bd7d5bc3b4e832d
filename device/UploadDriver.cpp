#include "device/UploadDriver.h"

#include "device/BatteryThreadControl.h"
#include "device/ButtonTable.h"
#include "device/DeviceState.h"
#include "device/MacroUpload.h"
#include "device/SettingsCommands.h"
#include "device/StatusReports.h"
#include "storage/ChangeDetection.h"

#include <QPointer>

#include <functional>
#include <iterator>

namespace {

QPointer<BatteryThreadControl> control;

// The settings packet names the profile, its stage and rate: news of that profile, and
// of the one the mouse ran before, read until it was sent is no longer the mouse's state
// (the window's profile gets its own packet last). The mouse then runs the profile.
quint8 sendSettingsPacket(int profile, int windowProfile, int running)
{
    const quint8 r = sendGeneralSettings(deviceSettings);
    if (r == SendOk) {
        dropKeptNewsOf(profile);
        dropKeptNewsOf(running);
        setUploadProfile(profile);
        mouseProfileKnown = profile == windowProfile;
    }
    return r;
}

// Marks the profile an upload writes for as long as it lives.
struct UploadProfileScope
{
    UploadProfileScope(int profile, int running) { setUploadProfile(profile, running); }
    ~UploadProfileScope() { setUploadProfile(-1); }
};

// One profile's session; `running` is the profile the mouse runs before it.
quint8 sendParts(int mask, int windowProfile, int running)
{
    const int profile = safeProfileIndex(deviceSettings.currentProfile);
    const std::function<quint8()> steps[] = {
        [] { return uploadSession(0); },
        [mask, profile, windowProfile, running] {
            return (mask & ChangeGeneral) ? sendSettingsPacket(profile, windowProfile, running) : quint8(0);
        },
        [mask] { return (mask & ChangeButtons) ? sendButtonTable() : quint8(0); },
        [mask] { return (mask & ChangeDpi) ? sendDpiStages(deviceSettings.currentProfile) : quint8(0); },
        [mask] { return (mask & ChangeLighting) ? sendLightingTable() : quint8(0); },
        [mask] { return mask ? commitAll() : quint8(0); },
        [] { return uploadMacros(); },
        [] { return uploadSession(1); },
    };
    quint8 result = 0;
    size_t i = 0;
    {
        UploadProfileScope scope(profile, running);
        for (; i < std::size(steps) && result == 0; ++i)
            result = steps[i]();
        if (result == 0 && keptNewsLeavesProfile(profile))
            return SendProfileChanged;
    }
    // Another profile stopped the upload before a report: the session is closed when
    // it was opened, and nothing more is sent.
    if (result == SendProfileChanged && i > 1)
        uploadSession(1);
    return result;
}

} // namespace

void setBatteryThreadControl(BatteryThreadControl *c)
{
    control = c;
}

BatteryThreadControl *batteryThreadControl()
{
    return control;
}

quint8 uploadSettings(const SettingsBlock &block, int mask, const MouseMacroSlots &macroSlots)
{
    return uploadProfiles(block, {{block.currentProfile, mask}}, macroSlots, {});
}

quint8 uploadProfiles(const SettingsBlock &block, const QVector<ProfileWrite> &writes,
                      const MouseMacroSlots &macroSlots, const ProfileWritten &written, int *taken)
{
    BatteryThreadControl *c = control;
    if (c)
        c->stopBatteryThread();
    const int windowProfile = safeProfileIndex(block.currentProfile);
    int running = windowProfile;
    quint8 result = SendOk;
    for (const ProfileWrite &write : writes) {
        const int profile = safeProfileIndex(write.profile);
        // A mouse that runs another profile is brought to this one first.
        const int mask = write.mask | (running != profile ? int(ChangeGeneral) : 0);
        if (mask == 0)
            continue;
        deviceSettings = block;
        deviceSettings.currentProfile = quint8(profile);
        macroSlotPlan = macroSlots;
        // Only this profile's faulty macros are told.
        takeFaultyMacros();
        result = sendParts(mask, windowProfile, running);
        if (mask & ChangeGeneral)
            running = profile;
        if (result != SendOk)
            break;
        if (written)
            written(profile, takeFaultyMacros());
    }
    macroSlotPlan = MouseMacroSlots();
    // Read before the status thread passes the news on.
    if (taken)
        *taken = result == SendProfileChanged ? keptNewsProfiles() : 0;
    // Restarted after every attempt, so a failed upload does not freeze the status display.
    if (c)
        c->startBatteryThread();
    return result;
}
