#pragma once

#include "device/MacroUpload.h"
#include "storage/MouseMacroSlots.h"
#include "storage/SettingsBlock.h"

#include <QVector>
#include <QtGlobal>

#include <functional>

class BatteryThreadControl;

// The object the upload asks to stop the status thread before writing and to start it
// again after every attempt; null leaves the status thread alone.
void setBatteryThreadControl(BatteryThreadControl *control);
BatteryThreadControl *batteryThreadControl();

// Copies the block into deviceSettings and sends the parts of the change mask between
// the begin and end brackets, then the macros. Returns the first non-zero result, or 0;
// SendProfileChanged when the mouse reported another profile meanwhile. The current
// profile's macros take the slots given them (none given: numbered from 0).
quint8 uploadSettings(const SettingsBlock &block, int mask, const MouseMacroSlots &macroSlots = {});

// One profile's part of an upload: the parts of the change mask it sends.
struct ProfileWrite
{
    int profile = 0;
    int mask = 0;
};
using ProfileWritten = std::function<void(int profile, const QVector<FaultyMacro> &faulty)>;
// Writes the profiles in order, each between its own brackets from the block with that
// profile named in its settings packet, so its tables land in that profile. A profile
// whose settings packet the mouse did not get last also sends the settings packet; a
// profile with nothing to send is skipped. Stops at the first failure; `written` runs
// after each profile whose write ended well, with the macros it sent as empty ones.
// When the mouse took another profile meanwhile, `taken` gets bit i for each profile
// its news named: the report in flight may have landed there.
quint8 uploadProfiles(const SettingsBlock &block, const QVector<ProfileWrite> &writes,
                      const MouseMacroSlots &macroSlots, const ProfileWritten &written, int *taken = nullptr);
